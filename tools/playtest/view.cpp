/*
 * Works out where a touch would reach something, from the state of the scene at the moment of the
 * call; nothing is kept between calls. `ListTouchables` joins three sources: the game's touch
 * targets, the kit's buttons and the tiles of the kit's lists. The lookups by object or path try
 * that list first and fall back on the middle of the object. World rectangles pass through a
 * camera into the engine's pixels and then through `ToWindow`, while questions to the kit go back
 * through `ToScreen`.
 */
#include "playtest/view.h"

#include <algorithm>
#include <array>

#include "framework/touch/touch_controller.h"
#include "framework/widgets/button.h"
#include "platform/input/touch_blocker.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/text/text_mesh.h"
#include "scenes/rooms/gameroom/toy.h"
#include "sdk/ui/scroll_main.h"
#include "sdk/ui/view_app_quit_try.h"

namespace kibu {
namespace {

/// Names that tell an object's job within a thing, not which thing it is.
constexpr std::array<std::string_view, 14> kPartNames{"",        "Anim",  "Animation", "Collider",   "Hit",
                                                      "HitArea", "Jelly", "Mover",     "Picture",    "Scale",
                                                      "Sprite",  "Touch", "TouchArea", "TouchObject"};

/// Inside the bars of a letterboxed window.
Rect WholeScreen() { return Rect::Between(ToWindow({0, Screen::Height()}), ToWindow({Screen::Width(), 0})); }

// If several enabled cameras draw the layer, the first one found is taken. Null means that nothing
// draws the object now, which callers treat as off screen.
Ref<Camera> CameraOf(const SceneObject& object) {
    for (const Ref<Camera>& camera : Scene::Current().FindAll<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->Draws(object.GetLayer())) {
            return camera;
        }
    }
    return nullptr;
}

/// The area of the screen that holds all of the world rectangles.
Rect AreaAround(const std::vector<Rect>& rectangles, const Camera& camera) {
    // The y axis flips on the way to the window, so a rectangle's lower corner may land at (100,
    // 400) and its upper one at (200, 300). Sorting each axis by itself still gives the area from
    // (100, 300) to (200, 400). Two opposite corners are enough as long as the camera is not
    // rotated.
    Vec2 min(INFINITY);
    Vec2 max(-INFINITY);
    for (const Rect& rectangle : rectangles) {
        for (const Vec2& corner : {rectangle.Min(), rectangle.Max()}) {
            const Vec2 point = ToWindow(camera.WorldToScreen(corner));
            min = {std::min(min.x, point.x), std::min(min.y, point.y)};
            max = {std::max(max.x, point.x), std::max(max.y, point.y)};
        }
    }
    return Rect::Between(min, max);
}

// Climbs from the touch object to the button that listens to it. A button on the way that uses
// another touch object is passed over, as a touch here would not press it.
Ref<SceneObject> ButtonOf(const Ref<TouchObject>& touchObject) {
    for (Ref<SceneObject> object = &touchObject->Object(); object; object = object->Parent()) {
        if (const auto button = object->Get<ButtonGeneral>(); button && button->_touchObject == touchObject) {
            return object;
        }
    }
    return nullptr;
}

// For Apple/Jelly/Collider this gives Apple. A root is returned whatever its name, so the result
// is not null for an object that exists.
Ref<SceneObject> NearestNamed(Ref<SceneObject> object) {
    while (object->Parent() && std::ranges::count(kPartNames, object->Name()) > 0) {
        object = object->Parent();
    }
    return object;
}

/// The one toy that leads out of its level, as a button may.
bool IsGamesToy(const TouchObject& touchObject) {
    const Ref<Gameroom_Toy> toy = touchObject.Object().Get<Gameroom_Toy>();
    return toy && toy->_toyType == TOY_TYPE::games;
}

void AddGameTouchables(std::vector<Touchable>& touchables) {
    if (!TouchController::instance) {
        return;
    }
    for (const auto& [touchObject, point] : TouchController::instance->GetTouchTargets()) {
        // Compared in the engine's pixels, as the target gives them; the conversion to window
        // pixels comes below.
        if (TouchBlocker::AnyCovers(point)) {
            continue;
        }
        // A button is reported as its own object rather than the touch object below it, so that it
        // goes by the button's name.
        const Ref<SceneObject> button = ButtonOf(touchObject);
        const bool mayLeave = button || IsGamesToy(*touchObject);
        touchables.push_back({.object = button ? button : NearestNamed(&touchObject->Object()),
                              .point = ToWindow(point),
                              .area = AreaAround(touchObject->HitBounds(), *touchObject->GetWatchCamera()),
                              .kind = mayLeave ? Touchable::Kind::button : Touchable::Kind::toy});
    }
}

/// A point of the screen at which the collider is the kit's frontmost: its middle, or else one near a corner.
std::optional<Vec2> UncoveredPoint(const Ref<Collider>& collider, const Rect& area) {
    // For an area of 100x50 at (200, 100) the points are (250, 125), (220, 110), (280, 140), (220,
    // 140) and (280, 110). If other colliders lie in front at all five, the thing counts as
    // covered, even if a sliver of it shows between them.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f)}) {
        const Vec2 point = area.Min() + share * area.Size();
        if (WholeScreen().Contains(point) && AView::ColliderAt(ToScreen(point)) == collider) {
            return point;
        }
    }
    return std::nullopt;
}

bool ConfirmsQuitting(const AButton& button) {
    // The same button type outside the quitting dialog stays an ordinary button. The dialog is
    // looked up only for a button of that type.
    return button._eButton() == EButton::_QUIT &&
           button.Object().IsInside(IViewAppQuitTry::_this.As<Component>()->Object());
}

void AddKitTouchables(std::vector<Touchable>& touchables) {
    for (const Ref<AButton>& button : Scene::Current().FindAll<AButton>()) {
        const Ref<Collider> collider = button->Object().Get<Collider>();
        if (!collider || !collider->IsActiveAndEnabled()) {
            continue;
        }
        const Rect area = AreaAround({collider->Bounds()}, *IKibuViews::_this->_camera());
        // Buttons beneath an open dialog drop out here, because the dialog's collider is in front
        // of theirs.
        if (const std::optional<Vec2> point = UncoveredPoint(collider, area)) {
            const auto kind =
                ConfirmsQuitting(*button) ? Touchable::Kind::quitConfirmation : Touchable::Kind::button;
            touchables.push_back({.object = &button->Object(), .point = *point, .area = area, .kind = kind});
        }
    }
}

/// A tile takes its taps through its list.
void AddKitTiles(std::vector<Touchable>& touchables) {
    for (const Ref<ScrollMain>& list : Scene::Current().FindAll<ScrollMain>()) {
        for (const Ref<IScrollRowOrItem>& item : list->_items()) {
            const Ref<SceneObject> tile = item->_trans();
            // Without a clicker a row takes no taps, so it is not listed. A tile that has one must
            // also have a collider, which gives its area below.
            if (!tile->IsActiveInHierarchy() || !tile->Get<IScrollItemCliker>()) {
                continue;
            }
            const Rect area = AreaAround({tile->Get<Collider>()->Bounds()}, *IKibuViews::_this->_camera());
            // The points are spread over the tile, but the collider expected in front is the
            // list's. A tile scrolled out of the list's view fails this, since another collider or
            // none is found there.
            if (const std::optional<Vec2> point = UncoveredPoint(list->_colliderScroll(), area)) {
                touchables.push_back(
                    {.object = tile, .point = *point, .area = area, .kind = Touchable::Kind::button});
            }
        }
    }
}

bool IsOnScreen(const Renderer& renderer) {
    if (!renderer.IsActiveAndEnabled() || renderer.Alpha() <= 0) {
        return false;
    }
    const Ref<Camera> camera = CameraOf(renderer.Object());
    const Rect bounds = renderer.Bounds();
    // Partly on screen is enough. Bounds without width or height show nothing, so they are ruled
    // out before the overlap is asked for.
    return camera && bounds.width > 0 && bounds.height > 0 &&
           AreaAround({bounds}, *camera).Overlaps(WholeScreen());
}

// Matches from the end: for "Tray/Bowl/Apple" the object must be an Apple, and then some ancestor
// must match "Tray/Bowl", so be a Bowl with a Tray anywhere above it. Steps in between may be left
// out of the path.
bool IsNamed(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return object.Name() == path;
    }
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (IsNamed(*above, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

// Does not ask whether something lies in front, so a touch at this point may land on another
// object. A collider wins over the picture because it is what takes touches.
std::optional<Vec2> MiddleOnScreen(const SceneObject& object) {
    const Ref<Camera> camera = object.IsActiveInHierarchy() ? CameraOf(object) : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    Vec2 middle = object.Position();
    if (const auto collider = object.Get<Collider>()) {
        middle = collider->Bounds().Center();
    } else if (const auto renderer = object.Get<Renderer>()) {
        middle = renderer->Bounds().Center();
    }
    const Vec2 point = ToWindow(camera->WorldToScreen(middle));
    return WholeScreen().Contains(point) ? std::optional(point) : std::nullopt;
}

}  // namespace

std::vector<Touchable> ListTouchables() {
    std::vector<Touchable> touchables;
    // The order matters to the lookup by path, which takes the first match: a game object goes
    // before a kit button of the same name, and that before a tile.
    AddGameTouchables(touchables);
    AddKitTouchables(touchables);
    AddKitTiles(touchables);
    return touchables;
}

std::vector<std::string> ListTexts() {
    std::vector<std::string> texts;
    for (const Ref<TextMesh>& mesh : Scene::Current().FindAll<TextMesh>()) {
        if (!mesh->text.empty() && IsOnScreen(*mesh)) {
            texts.push_back(mesh->text);
        }
    }
    return texts;
}

std::vector<Ref<SceneObject>> FindObjects(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& root : Scene::Current().Roots()) {
        for (SceneObject* object : root->Tree()) {
            if (IsNamed(*object, path)) {
                found.emplace_back(object);
            }
        }
    }
    // Being stable, it keeps the order of the scene's tree within the active and within the
    // inactive ones, so the same scene gives the same first match.
    std::ranges::stable_partition(found, [](const auto& object) { return object->IsActiveInHierarchy(); });
    return found;
}

std::optional<Vec2> PointOn(const SceneObject& object) {
    for (const Touchable& touchable : ListTouchables()) {
        // Only the reported object itself matches. A picture inside a button is not listed under
        // its own name, so it gets its middle instead.
        if (touchable.object.Get() == &object) {
            return touchable.point;
        }
    }
    return MiddleOnScreen(object);
}

std::optional<Vec2> PointOn(std::string_view path) {
    for (const Touchable& touchable : ListTouchables()) {
        if (IsNamed(*touchable.object, path)) {
            return touchable.point;
        }
    }
    // Goes on past objects that are inactive or off screen until one has a point. Two Apples, the
    // first outside the view, give the middle of the second.
    for (const Ref<SceneObject>& object : FindObjects(path)) {
        if (const std::optional<Vec2> point = MiddleOnScreen(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

Vec2 ToScreen(Vec2 point) { return Display::WindowToScreen(point); }

// Asks for the current fit on each call, so a point kept from before a resize may no longer lie on
// the same thing.
Vec2 ToWindow(Vec2 point) { return Display::Fit().ToWindow(point); }

bool IsInBar(Vec2 point) { return !Display::Fit().Shows(point); }

}  // namespace kibu
