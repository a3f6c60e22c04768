#include "sdk/ui/scroll.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "sdk/ui/kibu_views.h"

namespace kibu {
namespace {

constexpr float kClickDistance = 0.1f;
constexpr float kSpringSpeed = 3.4f;  // spring-backs a second
constexpr float kGlideSpeed = 1.22f;  // glides a second
constexpr float kPortraitDrag = 40;
constexpr float kLandscapeDrag = 72;

const ComponentType<ScrollFix> kScrollFix{"ScrollFix"};

float ScrollCurve(float time) { return IKibuViews::_this->_acLerpScroll().Evaluate(time); }

}  // namespace

void AScroll::Describe(Fields& f) {
    f("m_camera", m_camera)("mh_transScrolling", mh_transScrolling);
    f("m_isVertical", m_isVertical)("m_isNotOutOfRect", m_isNotOutOfRect);
    f("m_marginAtStart", m_marginAtStart)("m_marginAtEnd", m_marginAtEnd);
    f("m_paddingBetweenItems", m_paddingBetweenItems);
}

void AScroll::Bind(DL_OnClick onClick, bool isMask, Ref<AScroll> scrollParent) {
    OnClick = std::move(onClick);
    mc_scrollParent = scrollParent;
    mh_transObjScroll = &Object();
    mh_colliderScroll = Object().Get<BoxCollider>();
    if (!m_camera) {
        m_camera = IKibuViews::_this->_camera();
    }
    if (isMask) {
        m_spriteMask = Object().Add<SpriteMask>();
    }
    OnInit();
}

void AScroll::OnInit() {
    ClickUp = [this] { ClickButton(); };
}

void AScroll::_eventMoving(DL_OnDone eventMoving) {
    EventMoving = std::move(eventMoving);
    EventMoving();
}

void AScroll::SetDataItemsLocal(Vec2 posTransObj, Vec2 size) {
    StopTastAutoScroll();
    GlueEffect = nullptr;  // it aims at a limit of the old layout
    mh_transObjScroll->SetLocalXY(posTransObj);
    mh_colliderScroll->size = size;
    if (m_spriteMask) {
        FitMask(size);
    }
    m_touchDeltaDelitel = ByOrientation(kPortraitDrag, kLandscapeDrag);
    m_viewPointStart = m_isVertical ? size.y / 2 : -size.x / 2;
    mh_transScrolling->SetLocalXY(m_isVertical ? Vec2{0, m_viewPointStart} : Vec2{m_viewPointStart, 0});
}

void AScroll::FitMask(Vec2 size) {
    const Vec2 pixels = size * (Screen::Size().y / 2);
    const int width = static_cast<int>(pixels.x);
    const int height = static_cast<int>(pixels.y);
    if (width <= 0 || height <= 0) {
        m_spriteMask->sprite = nullptr;
        return;
    }
    m_spriteMask->sprite = Sprite::Create(Texture::Plain({width, height}, kWhite),
                                          {.rect = {}, .pixelsPerUnit = static_cast<float>(height) / size.y});
}

// A page that closes in the middle of a drag never sees the release.
void AScroll::OnDisable() {
    if (!m_isMovingAuto) {
        ForgetGesture();
    }
}

void AScroll::ForgetGesture() {
    m_isMovingAuto = false;
    m_colliderRay2D = nullptr;
    mc_scroll = nullptr;
}

Vec2 AScroll::Pointer() const { return m_camera->ScreenToWorld(Input::PointerPosition()); }

Ref<Collider> AScroll::ColliderUnderPointer() const { return Physics::FrontmostAt(m_mousePress, Layer::kit); }

bool AScroll::ClickButton() {
    const Ref<IAButton> button = UnderPointer<IAButton>();
    if (button) {
        button->Click(OnClick);
    }
    return static_cast<bool>(button);
}

void AScroll::UpdaterLocal() {
    if (m_isMovingAuto) {
        if (mc_scroll && mc_scroll->GlueEffect) {
            mc_scroll->GlueEffect();
        } else {
            ForgetGesture();
        }
    } else if (Input::PointerWentDown() && !mc_scroll) {
        m_colliderRay2D = Physics::FrontmostAt(Pointer(), Layer::kit);
        if (m_colliderRay2D) {
            m_mouseDown = Pointer();
        }
    } else if (Input::PointerIsHeld() && m_colliderRay2D) {
        OnHeld();
    } else if (Input::PointerWentUp()) {
        OnReleased();
    }
}

void AScroll::OnHeld() {
    m_mousePress = Pointer();
    if (!mc_scroll) {
        ScrollCheck(UnderPointer<AScroll>());
        return;
    }
    const Finger& finger = Input::Fingers().front();
    m_touchDelta = finger.deltaTime == 0 ? 0 : Length(finger.delta) / finger.deltaTime;
    mc_scroll->m_touchDelta = m_touchDelta;
    mc_scroll->OnMovingForward(m_mousePress);
}

void AScroll::OnReleased() {
    m_mousePress = Pointer();
    if (!mc_scroll) {
        if (Distance(m_mouseDown, m_mousePress) < kClickDistance) {
            ClickUp();
        }
        return;
    }
    mc_scroll->OnMovingForward(m_mousePress);
    mc_scroll->CheckEffect();
    m_isMovingAuto = static_cast<bool>(mc_scroll->GlueEffect);
    if (!m_isMovingAuto) {
        mc_scroll = nullptr;
    }
}

void AScroll::ScrollCheck(Ref<AScroll> aScroll) {
    const Vec2 way = m_mousePress - m_mouseDown;
    const bool isVertical = std::abs(way.y) > m_deltaMax;
    if (!aScroll || (!isVertical && std::abs(way.x) <= m_deltaMax)) {
        return;
    }
    if (aScroll->m_isVertical == isVertical) {
        mc_scroll = aScroll;
        aScroll->CheckScrollForward(m_mouseDown);
    } else if (aScroll->_scrollParent()) {
        // Look through it, at the scroll behind.
        aScroll->_colliderScroll()->SetEnabled(false);
        ScrollCheck(UnderPointer<AScroll>());
        aScroll->_colliderScroll()->SetEnabled(true);
    }
}

void AScroll::CheckScrollForward(Vec2 mouseDown) {
    m_mouseDown = mouseDown;
    OnMovingForward = {this, &AScroll::Follow};
    m_transScrollingFixed = mh_transScrolling->LocalPosition();
}

void AScroll::Follow(Vec2 pointer) {
    const float delta = Along(pointer - m_mouseDown);
    m_forceImpulseForward = delta >= 0 ? 1 : -1;
    const float position = Along(m_transScrollingFixed) + delta;
    if (!m_isNotOutOfRect) {
        MoveContentTo(position);
    } else if (delta == 0) {
        EventMoving();
    } else if (IsBefore(0, delta)) {
        MoveContentTo(IsBefore(position, m_viewPointEnd) ? position : m_viewPointEnd);
    } else {
        MoveContentTo(IsBefore(position, m_viewPointStart) ? m_viewPointStart : position);
    }
}

void AScroll::MoveContentTo(float position) {
    if (m_isVertical) {
        mh_transScrolling->SetLocalY(position);
    } else {
        mh_transScrolling->SetLocalX(position);
    }
    EventMoving();
}

void AScroll::CheckEffect() {
    GlueEffect = nullptr;
    StopTastAutoScroll();
    if (IsBefore(ContentPosition(), m_viewPointStart)) {
        SpringBackTo(m_viewPointStart);
    } else if (IsBefore(m_viewPointEnd, ContentPosition())) {
        SpringBackTo(m_viewPointEnd);
    } else if (HasContent()) {
        const DL_Scrolling scrolling{this, &AScroll::Scrolling};
        m_taskAutoScroll = StartTask(this, TaskAutoScroll(scrolling));
    }
}

void AScroll::SpringBackTo(float target) {
    GlueEffect = [this, target, t = 0.0f]() mutable {
        t += Time::Delta() * kSpringSpeed;
        if (t > 1) {
            GlueEffect = nullptr;
        }
        MoveContentTo(t > 1 ? target : Lerp(ContentPosition(), target, ScrollCurve(t)));
    };
}

// It ends when one of its steps stops it.
Routine AScroll::TaskAutoScroll(DL_Scrolling scrolling) {
    const float step = m_touchDelta / Screen::Size().y / m_touchDeltaDelitel;
    float time = 1;
    float impulse = 1;
    while (true) {
        co_await NextFrame();
        time -= Time::Delta() * kGlideSpeed;
        impulse -= Time::Delta();
        scrolling(step, impulse, time);
    }
}

void AScroll::Scrolling(float timeDelta, float forceImpulseForward, float time) {
    const float position =
        ContentPosition() + m_forceImpulseForward * timeDelta * forceImpulseForward * ScrollCurve(time);
    const bool isPastEnd = IsBefore(m_viewPointEnd, position);
    const bool isPastStart = IsBefore(position, m_viewPointStart);
    if (isPastEnd || isPastStart || time < 0) {
        StopTastAutoScroll();
    }
    MoveContentTo(isPastEnd ? m_viewPointEnd : (isPastStart ? m_viewPointStart : position));
}

void ScrollFix::SetParams(Vec2 posTransObj, Vec2 size, float pointMax) {
    SetDataItemsLocal(posTransObj, size);
    m_viewPointEnd = (m_isVertical ? -pointMax : pointMax) - m_viewPointStart;
}

}  // namespace kibu
