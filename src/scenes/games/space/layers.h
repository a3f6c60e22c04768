// The two layers that the rocket flies through. Both begin empty: their templates switch generation off.
#pragma once

#include "framework/animation/paralax.h"

namespace kibu {

/// Asteroids, once the child has had a while to learn the steering.
class Game8_LayerAsteroid final : public ParalaxLayer {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    Routine OnStart_Delay();

    Vec2 _startDelayRange{10, 15};  // seconds
};

/// Stars in groups with pauses between them; now and then one of them is a gift.
class Game8_LayerCollect final : public ParalaxLayer {
public:
    void Describe(Fields& f) override;

private:
    void Init_Virtual() override;
    Ref<ParalaxItem> GetItem() override;
    Vec3 GetItemPosition() override;
    /// Plans the next group, and lets it come after `delay` seconds.
    Routine OnActivation_Delay(float delay);

    /// Each group draws its `_itemBetweenOffsetY` from this.
    Vec2 _starBetweenOffsetY{0, 0};
    // Seconds.
    Vec2 _startDelayRange{3, 5};
    Vec2 _groupDelayRange{3, 5};
    // Items in a group, and from one gift to the next; without the upper end.
    IntVec2 _groupCountRange{3, 6};
    IntVec2 _bonusCountRange{3, 6};
    // The layer's totals at which this group ends, and at which the next gift comes.
    int _nextGroupCount = 0;
    int _nextBonusCount = 0;
    int _count = 0;  // items of this group so far
};

}  // namespace kibu
