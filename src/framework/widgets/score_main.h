// The keyed counters of the arcade games, "score" and "time", with the countdown of "time".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class ObjectAnimation;
class Shake_Jelly;
class TextMesh;

class Score_Field final : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    const std::string& Key() const { return _key; }
    int CurValue() const { return _curValue; }
    /// Shows at least three digits.
    void Set(int value);
    void Change(int by) { Set(_curValue + by); }
    /// Wobbles.
    void Anim();

private:
    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Shake_Jelly> _jelly;
    Ref<TextMesh> _textMesh;
    std::string _key;
    int _curValue = 0;
};

/// A key without a field changes nothing.
class Score_Main final : public Component {
public:
    using actionScore = Callback<>;

    static constexpr std::string_view kScore = "score";
    static constexpr std::string_view kTime = "time";

    /// In the frame after "time" reached 0.
    actionScore OnScore_PlayComplete;

    void Describe(Fields& f) override { f("_playTime", _playTime)("_fields", _fields); }

    void Init();
    /// Starts counting "time" down in whole seconds, unless it is counting already.
    void Play();

    /// -1 without such a field.
    int Get(std::string_view key) const;
    void Set(std::string_view key, int val, bool isAnim);
    /// Time that has run out does not come back.
    void Change(std::string_view key, int val, bool isAnim);
    void Add(std::string_view key, bool isAnim) { Change(key, 1, isAnim); }
    Ref<Score_Field> GetField(std::string_view key) const;

private:
    Routine OnPlay_Timer();

    int _playTime = 60;  // seconds
    std::vector<Ref<Score_Field>> _fields;
    RoutineHandle _countdown;
};

}  // namespace kibu
