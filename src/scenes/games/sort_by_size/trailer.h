// The parts of the train: the tractor's cab, and the trailers with their drop areas.
#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/component.h"

namespace kibu {

class Collider;
class Game3_Object;
class Object_Jelly;
class ObjectAnimator_Path;
class ObjectSize;
class ParticleSystem;
class Shake_Main;
class Shake_Scale;
class SpriteRenderer;

class Game3_TailerMain : public Component {
public:
    enum class TAILER_SIZE { small, medium, large };
    friend std::span<const EnumEntry> EnumMembers(TAILER_SIZE) {
        using enum TAILER_SIZE;
        static constexpr EnumEntry kNames[]{{"small", small}, {"medium", medium}, {"large", large}};
        return kNames;
    }

    Ref<SceneObject> _transform;
    Ref<ObjectSize> _objectSize;

    /// An override calls this first.
    void Describe(Fields& f) override;

    void Init() { Init_Virtual(); }
    void Move() { Play_Virtual(); }
    /// The body settles; the wheels stay as they have turned.
    void Stop();
    /// Advances the shakers by the way driven: their `_time` is a distance, in units.
    void OnMove_Update(float distance);
    /// It pulses while a copy is held over it.
    void Select(bool flag);

    /// Cheers for a copy that has landed.
    virtual void PlayJelly() {}
    virtual bool CheckSize(const Game3_Object&) const { return false; }
    /// Whether the copy is over the drop area, whatever its size.
    virtual bool CheckIntersect(const Game3_Object&) const { return false; }
    /// The way in.
    virtual Ref<ObjectAnimator_Path> GetAnimPath() const { return nullptr; }
    /// The way in for that copy, let go where it is; none when it does not belong here.
    virtual Ref<ObjectAnimator_Path> GetAnimPath(const Game3_Object&) const { return nullptr; }

protected:
    virtual void Stop_Virtual() {}
    virtual void Play_Virtual() {}
    virtual void Init_Virtual() {}

private:
    Ref<Shake_Scale> _shakeScale;  // optional
    std::vector<Ref<Shake_Main>> _shakers;
};

using TAILER_SIZE = Game3_TailerMain::TAILER_SIZE;

/// The cab: it blinks, and puffs while it drives.
class Game3_TailerHead final : public Game3_TailerMain {
public:
    void Describe(Fields& f) override;

private:
    void Stop_Virtual() override;
    void Play_Virtual() override;
    void Init_Virtual() override { StartRoutine(OnEyes_Update()); }
    Routine OnEyes_Update();

    Ref<SpriteRenderer> _eyesSR;  // covers the shut eyes of the cab's picture
    Ref<ParticleSystem> _particleSystem;
};

class Game3_TailerArea final : public Component {
public:
    /// The flight onto the trailer.
    Ref<ObjectAnimator_Path> _path;

    void Describe(Fields& f) override;
    /// None unless that world position is over the area.
    Ref<ObjectAnimator_Path> GetPath(Vec2 pos) const;

private:
    Ref<SceneObject> _transform;
    Ref<Collider> _colliderArea;
};

/// A trailer, which takes the copies of one size.
class Game3_TailerTail final : public Game3_TailerMain {
public:
    void Describe(Fields& f) override;

    void PlayJelly() override;
    bool CheckSize(const Game3_Object& obj) const override;
    bool CheckIntersect(const Game3_Object& obj) const override;
    Ref<ObjectAnimator_Path> GetAnimPath() const override { return _area->_path; }
    Ref<ObjectAnimator_Path> GetAnimPath(const Game3_Object& obj) const override;

private:
    TAILER_SIZE _trailerSize = TAILER_SIZE::small;
    Ref<Game3_TailerArea> _area;
    Ref<Object_Jelly> _jelly;
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace kibu
