// One suggestion: a game's icon, title, stars and install badge. Its origin is its right end.
#pragma once

#include <memory>
#include <vector>

#include "sdk/api/game_offers.h"
#include "sdk/ui/button.h"

namespace kibu {

class LikeGameItem final : public Component {
public:
    void Describe(Fields& f) override;

    float _pointLeft() const { return mh_spRenIcon->Object().LocalPosition().x - Get(); }
    /// The icon's width.
    float Get() const { return mh_spRenIcon->Size().x; }

    void Init();
    /// Without a game the row is hidden.
    void Init(std::shared_ptr<RuleGameAll> ruleGameAll);
    void SetLanguage();
    void Click();
    void SetPortrait(float posY);
    void SetLandscape(float posY, bool isSquare);

private:
    struct Look;

    void LayOut(const Look& look);
    void PlaceBadge();
    void PlaceStars();
    // These two do nothing before the first layout.
    void SetTexture();
    void TextReSize();

    Ref<SceneObject> mh_trans;
    Ref<TextMesh> mh_textTitle;
    Ref<BoxCollider> mh_collider;
    Ref<SpriteRenderer> mh_spRenBg;
    Ref<SpriteRenderer> mh_spRenBgOut;  // a little larger and behind: the outline
    Ref<SpriteRenderer> mh_spRenIcon;
    Ref<SpriteRenderer> mh_spRenInstallFon;
    Ref<SpriteRenderer> mh_spRenInstallIcon;
    Ref<SceneObject> mh_transStars;
    std::vector<Ref<SpriteRenderer>> mmh_stars;

    std::shared_ptr<RuleGameAll> m_ruleGamesAll;
    TexturePtr m_textureIconApp;
    const Look* _look = nullptr;
};

}  // namespace kibu
