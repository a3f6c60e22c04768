// The full-screen dimmer with its please-wait text. It swallows the kit's taps, but takes neither the
// updater's slot nor the full-screen blocker.
#pragma once

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"
#include "sdk/ui/hosted_view.h"

namespace kibu {

// What other screens use to reach the cover; `ViewRateApp::Hide`, for one, calls `Hide` through
// `_this`, which `ViewWaiting::Init` sets.
class IViewWaiting {
public:
    static inline Ref<IViewWaiting> _this;
    virtual ~IViewWaiting() = default;

    virtual void SetAlpha(float alpha) = 0;
    virtual void Show() = 0;
    virtual void ShowWithAlpha(float alpha) = 0;
    virtual void ShowOnlyBg() = 0;
    virtual void ShowOnlyBgWithAlpha(float alpha) = 0;
    /// Shows a counter under the text, until `Hide`.
    virtual void CounterEnabled(int value) = 0;
    // Shows the number it is given and adds nothing itself. It doesn't make the counter visible,
    // so `CounterEnabled` has to come first.
    virtual void CounterPlusPlus(int value) = 0;
    virtual void Hide() = 0;
};

class ViewWaiting final : public Component, public IHostedView, public IViewWaiting {
public:
    void Describe(Fields& f) override;

    void Init() override;
    void SetLanguage() override;
    void SetPortrait() override;
    void SetLandscape() override;
    void CloseEarly() override { Hide(); }

    // Fades the picture alone, not the texts. The collider is untouched, so a cover shown at alpha
    // 0 still has its tap area.
    void SetAlpha(float alpha) override { mh_spRen->SetAlpha(alpha); }
    void Show() override { ShowWithAlpha(1); }
    void ShowWithAlpha(float alpha) override { Open(alpha, true); }
    void ShowOnlyBg() override { ShowOnlyBgWithAlpha(1); }
    void ShowOnlyBgWithAlpha(float alpha) override { Open(alpha, false); }
    void CounterEnabled(int value) override;
    void CounterPlusPlus(int value) override;
    void Hide() override;

private:
    // All four ways of showing end here, differing only in alpha and in whether the text is on.
    void Open(float alpha, bool hasText);
    void LayOut(int fontSize);

    Ref<SpriteRenderer> mh_spRen;
    Ref<BoxCollider> mh_boxCollider;
    Ref<TextMesh> mh_text;
    Ref<TextMesh> mh_textCounter;
};

}  // namespace kibu
