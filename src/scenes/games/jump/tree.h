// One piece of the endless trunk, with two levels of branches. Higher pieces have fewer branches and more
// bonuses.
#pragma once

#include <vector>

#include "framework/animation/paralax.h"
#include "scenes/games/jump/bonus.h"

namespace kibu {

struct Jump_Side {
    static constexpr int kLeft = -1;
    static constexpr int kRight = 1;
    /// Only in a query.
    static constexpr int kEither = 0;
};

class Jump_ParalaxItem_TreeBrunch final : public Component {
public:
    /// Its world y is the landing height.
    Ref<SceneObject> _transform;
    int _xDirection = Jump_Side::kLeft;
    int _yLevel = 0;

    void Describe(Fields& f) override;

    void Init(Jump_ParalaxItem_TreeBonus::BONUS_TYPE bonusType);
    /// Returns the score that its bonus gives.
    int Collect() { return _bonus ? _bonus->Collect() : 0; }

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Jump_ParalaxItem_TreeBonus> _bonus;  // optional
    std::vector<SpritePtr> _brunchSprites;
};

class Jump_ParalaxItem_Tree final : public ParalaxItem {
public:
    static constexpr int kLevels = 2;

    /// At the start of every run.
    static void ResetBonusTime() { *_nextBonusTime = kNotDrawn; }

    void Describe(Fields& f) override;

    /// None when that branch has not grown.
    Ref<Jump_ParalaxItem_TreeBrunch> GetBrunch(int level, int dir) const;

private:
    void Init_Virtual() override;
    void GrowLevel(int level);
    /// The sides that keep their branch.
    std::vector<int> GetRndDir() const;
    /// The chance in percent of "left only", and that of "right only".
    int GetRngK() const;
    static int GetNextTime();
    Jump_ParalaxItem_TreeBonus::BONUS_TYPE GetBonusType() const;

    static constexpr int kNotDrawn = -1;
    /// The tree count up to which every bonus is a score bonus.
    static inline EngineStatic<int> _nextBonusTime{kNotDrawn};

    Ref<SpriteRenderer> _bottomGrass;
    std::vector<Ref<Jump_ParalaxItem_TreeBrunch>> _brunches;
};

}  // namespace kibu
