/*
 * Plays one burst and reports its end. A single listener, added in OnCreate, serves each run,
 * while Play stores the callback for the current one. A looping system is refused because it would
 * not stop by itself.
 */
#include "scenes/games/balloons/bang.h"

#include "framework/sound/audio_controller.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"

namespace kibu {

static const ComponentType<Balloons_Balloon_Bang> kBang{"Balloons_Balloon_Bang"};

void Balloons_Balloon_Bang::Describe(Fields& f) {
    f("_bangType", _bangType).Own("_particleSystem", _particleSystem);
}

void Balloons_Balloon_Bang::CheckFields() const {
    // The game is over only when every burst is.
    if (!_particleSystem || _particleSystem->isLoop) {
        throw ContentError("a burst needs a particle system that does not loop");
    }
}

void Balloons_Balloon_Bang::OnCreate() {
    _particleSystem->stopped.Add({this, [this] { _onActionComplete.CallOnce(); }});
}

void Balloons_Balloon_Bang::Play(actionBang onActionComplete) {
    if (_bangType == BANG_TYPE::bird) {
        AudioController::instance->PlaySound(SOUND_TYPE::tablet_balloons_birds);
    }
    // Stored before the particles start, so the stop event finds this run's callback.
    _onActionComplete = std::move(onActionComplete);
    _particleSystem->Play();
}

}  // namespace kibu
