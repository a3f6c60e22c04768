/*
 * Provides what the promotion pages share: the texts for a game's categories, hiding, store
 * addresses, and the parental gate. The gate pauses and resumes the offers through callbacks, and
 * brings the page back before it reports the outcome.
 */
#include "sdk/offers/view_go.h"

#include "platform/base/log.h"
#include "platform/device/app_launcher.h"
#include "platform/scene/random.h"
#include "platform/text/unicode.h"
#include "sdk/ads/domains.h"
#include "sdk/ads/rules.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/view_parent_control.h"

namespace kibu {
namespace {

constexpr int kDraws = 100;
constexpr int kLastDrawForTags = 50;

/// The spaces keep a text off the ends of its backdrop.
std::string Padded(const std::string& text) { return ' ' + text + ' '; }

}  // namespace

void AViewGo::SetTextCategory(const RuleGameAll* ruleOffer, TextMesh& textCategory_1,
                              TextMesh& textCategory_2, TextMesh& textCategory_3) {
    if (!ruleOffer) {
        textCategory_1.text = textCategory_2.text = textCategory_3.text = "";
        return;
    }
    // A draw of 51 or more selects the description, and 50 or less the tags. In portrait the tags
    // are used whatever the draw.
    const bool isDescription = Random::Int(0, kDraws) > kLastDrawForTags && !KibuViews::_isScreenPortrait();
    // Set in both cases, because an earlier call may have hidden these two texts to show a
    // description.
    textCategory_1.Object().SetActive(!isDescription);
    textCategory_3.Object().SetActive(!isDescription);
    if (isDescription) {
        textCategory_2.text = Padded(GetTextlizeFirstUpper(ruleOffer->_description()));
    } else {
        textCategory_1.text = Padded(GetCategoryName(ruleOffer->_category1()));
        textCategory_2.text = Padded(GetCategoryName(ruleOffer->_category2()));
        textCategory_3.text = Padded(GetCategoryName(ruleOffer->_category3()));
    }
}

std::string AViewGo::GetCategoryName(int category) {
    return GetTextlizeFirstUpper(ILocales::_this->GetLocale("categoryGamescat_" + std::to_string(category)));
}

std::string AViewGo::GetTextlizeFirstUpper(const std::string& text) {
    // Works on code points, not bytes: an "é" takes two bytes in UTF-8 and would be split by
    // taking the first byte. Empty text returns early, since substr(1) on it would throw.
    const std::u32string letters = Unicode::Decode(text);
    if (letters.empty()) {
        return text;
    }
    return Unicode::ToUpper(Unicode::Encode(letters.substr(0, 1))) + Unicode::Encode(letters.substr(1));
}

void AViewGo::OpenURLMarket(const std::string& urlClick) {
    // The two parts are joined as they are; no slash is added between them.
    OpenAddress(ClickDomain::_domenUrlClick() + urlClick);
}

void AViewGo::LogPause(const std::string& page, bool isPause) {
    Log::Error("UUU: " + page + ": IAPage.SetPause: _isPause = " + (isPause ? "True" : "False"));
}

void AViewGo::Describe(Fields& f) {
    f("me_pageType", me_pageType);
    f.Own("mh_trans", mh_trans);
}

void AViewGo::Hide(DL_OnDone onHide) {
    Hide();
    onHide();
}

void AViewGo::Hide() {
    IViewsParent::_this->SetBgPatternHide();
    SetActive_Off();
}

void AViewGo::IsParentControl(DL_OnDone onCancel, DL_OnDone onReDirect) {
    // Wraps either outcome so that the page is back before the callback runs. `next` is copied, as
    // the wrapper may outlive this call's arguments.
    const auto showThen = [this](const DL_OnDone& next) {
        return DL_OnDone(this, [this, next] {
            ComeBack();
            next();
        });
    };
    ViewParentControl::IsShow([] { IGameOffers::_this->SetPause(true); },
                              [] { IGameOffers::_this->SetPause(false); }, showThen(onCancel),
                              showThen(onReDirect));
}

}  // namespace kibu
