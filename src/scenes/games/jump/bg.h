// The climber's way into the scenery: it finds branches and moves the layers.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class Jump_ParalaxItem_TreeBrunch;
class ParalaxController;
class ParalaxLayer;

class Jump_Bg final : public Component {
public:
    void Describe(Fields& f) override;

    /// Trees count from the ground up. None for a tree that has not been placed yet.
    Ref<Jump_ParalaxItem_TreeBrunch> GetBrunch(int treeid, int levelid, int direction) const;
    void SetDistance(float shift);

private:
    Ref<ParalaxController> _paralaxController;
    Ref<ParalaxLayer> _treeLayer;  // never pools a tree, so an index holds for the whole run
};

}  // namespace kibu
