/*
 * Wraps particle systems for two uses. One passes the system's stopped event on to a callback
 * given at play time. The other switches emission between idle emitters and an aimed jet, through
 * a flag that the aiming call sets and the frame update reads.
 */
#include "framework/animation/particle_effects.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace kibu {

static const ComponentType<ExtPaticleSystem> kExtPaticleSystem{"ExtPaticleSystem"};
static const ComponentType<ParticleObj> kParticleObj{"ParticleObj"};

namespace {

// Particles a second.
constexpr float kIdleRate = 10;
constexpr float kAimingRate = 30;

constexpr float kLowestPointer = -2;
constexpr float kNozzleHeight = 1.5f;

}  // namespace

void ExtPaticleSystem::CheckFields() const {
    if (!_particle) {
        throw ContentError("_particle is not set");
    }
}

void ExtPaticleSystem::OnCreate() {
    _particle->stopped.Add({this, [this] { _onActionComplete.CallOnce(); }});
}

void ExtPaticleSystem::Play(actionExtPaticleSystem onActionComplete) {
    // Replaces a callback that is still waiting, which then never comes.
    _onActionComplete = std::move(onActionComplete);
    _particle->Play();
}

void ExtPaticleSystem::Stop() {
    // Cleared first, so that a stopped event caused by the next line finds nothing to call.
    _onActionComplete = nullptr;
    _particle->Stop();
}

void ParticleObj::Describe(Fields& f) {
    f("_particleS", _particleS)("_particleSs", _particleSs)("_particle", _particle)("_pos", _pos);
}

void ParticleObj::OnFirstFrame() {
    _particleS->rate = 0;
    _particle->rate = 0;
}

void ParticleObj::OnUpdate() {
    if (!_activ) {
        _particleS->rate = kIdleRate;
        _particleSs->rate = kIdleRate;
    }
}

void ParticleObj::PosParticle(Vec3 pos) {
    // The flag holds until the next call; while it is set, `OnUpdate` leaves the rates alone.
    _activ = Camera::Main()->ScreenToWorld(Input::PointerPosition()).y > kLowestPointer;
    _particle->rate = _activ ? kAimingRate : 0;
    _particleS->rate = 0;
    _particleSs->rate = 0;
    if (_activ) {
        // Zero degrees points straight up from (0, 1.5). For `pos` (1, 2.5) it is atan2(-1, 1), or
        // -45 degrees.
        Object().SetEuler({0, 0, std::atan2(-pos.x, pos.y - kNozzleHeight) * kRadToDeg});
    }
}

}  // namespace kibu
