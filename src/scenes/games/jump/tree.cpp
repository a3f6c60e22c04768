/*
 * Grows the branches of one trunk piece when the piece is initialised. For each level it draws
 * which sides stay, gives those branches a sprite and perhaps a bonus, and drops the others from
 * the list that `GetBrunch` searches. The odds come from step tables, looked up by the layer's
 * count of generated items. The threshold for clock bonuses is static, so all pieces share it and
 * it must be reset between runs.
 */
#include "scenes/games/jump/tree.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/scene/random.h"

namespace kibu {

static const ComponentType<Jump_ParalaxItem_Tree> kTree{"Jump_ParalaxItem_Tree"};
static const ComponentType<Jump_ParalaxItem_TreeBrunch> kBrunch{"Jump_ParalaxItem_TreeBrunch"};

namespace {

// A row holds from `fromTree` up to the next row. Tables must ascend and begin at 0, as
// `PercentAt` searches by halving and then steps back one row.
struct Chance {
    int fromTree;
    int percent;
};

// The percentage counts once for each side: 20 means 40% for a single branch and 60% for both, 49
// leaves 2% for both.
constexpr auto kOneSideChances =
    std::to_array<Chance>({{0, 20}, {5, 25}, {10, 30}, {15, 35}, {20, 40}, {30, 45}, {35, 49}});
constexpr auto kBonusChances = std::to_array<Chance>({{0, 10}, {5, 20}, {10, 30}, {20, 40}, {30, 60}});
constexpr IntVec2 kTreesBetweenClocks{7, 15};

int PercentAt(std::span<const Chance> chances, std::int64_t treeCount) {
    // For a count of 7 the search stops at the row from 10, and the one before it gives 25.
    return std::prev(std::ranges::upper_bound(chances, treeCount, {}, &Chance::fromTree))->percent;
}

}  // namespace

void Jump_ParalaxItem_TreeBrunch::Describe(Fields& f) {
    f.Own("_transform", _transform)("_spriteRenderer", _spriteRenderer)("_bonus", _bonus);
    f("_brunchSprites", _brunchSprites)("_xDirection", _xDirection)("_yLevel", _yLevel);
}

void Jump_ParalaxItem_TreeBrunch::Init(Jump_ParalaxItem_TreeBonus::BONUS_TYPE bonusType) {
    _spriteRenderer->sprite = Random::Pick(_brunchSprites);
    if (_bonus) {
        _bonus->Init(bonusType);
    }
}

void Jump_ParalaxItem_Tree::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f("_bottomGrass", _bottomGrass)("_brunches", _brunches);
}

Ref<Jump_ParalaxItem_TreeBrunch> Jump_ParalaxItem_Tree::GetBrunch(int level, int dir) const {
    const auto found = std::ranges::find_if(_brunches, [=](const auto& brunch) {
        return brunch->_yLevel == level && (dir == Jump_Side::kEither || brunch->_xDirection == dir);
    });
    return found == _brunches.end() ? nullptr : *found;
}

void Jump_ParalaxItem_Tree::Init_Virtual() {
    _bottomGrass->Object().SetActive(!ItemNext());
    for (int level = 0; level < kLevels; ++level) {
        GrowLevel(level);
    }
    // `GrowLevel` marks unwanted branches by switching them off. They are removed only after both
    // levels are done, so no list changes while it is being walked.
    std::erase_if(_brunches, [](const auto& brunch) { return !brunch->Object().IsActiveSelf(); });
}

void Jump_ParalaxItem_Tree::GrowLevel(int level) {
    const std::vector<int> sides = GetRndDir();
    // The order matters for bonuses: `GetBonusType` may move the shared threshold, so the branch
    // later in the list draws first.
    for (const auto& brunch : _brunches | std::views::reverse) {
        if (brunch->_yLevel != level) {
            continue;
        }
        if (std::ranges::find(sides, brunch->_xDirection) != sides.end()) {
            brunch->Init(GetBonusType());
        } else {
            brunch->Object().SetActive(false);
        }
    }
}

std::vector<int> Jump_ParalaxItem_Tree::GetRndDir() const {
    const int oneSide = GetRngK();
    const int draw = static_cast<int>(Random::Float(0, 100));
    // With `oneSide` 25, draws 0 to 24 keep the left, 25 to 49 the right, and the rest both. The
    // result is never empty.
    if (draw < oneSide) {
        return {Jump_Side::kLeft};
    }
    if (draw < 2 * oneSide) {
        return {Jump_Side::kRight};
    }
    return {Jump_Side::kLeft, Jump_Side::kRight};
}

int Jump_ParalaxItem_Tree::GetRngK() const {
    return PercentAt(kOneSideChances, _paralaxLayer->TotalGenItemsCount());
}

int Jump_ParalaxItem_Tree::GetNextTime() { return Random::Int(kTreesBetweenClocks); }

Jump_ParalaxItem_TreeBonus::BONUS_TYPE Jump_ParalaxItem_Tree::GetBonusType() const {
    using BONUS_TYPE = Jump_ParalaxItem_TreeBonus::BONUS_TYPE;
    const std::int64_t count = _paralaxLayer->TotalGenItemsCount();
    if (count <= 1) {
        return BONUS_TYPE::none;
    }
    if (*_nextBonusTime == kNotDrawn) {
        *_nextBonusTime = GetNextTime();
    }
    if (Random::Int(0, 100) >= PercentAt(kBonusChances, count)) {
        return BONUS_TYPE::none;
    }
    // With a threshold of 9, bonuses up to count 9 give score and the first one after it is a
    // clock. The next step is added to the old threshold, not to the count: a step of 7 gives 16,
    // even if the clock came at 12.
    if (count <= *_nextBonusTime) {
        return BONUS_TYPE::score;
    }
    *_nextBonusTime += GetNextTime();
    return BONUS_TYPE::time;
}

}  // namespace kibu
