/*
 * Fills a tutorial hand's gesture from lists of scene points, leaving out those that are inactive
 * at that moment. The subclasses share the base class's static filters: ActiveOf narrows a list,
 * and GetPointRnd picks one of what remains. SetFingerParams makes at most one call on the finger,
 * and returns false without touching it when too few points are active.
 */
#include "framework/widgets/tutorial_steps.h"

#include <algorithm>

#include "framework/flow/camera_controller.h"
#include "framework/widgets/tutorial_finger.h"
#include "platform/render/camera.h"
#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<TutorialController_Info> kInfo{"TutorialController_Info"};
static const ComponentType<TutorialController_InfoDrag> kDrag{"TutorialController_InfoDrag"};
static const ComponentType<TutorialController_InfoMove> kMove{"TutorialController_InfoMove"};
static const ComponentType<TutorialController_InfoRotation> kRotation{"TutorialController_InfoRotation"};
static const ComponentType<TutorialController_InfoTouch> kTouch{"TutorialController_InfoTouch"};

// Takes the object's name on first use and keeps it, so a later change of that name does not show
// here.
const std::string& TutorialController_Info::InfoName() {
    if (_infoName.empty()) {
        _infoName = Name();
    }
    return _infoName;
}

Ref<SceneObject> TutorialController_Info::GetPoint(Ref<SceneObject> p) {
    return p && p->IsActiveInHierarchy() ? p : nullptr;
}

// Works on its own copy of the list, so the caller's points stay as configured and can be filtered
// afresh next time.
TutorialController_Info::Points TutorialController_Info::ActiveOf(Points points) {
    std::erase_if(points, [](const Ref<SceneObject>& p) { return !GetPoint(p); });
    return points;
}

// Filters before picking, so an inactive point is never drawn, and an empty remainder gives null
// instead of reaching the random pick.
Ref<SceneObject> TutorialController_Info::GetPointRnd(const Points& points, bool onlyCameraView,
                                                      Vec2 camBorder) {
    Points usable = ActiveOf(points);
    if (onlyCameraView) {
        std::erase_if(usable, [&](const Ref<SceneObject>& p) { return !CheckCameraView(*p, camBorder); });
    }
    return usable.empty() ? nullptr : Random::Pick(usable);
}

bool TutorialController_Info::CheckCameraView(const SceneObject& p, Vec2 camBorder) {
    constexpr float kSlack = 0.025f;  // units
    const Ref<Camera> camera = CameraController::instance->Main();
    // The view's full width and height in units, so dividing by it turns a border in units into a
    // fraction of the viewport. With size 5 and aspect 2 the view is 20 by 10, and a border of
    // 1.025 less the slack becomes 0.05 across and 0.1 up.
    const Vec2 view = Vec2{camera->Aspect(), 1} * (2 * camera->size);
    const Vec2 border =
        Vec2{std::max(0.0f, camBorder.x - kSlack), std::max(0.0f, camBorder.y - kSlack)} / view;
    const Vec2 at = camera->WorldToViewport(p.Position());
    return at.x >= border.x && at.x < 1 - border.x && at.y >= border.y && at.y < 1 - border.y;
}

void TutorialController_InfoDrag::Describe(Fields& f) {
    TutorialController_Info::Describe(f);
    f("_pointsFrom", _pointsFrom)("_pointsTo", _pointsTo);
}

bool TutorialController_InfoDrag::CheckFingerParams() const {
    return !ActiveOf(_pointsFrom).empty() && !ActiveOf(_pointsTo).empty();
}

bool TutorialController_InfoDrag::SetFingerParams(TutorialFinger& finger) {
    // Both lists must pass first, so that neither of the picks below can be null.
    if (!CheckFingerParams()) {
        return false;
    }
    finger.Set_Drag({GetPointRnd(_pointsFrom), GetPointRnd(_pointsTo)});
    return true;
}

void TutorialController_InfoMove::Describe(Fields& f) {
    TutorialController_Info::Describe(f);
    f("_pointsPath", _pointsPath);
}

bool TutorialController_InfoMove::SetFingerParams(TutorialFinger& finger) {
    if (!CheckFingerParams()) {
        return false;
    }
    // The active points keep their listed order. With A, B, C and B inactive, the hand goes from A
    // to C.
    finger.Set_Drag(ActiveOf(_pointsPath));
    return true;
}

void TutorialController_InfoRotation::Describe(Fields& f) {
    TutorialController_Info::Describe(f);
    f("_points", _points)("_radius", _radius)("_animTime", _animTime)("_turnCount", _turnCount);
}

bool TutorialController_InfoRotation::SetFingerParams(TutorialFinger& finger) {
    const Ref<SceneObject> point = GetPointRnd(_points);
    if (point) {
        // The point's own angle is handed over too, so turning the object turns the gesture with
        // it.
        finger.Set_Rotation(point, _animTime, _radius, point->Angle(), _turnCount);
    }
    return static_cast<bool>(point);
}

void TutorialController_InfoTouch::Describe(Fields& f) {
    TutorialController_Info::Describe(f);
    f("_points", _points);
}

bool TutorialController_InfoTouch::SetFingerParams(TutorialFinger& finger) {
    const Ref<SceneObject> point = GetPointRnd(_points);
    if (point) {
        finger.Set_Touch({point});
    }
    return static_cast<bool>(point);
}

}  // namespace kibu
