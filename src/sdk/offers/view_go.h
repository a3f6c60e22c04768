// The base of the cross-promotion pages.
#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "sdk/api/game_offers.h"
#include "sdk/ui/view.h"

namespace kibu {

enum class EPageType { _MENU, _HOME, _CATEGORY, _MY_GAMES, _SPECIAL_OFFER = 5 };

inline std::span<const EnumEntry> EnumMembers(EPageType) {
    using enum EPageType;
    static constexpr EnumEntry kNames[]{{"_MENU", _MENU},
                                        {"_HOME", _HOME},
                                        {"_CATEGORY", _CATEGORY},
                                        {"_MY_GAMES", _MY_GAMES},
                                        {"_SPECIAL_OFFER", _SPECIAL_OFFER}};
    return kNames;
}

/// A page as the host sees it.
class IAViewGo : public IViewCloseEarly {
public:
    virtual EPageType _ePageType() const = 0;
    virtual void Show() = 0;
    virtual void Hide(DL_OnDone onHide) = 0;
    virtual void SetPause(bool isPause) = 0;
};

class AViewGo : public AView, public IAViewGo {
public:
    /// A game's three tags; or, about every other time in landscape, its description in the second text.
    static void SetTextCategory(const RuleGameAll* ruleOffer, TextMesh& textCategory_1,
                                TextMesh& textCategory_2, TextMesh& textCategory_3);
    /// The name of a category or a tag in the active language, with a capital.
    static std::string GetCategoryName(int category);
    static std::string GetTextlizeFirstUpper(const std::string& text);
    /// `urlClick` is a path on the click server.
    static void OpenURLMarket(const std::string& urlClick);

    void Describe(Fields& f) override;

    EPageType _ePageType() const override { return me_pageType; }
    void CloseEarly() override = 0;
    void SetPause(bool isPause) override { AView::SetPause(isPause); }
    /// Hides at once, then calls back.
    void Hide(DL_OnDone onHide) override;
    /// Hides the page and the pattern.
    virtual void Hide();

protected:
    /// The gate before anything that leaves the app.
    void IsParentControl(DL_OnDone onCancel, DL_OnDone onReDirect);
    static void LogPause(const std::string& page, bool isPause);

    Ref<SceneObject> mh_trans;
    EPageType me_pageType = EPageType::_MENU;
};

}  // namespace kibu
