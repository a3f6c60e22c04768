// Emits, moves and draws particles.
#pragma once

#include <vector>

#include "platform/render/renderer.h"
#include "platform/tween/curve.h"

namespace kibu {

/// A template sets the public values by their names. Those that are ranges, [from, to], are drawn anew for
/// each particle. The object's scale and angle apply to sizes, speeds and directions.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        /// Seconds into the cycle.
        float time = 0;
        int count = 0;

        void Describe(Fields& f) { f("time", time)("count", count); }
    };

    bool playsOnEnable = false;
    bool isLoop = false;
    /// Seconds of emitting in one cycle.
    float duration = 1;
    bool isEmitting = true;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    /// Particles move with the object; otherwise they stay behind in the world.
    bool isLocalSpace = true;

    /// Each particle takes one of the sprites, or, with a `frameRate`, runs through them all.
    std::vector<SpritePtr> sprites;
    float frameRate = 0;
    /// Each particle takes one of these tints.
    std::vector<Color> colors;
    /// The box around the object in which particles appear.
    Vec2 area{0, 0};
    Vec2 lifetime{1, 1};
    Vec2 speed{0, 0};
    /// Degrees from the x axis.
    Vec2 direction{0, 360};
    /// Times the sprite's own size.
    Vec2 size{1, 1};
    Vec2 angle{0, 0};
    /// Degrees a second.
    Vec2 spin{0, 0};
    /// Mirrors the particles that fly to the left.
    bool facesDirection = false;
    /// Units a second squared.
    Vec2 gravity{0, 0};
    /// How quickly particles slow down, per second.
    float drag = 0;
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0, 1}, {0.7f, 1}, {1, 0}}};

    /// Once, when emitting is over and the last particle has died.
    Event<> stopped;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Begins a cycle; living particles stay. Does nothing on an inactive object.
    void Play();
    /// Ends emitting; living particles live on.
    void Stop() { _isInCycle = false; }
    /// Ends emitting and removes all particles, without a report.
    void Clear();
    /// True until it has stopped.
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect LocalBounds() const override { return Rect::Around({0, 0}, area); }
    void Submit(DrawList& list) const override;
    void ListPages(std::vector<std::shared_ptr<const Page>>& pages) const override {
        for (const SpritePtr& each : sprites) {
            AddPageOf(each.get(), pages);
        }
    }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float angle;
        float spin;
        Color tint;
        std::size_t sprite;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnLateUpdate() override;
    void AdvanceCycle(float seconds);
    void Emit(int count);

    std::vector<Particle> _particles;
    float _cycleTime = 0;
    float _owed = 0;  // the fraction of a particle that the rate has not yet emitted
    bool _isInCycle = false;
    bool _isPlaying = false;
};

}  // namespace kibu
