/*
 * Each late update ages and moves the living particles, removes the dead and then lets the running
 * cycle emit new ones; Submit turns what is left into sprites. One flag marks a running cycle,
 * another a system that has not yet finished. Once the cycle is over and the last particle gone,
 * the second falls and the event is raised.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<ParticleSystem> kParticleSystem{"ParticleSystem"};

void ParticleSystem::Describe(Fields& f) {
    Renderer::Describe(f);
    f("playsOnEnable", playsOnEnable)("isLoop", isLoop)("duration", duration)("isEmitting", isEmitting);
    f("rate", rate)("bursts", bursts)("isLocalSpace", isLocalSpace);
    f("sprites", sprites)("frameRate", frameRate)("colors", colors)("area", area)("lifetime", lifetime);
    f("speed", speed)("direction", direction)("size", size)("angle", angle)("spin", spin);
    f("facesDirection", facesDirection)("gravity", gravity)("drag", drag);
    f("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife);
}

void ParticleSystem::CheckFields() const {
    // Submit takes a frame modulo the number of sprites and dereferences the entry, so neither an
    // empty list nor a null may pass.
    if (sprites.empty() || std::ranges::count(sprites, nullptr) != 0 || duration <= 0) {
        throw ContentError("a particle system needs sprites and a duration above 0");
    }
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) {
        Play();
    }
}

void ParticleSystem::Play() {
    _isPlaying = _isInCycle = IsActiveAndEnabled();
    _cycleTime = 0;
}

void ParticleSystem::Clear() {
    _particles.clear();
    _isPlaying = _isInCycle = false;
}

void ParticleSystem::OnLateUpdate() {
    if (!_isPlaying) {
        return;
    }
    const float seconds = Time::Delta();
    // Exponential, so that the frame rate does not alter the slowing: with a drag of 1, one step
    // of 0.5 s leaves 0.61 of the speed, as do two of 0.25 s.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (_isInCycle) {
        AdvanceCycle(seconds);
    }
    // Stop only ends the cycle, so its end is noticed here too. The flag falls before the event,
    // so that a listener can call Play again.
    if (!_isInCycle && _particles.empty()) {
        _isPlaying = false;
        stopped.Raise();
    }
}

void ParticleSystem::AdvanceCycle(float seconds) {
    const float before = _cycleTime;
    _cycleTime += seconds;
    if (isEmitting) {
        for (const Burst& burst : bursts) {
            // The window includes its start but not its end, so that no burst falls into two
            // frames of a cycle.
            Emit(burst.time >= before && burst.time < _cycleTime ? burst.count : 0);
        }
        // At a rate of 50, a frame of 0.03 s owes 1.5 particles: one is emitted and 0.5 carried
        // over, so the next such frame emits two.
        _owed += rate * seconds;
        Emit(static_cast<int>(_owed));
        _owed -= std::floor(_owed);
    }
    if (_cycleTime >= duration) {
        // The overshoot is dropped, so that the next window includes a burst at time 0.
        _cycleTime = 0;
        _isInCycle = isLoop;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles in the world take the object's transform once, at birth; local ones take it in
    // Submit, at each draw.
    const Affine toSpace = isLocalSpace ? Affine{} : Object().ToWorld();
    for (int i = 0; i < count && !sprites.empty(); ++i) {
        const Vec2 start = area * Vec2{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)};
        const Vec2 heading = Direction(Random::Float(direction));
        _particles.push_back(
            {.position = toSpace.Point(start),
             .velocity = toSpace.Vector(heading * Random::Float(speed)),
             .age = 0,
             .lifetime = Random::Float(lifetime),
             .size = Random::Float(size) * Length(toSpace.xAxis),
             .angle = Random::Float(angle),
             .spin = Random::Float(spin),
             .tint = colors.empty() ? kWhite : Random::Pick(colors),
             .sprite = static_cast<std::size_t>(Random::Int(0, static_cast<int>(sprites.size())))});
    }
}

void ParticleSystem::Submit(DrawList& list) const {
    const Affine toWorld = isLocalSpace ? Object().ToWorld() : Affine{};
    const float z = Object().Position().z;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.size * sizeOverLife.Evaluate(life);
        const float facing = facesDirection && particle.velocity.x < 0 ? -1 : 1;
        // With 4 sprites, a start at 3 and 2 frames gone by, 5 wraps round to sprite 1.
        const auto frame = particle.sprite + static_cast<std::size_t>(particle.age * frameRate);
        const Color tint = particle.tint * color * kWhite.WithAlpha(alphaOverLife.Evaluate(life));
        list.AddSprite(*this, *sprites[frame % sprites.size()],
                       toWorld * Affine::From(particle.position, particle.angle, {scale * facing, scale}), z,
                       tint);
    }
}

}  // namespace kibu
