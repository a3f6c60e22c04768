/*
 * Keeps numbers in keyed fields and reaches them through a lookup by key, so a write to an unknown
 * key ends without effect. Init comes before Play, because it puts the length of the run into
 * "time", and the countdown routine works on that same field. Gains and penalties made through
 * Change during a run therefore lengthen or shorten it directly.
 */
#include "framework/widgets/score_main.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/animation/jelly.h"
#include "framework/animation/object_animation.h"
#include "platform/text/text_mesh.h"

namespace kibu {

static const ComponentType<Score_Field> kField{"Score_Field"};
static const ComponentType<Score_Main> kMain{"Score_Main"};

void Score_Field::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectAnimation", _objectAnimation);
    f("_jelly", _jelly)("_textMesh", _textMesh)("_key", _key);
}

void Score_Field::Init() { _objectAnimation->Init(); }

void Score_Field::Set(int value) {
    _curValue = value;
    // The sign is written apart from the number so that the padding counts digits alone: 7 gives
    // "007", -7 gives "-007", and 1234 keeps its four digits.
    _textMesh->text = fmt::format("{}{:03}", value < 0 ? "-" : "", std::abs(value));
}

void Score_Field::Anim() { _jelly->SetJelly(); }

void Score_Main::Init() {
    Set(kTime, _playTime, false);
    for (const Ref<Score_Field>& field : _fields) {
        field->Init();
    }
}

void Score_Main::Play() {
    if (!_countdown.IsRunning()) {
        Restart(_countdown, OnPlay_Timer());
    }
}

int Score_Main::Get(std::string_view key) const {
    const Ref<Score_Field> field = GetField(key);
    return field ? field->CurValue() : -1;
}

void Score_Main::Set(std::string_view key, int val, bool isAnim) {
    if (const Ref<Score_Field> field = GetField(key)) {
        field->Set(val);
        if (isAnim) {
            field->Anim();
        }
    }
}

void Score_Main::Change(std::string_view key, int val, bool isAnim) {
    const int value = Get(key);
    // A gain for "time" is dropped at 0, where the countdown ends. Penalties and other keys pass.
    if (key != kTime || val <= 0 || value != 0) {
        Set(key, value + val, isAnim);
    }
}

Ref<Score_Field> Score_Main::GetField(std::string_view key) const {
    const auto found = std::ranges::find_if(_fields, [&](const auto& field) { return field->Key() == key; });
    return found == _fields.end() ? nullptr : *found;
}

Routine Score_Main::OnPlay_Timer() {
    constexpr int kLastSeconds = 9;
    const Ref<Score_Field> time = GetField(kTime);
    float uncounted = 0;
    while (time->CurValue() > 0) {
        uncounted += Time::Delta();
        int seconds = 0;
        // A long frame can hold several seconds: 2.5 gives 2 here and leaves 0.5 for the following
        // frames, so the fraction is not lost.
        for (; uncounted > 1; uncounted -= 1) {
            ++seconds;
        }
        if (seconds > 0) {
            // The value is read from the field again, as Change may have altered it since the last
            // frame.
            time->Set(std::max(0, time->CurValue() - seconds));
            if (time->CurValue() <= kLastSeconds) {
                time->Anim();
            }
        }
        co_await NextFrame();
    }
    OnScore_PlayComplete();
}

}  // namespace kibu
