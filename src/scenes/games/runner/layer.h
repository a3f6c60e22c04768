// The runner's item layer: it decides the kind of each item, and cuts the stream into groups with pauses.
#pragma once

#include <vector>

#include "scenes/games/runner/items.h"

namespace kibu {

/// Its template switches generation off, and its pool has a template for each kind of item.
class Runner_ParalaxLayer final : public ParalaxLayer {
public:
    using ITEM_TYPE = Runner_ParalaxItem::ITEM_TYPE;

    void Describe(Fields& f) override;

    /// The first group comes after a pause.
    void Play();
    /// No more items, for good.
    void Complete();

private:
    Ref<ParalaxItem> GetItemPool() override;
    /// The kind of the next item; it moves the counters on.
    ITEM_TYPE GetPrefabType();
    /// -1 when the pool has no such template.
    int GetPrefabId(ITEM_TYPE type) const;
    void SetGenWait() { Restart(_pause, OnGen_Wait()); }
    Routine OnGen_Wait();
    void ChangeHeight();

    /// Seconds before each group.
    Vec2 _genDelayRange{0.5f, 1};
    /// The heights above the layer at which a group may come.
    std::vector<float> _genOffsetsY;
    // The three counters below are drawn from these, without the upper end.
    IntVec2 _genCountRange{3, 7};
    IntVec2 _genSpeedRange{20, 30};
    IntVec2 _genTimerRange{60, 70};

    int _genCount = -1;  // items made, minus one
    // These count down through 0, so a draw of n lasts for n + 1 items.
    int _nextBonus = -1;  // to the end of the group
    int _nextSpeed = -1;  // to the next speed item
    int _nextTimer = -1;  // to the next time item; speed items do not count
    bool _isComplete = false;
    RoutineHandle _pause;
};

}  // namespace kibu
