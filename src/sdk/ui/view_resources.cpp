/*
 * Makes sprites from textures and sets up renderers for the kit's screens. The `CreateSprite`
 * overloads fill in a centred pivot or an empty border and end in the one that calls
 * `Sprite::Create`. `SetPanel` and `SetFullScreen` are static but read the shared instance, so
 * `Init` must come before them, and the shared sprites exist only once `SetPortrait` has run.
 */
#include "sdk/ui/view_resources.h"

#include <algorithm>

#include "sdk/api/views.h"

namespace kibu {
namespace {

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTopCenter{0.5f, 1};
constexpr Vec2 kBottomCenter{0.5f, 0};
// At this density the 60-pixel border of the rectangles is 0.1 units wide.
constexpr float kSharedPixelsPerUnit = 600;

const ComponentType<ViewResources> kViewResources{"ViewResources"};

}  // namespace

SpritePtr ViewResources::CreateSprite(TexturePtr texture, float pixelPerUnit) {
    return CreateSprite(std::move(texture), kCenter, pixelPerUnit);
}

SpritePtr ViewResources::CreateSprite(TexturePtr texture, Vec2 pivot, float pixelPerUnit) {
    return CreateSprite(std::move(texture), pivot, Vec4(0), pixelPerUnit);
}

SpritePtr ViewResources::CreateSprite(TexturePtr texture, Vec4 border, float pixelPerUnit) {
    return CreateSprite(std::move(texture), kCenter, border, pixelPerUnit);
}

SpritePtr ViewResources::CreateSprite(TexturePtr texture, Vec2 pivot, Vec4 border, float pixelPerUnit) {
    return Sprite::Create(std::move(texture), {Rect{}, pivot, pixelPerUnit, border});
}

SpritePtr ViewResources::CreateSpriteWithin(TexturePtr texture, float pixelPerUnit, Vec2 box) {
    return CreateSpriteWithin(std::move(texture), kCenter, pixelPerUnit, box);
}

SpritePtr ViewResources::CreateSpriteWithin(TexturePtr texture, Vec2 pivot, float pixelPerUnit, Vec2 box) {
    // A null texture has no size to read, so it skips the fitting.
    if (!texture) {
        return CreateSprite(std::move(texture), pivot, pixelPerUnit);
    }
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / pixelPerUnit;
    const Vec2 fitted = FitWithin(size, box);
    // Raising the density by this factor shrinks the picture to fit. A 512 by 512 texture at 256
    // is 2 by 2 units; a box of 1 by 1.5 gives a factor of 2 and a density of 512. A zero width
    // keeps the factor at 1 and avoids dividing by zero.
    const float shrink = fitted.x > 0 ? size.x / fitted.x : 1;
    return CreateSprite(std::move(texture), pivot, pixelPerUnit * shrink);
}

Vec2 ViewResources::FitWithin(Vec2 size, Vec2 box) {
    if (size.x <= 0 || size.y <= 0 || box.x <= 0 || box.y <= 0) {
        return size;  // nothing to fit, or no layout yet
    }
    // The 1 keeps small pictures from being enlarged, and the smaller ratio preserves the
    // proportions: 4 by 2 in a box of 2 by 2 becomes 2 by 1.
    return size * std::min({1.0f, box.x / size.x, box.y / size.y});
}

void ViewResources::SetSliced(SpriteRenderer& renderer, SpritePtr sprite, Vec2 size) {
    renderer.sprite = std::move(sprite);
    renderer.drawMode = DrawMode::sliced;
    renderer.SetSize(size);
}

void ViewResources::SetPanel(SpriteRenderer& renderer, float pixelPerUnit, Vec2 size) {
    // Density belongs to the sprite, so each call makes a new one instead of using the shared
    // sprite.
    SetSliced(renderer, CreateSprite(_this->_rect_180_angle_0_texture(), kRectBorder, pixelPerUnit), size);
}

void ViewResources::SetFullScreen(SpriteRenderer& renderer) {
    SetSliced(renderer, _this->_rect_180_angle_0_pivol_center(), IKibuViews::_this->_screenFullSize());
}

void ViewResources::Describe(Fields& f) {
    f("mr_rect_180_angle_0_texture", mr_rect_180_angle_0_texture);
    f("mr_rect_180_angle_34_texture", mr_rect_180_angle_34_texture);
    f("mr_circle_68", mr_circle_68)("mr_bgPattern", mr_bgPattern);
    f("mr_bannerInstall", mr_bannerInstall)("mr_viduZev", mr_viduZev);
    f("mr_interStar", mr_interStar)("mr_interInstallPortrait", mr_interInstallPortrait);
    f("mr_speakerOn", mr_speakerOn)("mr_speakerOff", mr_speakerOff);
}

void ViewResources::Init() {
    if (!_this) {
        _this = this;
    }
}

// Landscape uses this too, as nothing here depends on the screen. Each call replaces all four
// sprites.
void ViewResources::SetPortrait() {
    const auto sliced = [](const TexturePtr& texture, Vec2 pivot) {
        return CreateSprite(texture, pivot, kRectBorder, kSharedPixelsPerUnit);
    };
    m_rect_180_angle_0_pivol_center = sliced(mr_rect_180_angle_0_texture, kCenter);
    m_rect_180_angle_0_pivol_topCenter = sliced(mr_rect_180_angle_0_texture, kTopCenter);
    m_rect_180_angle_0_pivol_bottonCenter = sliced(mr_rect_180_angle_0_texture, kBottomCenter);
    m_rect_180_angle_34_pivol_center = sliced(mr_rect_180_angle_34_texture, kCenter);
}

}  // namespace kibu
