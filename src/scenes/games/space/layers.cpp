/*
 * Decides when the two layers generate items, and what the star layer hands out. Each start
 * switches generation off, and a routine switches it on after a random delay; the star layer does
 * the same after each group. The ends of groups and the gifts are marks on the layer's running
 * total, so each new mark is added to the last.
 */
#include "scenes/games/space/layers.h"

#include "platform/scene/random.h"
#include "scenes/games/space/items.h"

namespace kibu {

static const ComponentType<Game8_LayerAsteroid> kAsteroids{"Game8_LayerAsteroid"};
static const ComponentType<Game8_LayerCollect> kCollect{"Game8_LayerCollect"};

void Game8_LayerAsteroid::Describe(Fields& f) {
    ParalaxLayer::Describe(f);
    f("_startDelayRange", _startDelayRange);
}

void Game8_LayerAsteroid::Init_Virtual() {
    _isActiveGeneration = false;
    StartRoutine(OnStart_Delay());
}

Routine Game8_LayerAsteroid::OnStart_Delay() {
    co_await Seconds(Random::Float(_startDelayRange));
    _isActiveGeneration = true;
}

void Game8_LayerCollect::Describe(Fields& f) {
    ParalaxLayer::Describe(f);
    f("_starBetweenOffsetY", _starBetweenOffsetY);
    f("_startDelayRange", _startDelayRange)("_groupDelayRange", _groupDelayRange);
    f("_groupCountRange", _groupCountRange)("_bonusCountRange", _bonusCountRange);
}

void Game8_LayerCollect::Init_Virtual() {
    _isActiveGeneration = false;
    _nextBonusCount = Random::Int(_bonusCountRange);
    StartRoutine(OnActivation_Delay(Random::Float(_startDelayRange)));
}

Routine Game8_LayerCollect::OnActivation_Delay(float delay) {
    _itemBetweenOffsetY = Random::Float(_starBetweenOffsetY);
    // Groups of 4 and then 5 put the marks at 4 and 9.
    _nextGroupCount += Random::Int(_groupCountRange);
    co_await Seconds(delay);
    _count = 0;
    _isActiveGeneration = true;
}

Ref<ParalaxItem> Game8_LayerCollect::GetItem() {
    // The group is full: the caller gets no item, and the pause begins.
    if (TotalGenItemsCount() >= _nextGroupCount) {
        _isActiveGeneration = false;
        StartRoutine(OnActivation_Delay(Random::Float(_groupDelayRange)));
        return nullptr;
    }
    const Ref<Game8_Item> item = ParalaxLayer::GetItem().As<Game8_Item>();
    const bool isGift = TotalGenItemsCount() >= _nextBonusCount;
    if (isGift) {
        _nextBonusCount += Random::Int(_bonusCountRange);
    }
    item->SetItemType(isGift ? Game8_Item::ITEM_TYPE::bonus : Game8_Item::ITEM_TYPE::star);
    ++_count;
    return item;
}

Vec3 Game8_LayerCollect::GetItemPosition() {
    // This relies on GetItem having run first for the same item, since that raises `_count` from 0
    // to 1. Later items of the group are placed by the base class.
    const bool opensGroup = _count == 1;
    return opensGroup ? Vec3(GetItemPositionFirst(), _transform->Position().z)
                      : ParalaxLayer::GetItemPosition();
}

}  // namespace kibu
