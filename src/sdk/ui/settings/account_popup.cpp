/*
 * Fills and lays out a panel with a title, two lines, three randomly chosen game pictures and two
 * buttons. `Show` remembers which action it was opened for and sets the matching texts, and the
 * page later reads that action back through `_eButton`. All sizes come from one of three looks,
 * which `CurrentLook` picks anew each time by the shape of the screen. Turning the screen runs
 * `LayOut`, which redoes everything, while `Show` only places the texts again, so the pictures
 * stay the same between two turns.
 */
#include "sdk/ui/settings/account_popup.h"

#include <numeric>

#include "platform/scene/random.h"
#include "sdk/api/locales.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/settings/page.h"

namespace kibu {
namespace {

// There is no x, because `placeButton` centres both buttons on the panel.
struct ButtonLook {
    float y;
    Vec2 size;
    int font;
};

/// What differs between the shapes of the screen.
struct Look {
    Vec2 panel;
    int titleFont, lineFont;
    float titleY, firstLineY, secondLineY;
    // The left picture uses the same place with x negated, and the centre one takes only its y.
    Vec2 rightIconAt;
    // Pixels of the picture per unit of the scene, so a larger number gives a smaller picture: 240
    // pixels at 1200 are 0.2 units wide.
    float iconPixelsPerUnit, centerPixelsPerUnit;
    ButtonLook action, cancel;
    float buttonPixelsPerUnit;
};

constexpr Look kPortrait{.panel = {1.05f, 1},
                         .titleFont = 55,
                         .lineFont = 33,
                         .titleY = 0.44f,
                         .firstLineY = 0.05f,
                         .secondLineY = -0.015f,
                         .rightIconAt = {0.34f, 0.218f},
                         .iconPixelsPerUnit = 1200,
                         .centerPixelsPerUnit = 2200,
                         .action = {-0.21f, {0.46f, 0.108f}, 34},
                         .cancel = {-0.35f, {0.56f, 0.13f}, 44},
                         .buttonPixelsPerUnit = 1300};
constexpr Look kSquareLandscape{.panel = {1.22f, 1.1f},
                                .titleFont = 55,
                                .lineFont = 33,
                                .titleY = 0.48f,
                                .firstLineY = 0.1f,
                                .secondLineY = 0.04f,
                                .rightIconAt = {0.34f, 0.28f},
                                .iconPixelsPerUnit = 1200,
                                .centerPixelsPerUnit = 2200,
                                .action = {-0.21f, {0.46f, 0.108f}, 34},
                                .cancel = {-0.37f, {0.56f, 0.13f}, 44},
                                .buttonPixelsPerUnit = 840};
constexpr Look kLongLandscape{.panel = {1.8f, 1.4f},
                              .titleFont = 80,
                              .lineFont = 44,
                              .titleY = 0.6f,
                              .firstLineY = 0.05f,
                              .secondLineY = -0.03f,
                              .rightIconAt = {0.6f, 0.33f},
                              .iconPixelsPerUnit = 800,
                              .centerPixelsPerUnit = 1600,
                              .action = {-0.3f, {0.64f, 0.14f}, 50},
                              .cancel = {-0.5f, {0.9f, 0.18f}, 74},
                              .buttonPixelsPerUnit = 840};

constexpr float kNarrowPanel = 0.96f;  // as a share of a narrow screen's width
constexpr float kWidestText = 0.92f;   // as a share of the panel's
constexpr Vec2 kMiddleOfScreen{0, -1};
constexpr float kPanelPixelsPerUnit = 180;
constexpr float kPanelCornerRadius = 8;
constexpr float kPictureCornerRadius = 55;
// The pictures come from places 3, 4 and 5 of the shuffled rows. `at` throws if there are fewer
// than six, so the table needs at least seven rows, counting row 0.
constexpr std::size_t kRowsSkipped = 3;
constexpr int kWordsOnLastLine = 5;

const ComponentType<ViewSettingAccountPopUp> kViewSettingAccountPopUp{"ViewSettingAccountPopUp"};

Look CurrentLook() {
    const IKibuViews& views = *IKibuViews::_this;
    if (!KibuViews::_isScreenPortrait()) {
        return views._isSquare() ? kSquareLandscape : kLongLandscape;
    }
    Look look = kPortrait;
    if (!views._isSquare()) {
        look.panel.x = kNarrowPanel * views._screenFullSize().x;
    }
    return look;
}

/// A text of too few words stays on one line.
std::string WithLastWordsBelow(std::string text) {
    // Counts blanks from the end and breaks the line before the fifth. In "a b c d e f g" that is
    // the blank at index 3, which gives "a b" and, below it, " c d e f g" with its blank kept in
    // front. Two blanks in a row count as two.
    int blanks = 0;
    // The index is unsigned, so it is tested before it is lowered. The body still sees index 0,
    // and the loop then ends.
    for (std::size_t i = text.size(); i-- > 0;) {
        if (text[i] == ' ' && ++blanks == kWordsOnLastLine) {
            return text.insert(i, "\n");
        }
    }
    return text;
}

}  // namespace

// Row 0 is left out: a table of 5 rows gives 1, 2, 3 and 4 in random order. The table must not be
// empty, because its size is unsigned and subtracting 1 from 0 would wrap to a huge count.
std::vector<int> ShuffledGameRows() {
    std::vector<int> rows(dbTexture::_dbTextureResource().size() - 1);
    std::iota(rows.begin(), rows.end(), 1);
    Random::Shuffle(rows);
    return rows;
}

void ViewSettingAccountPopUp::Describe(Fields& f) {
    f("mh_spRenFon", mh_spRenFon)("mh_colliderBlock", mh_colliderBlock)("mh_spRenBg", mh_spRenBg);
    f("mh_textTitle", mh_textTitle)("mh_textInfo_1", mh_textInfo_1)("mh_textInfo_2", mh_textInfo_2);
    f("mh_spRenIconLeft", mh_spRenIconLeft)("mh_spRenIconCenter", mh_spRenIconCenter);
    f("mh_spRenIconRight", mh_spRenIconRight);
    f("mh_butAccount", mh_butAccount)("mh_butAccountCancel", mh_butAccountCancel);
}

// Only the first instance registers itself and is hidden. For a later one this does nothing.
void ViewSettingAccountPopUp::Init() {
    if (!_this) {
        _this = this;
        Hide();
    }
}

// For any other button the previous texts stay, but the popup still opens. The texts are placed
// after they are set, because their fit depends on the wording.
void ViewSettingAccountPopUp::Show(EButton eButton) {
    me_button = eButton;
    if (eButton == EButton::_ACCOUNT_LOGOUT) {
        SetTexts("logOut", "logoutPop", "popUp_out_1", "popUp_out_2");
    } else if (eButton == EButton::_ACCOUNT_DELETE) {
        SetTexts("accountDelete", "deletePop", "popUp_del_1", "popUp_del_2");
        // Only the deletion's second line is split in two. `PlaceTexts` recognises it by the line
        // break and moves it down.
        mh_textInfo_2->text = WithLastWordsBelow(mh_textInfo_2->text);
    }
    PlaceTexts();
    Object().SetActive(true);
}

void ViewSettingAccountPopUp::SetTexts(const char* action, const char* title, const char* firstLine,
                                       const char* secondLine) {
    // A `std::string`, so that `+` joins the texts: the first line's key for signing out becomes
    // "viewGameAllpopUp_out_1".
    const std::string linesSection = "viewGameAll";
    mh_butAccount->SetLanguage(Localized(action));
    mh_butAccountCancel->SetLanguage(Localized("cancel"));
    mh_textTitle->text = Localized(title);
    mh_textInfo_1->text = ILocales::_this->GetLocale(linesSection + firstLine);
    mh_textInfo_2->text = ILocales::_this->GetLocale(linesSection + secondLine);
}

// The backdrop and the collider both take the size of the full screen, while the panel has the
// size from the look. Each call also draws new pictures.
void ViewSettingAccountPopUp::LayOut() {
    const Vec2 screen = IKibuViews::_this->_screenFullSize();
    mh_spRenFon->Object().SetLocalXY(kMiddleOfScreen);
    ViewResources::SetPanel(*mh_spRenFon, kPanelPixelsPerUnit, screen);
    mh_colliderBlock->size = screen;
    ViewResources::SetPanel(*mh_spRenBg, kPanelPixelsPerUnit, CurrentLook().panel);
    mh_spRenBg->material._CornerRadius = kPanelCornerRadius;
    PlacePictures();
    PlaceTexts();
}

void ViewSettingAccountPopUp::PlacePictures() {
    const Look look = CurrentLook();
    const std::vector<int> rows = ShuffledGameRows();
    const auto game = [&rows](std::size_t i) {
        return dbTexture::_dbTextureResource().at(rows.at(kRowsSkipped + i));
    };
    const auto place = [&look](SpriteRenderer& renderer, TexturePtr picture, float pixelsPerUnit, float x) {
        // On a narrow screen size and distance shrink together. With a scale of 0.8, 1200 pixels
        // per unit become 1500, and x goes from 0.34 to 0.272, so the row keeps its proportions.
        const float scale = AView::NarrowScreenScale();
        renderer.sprite = ViewResources::CreateSprite(std::move(picture), pixelsPerUnit / scale);
        renderer.Object().SetLocalXY({x * scale, look.rightIconAt.y});
    };
    place(*mh_spRenIconLeft, game(0)._240_256(), look.iconPixelsPerUnit, -look.rightIconAt.x);
    place(*mh_spRenIconCenter, game(1)._888_500(), look.centerPixelsPerUnit, 0);
    place(*mh_spRenIconRight, game(2)._240_256(), look.iconPixelsPerUnit, look.rightIconAt.x);
    mh_spRenIconCenter->material._CornerRadius = kPictureCornerRadius;
}

// Runs after a change of wording and after a change of screen, since both affect the fit. A text
// may take 0.92 of the panel's width, which is 1.656 units on the long landscape panel of 1.8.
void ViewSettingAccountPopUp::PlaceTexts() {
    const Look look = CurrentLook();
    const auto placeText = [&look](TextMesh& text, int font, float y) {
        AView::SetTextMeshInfo(text, TextAnchor::MiddleCenter, font, 0, y);
        AView::FitText(text, kWidestText * look.panel.x);
    };
    placeText(*mh_textTitle, look.titleFont, look.titleY);
    placeText(*mh_textInfo_1, look.lineFont, look.firstLineY);
    placeText(*mh_textInfo_2, look.lineFont, look.secondLineY);
    if (mh_textInfo_2->text.find('\n') != std::string::npos) {
        // It grows downwards, clear of the line above.
        mh_textInfo_2->Object().SetLocalY(look.secondLineY - mh_textInfo_2->PreferredHeight() / 4);
    }

    const auto placeButton = [&look](AButton& button, const ButtonLook& own) {
        AButton::SetCornerRadiusWithText(button, 0, own.y, own.size, own.font, look.buttonPixelsPerUnit);
        AViewSetting::FitCaption(button, own.font, own.size.x);
    };
    placeButton(*mh_butAccount, look.action);
    placeButton(*mh_butAccountCancel, look.cancel);
}

}  // namespace kibu
