/*
 * Shows and hides the full-screen waiting cover, fits it to the screen, and writes its text and
 * counter.
 */
#include "sdk/ui/view_waiting.h"

#include "sdk/api/locales.h"
#include "sdk/ui/view_resources.h"

namespace kibu {
namespace {

constexpr int kPortraitFont = 50;
constexpr int kLandscapeFont = 100;

const ComponentType<ViewWaiting> kViewWaiting{"ViewWaiting"};

}  // namespace

void ViewWaiting::Describe(Fields& f) {
    f.Own("mh_spRen", mh_spRen).Own("mh_boxCollider", mh_boxCollider);
    f("mh_text", mh_text)("mh_textCounter", mh_textCounter);
}

void ViewWaiting::Init() {
    if (!_this) {
        _this = this;
        // Also switches the counter off, so the first showing starts without it.
        Hide();
    }
}

void ViewWaiting::SetLanguage() { mh_text->text = ILocales::_this->GetLocale("subsXpleaseWaiting"); }

void ViewWaiting::SetPortrait() { LayOut(kPortraitFont); }

void ViewWaiting::SetLandscape() { LayOut(kLandscapeFont); }

void ViewWaiting::LayOut(int fontSize) {
    ViewResources::SetFullScreen(*mh_spRen);
    // Copied after the picture has been resized, so that the tap area covers the same full screen.
    mh_boxCollider->size = mh_spRen->Size();
    mh_text->fontSize = fontSize;
    mh_textCounter->fontSize = fontSize;
}

void ViewWaiting::Open(float alpha, bool hasText) {
    SetAlpha(alpha);
    mh_text->Object().SetActive(hasText);
    Object().SetActive(true);
}

void ViewWaiting::CounterEnabled(int value) {
    mh_textCounter->Object().SetActive(true);
    CounterPlusPlus(value);
}

// Replaces the whole text: 3 gives "... 3".
void ViewWaiting::CounterPlusPlus(int value) { mh_textCounter->text = "... " + std::to_string(value); }

void ViewWaiting::Hide() {
    // `Open` leaves the counter alone, so without this the next showing would bring back the old
    // number.
    mh_textCounter->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace kibu
