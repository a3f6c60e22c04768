/*
 * Decides which item the layer gets next, and when it gets none. Each request counts towards the
 * end of the group and towards the next speed and time items. A request after the group's end gets
 * null and starts a pause, whose routine draws the next group's length and may change its height
 * before generation goes on.
 */
#include "scenes/games/runner/layer.h"

#include <algorithm>

#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<Runner_ParalaxLayer> kLayer{"Runner_ParalaxLayer"};

namespace {

/// True when the counter has just passed 0. One that is already below stays there.
bool CountDown(int& counter) { return counter >= 0 && counter-- == 0; }

}  // namespace

void Runner_ParalaxLayer::Describe(Fields& f) {
    ParalaxLayer::Describe(f);
    f("_genDelayRange", _genDelayRange)("_genOffsetsY", _genOffsetsY)("_genCountRange", _genCountRange);
    f("_genSpeedRange", _genSpeedRange)("_genTimerRange", _genTimerRange);
}

void Runner_ParalaxLayer::Play() {
    _isGenerationOutOfView = true;
    SetGenWait();
}

void Runner_ParalaxLayer::Complete() {
    _isComplete = true;
    // A pause left running would switch generation on again at its end.
    _pause.Stop();
    _isActiveGeneration = false;
}

Ref<ParalaxItem> Runner_ParalaxLayer::GetItemPool() {
    if (_isComplete) {
        return nullptr;
    }
    // With the default range the draw is 3 to 6, so a group has 4 to 7 items: a draw of 3 goes 3,
    // 2, 1, 0 and reaches -1 with the fourth.
    if (_nextBonus < 0) {
        SetGenWait();
        return nullptr;
    }
    ++_genCount;
    return _objectPool->Get<ParalaxItem>(GetPrefabId(GetPrefabType()));
}

Runner_ParalaxLayer::ITEM_TYPE Runner_ParalaxLayer::GetPrefabType() {
    ITEM_TYPE type = ITEM_TYPE::star;
    // When both are due, speed wins and the time counter stands still for that call, so the time
    // item is put off, not lost. On the first call both counters are below 0, which gives a star.
    if (CountDown(_nextSpeed)) {
        type = ITEM_TYPE::speed;
    } else if (CountDown(_nextTimer)) {
        type = ITEM_TYPE::time;
    }
    if (_nextSpeed < 0) {
        _nextSpeed = Random::Int(_genSpeedRange);
    }
    if (_nextTimer < 0) {
        _nextTimer = Random::Int(_genTimerRange);
    }
    --_nextBonus;
    return type;
}

int Runner_ParalaxLayer::GetPrefabId(ITEM_TYPE type) const {
    for (const Ref<ObjectPoolItem>& prefab : _objectPool->_prefabs) {
        // The first template of the kind is taken; further ones of the same kind are not used.
        if (const auto item = prefab.As<Runner_ParalaxItem>(); item && item->ItemType() == type) {
            return _objectPool->IndexOf(prefab);
        }
    }
    return -1;
}

Routine Runner_ParalaxLayer::OnGen_Wait() {
    _isActiveGeneration = false;
    co_await Seconds(Random::Float(_genDelayRange));
    _nextBonus = Random::Int(_genCountRange);
    // The count is still -1 before the first group, which therefore keeps the height the layer
    // already has.
    if (_genCount > 0 && !_genOffsetsY.empty()) {
        ChangeHeight();
    }
    _isActiveGeneration = true;
}

/// To another height than the last group's, where the list has one.
void Runner_ParalaxLayer::ChangeHeight() {
    // A copy, because the full list is needed next time. With heights 0, 1 and 2 and the last
    // group at 1, the choice is 0 or 2; a single height is kept, as there must be something to
    // pick.
    std::vector<float> heights = _genOffsetsY;
    if (const auto last = std::ranges::find(heights, _itemBetweenOffsetY);
        last != heights.end() && heights.size() > 1) {
        heights.erase(last);
    }
    _itemBetweenOffsetY = Random::Pick(heights);
}

}  // namespace kibu
