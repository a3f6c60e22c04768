/*
 * Loads the chosen legal text, puts the link right below it and fits the scroll range to both.
 * Whatever changes the text, its font or its wrapping must be followed by `PlaceLink` and then
 * `ResetScroll`, because each measures what the one before has set. The link opens only through
 * the parental gate, and the page gives up taps and updates while that is asking.
 */
#include "sdk/ui/view_legal.h"

#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/device/app_launcher.h"
#include "platform/storage/assets.h"
#include "sdk/api/kibu_main.h"
#include "sdk/ui/colliders.h"
#include "sdk/ui/updater.h"
#include "sdk/ui/view_parent_control.h"

namespace kibu {
namespace {

constexpr float kBodyShare = 0.84f;  // of the screen's width
constexpr float kAboveLink = 0.21f;
constexpr float kBelowLink = 0.18f;
constexpr float kLinkHeight = 0.16f;  // of its tap area

const ComponentType<ViewLegal> kViewLegal{"ViewLegal"};

std::string LegalText(EButton role) {
    // The file is found by the enumerator's name, so the two must be renamed together. A missing
    // file is logged and leaves the text empty.
    const std::string file = "Kibu/Views/Legal/" + std::string(EnumName(role)) + ".txt";
    const std::optional<std::string> text = Assets::Read(file);
    if (!text) {
        Log::Error("There is no legal text " + file);
    }
    return text.value_or("");
}

}  // namespace

void ViewLegal::Describe(Fields& f) {
    AFullPage::Describe(f);
    f("mc_scrollFix", mc_scrollFix)("mh_boxColliderScroll", mh_boxColliderScroll);
    f("mh_transBody", mh_transBody)("mh_textBody", mh_textBody)("_topBand", _topBand);
    f("mh_transBodyLink", mh_transBodyLink)("mh_textBodyLink", mh_textBodyLink)("mh_spRenLine", mh_spRenLine);
}

void ViewLegal::Init() {
    if (!_this) {
        _this = this;
        mi_scrollFix = mc_scrollFix->Init<IScrollFix>({this, &ViewLegal::OnClick}, false, nullptr);
    }
}

void ViewLegal::Show(EButton eButton, DL_OnDone onBeforeShowing, DL_OnDone onFinish) {
    me_buttonType = eButton;
    const auto fill = [this, eButton, onBeforeShowing] {
        onBeforeShowing();
        SetType(eButton);
        ResetScroll();
    };
    Open(fill, std::move(onFinish));
}

void ViewLegal::SetType(EButton eButton) {
    me_buttonType = eButton;
    mh_textBody->text = LegalText(eButton);
    mh_textBodyLink->text = Localized("linkToSite");
    PlaceLink();
}

void ViewLegal::PlaceLink() {
    // Measured down from the body: a text 2 units high puts the link at -2.21.
    mh_transBodyLink->SetLocalY(-kAboveLink - mh_textBody->PreferredHeight());
    mh_spRenLine->SetSize({IKibuViews::_this->GetWidthTextMesh(*mh_textBodyLink), mh_spRenLine->Size().y});
    mh_transBodyLink->Get<AButton>()->FitColliderToText(kLinkHeight);
}

float ViewLegal::GetPointMax() const {
    // The link is a child of the body, so the two positions add up. With the body at 0 and the
    // link at -2.21 this gives -2.39.
    return mh_transBody->LocalPosition().y + mh_transBodyLink->LocalPosition().y - kBelowLink;
}

void ViewLegal::ResetScroll() {
    mi_scrollFix->SetParams({0, 0}, IKibuViews::_this->_screenFullSize(), GetPointMax());
}

void ViewLegal::OnClick(AButton& aButton) {
    if (aButton._eButton() == EButton::_QUIT) {
        // Runs as a step of `Close`, not at the tap itself.
        Close([this] { me_buttonType = EButton::_NONE; });
    } else if (aButton._eButton() == EButton::_LEGAL_TO_LINK) {
        const DL_OnDone pause{this, [this] { SetTakesTaps(false); }};
        const DL_OnDone resume{this, [this] { SetTakesTaps(true); }};
        // `resume` serves both as the end of the pause and as the cancel, so it may run twice for
        // one answer. That does no harm, as it sets the same state again. A gate that is already
        // taken calls the cancel alone, without a pause before it.
        ViewParentControl::IsShow(pause, resume, resume, {this, &ViewLegal::OpenLink});
    }
}

void ViewLegal::OpenLink() {
    SetTakesTaps(true);
    // Any type other than `_TERMS_OF_USE` leads to the policy.
    OpenAddress(IKibuMain::_this->_urlYourSite() +
                (me_buttonType == EButton::_TERMS_OF_USE ? "/terms" : "/policy"));
}

// Three things have to change together: the full-screen blocker, the updates that drive the
// scrolling, and whether this view is enabled. Leaving one behind would let the page act beneath
// the gate or stay dead after it.
void ViewLegal::SetTakesTaps(bool takesTaps) {
    IColliders::_this->SetFullScreen(takesTaps);
    IUpdater::_this->SetView(&Object(), takesTaps ? DL_OnDone{this, &ViewLegal::OnViewUpdate} : nullptr);
    SetEnabled(takesTaps);
}

void ViewLegal::SetPortrait() {
    constexpr int kBodyFont = 42;
    constexpr int kLinkFont = 46;
    LayOut(kBodyFont, kLinkFont);
}

void ViewLegal::SetLandscape() {
    constexpr int kBodyFont = 68;
    constexpr int kLinkFont = 69;
    LayOut(kBodyFont, kLinkFont);
}

void ViewLegal::LayOut(int bodyFont, int linkFont) {
    const Vec2 screen = IKibuViews::_this->_screenFullSize();
    mh_boxColliderScroll->size = screen;
    PlaceCloseButton();
    // Level with the lower edge of the close button, so it needs `PlaceCloseButton` first. A
    // button at -0.1 and 0.12 high gives -0.16.
    _topBand->SetLocalY(mc_butQuit->_trans()->LocalPosition().y - mc_butQuit->_spRen()->Size().y / 2);
    mh_textBody->fontSize = bodyFont;
    // Font and wrap width decide the text's height, so both are set before `PlaceLink` measures
    // it.
    mh_textBody->wrapWidth = screen.x * kBodyShare;
    mh_transBody->SetLocalX(0);
    mh_textBodyLink->fontSize = linkFont;
    PlaceLink();
    ResetScroll();
}

}  // namespace kibu
