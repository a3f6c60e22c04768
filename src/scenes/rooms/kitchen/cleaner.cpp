/*
 * Times the wiping of the face. `SetClean` opens and closes a session, and within it `CheckClean`
 * starts or stops a routine that adds up frame time and reports each full second.
 */
#include "scenes/rooms/kitchen/cleaner.h"

namespace kibu {
namespace {

const ComponentType<Kitchen_Character_Cleaner> kCleaner{"Kitchen_Character_Cleaner"};

constexpr float kSecondsPerLevel = 1;

}  // namespace

void Kitchen_Character_Cleaner::Init(Ref<SceneObject> parent) {
    _transform->SetParent(parent);
    _transform->SetLocalPosition({0, 0, 0});
}

void Kitchen_Character_Cleaner::SetClean(bool flag) {
    if (!flag) {
        // Must come before the flag falls, since `DirtyClean` ignores calls outside a session and
        // the routine would run on.
        DirtyClean(false);
    }
    if (flag != _isCleanerStart) {
        _cleanerProgress = 0;
        _isCleanerStart = flag;
        (flag ? OnCleaner_CleanStart : OnCleaner_CleanStop)();
    }
}

bool Kitchen_Character_Cleaner::CheckClean(Vec3 position) {
    const bool isInside = _boxCollider->Bounds().Contains(Vec2(position));
    DirtyClean(isInside);
    return isInside;
}

void Kitchen_Character_Cleaner::DirtyClean(bool flag) {
    if (!_isCleanerStart || flag == _isDirtyClean) {
        return;
    }
    _isDirtyClean = flag;
    if (flag) {
        Restart(_wiping, OnDirtyClean_Delay());
    } else {
        _wiping.Stop();
    }
}

Routine Kitchen_Character_Cleaner::OnDirtyClean_Delay() {
    while (_cleanerProgress < kSecondsPerLevel) {
        _cleanerProgress += Time::Delta();
        co_await NextFrame();
    }
    _cleanerProgress = 0;
    OnCleaner_DirtyRemove();
    // Lets the next `CheckClean` on the face begin another second without the napkin leaving it
    // first.
    _isDirtyClean = false;
}

}  // namespace kibu
