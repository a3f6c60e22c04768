// The shelf beside the bath and what the child takes from it: the sponge, the pistol and the ship.
#pragma once

#include <vector>

#include "framework/touch/receivers.h"
#include "platform/base/enum_names.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

class Bathroom_Character;
class Bathroom_Character_FoamController;
class ObjectPosition;

enum class BATH_TOOL_TYPE { pistol, ship, sponge };

inline std::span<const EnumEntry> EnumMembers(BATH_TOOL_TYPE) {
    using enum BATH_TOOL_TYPE;
    static constexpr EnumEntry kNames[]{{"pistol", pistol}, {"ship", ship}, {"sponge", sponge}};
    return kNames;
}

/// Follows the finger, and jumps back to the shelf when it is let go.
class Bathroom_Tool : public Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actionTool = Callback<Bathroom_Tool&>;

    actionTool OnTool_TouchUp;
    actionTool OnTool_TouchDown;
    BATH_TOOL_TYPE _bathToolType = BATH_TOOL_TYPE::pistol;

    /// An override calls this first.
    void Describe(Fields& f) override;
    /// Where it stands now is its place on the shelf.
    void Init(Ref<Bathroom_Character> character);

    void OnTouch_UpUniversal(TouchObject&, Touches) override;
    void OnTouch_Down(TouchObject&, Touches) override;

protected:
    virtual void Init_Virtual() {}

    Ref<SceneObject> _transform;
    Ref<TouchObject> _touchObject;
    Ref<Bathroom_Character> _character;

private:
    Vec3 _startPos;
};

class Bathroom_Tool_Pistol final : public Bathroom_Tool {};
class Bathroom_Tool_Ship final : public Bathroom_Tool {};

/// The sponge. It leaves foam only while it moves, so its touch object needs a velocity sampler.
class Bathroom_Tool_Spoon final : public Bathroom_Tool, public ITouchObject_Update {
public:
    void Describe(Fields& f) override;

    void OnTouch_Down(TouchObject& object, Touches touches) override;
    void OnTouch_DownMove_Update(TouchObject&, Touches) override;
    void OnTouch_UpUniversal(TouchObject& object, Touches touches) override;

private:
    void Init_Virtual() override;

    /// The spots on its face that leave foam.
    std::vector<Ref<SceneObject>> _points;
    Ref<Bathroom_Character_FoamController> _foamController;
};

/// The sponge's dish.
class Bathroom_Tool_SpoonHolder final : public Component {
public:
    void Describe(Fields& f) override;
    void Init() {}
    void SetFree(bool flag) { _spriteRenderer->sprite = flag ? _spriteFree : _spriteFull; }

private:
    Ref<SpriteRenderer> _spriteRenderer;
    SpritePtr _spriteFull;
    SpritePtr _spriteFree;
};

/// A toy goes to the baby wherever it is let go: small hands need not aim.
class Bathroom_ToolsController final : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Ref<Bathroom_Character> character);

private:
    void OnTool_TouchDown(Bathroom_Tool& tool);
    void OnTool_TouchUp(Bathroom_Tool& tool);

    Ref<ObjectPosition> _objectPosition;
    Ref<Bathroom_Tool_SpoonHolder> _spoonHolder;
    std::vector<Ref<Bathroom_Tool>> _tools;
    Ref<Bathroom_Character> _character;
};

}  // namespace kibu
