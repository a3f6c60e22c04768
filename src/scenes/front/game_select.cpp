#include "scenes/front/game_select.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "framework/animation/object_position.h"
#include "framework/flow/camera_controller.h"
#include "framework/widgets/button_bar.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<GameSelect_General> kGameSelect_General{"GameSelect_General"};

namespace {

/// Everything needed for play fits a 4:3 view, 2 units high.
constexpr float kHalfWidth43 = 2.0f / 3.0f * 2.0f;
/// Between a window and its neighbours, and the view's edge.
constexpr float kGap = 0.04f;
/// An added window is as large as those of the template if it can be, and never under 0.29 units across.
constexpr std::array kScales{1.0f, 0.75f, 0.5f};
/// The windows come up one after another, this much apart.
constexpr float kDelayStep = 0.04f;

/// Where the button's touch area lies in a 4:3 view: one that keeps to a side of a wider view is moved in
/// with it.
GameSelect_Circle CircleOf(const ButtonGeneral& button) {
    const Rect bounds = button.Object().Get<Collider>()->Bounds();
    GameSelect_Circle circle{bounds.Center(), std::max(bounds.width, bounds.height) / 2};
    if (const Ref<ObjectPosition> position = button.Object().Get<ObjectPosition>()) {
        using enum ObjectPosition::MARGIN_TYPE;
        const float excess = CameraController::CameraSize().x / 2 - kHalfWidth43;
        const auto margin = position->_showMarginType;
        if (margin == Left || margin == Top_left || margin == Bottom_left) {
            circle.center.x += excess;
        } else if (margin == Right || margin == Top_right || margin == Bottom_right) {
            circle.center.x -= excess;
        }
    }
    return circle;
}

/// The folder of the level's template.
std::string_view FolderOf(const LevelInfo& level) { return level.prefab.substr(0, level.prefab.rfind('/')); }

}  // namespace

std::optional<Vec2> GameSelect_FindRoom(std::span<const GameSelect_Circle> taken, Rect area, float radius,
                                        float gap) {
    constexpr float kStep = 0.01f;
    const Vec2 min = area.Min() + Vec2(radius + gap);
    const Vec2 max = area.Max() - Vec2(radius + gap);
    for (float y = max.y; y >= min.y; y -= kStep) {
        for (float x = min.x; x <= max.x; x += kStep) {
            const Vec2 place{x, y};
            const auto isClear = [&](const GameSelect_Circle& other) {
                return Distance(place, other.center) >= other.radius + radius + gap;
            };
            if (std::ranges::all_of(taken, isClear)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

void GameSelect_General::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_buttons", _buttons)("_window", _window);
}

void GameSelect_General::Init() {
    std::vector<GameSelect_Circle> taken;
    for (const auto& button : _gameButtonsClass->_buttons) {
        taken.push_back(CircleOf(*button));
    }
    // The template's windows keep clear of the banner, and so do the added ones by staying above the lowest.
    float lowest = 1;
    float delay = 0;
    for (const GameSelect_ButtonLevel& entry : _buttons) {
        const GameSelect_Circle circle = CircleOf(*entry._button);
        lowest = std::min(lowest, circle.center.y - circle.radius);
        if (entry._button->_objectAnimation) {
            delay = std::max(delay, entry._button->_objectAnimation->_showParam._delay);
        }
    }
    for (const LevelInfo& level : levels) {
        if (level.from == LEVEL_TYPE::GameSelect && !HasWindow(level)) {
            delay += kDelayStep;
            AddWindow(level, taken, lowest, delay);
        }
    }
}

bool GameSelect_General::HasWindow(const LevelInfo& level) const {
    return std::ranges::any_of(_buttons, [&](const auto& entry) { return entry._levelType == level.id; }) ||
           std::ranges::any_of(_gameButtonsClass->_buttons,
                               [&](const auto& button) { return button->Name() == level.door; });
}

void GameSelect_General::AddWindow(const LevelInfo& level, std::vector<GameSelect_Circle>& taken,
                                   float lowest, float delay) {
    const Rect area = Rect::Between({-kHalfWidth43, lowest}, {kHalfWidth43, 1});
    const float radius = CircleOf(*_window).radius;
    for (const float scale : kScales) {
        const std::optional<Vec2> place = GameSelect_FindRoom(taken, area, radius * scale, kGap);
        if (!place) {
            continue;
        }
        const Ref<ButtonGeneral> window =
            Instantiate(_window, Ref<SceneObject>(&_gameButtonsClass->Object()));
        SceneObject& object = window->Object();
        object.SetName(std::string(level.door));
        object.SetPosition({*place, object.Position().z});
        object.SetLocalScaleXY(object.LocalScale().x * scale);
        const std::string face = fmt::format("{}/door", FolderOf(level));
        if (const SpritePtr sprite = Sprite::Find(face)) {
            object.Find("Face")->Get<SpriteRenderer>()->sprite = sprite;
        } else {
            Log::Error(
                fmt::format("The game selection has no picture {} for the window of {}", face, level.name));
        }
        if (window->_objectAnimation) {
            window->_objectAnimation->_showParam._delay = delay;
        }
        taken.push_back({*place, radius * scale});
        _gameButtonsClass->Add(window);
        return;
    }
    Log::Error(fmt::format("The game selection has no room for a window of {}: draw one into its template",
                           level.name));
}

void GameSelect_General::OnButtonGeneral_Click(ButtonGeneral& button) {
    for (const GameSelect_ButtonLevel& entry : _buttons) {
        if (entry._button.Get() == &button) {
            _levelToLoad = entry._levelType;
            OnSceneChange();
            return;
        }
    }
    // A window that the template does not pair with a game opens the one of the list of levels.
    for (const LevelInfo& level : levels) {
        if (level.from == LEVEL_TYPE::GameSelect && level.door == button.Name()) {
            _levelToLoad = level.id;
            OnSceneChange();
            return;
        }
    }
}

}  // namespace kibu
