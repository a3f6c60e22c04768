// The banner of the maker's own ads, in the place and at the height of the plugin's banners.
#pragma once

#include "sdk/ui/view_ad_units.h"

namespace kibu {

/// It stays beside the game: it takes neither the updater's slot nor the full-screen blocker. Its origin is
/// the middle of its lower edge.
class ViewBanner final : public ViewAdUnits, public IViewBanner {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetPortrait() override { SetOrientation(); }
    void SetLandscape() override { SetOrientation(); }
    /// The facade hides it.
    void CloseEarly() override {}

    void SetGravity(EGravity gravity) override;
    void Show(Ref<IOnLoaderAdUnit> loader, Ref<IOnClientAdUnit> clientAdUnit,
              const std::string& urlClick) override;
    void Hide() override;
    /// Only a banner that the pause hid comes back.
    void SetPause(bool isPause) override;

private:
    enum class State { hidden, shown, paused };

    static constexpr AdUnitSize m_bannerSize{96, 246, 120};
    static constexpr AdUnitSize m_bannerSizeIO{1, 640, 100};

    void OnUpdate() override;
    bool SetSprites() override;
    void OnClosing() override;
    void StepAside() override { _gamePause->onPause(); }
    /// A full-screen view of the kit that opened meanwhile, such as the ad between two levels, lets the game
    /// go on itself.
    void StepBack() override;

    void SetOrientation();
    void LayOut();
    void SetTitle(const std::string& title);
    void UpdateVisibility();

    Ref<SceneObject> mh_trans;
    Ref<BoxCollider> mh_coll2DRedirect;
    Ref<SceneObject> mh_objTypeImageOnly;
    Ref<SpriteRenderer> mh_spRenImageOnly;
    Ref<SceneObject> mh_objTypeStandart;
    Ref<SpriteRenderer> mh_spRenScreen;
    Ref<TextMesh> mh_textTitle;
    Ref<SpriteRenderer> mh_spRenIcon;
    Ref<SpriteRenderer> mh_spRenButtonInstall;
    Ref<SpriteRenderer> mh_spRenBackground;
    Ref<SpriteRenderer> mh_spRenViduZev;

    State _state = State::hidden;
    float m_bannerHeight = 0;  // while it is 0, nothing shows
    // Pixels per unit.
    float m_iconHeightUnit = 1;
    float m_screenHeightUnit = 1;
    float m_screenIOHeightUnit = 1;
};

}  // namespace kibu
