// Where the account page's elements stand: in one column in portrait, and beside the showcase in landscape.
#include <algorithm>

#include "platform/scene/random.h"
#include "sdk/ui/db_texture.h"
#include "sdk/ui/kibu_views.h"
#include "sdk/ui/settings/account_page.h"

namespace kibu {
namespace {

struct Line {
    int font;
    float y;
};

struct Form {
    AccountField::Look field;
    float emailY, passwordY, confirmationY;
    Line error;

    Vec2 buttonSize;
    int buttonFont;
    float buttonPixelsPerUnit;
    float createY, signInY, sendY, cancelY;

    float widestLine;
    Line policy, terms, forgot, consent, noAccount, create, deletion;
};

constexpr Form kPortrait{.field = {{0.82f, 0.108f}, 33, 30},
                         .emailY = -0.8f,
                         .passwordY = -0.92f,
                         .confirmationY = -1.04f,
                         .error = {33, -0.72f},
                         .buttonSize = {0.46f, 0.108f},
                         .buttonFont = 33,
                         .buttonPixelsPerUnit = 1300,
                         .createY = -1.22f,
                         .signInY = -1.28f,
                         .sendY = -1.2f,
                         .cancelY = -1.36f,
                         .widestLine = 0.82f,
                         .policy = {33, -1.49f},
                         .terms = {33, -1.55f},
                         .forgot = {33, -1.4314f},
                         .consent = {31, -1.44f},
                         .noAccount = {31, -1.566f},
                         .create = {33, -1.633f},
                         .deletion = {33, -1.633f}};
constexpr Form kLandscape{.field = {{0.88f, 0.15f}, 44, 40},
                          .emailY = -0.52f,
                          .passwordY = -0.7f,
                          .confirmationY = -0.88f,
                          .error = {36, -0.42f},
                          .buttonSize = {0.64f, 0.14f},
                          .buttonFont = 55,
                          .buttonPixelsPerUnit = 840,
                          .createY = -1.16f,
                          .signInY = -1.28f,
                          .sendY = -1.16f,
                          .cancelY = -1.36f,
                          .widestLine = 1.1f,
                          .policy = {44, -1.56f},
                          .terms = {44, -1.64f},
                          .forgot = {50, -1.4314f},
                          .consent = {40, -1.5f},
                          .noAccount = {55, -1.62f},
                          .create = {74, -1.7f},
                          .deletion = {37, -1.9f}};
constexpr float kLeastLinkHeight = 0.05f;

struct Showcase {
    float height;  // half of an icon's
    float spaceX, y;
};

constexpr Showcase kSquarePortrait{0.11f, 0.02f, -0.59f};
constexpr Showcase kLongPortrait{0.08f, 0.01f, -0.56f};
constexpr Showcase kSquareLandscape{0.11f, 0.02f, -0.9f};
constexpr Showcase kLongLandscape{0.16f, 0.023f, -0.9f};
constexpr float kHalfIconPixels = 128;
constexpr float kPreviewY = -0.6f;
constexpr float kSquarePreviewPixelsPerUnit = 800;
constexpr float kLongPreviewPixelsPerUnit = 700;

Form CurrentForm() { return ByOrientation(kPortrait, kLandscape); }

/// How far the showcase stands left of the middle, and the form right of it.
float ColumnOffset() {
    if (KibuViews::_isScreenPortrait()) {
        return 0;
    }
    constexpr float kShareOfScreen = 0.25f * 0.95f;
    constexpr float kLongPull = 0.9f;
    const float offset = IKibuViews::_this->_screenFullSize().x * kShareOfScreen;
    return IKibuViews::_this->_isSquare() ? offset : offset * kLongPull;
}

/// On a squarer screen both columns move right, to make room for the row of icons.
float ColumnShift() {
    constexpr float kSquareShift = 0.1f;
    return !KibuViews::_isScreenPortrait() && IKibuViews::_this->_isSquare() ? kSquareShift : 0;
}

}  // namespace

void ViewSettingAccount::LayOut() {
    const bool isPortrait = KibuViews::_isScreenPortrait();
    const Showcase showcase = IKibuViews::_this->_isSquare()
                                  ? ByOrientation(kSquarePortrait, kSquareLandscape)
                                  : ByOrientation(kLongPortrait, kLongLandscape);
    const float scale = NarrowScreenScale();
    const float rowX = LayOutIcons(showcase.height * scale, showcase.spaceX * scale);
    mh_transStars->SetLocalXY({ColumnShift() - ColumnOffset() + rowX, showcase.y});
    mh_spRenIconPreview->Object().SetActive(!isPortrait);
    if (isPortrait) {
        mc_viewSettingAccountPopUp->SetPortrait();
    } else {
        SetPreview(Random::Int(1, static_cast<int>(dbTexture::_dbTextureResource().size())));
        mh_spRenIconPreview->Object().SetLocalXY({-rowX, kPreviewY});
        mc_viewSettingAccountPopUp->SetLandscape();
    }
    LayOutForm();
}

float ViewSettingAccount::LayOutIcons(float height, float spaceX) {
    float right = -spaceX;
    std::size_t next = 0;
    for (const int row : ShuffledGameRows()) {
        AButton& icon = *mm_butIcons.at(next++);
        icon.Object().SetName(std::to_string(row));
        icon.Set(0, 0, dbTexture::_dbTextureResource().at(row)._240_256(), kHalfIconPixels / height);
        const float width = icon._spRen()->Size().x;
        right += spaceX + width;
        icon._trans()->SetLocalX(right - width / 2);
    }
    return -right / 2;
}

void ViewSettingAccount::SetPreview(int row) {
    mh_spRenIconPreview->sprite = ViewResources::CreateSprite(
        dbTexture::_dbTextureResource().at(row)._888_500(),
        IKibuViews::_this->_isSquare() ? kSquarePreviewPixelsPerUnit : kLongPreviewPixelsPerUnit);
}

void ViewSettingAccount::LayOutForm() {
    const float x = ColumnShift() + ColumnOffset();
    LayOutFields(x);
    LayOutButtons(x);
    LayOutLines(x);
    PlaceErrorLine();
}

void ViewSettingAccount::LayOutFields(float x) {
    const Form form = CurrentForm();
    _email.LayOut({x, form.emailY}, form.field);
    _password.LayOut({x, form.passwordY}, form.field);
    _devices.LayOut({x, form.passwordY}, form.field);
    _confirmation.LayOut({x, form.confirmationY}, form.field);
}

void ViewSettingAccount::LayOutButtons(float x) {
    const Form form = CurrentForm();
    const auto place = [&form, x](AButton& button, float y) {
        AButton::SetCornerRadiusWithText(button, x, y, form.buttonSize, form.buttonFont,
                                         form.buttonPixelsPerUnit);
        FitCaption(button, form.buttonFont, form.buttonSize.x);
    };
    place(*mh_butAccountCreate, form.createY);
    place(*mh_butAccountLogIn, form.signInY);
    place(*mh_butAccountLogOut, form.signInY);
    place(*mh_butAccountForgot, form.sendY);
    place(*mh_butAccountCancel, form.cancelY);
}

void ViewSettingAccount::LayOutLines(float x) {
    const Form form = CurrentForm();
    const auto place = [&form, x](TextMesh& text, Line line) {
        SetTextMeshInfo(text, TextAnchor::MiddleCenter, line.font, x, line.y);
        FitText(text, form.widestLine);
    };
    const auto placeLink = [&place](AButton& link, Line line) {
        place(*link._text(), line);
        link.FitColliderToText(
            std::max(kLeastLinkHeight, static_cast<float>(line.font) * TextMesh::kUnitsPerFontPixel));
    };
    place(*mh_textByContinuing, form.consent);
    place(*mh_textDontHaveAccount, form.noAccount);
    placeLink(*mh_butTextPolicy, form.policy);
    placeLink(*mh_butTextTerms, form.terms);
    placeLink(*mh_butTextForgotPassword, form.forgot);
    placeLink(*mh_butTextAccountCreate, form.create);
    placeLink(*mh_butTextAccountDelete, form.deletion);
}

void ViewSettingAccount::PlaceErrorLine() {
    const Form form = CurrentForm();
    const float x =
        mh_butEnterEmail->_trans()->LocalPosition().x - form.field.size.x / 2 + AccountField::kInset;
    SetTextMeshInfo(*mh_textAuthError, TextAnchor::MiddleLeft, form.error.font, x, form.error.y);
    FitText(*mh_textAuthError, form.field.size.x - AccountField::kInset);
}

}  // namespace kibu
