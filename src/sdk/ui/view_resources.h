// The pictures that the kit's screens share, and the routines that make sprites of them.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace kibu {

/// The sizes in pixels of a game's three pictures, which the pages are laid out for.
struct GamePicture {
    static constexpr Vec2 kSquare{240, 256};
    static constexpr Vec2 kVertical{288, 512};
    static constexpr Vec2 kHorizontal{888, 500};
};

/// The badges of the house ads; sizes are in pixels.
class IViewResources_ViduZev {
public:
    virtual ~IViewResources_ViduZev() = default;

    virtual TexturePtr _bannerInstall() const = 0;         // 256 by 256
    virtual TexturePtr _viduZev() const = 0;               // 228 by 40
    virtual TexturePtr _interStar() const = 0;             // 110 by 100
    virtual TexturePtr _interInstallPortrait() const = 0;  // 300 by 100, blank for a caption
};

/// White, and sized to lie on `_circle_68`.
class IViewResources_VideoMotor {
public:
    virtual ~IViewResources_VideoMotor() = default;

    virtual TexturePtr _speakerOn() const = 0;
    virtual TexturePtr _speakerOff() const = 0;
};

/// The shapes are white. "Angle" is the corner radius in pixels: the rectangle of angle 0 is rounded by its
/// renderer's material alone. The sprites are nine-sliced, and exist from the first layout on.
class IViewResources {
public:
    static inline Ref<IViewResources> _this;
    virtual ~IViewResources() = default;

    virtual Ref<IViewResources_ViduZev> _iViduZev() = 0;
    virtual Ref<IViewResources_VideoMotor> _iVideoMotor() = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_center() const = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_topCenter() const = 0;
    virtual SpritePtr _rect_180_angle_0_pivol_bottonCenter() const = 0;
    virtual SpritePtr _rect_180_angle_34_pivol_center() const = 0;
    virtual TexturePtr _rect_180_angle_34_texture() const = 0;
    virtual TexturePtr _rect_180_angle_0_texture() const = 0;
    virtual TexturePtr _circle_68() const = 0;
    virtual TexturePtr _bgPattern() const = 0;
};

class ViewResources final : public Component,
                            public IViewResources,
                            public IViewResources_ViduZev,
                            public IViewResources_VideoMotor {
public:
    /// The nine-slice border of both rectangles.
    static constexpr Vec4 kRectBorder{60, 60, 60, 60};

    // Sprites of a whole texture. The pivot is the centre unless one is given.
    static SpritePtr CreateSprite(TexturePtr texture, float pixelPerUnit);
    static SpritePtr CreateSprite(TexturePtr texture, Vec2 pivot, float pixelPerUnit);
    static SpritePtr CreateSprite(TexturePtr texture, Vec4 border, float pixelPerUnit);
    static SpritePtr CreateSprite(TexturePtr texture, Vec2 pivot, Vec4 border, float pixelPerUnit);

    /// A picture from outside at `pixelPerUnit`, or as much denser as keeps it inside `box` (in units) with
    /// its proportions, so that it never takes more room, or a larger tap area, than its layout gives it.
    /// The pivot is the centre unless one is given.
    static SpritePtr CreateSpriteWithin(TexturePtr texture, float pixelPerUnit, Vec2 box);
    static SpritePtr CreateSpriteWithin(TexturePtr texture, Vec2 pivot, float pixelPerUnit, Vec2 box);
    /// `size`, or the largest size of its proportions that `box` holds when it does not fit.
    static Vec2 FitWithin(Vec2 size, Vec2 box);

    /// Draws the sprite nine-sliced at that size.
    static void SetSliced(SpriteRenderer& renderer, SpritePtr sprite, Vec2 size);
    /// The same with the rectangle of angle 0; `pixelPerUnit` scales the material's radius and outline.
    static void SetPanel(SpriteRenderer& renderer, float pixelPerUnit, Vec2 size);
    /// A plain rectangle as large as the screen.
    static void SetFullScreen(SpriteRenderer& renderer);

    void Describe(Fields& f) override;
    void Init();
    void SetPortrait();
    void SetLandscape() { SetPortrait(); }

    Ref<IViewResources_ViduZev> _iViduZev() override { return this; }
    Ref<IViewResources_VideoMotor> _iVideoMotor() override { return this; }
    SpritePtr _rect_180_angle_0_pivol_center() const override { return m_rect_180_angle_0_pivol_center; }
    SpritePtr _rect_180_angle_0_pivol_topCenter() const override {
        return m_rect_180_angle_0_pivol_topCenter;
    }
    SpritePtr _rect_180_angle_0_pivol_bottonCenter() const override {
        return m_rect_180_angle_0_pivol_bottonCenter;
    }
    SpritePtr _rect_180_angle_34_pivol_center() const override { return m_rect_180_angle_34_pivol_center; }
    TexturePtr _rect_180_angle_34_texture() const override { return mr_rect_180_angle_34_texture; }
    TexturePtr _rect_180_angle_0_texture() const override { return mr_rect_180_angle_0_texture; }
    TexturePtr _circle_68() const override { return mr_circle_68; }
    TexturePtr _bgPattern() const override { return mr_bgPattern; }
    TexturePtr _bannerInstall() const override { return mr_bannerInstall; }
    TexturePtr _viduZev() const override { return mr_viduZev; }
    TexturePtr _interStar() const override { return mr_interStar; }
    TexturePtr _interInstallPortrait() const override { return mr_interInstallPortrait; }
    TexturePtr _speakerOn() const override { return mr_speakerOn; }
    TexturePtr _speakerOff() const override { return mr_speakerOff; }

private:
    TexturePtr mr_rect_180_angle_0_texture;
    TexturePtr mr_rect_180_angle_34_texture;
    TexturePtr mr_circle_68;
    TexturePtr mr_bgPattern;
    TexturePtr mr_bannerInstall;
    TexturePtr mr_viduZev;
    TexturePtr mr_interStar;
    TexturePtr mr_interInstallPortrait;
    TexturePtr mr_speakerOn;
    TexturePtr mr_speakerOff;

    SpritePtr m_rect_180_angle_0_pivol_center;
    SpritePtr m_rect_180_angle_0_pivol_topCenter;
    SpritePtr m_rect_180_angle_0_pivol_bottonCenter;
    SpritePtr m_rect_180_angle_34_pivol_center;
};

}  // namespace kibu
