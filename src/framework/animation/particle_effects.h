// Particle systems as the levels use them: one that reports its end, and a jet that aims at a point.
#pragma once

#include "platform/particles/particle_system.h"

namespace kibu {

class ExtPaticleSystem final : public Component {
public:
    using actionExtPaticleSystem = Callback<>;

    /// By default this object's.
    Ref<ParticleSystem> _particle;

    void Describe(Fields& f) override { f.Own("_particle", _particle); }
    void CheckFields() const override;

    /// The callback comes once, when the last particle has died.
    void Play(actionExtPaticleSystem onActionComplete = nullptr);
    /// Ends emitting; the callback does not come.
    void Stop();
    bool IsPlaying() const { return _particle->IsPlaying(); }

private:
    void OnCreate() override;

    actionExtPaticleSystem _onActionComplete;
};

/// Two emitters trickle while it is idle; the main one takes over while it aims.
class ParticleObj final : public Component {
public:
    void Describe(Fields& f) override;

    /// Aims at `pos`, unless the pointer is far below the view.
    void PosParticle(Vec3 pos);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<ParticleSystem> _particleS;
    Ref<ParticleSystem> _particleSs;
    Ref<ParticleSystem> _particle;
    Vec3 _pos;
    bool _activ = false;
};

}  // namespace kibu
