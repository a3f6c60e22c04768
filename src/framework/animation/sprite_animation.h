// A flipbook: steps a sprite renderer through a list of pictures.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

/// A run begins with the second picture: the renderer is expected to show the first already.
class SpriteAnimation final : public Component {
public:
    enum class ANIMATION_STATE { play, stop, pause };
    enum class LOOP_TYPE { none, loop };
    friend std::span<const EnumEntry> EnumMembers(LOOP_TYPE) {
        using enum LOOP_TYPE;
        static constexpr EnumEntry kNames[]{{"none", none}, {"loop", loop}};
        return kNames;
    }
    /// `sprite_enable` switches the renderer off at the end of a single run.
    enum class COMPLETE_ACTION { none, sprite_enable };
    friend std::span<const EnumEntry> EnumMembers(COMPLETE_ACTION) {
        using enum COMPLETE_ACTION;
        static constexpr EnumEntry kNames[]{{"none", none}, {"sprite_enable", sprite_enable}};
        return kNames;
    }
    using actionSpriteAnimation = Callback<>;

    /// By default this object's.
    Ref<SpriteRenderer> _spriteRenderer;
    float _fps = 12;
    LOOP_TYPE _loopType = LOOP_TYPE::loop;
    COMPLETE_ACTION _completeAction = COMPLETE_ACTION::none;
    bool _isPlayFromAwake = false;
    std::vector<SpritePtr> _sprites;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Starts over and switches the renderer on. A finished run counts as playing until it is stopped, and so
    /// plays again when the object is next activated.
    void Play();
    void Play(actionSpriteAnimation onCompleteAction);
    // True when the state changed.
    bool Stop();
    bool Pause();
    bool Resume();

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine OnAnimation_Update();

    std::size_t _curImg = 0;
    ANIMATION_STATE _animationState = ANIMATION_STATE::stop;
    actionSpriteAnimation _onCompleteAction;
    RoutineHandle _stepping;
};

}  // namespace kibu
