/*
 * Connects the shown view with taps. The updater calls OnViewUpdate of the view in its slot, which
 * finds the frontmost collider under a new tap and, if that object has a button, clicks it with
 * the view's own OnClick as the answer. SetActive_On and SetActive_Off take and release this slot
 * together with the full-screen blocker; all views share both. The remaining routines measure the
 * screen or write layout values into the texts and materials they are given.
 */
#include "sdk/ui/view.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/updater.h"

namespace kibu {

void AView::OnViewUpdate() {
    if (!Input::PointerWentDown()) {
        return;
    }
    const Ref<Collider> hit = ColliderAt(Input::PointerPosition());
    // A collider without a button still counts as the hit, so it swallows the tap and nothing
    // behind it is pressed.
    if (const Ref<IAButton> button = hit ? hit->Object().Get<IAButton>() : nullptr) {
        button->Click({this, &AView::OnClick});
    }
}

Ref<Collider> AView::ColliderAt(Vec2 screenPoint) {
    return Physics::FrontmostAt(IKibuViews::_this->_camera()->ScreenToWorld(screenPoint), Layer::kit);
}

void AView::SetActive_On() {
    Object().SetActive(true);
    IColliders::_this->SetFullScreen(true);
    IUpdater::_this->SetView(&Object(), {this, &AView::OnViewUpdate});
}

void AView::SetActive_Off() {
    IUpdater::_this->SetView(&Object(), nullptr);
    Object().SetActive(false);
    IColliders::_this->SetFullScreen(false);
}

void AView::ComeBack() {
    if (IsShown() && IUpdater::_this->_view().Get() == &Object()) {
        SetActive_On();
    }
}

bool AView::IsFullScreenViewActive() {
    const Ref<SceneObject> view = IUpdater::_this->_view();
    // An empty slot, or a holder without an AView, counts as no full-screen view.
    const Ref<AView> shown = view ? view->Get<AView>() : nullptr;
    return shown && shown->IsFullScreen();
}

void AView::SetTextMeshInfo(TextMesh& text, TextAnchor anchor, int fontSize, float posLocalX,
                            float posLocalY) {
    text.anchor = anchor;
    text.fontSize = fontSize;
    text.Object().SetLocalXY({posLocalX, posLocalY});
}

void AView::FitText(TextMesh& text, float maxWidth, float fittedWidth) {
    const float width = IKibuViews::_this->GetWidthTextMesh(text);
    if (width > maxWidth) {
        // Width grows in step with the font size: at size 50 and width 2, a fitted width of 1.6
        // gives 40. The cast rounds down, so the text doesn't end up wider than asked.
        text.fontSize = static_cast<int>(fittedWidth * static_cast<float>(text.fontSize) / width);
    }
}

void AView::SetRound(Material& material, float radius, float topLeft, float topRight, float bottomRight,
                     float bottomLeft) {
    material._CornerRadius = radius;
    material._RoundTopLeft = topLeft;
    material._RoundTopRight = topRight;
    material._RoundBottomRight = bottomRight;
    material._RoundBottomLeft = bottomLeft;
}

void AView::SetRoundOutlineColor(SpriteRenderer& renderer, float round, float outline, Color color) {
    renderer.material._CornerRadius = round;
    renderer.material._OutlineThickness = outline;
    renderer.material._OutlineColor = color;
}

bool AView::IsLongScreen() {
    constexpr float kLongAspect = 1.7f;
    return IKibuViews::_this->_aspectRatios() > kLongAspect;
}

float AView::NarrowScreenScale() {
    constexpr float kFullWidth = 2 * 9.0f / 16;
    // The screen is 2 units high, so 9:16 is 1.125 wide; a width of 0.9 gives the scale 0.8.
    return std::min(1.0f, IKibuViews::_this->_screenFullSize().x / kFullWidth);
}

}  // namespace kibu
