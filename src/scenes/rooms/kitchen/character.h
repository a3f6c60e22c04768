// The baby at the table: she asks for food, eats, gets messy and has her face wiped.
#pragma once

#include <string>

#include "scenes/common/character.h"
#include "scenes/rooms/kitchen/food_type.h"

namespace kibu {

// Joins the table, the napkin and the thought bubble in one character. The table calls `Init` once
// and then `Eat` for each bite, the cleaner reports wiping through the private callbacks, and
// other parts ask `IsDirty` before they offer food or choose a picture.
class Kitchen_Character_Cleaner;
class Kitchen_General;
class Kitchen_Mound;
class Kitchen_TableController;
class Kitchen_TrayController;

class Kitchen_Character final : public Common_Character {
public:
    Ref<Kitchen_Character_Cleaner> _cleaner;

    void Describe(Fields& f) override;

    using Common_Character::Bone;

    void Init();
    /// One bite.
    void Eat(FOOD_TYPE foodType);
    /// From 0, a clean face, to 3.
    int DirtyCount() const { return _dirtyCount; }
    bool IsDirty() const { return _dirtyCount > 0; }

private:
    void PlayIdle() override;
    void OnAnimationStart(const SkeletonEntry& entry) override;
    void OnAnimationComplete(const SkeletonEntry& entry) override;

    void OnCleaner_CleanStart();
    void OnCleaner_CleanStop();
    void OnCleaner_DirtyRemove();
    void SetDirtyCount(int count);

    std::string GetAnimation_Idle() const;
    std::string GetAnimation_Eat(FOOD_TYPE foodType) const;
    std::string GetAnimation_HappyEat() const;
    std::string GetAnimation_Clean() const;
    std::string WithDirt(std::string_view animation) const;

    // Listed in `Describe` along with `_cleaner`, while the three kitchen references below are
    // looked up in `Init`.
    Ref<Kitchen_Mound> _mound;
    // Changed just through `SetDirtyCount`, so that the picture on the face keeps in step.
    int _dirtyCount = 0;
    Ref<Kitchen_General> _kitchen;
    Ref<Kitchen_TrayController> _trayController;
    Ref<Kitchen_TableController> _tableController;
};

}  // namespace kibu
