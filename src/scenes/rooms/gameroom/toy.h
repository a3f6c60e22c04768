// A toy on the floor of the game room. It can be dragged about, and counts wherever it is let go.
#pragma once

#include "framework/touch/receivers.h"
#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class ObjectPosition;

enum class TOY_TYPE { ball, drum, games, rattle };

inline std::span<const EnumEntry> EnumMembers(TOY_TYPE) {
    using enum TOY_TYPE;
    static constexpr EnumEntry kNames[]{{"ball", ball}, {"drum", drum}, {"games", games}, {"rattle", rattle}};
    return kNames;
}

class Gameroom_Toy final : public Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actoionToy = Callback<Gameroom_Toy&>;

    actoionToy OnToy_TouchUp;
    /// Where the tutorial hand picks it up.
    Ref<SceneObject> _tutorialPoint;
    TOY_TYPE _toyType = TOY_TYPE::ball;

    void Describe(Fields& f) override;
    void Init();

    void OnTouch_Down(TouchObject&, Touches) override;
    void OnTouch_UpUniversal(TouchObject&, Touches) override;

private:
    Ref<SceneObject> _transform;
    Ref<TouchObject> _touchObject;
    Ref<ObjectPosition> _objectPosition;
    Vec3 _startPos;
};

}  // namespace kibu
