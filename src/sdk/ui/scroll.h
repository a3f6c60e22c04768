// The drag-and-glide areas of the kit's pages: the common base, and the area of fixed length.
//
// A page calls `Init` once; on every layout it sets the axis, margins and gap and then calls `SetParams`; and
// every frame it calls `UpdaterLocal` on its outermost scroll. That one is the driver: it reads the pointer
// for all scrolls nested in it. Lengths are in view units.
#pragma once

#include "platform/render/camera.h"
#include "sdk/api/delegates.h"
#include "sdk/ui/button.h"

namespace kibu {

class IAScroll {
public:
    virtual ~IAScroll() = default;

    virtual void _isVertical(bool isVertical) = 0;
    /// The moving content. Its origin is its top edge, or its left one.
    virtual Ref<SceneObject> _transScrolling() const = 0;
    virtual void _marginAtStart(float margin) = 0;
    virtual void _marginAtEnd(float margin) = 0;
    virtual void _paddingBetweenItems(float padding) = 0;
    /// Called at once, and after every move of the content.
    virtual void _eventMoving(DL_OnDone eventMoving) = 0;

    virtual void UpdaterLocal() = 0;
    /// Stops the glide that follows a flick.
    virtual void StopTastAutoScroll() = 0;
};

/// Its object has a `BoxCollider`, which is the area.
class AScroll : public Component, public virtual IAScroll {
public:
    using DL_OnMovingForward = Callback<Vec2>;
    /// One step of a glide: its length, the impulse that is left, and the time that is left.
    using DL_Scrolling = Callback<float, float, float>;

    void Describe(Fields& f) override;

    /// `onClick` hears of the buttons that are tapped. A mask clips the content that is `visibleInside`.
    template <class T>
    Ref<T> Init(DL_OnClick onClick, bool isMask, Ref<AScroll> scrollParent) {
        Bind(std::move(onClick), isMask, scrollParent);
        return &dynamic_cast<T&>(*this);
    }

    Ref<BoxCollider> _colliderScroll() const { return mh_colliderScroll; }
    Ref<AScroll> _scrollParent() const { return mc_scrollParent; }

    void _isVertical(bool isVertical) override { m_isVertical = isVertical; }
    Ref<SceneObject> _transScrolling() const override { return mh_transScrolling; }
    void _marginAtStart(float margin) override { m_marginAtStart = margin; }
    void _marginAtEnd(float margin) override { m_marginAtEnd = margin; }
    void _paddingBetweenItems(float padding) override { m_paddingBetweenItems = padding; }
    void _eventMoving(DL_OnDone eventMoving) override;

    void UpdaterLocal() override;
    void StopTastAutoScroll() override { m_taskAutoScroll.Stop(); }

protected:
    /// Sets what a click does.
    virtual void OnInit();
    virtual bool HasContent() const { return true; }

    /// Places and sizes the area, and puts the content at its start.
    void SetDataItemsLocal(Vec2 posTransObj, Vec2 size);
    Ref<Collider> ColliderUnderPointer() const;
    template <class T>
    Ref<T> UnderPointer() const {
        const Ref<Collider> hit = ColliderUnderPointer();
        return hit ? hit->Object().Get<T>() : nullptr;
    }
    /// False when no button is under the pointer.
    bool ClickButton();

    Ref<Camera> m_camera;  // the view layer's, unless another is given
    bool m_isVertical = true;
    bool m_isNotOutOfRect = false;  // the content stops at its limits, and does not spring back to them
    float m_marginAtStart = 0;
    float m_marginAtEnd = 0;
    float m_paddingBetweenItems = 0;
    Ref<SceneObject> mh_transObjScroll;
    Ref<BoxCollider> mh_colliderScroll;
    Ref<SceneObject> mh_transScrolling;
    // The limits of the content's position on the axis.
    float m_viewPointStart = 0;
    float m_viewPointEnd = 0;
    DL_OnDone ClickUp;

private:
    static constexpr float m_deltaMax = 0.013f;  // a press that has moved further is a drag

    void Bind(DL_OnClick onClick, bool isMask, Ref<AScroll> scrollParent);
    void FitMask(Vec2 size);
    void OnDisable() override;

    // As the driver
    Vec2 Pointer() const;
    void OnHeld();
    void OnReleased();
    void ScrollCheck(Ref<AScroll> aScroll);
    void ForgetGesture();

    // As the scroll that is moved
    void CheckScrollForward(Vec2 mouseDown);
    void Follow(Vec2 pointer);
    void CheckEffect();
    void SpringBackTo(float target);
    Routine TaskAutoScroll(DL_Scrolling scrolling);
    void Scrolling(float timeDelta, float forceImpulseForward, float time);

    float Along(Vec2 vector) const { return m_isVertical ? vector.y : vector.x; }
    float ContentPosition() const { return Along(mh_transScrolling->LocalPosition()); }
    void MoveContentTo(float position);
    /// Content moves up, or to the left, on its way from the start to the end.
    bool IsBefore(float position, float other) const {
        return m_isVertical ? position < other : position > other;
    }

    Ref<AScroll> mc_scrollParent;
    Ref<SpriteMask> m_spriteMask;
    DL_OnClick OnClick;
    DL_OnDone EventMoving;

    Ref<Collider> m_colliderRay2D;  // what the press found
    Ref<AScroll> mc_scroll;         // the one that is dragged or springs back
    bool m_isMovingAuto = false;
    Vec2 m_mouseDown{0, 0};
    Vec2 m_mousePress{0, 0};

    DL_OnMovingForward OnMovingForward;
    DL_OnDone GlueEffect;              // one step of the spring-back
    Vec2 m_transScrollingFixed{0, 0};  // the content's position when the drag began
    float m_forceImpulseForward = 1;
    float m_touchDelta = 0;  // the finger's speed, in pixels a second
    float m_touchDeltaDelitel = 1;
    RoutineHandle m_taskAutoScroll;
};

class IScrollFix : public virtual IAScroll {
public:
    /// `pointMax` is the content's far end; in a vertical area it is negative.
    virtual void SetParams(Vec2 posTransObj, Vec2 size, float pointMax) = 0;
};

/// Its page lays the content out.
class ScrollFix final : public AScroll, public IScrollFix {
public:
    void SetParams(Vec2 posTransObj, Vec2 size, float pointMax) override;
};

}  // namespace kibu
