/*
 * Builds the view layer and keeps it fitted to the screen. Create queues the building on the main
 * dispatcher, and Init starts the parts before it queues the first layout. After that a routine
 * watches the screen width and reports a turn to KSDK; SetOrientation then measures the screen,
 * lays the parts out and raises ChangeOrientation.
 */
#include "sdk/ui/kibu_views.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/templates.h"
#include "platform/text/text_mesh.h"
#include "sdk/core/ksdk.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/fader.h"
#include "sdk/ui/locales.h"
#include "sdk/ui/view_resources.h"
#include "sdk/ui/views_parent.h"

namespace kibu {
namespace {

constexpr Vec3 kPlace{20, 20, -20};  // well away from the game
// Only the width is measured through the camera, so this has to match the height it shows.
constexpr float kViewHeight = 2;
constexpr float kSquareBelow = 1.68f;
constexpr Color kButtonActive{0.149f, 0.49f, 0.91f, 1};
constexpr Color kButtonDisabled{0.627f, 0.682f, 0.878f, 1};

const ComponentType<KibuViews> kKibuViews{"KibuViews"};

}  // namespace

void KibuViews::Create(DL_OnDone onDone) {
    if (_this) {
        onDone();
        return;
    }
    Dispatcher::Main().Enqueue([onDone] {
        // Checked again, since several calls may be queued before the first has built the layer;
        // the later ones then just answer.
        if (_this) {
            onDone();
        } else if (const Ref<KibuViews> original = Templates::Load<KibuViews>("Kibu/kibuViews")) {
            Instantiate(original)->Init(onDone);
        }
    });
}

// Whatever is not one of the two portrait values counts as landscape, autoRotation before the
// first layout included.
bool KibuViews::_isScreenPortrait() {
    return *me_screenOrientation == ScreenOrientation::portrait ||
           *me_screenOrientation == ScreenOrientation::portraitUpsideDown;
}

void KibuViews::Describe(Fields& f) {
    f("mc_camera", mc_camera)("mc_fader", mc_fader)("mc_colliders", mc_colliders);
    f("mc_viewsParent", mc_viewsParent).Own("mc_viewResources", mc_viewResources);
    f("mac_buttonClick", mac_buttonClick)("mac_lerpScroll", mac_lerpScroll);
}

void KibuViews::Init(const DL_OnDone& onDone) {
    _this = this;
    Object().SetPosition(kPlace);
    Object().KeepAcrossScenes();
    Locales::Create();
    mc_fader->Init();
    mc_colliders->Init();
    mc_viewResources->Init();
    mc_viewsParent->Init();
    SetLanguage();
    SetOrientation(0);
    if (Device::Current().allowsPortrait && Device::Current().allowsLandscape) {
        m_taskCancel = StartTask(this, TaskIsChangeOrientation());
    }
    onDone();
}

Color KibuViews::GetButtonColorActive() const { return kButtonActive; }

Color KibuViews::GetButtonColorDisabled() const { return kButtonDisabled; }

bool KibuViews::_isSquare() const { return m_aspectRatios < kSquareBelow; }

void KibuViews::SetOrientation(int width) {
    Dispatcher::Main().Enqueue({this, [this, width] {
                                    // 0 forces a layout. Another width is compared when the job
                                    // runs, not when it is queued: if the screen has that width,
                                    // nothing is laid out and only the watcher is released.
                                    if (width != 0 && width == Screen::Width()) {
                                        OnTaskChangeOrientation.CallOnce();
                                        return;
                                    }
                                    LayOut();
                                    OnTaskChangeOrientation.CallOnce();
                                    ChangeOrientation->Raise();
                                }});
}

void KibuViews::LayOut() {
    // The root stands at x = 20, so that is subtracted: a left edge at 19.4375 gives -0.5625, and
    // a full width of 1.125.
    m_xLeft = mc_camera->ScreenToWorld({0, 0}).x - Object().Position().x;
    m_screenFullSize = {-2 * m_xLeft, kViewHeight};
    const Vec2 pixels = Screen::Size();
    // Does not depend on how the device is held: 1920 by 1080 gives 1.78, while 2048 by 1536 gives
    // 1.33, which _isSquare accepts.
    m_aspectRatios = std::max(pixels.x, pixels.y) / std::min(pixels.x, pixels.y);
    *me_screenOrientation = Device::Orientation();
    // The measures and the orientation are stored by now, because views read them while they are
    // placed.
    if (_isScreenPortrait()) {
        mc_viewResources->SetPortrait();
        mc_fader->SetOrientation(m_screenFullSize);
        mc_viewsParent->SetPortrait();
    } else {
        mc_viewResources->SetLandscape();
        mc_fader->SetOrientation(m_screenFullSize);
        mc_viewsParent->SetLandscape();
    }
}

// The plugin hears of a turn first, since the banner's height depends on it; its answer starts the layout.
Routine KibuViews::TaskIsChangeOrientation() {
    _watchedWidth = Screen::Width();
    while (true) {
        co_await NextFrame();
        if (!OnTaskChangeOrientation && Screen::Width() != _watchedWidth) {
            // Set before the call, so that the answer finds it. While it is set, no further turn
            // is reported; the width recorded is the one at the time of the answer.
            OnTaskChangeOrientation = [this] { _watchedWidth = Screen::Width(); };
            KSDK::_this->ChangeOrientation();
        }
    }
}

void KibuViews::SetLanguage() { mc_viewsParent->SetLanguage(); }

float KibuViews::GetWidthTextMesh(const TextMesh& text) const {
    TextMesh plain;  // without the markup and the wrapping
    plain.text = text.text;
    plain.fontSize = text.fontSize;
    plain.isBold = text.isBold;
    return plain.Width();
}

void KibuViews::CloseEarly() {
    mc_fader->CloseEarly();
    mc_colliders->CloseEarly();
    mc_viewsParent->CloseEarly();
}

}  // namespace kibu
