// The offer bar: three page buttons and the featured game's picture, on a strip that slides in from the left
// edge, or from the bottom in portrait.
#pragma once

#include <string>

#include "sdk/api/delegates.h"
#include "sdk/ui/button.h"

namespace kibu {

class IMainPanel {
public:
    static inline Ref<IMainPanel> _this;
    virtual ~IMainPanel() = default;

    virtual void SetTextureIconSpecialOffer(const std::string& urlScreenSquare) = 0;
};

/// `Show`, `Hide` and `SetHide` each stop the running slide, whose callback is then dropped.
class MainPanel final : public Component, public IMainPanel {
public:
    void Describe(Fields& f) override;

    void Init();
    void SetLanguage();
    void SetPortrait();
    void SetLandscape();
    /// 0 is grey, and anything else in colour.
    void SetGrayType(float value);
    void SetTextureIconSpecialOffer(const std::string& urlScreenSquare) override;

    void Show();
    void Hide(DL_OnDone onDone);
    /// Hides at once.
    void SetHide();
    /// From the end of the slide in to the end of the slide out.
    bool _isShowingPanel() const { return m_isShowingPanel; }

private:
    struct Look;

    void PlaceStrip(const Look& look, Vec2 position, Vec2 size);
    void PlaceButtons(const Look& look, Vec2 first, Vec2 step);
    /// On a tall phone they would run into each other. They shrink alike.
    void FitCaptions(float maxWidth);
    void PlacePicture(const Look& look, Vec2 position);
    void SetButSpecialOfferSprite();
    /// From 0, off the screen, to 1.
    void MovePanel(float step);
    Routine IEShow();
    Routine IEHide(DL_OnDone onDone);

    Ref<SceneObject> mh_transPanel;
    Ref<SpriteRenderer> mh_spRenBgShort;
    Ref<BoxCollider> mh_colliderPanel;
    Ref<AButton> mh_butSetting;
    Ref<AButton> mh_butCategory;
    Ref<AButton> mh_butMyGames;
    Ref<AButton> mh_butSpecialOffer;
    TexturePtr m_texture2DSpecialOffer;  // the template's, until the featured game's has arrived

    bool m_isShowingPanel = false;
    RoutineHandle _slide;
    Vec2 _hiddenAt{0, 0};
    Vec2 _shownAt{0, 0};
    float _picturePixelsPerUnit = 0;  // 0 before the first layout
};

}  // namespace kibu
