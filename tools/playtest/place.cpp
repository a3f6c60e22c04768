/*
 * Finds the pixel of a `Place` by the overload of `PointOf` that fits what it holds. Names are
 * looked up at each call, so a `Place` can be made before its object exists, and follows it when
 * it moves.
 */
#include "playtest/place.h"

#include "playtest/view.h"

namespace kibu {
namespace {

Vec2 PointOf(Vec2 point) { return point; }

Vec2 PointOf(const std::string& name) {
    if (const std::optional<Vec2> point = PointOn(name)) {
        return *point;
    }
    throw PlayError(FindObjects(name).empty() ? "there is no object " + name
                                              : name + " is hidden or off screen");
}

Vec2 PointOf(const Ref<SceneObject>& object) {
    if (const std::optional<Vec2> point = PointOn(*object)) {
        return *point;
    }
    throw PlayError(object->Path() + " is hidden or off screen");
}

}  // namespace

Vec2 Place::Point() const {
    return std::visit([](const auto& where) { return PointOf(where); }, _where);
}

}  // namespace kibu
