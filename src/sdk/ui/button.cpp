/*
 * Runs a tap from its press animation to the report of the click, and fits a button's picture, tap
 * area and caption together. `Click` stores the callback and starts a routine that scales the
 * button along a shared curve, restores it and then hands the click on; a deactivation on the way
 * cancels both. The `Set` overloads place a button with a plain, a pivoted or a nine-sliced
 * picture. Text links take their tap area from the measured caption and their underline from the
 * tap area, so they must be fitted in that order.
 */
#include "sdk/ui/button.h"

#include "platform/tween/curve.h"
#include "sdk/api/dialogs.h"
#include "sdk/ui/view.h"

namespace kibu {
namespace {

// One press lasts 1 / 4.44, about 0.225 seconds; at 60 frames a second it ends on the 14th frame.
constexpr float kPressSpeed = 4.44f;  // presses a second
constexpr float kCornerRadius = 34;
constexpr float kUnderlineShare = 0.1f;  // of the tap area's height

const ComponentType<AButton> kButton{"AButton"};
const ComponentType<ButtonTextLine> kButtonTextLine{"ButtonTextLine"};

/// From a text's anchor to its middle.
float ShiftOf(TextAnchor anchor, float width) {
    // A text 4 wide that starts at its anchor has its middle 2 to the right, and one that ends
    // there has it 2 to the left. Other anchors are treated as centred.
    switch (anchor) {
        case TextAnchor::MiddleLeft: return width / 2;
        case TextAnchor::MiddleRight: return -width / 2;
        default: return 0;
    }
}

}  // namespace

// The parameter only selects the overload. A role added to the enum needs an entry here too, or a
// template cannot name it. The table is static so that the returned span stays valid.
std::span<const EnumEntry> EnumMembers(EButton) {
    using enum EButton;
    static constexpr EnumEntry kNames[]{
        {"_NONE", _NONE},
        {"_QUIT", _QUIT},
        {"_CLOSED", _CLOSED},
        {"_BACK", _BACK},
        {"_YES", _YES},
        {"_NO", _NO},
        {"_LAITER", _LAITER},
        {"_ESC", _ESC},
        {"_CANCEL", _CANCEL},
        {"_REDIRECT", _REDIRECT},
        {"_PRIVACY_POLICY", _PRIVACY_POLICY},
        {"_TERMS_OF_USE", _TERMS_OF_USE},
        {"_LEGAL_TO_LINK", _LEGAL_TO_LINK},
        {"_MUSIC", _MUSIC},
        {"_SOUND", _SOUND},
        {"_LANGUAGE", _LANGUAGE},
        {"_MORE_GAMES", _MORE_GAMES},
        {"_SITE", _SITE},
        {"_RATE", _RATE},
        {"_VIEW_SETTING_MAIN", _VIEW_SETTING_MAIN},
        {"_VIEW_SETTING_LEGAL", _VIEW_SETTING_LEGAL},
        {"_VIEW_SETTING_ACCOUT", _VIEW_SETTING_ACCOUT},
        {"_VIEW_SETTING_SUPORT", _VIEW_SETTING_SUPORT},
        {"_SING_IN", _SING_IN},
        {"_SING_OUT", _SING_OUT},
        {"_FORGOT_PASSWORD", _FORGOT_PASSWORD},
        {"_ITEM", _ITEM},
        {"_GAME_OFFER_SETTING", _GAME_OFFER_SETTING},
        {"_GAME_OFFER_CATEGORY", _GAME_OFFER_CATEGORY},
        {"_GAME_OFFER_MYGAMES", _GAME_OFFER_MYGAMES},
        {"_GAME_OFFER_SPECIAL_OFFER", _GAME_OFFER_SPECIAL_OFFER},
        {"_ENTER_EMAIL", _ENTER_EMAIL},
        {"_ENTER_PASSWORD", _ENTER_PASSWORD},
        {"_ENTER_PASSWORD_CONFIRM", _ENTER_PASSWORD_CONFIRM},
        {"_ACCOUNT_CREATE", _ACCOUNT_CREATE},
        {"_ACCOUNT_LOGIN", _ACCOUNT_LOGIN},
        {"_ACCOUNT_LOGOUT", _ACCOUNT_LOGOUT},
        {"_ACCOUNT_FORGOT", _ACCOUNT_FORGOT},
        {"_ACCOUNT_DELETE", _ACCOUNT_DELETE},
        {"_WENT_WRONG_YES", _WENT_WRONG_YES},
        {"_ADS_CLOSED", _ADS_CLOSED},
        {"_ADS_REDIRECT", _ADS_REDIRECT},
    };
    return kNames;
}

void AButton::Describe(Fields& f) {
    f("me_button", me_button)("m_clickScaleHeight", m_clickScaleHeight);
    f.Own("mh_trans", mh_trans).Own("mh_spRen", mh_spRen);
    f.Own("mh_boxCollider", mh_boxCollider).Own("mh_text", mh_text);
}

void AButton::Click(DL_OnClick onClick) {
    // A second tap during the animation is dropped together with its callback, so one press gives
    // at most one report.
    if (!_press.IsRunning()) {
        _onClick = std::move(onClick);
        Restart(_press, IEClick());
    }
}

Routine AButton::IEClick() {
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += Time::Delta() * kPressSpeed;
        // With the default height of 0.1, a curve value of 0.5 gives a scale of 1.05.
        mh_trans->SetLocalScaleXY(1 + IKibuViews::_this->_acButtonClick().Evaluate(t) * m_clickScaleHeight);
    }
    mh_trans->SetLocalScale(Vec3(1));
    OnClick();
}

void AButton::OnClick() {
    // Taken out before the call: the handler may deactivate this button, and
    // `OnRoutinesInterrupted` would then clear the callback while it runs.
    const DL_OnClick onClick = std::exchange(_onClick, nullptr);
    if (me_button == EButton::_WENT_WRONG_YES) {
        // That dialog lies over other screens, and any of them may have handed over the tap.
        IViewWentWrong::_this->Click();
    } else {
        onClick(*this);
    }
}

// Without the reset, a button switched off in mid-press would come back at the size it had then.
void AButton::OnRoutinesInterrupted() {
    mh_trans->SetLocalScale(Vec3(1));
    _onClick = nullptr;
}

void AButton::SetLanguage(const std::string& text) { mh_text->text = text; }

void AButton::Set(float x, float y, TexturePtr texture, float pixelPerUnit) {
    mh_trans->SetLocalXY({x, y});
    mh_spRen->sprite = ViewResources::CreateSprite(std::move(texture), pixelPerUnit);
    // Read after the sprite is set, since the new picture's size decides the tap area.
    mh_boxCollider->size = mh_spRen->Size();
}

void AButton::Set(float x, float y, TexturePtr texture, Vec2 pivot, float pixelPerUnit, Vec2 sizeCollider) {
    mh_trans->SetLocalXY({x, y});
    mh_spRen->sprite = ViewResources::CreateSprite(std::move(texture), pivot, pixelPerUnit);
    mh_boxCollider->size = sizeCollider;
}

void AButton::Set(float x, float y, TexturePtr texture, Vec4 border, float pixelPerUnit, Vec2 size) {
    mh_trans->SetLocalXY({x, y});
    ViewResources::SetSliced(*mh_spRen, ViewResources::CreateSprite(std::move(texture), border, pixelPerUnit),
                             size);
    mh_boxCollider->size = size;
}

void AButton::SetCornerRadiusWithText(AButton& button, float x, float y, Vec2 size, int fontSize,
                                      float pixelPerUnit) {
    button.Set(x, y, IViewResources::_this->_rect_180_angle_0_texture(), ViewResources::kRectBorder,
               pixelPerUnit, size);
    button.mh_spRen->material._CornerRadius = kCornerRadius;
    AView::SetTextMeshInfo(*button.mh_text, TextAnchor::MiddleCenter, fontSize, 0, 0);
}

void AButton::FitColliderToText(float height) {
    // Measures the caption as it is now, so its text, font size and anchor must be set first.
    const float width = IKibuViews::_this->GetWidthTextMesh(*mh_text);
    mh_boxCollider->size = {width, height};
    mh_boxCollider->offset = {ShiftOf(mh_text->anchor, width), 0};
}

void ButtonTextLine::SetLanguage(const std::string& text) {
    AButton::SetLanguage(text);
    // Both heights are passed back as they were, so only the widths follow the new text.
    FitColliderToText(mh_boxCollider->size.y);
    FitUnderline(mh_spRen->Size().y);
}

void ButtonTextLine::SetPortrait(TextAnchor anchor, int fontSize, float colliderSizeY) {
    mh_text->anchor = anchor;
    mh_text->fontSize = fontSize;
    FitColliderToText(colliderSizeY);
    // With a tap area 2 high, the underline sits at -1, the lower edge, and is 0.2 thick.
    mh_spRen->Object().SetLocalY(-colliderSizeY / 2);
    FitUnderline(colliderSizeY * kUnderlineShare);
}

void ButtonTextLine::FitUnderline(float thickness) {
    mh_spRen->Object().SetLocalX(mh_boxCollider->offset.x);
    ViewResources::SetSliced(*mh_spRen, IViewResources::_this->_rect_180_angle_0_pivol_center(),
                             {mh_boxCollider->size.x, thickness});
}

}  // namespace kibu
