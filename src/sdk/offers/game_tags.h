// The three tags under a game's picture, in its detail and in the featured popup.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"

namespace kibu {

class RuleGameAll;

/// A member of a page, whose template includes "game_tags". Each backdrop is a child of its text.
class GameTags {
public:
    struct Look {
        int fontSize;
        float pixelPerUnit;
        float height;
        /// A backdrop's width over that of its text.
        float widthScale = 1;
    };

    void Describe(Fields& f);

    /// Draws the texts anew and sizes their backdrops. The font shrinks for a text wider than `maxWidth`.
    void Fill(const RuleGameAll* game, const Look& look, float maxWidth);
    /// One above the other, the middle one at `y`.
    void Stack(float y);
    /// Side by side and centred; `gap` lies between the middle text and the outer backdrops.
    void Line(float y, float gap);

    /// The middle of the first tag, and its height.
    float FirstY() const;
    float Height() const { return mh_spRenCategoryFon[0]->Size().y; }

private:
    Ref<SceneObject> mh_transCategorys;
    std::array<Ref<TextMesh>, 3> mh_textCategory;
    std::array<Ref<SpriteRenderer>, 3> mh_spRenCategoryFon;
};

}  // namespace kibu
