// What a player could see and touch now. Points and areas are in pixels from the window's top left, as in a
// screenshot, bars and all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kibu {

struct Touchable {
    enum class Kind {
        toy,
        /// It may lead out of the level.
        button,
        /// It ends the app.
        quitConfirmation
    };

    Ref<SceneObject> object;
    /// A touch here reaches it.
    Vec2 point;
    /// Around all of its hit areas.
    Rect area;
    Kind kind = Kind::toy;

    const std::string& Name() const { return object->Name(); }
};

/// What is on screen and would take a touch now.
std::vector<Touchable> ListTouchables();
/// The texts that are drawn on screen, whether or not something covers them.
std::vector<std::string> ListTexts();

/// The live objects that `path` names, active ones first. "Tray/Apple" is any Apple somewhere below a Tray.
std::vector<Ref<SceneObject>> FindObjects(std::string_view path);
/// Where to touch the object: a touchable's point, or else the middle of its collider or picture, or else its
/// origin. None while it is inactive or off screen.
std::optional<Vec2> PointOn(const SceneObject& object);
/// The same for the best of the objects that `path` names: a touchable one goes first.
std::optional<Vec2> PointOn(std::string_view path);

/// From these pixels to the engine's, which count from the bottom of the screen inside the bars.
Vec2 ToScreen(Vec2 point);
/// From the engine's pixels to these.
Vec2 ToWindow(Vec2 point);
/// A finger there touches nothing: the bars beside a letterboxed screen take no touches.
bool IsInBar(Vec2 point);

}  // namespace kibu
