// The baby's face as the napkin meets it: each second of wiping takes off one level of dirt.
#pragma once

#include "platform/physics/collider.h"

namespace kibu {

class Kitchen_Character_Cleaner final : public Component {
public:
    using actionCleaner = Callback<>;

    actionCleaner OnCleaner_CleanStart;
    actionCleaner OnCleaner_CleanStop;
    actionCleaner OnCleaner_DirtyRemove;

    void Describe(Fields& f) override { f.Own("_transform", _transform).Own("_boxCollider", _boxCollider); }

    /// From now on the face area moves with `parent`.
    void Init(Ref<SceneObject> parent);
    /// A napkin is taken, or let go.
    void SetClean(bool flag);
    /// Whether that world position is on the face; the wiping counts only while it is.
    bool CheckClean(Vec3 position);

private:
    void DirtyClean(bool flag);
    Routine OnDirtyClean_Delay();

    Ref<SceneObject> _transform;
    Ref<BoxCollider> _boxCollider;
    bool _isCleanerStart = false;  // a napkin is in use
    bool _isDirtyClean = false;    // and it is on the face
    float _cleanerProgress = 0;    // seconds; kept while the napkin strays from the face
    RoutineHandle _wiping;
};

}  // namespace kibu
