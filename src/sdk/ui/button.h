// The tappable controls of the kit's screens.
#pragma once

#include <string>

#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text_mesh.h"

namespace kibu {

/// A button's role, by which its screen tells what a press means. The legal texts are named after theirs.
enum class EButton {
    _NONE,
    _QUIT,
    _CLOSED,
    _BACK,
    _YES,
    _NO,
    _LAITER,
    _ESC,
    _CANCEL,
    _REDIRECT,
    _PRIVACY_POLICY,
    _TERMS_OF_USE,
    _LEGAL_TO_LINK = 14,
    _MUSIC,
    _SOUND,
    _LANGUAGE,
    _MORE_GAMES,
    _SITE,
    _RATE,
    _VIEW_SETTING_MAIN,
    _VIEW_SETTING_LEGAL,
    _VIEW_SETTING_ACCOUT,
    _VIEW_SETTING_SUPORT,
    _SING_IN,
    _SING_OUT,
    _FORGOT_PASSWORD,
    _ITEM = 30,
    _GAME_OFFER_SETTING,
    _GAME_OFFER_CATEGORY,
    _GAME_OFFER_MYGAMES,
    _GAME_OFFER_SPECIAL_OFFER = 35,
    _ENTER_EMAIL,
    _ENTER_PASSWORD,
    _ENTER_PASSWORD_CONFIRM,
    _ACCOUNT_CREATE,
    _ACCOUNT_LOGIN,
    _ACCOUNT_LOGOUT,
    _ACCOUNT_FORGOT,
    _ACCOUNT_DELETE,
    _WENT_WRONG_YES,
    _ADS_CLOSED,
    _ADS_REDIRECT,
};

/// Templates give roles by these names, and the legal texts are files named after theirs.
std::span<const EnumEntry> EnumMembers(EButton);

class AButton;
using DL_OnClick = Callback<AButton&>;

/// Takes the clicks that a page does not handle itself.
class IOnClick {
public:
    virtual ~IOnClick() = default;
    virtual void OnClick(AButton& aButton) = 0;
};

class IAButton {
public:
    virtual ~IAButton() = default;
    /// Starts a press, and reports it when its animation has ended. Ignored during another press.
    virtual void Click(DL_OnClick onClick) = 0;
};

/// Its picture, collider and caption are those of its own object unless the template names others; it need
/// not have a picture or a caption. Deactivating it cancels a press.
class AButton : public Component, public IAButton {
public:
    void Describe(Fields& f) override;

    EButton _eButton() const { return me_button; }
    Ref<SceneObject> _trans() const { return mh_trans; }
    Ref<SpriteRenderer> _spRen() const { return mh_spRen; }
    Ref<BoxCollider> _boxCollider() const { return mh_boxCollider; }
    Ref<TextMesh> _text() const { return mh_text; }

    void Click(DL_OnClick onClick) override;
    virtual void SetLanguage(const std::string& text);

    // These place the button, keeping its z, and give it its picture and tap area.
    void Set(float x, float y, TexturePtr texture, float pixelPerUnit);
    void Set(float x, float y, TexturePtr texture, Vec2 pivot, float pixelPerUnit, Vec2 sizeCollider);
    /// Nine-sliced.
    void Set(float x, float y, TexturePtr texture, Vec4 border, float pixelPerUnit, Vec2 size);
    /// A rounded rectangle with its caption in the middle. The caption must be on a child.
    static void SetCornerRadiusWithText(AButton& button, float x, float y, Vec2 size, int fontSize,
                                        float pixelPerUnit);

    /// Makes the tap area as wide as the caption and lays it over it, whatever its anchor.
    void FitColliderToText(float height);

protected:
    virtual Routine IEClick();
    /// The end of a press.
    virtual void OnClick();
    void OnRoutinesInterrupted() override;

    EButton me_button = EButton::_NONE;
    float m_clickScaleHeight = 0.1f;  // how far a press scales it, as a share of its size
    Ref<SceneObject> mh_trans;
    Ref<SpriteRenderer> mh_spRen;
    Ref<BoxCollider> mh_boxCollider;
    Ref<TextMesh> mh_text;

private:
    RoutineHandle _press;
    DL_OnClick _onClick;
};

/// An underlined text link. Its picture, on a child, is the underline.
class ButtonTextLine final : public AButton {
public:
    void SetLanguage(const std::string& text) override;
    void SetPortrait(TextAnchor anchor, int fontSize, float colliderSizeY);
    void SetLandscape(TextAnchor anchor, int fontSize, float colliderSizeY) {
        SetPortrait(anchor, fontSize, colliderSizeY);
    }

private:
    void FitUnderline(float thickness);
};

}  // namespace kibu
