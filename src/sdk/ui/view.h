// The base of every screen of the kit: showing and hiding, finding the tapped button, and layout routines.
#pragma once

#include "sdk/api/views.h"
#include "sdk/ui/button.h"
#include "sdk/ui/hosted_view.h"
#include "sdk/ui/view_resources.h"

namespace kibu {

class AView : public Component, public IHostedView, public IOnClick {
public:
    /// Runs every frame while this view holds the updater's slot, and hands a new tap to the button under it.
    /// The engine's own `OnUpdate` runs whoever holds the slot.
    virtual void OnViewUpdate();

    /// Shows the view, and takes the updater's slot and the full-screen blocker.
    virtual void SetActive_On();
    /// Hides it and gives both up, also when another view is still shown.
    virtual void SetActive_Off();
    /// After a dialog over it, such as the parental gate, takes the blocker back; unless it was hidden, or
    /// another view was given the slot, meanwhile.
    void ComeBack();
    /// Whether it covers the game while shown, as the full-screen views do.
    virtual bool IsFullScreen() const { return true; }
    /// Whether the view that holds the updater's slot covers the game.
    static bool IsFullScreenViewActive();
    /// Disables the component; the slot is not affected.
    virtual void SetPause(bool isPause) { SetEnabled(!isPause); }
    bool IsShown() const { return Object().IsActiveSelf(); }

    /// The frontmost collider of the view layer at a point of the screen, or none.
    static Ref<Collider> ColliderAt(Vec2 screenPoint);

    /// Keeps the text's z.
    static void SetTextMeshInfo(TextMesh& text, TextAnchor anchor, int fontSize, float posLocalX,
                                float posLocalY);
    /// A text that is wider than `maxWidth` gets the font size at which it is `fittedWidth` wide. It never
    /// grows again, so set its full size first.
    static void FitText(TextMesh& text, float maxWidth, float fittedWidth);
    static void FitText(TextMesh& text, float maxWidth) { FitText(text, maxWidth, maxWidth); }

    /// 1 rounds a corner and 0 leaves it square.
    static void SetRound(Material& material, float radius, float topLeft, float topRight, float bottomRight,
                         float bottomLeft);
    static void SetRoundOutlineColor(SpriteRenderer& renderer, float round, float outline, Color color);

    /// Longer than 1.7 to 1, where dialogs take their wider form.
    static bool IsLongScreen();
    /// Portrait layouts are made for 9:16. This is the scale at which they fit a narrower screen, else 1.
    static float NarrowScreenScale();
};

}  // namespace kibu
