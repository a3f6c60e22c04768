/*
 * Looks up branches by tree index and passes height steps on to the parallax controller.
 */
#include "scenes/games/jump/bg.h"

#include "scenes/games/jump/tree.h"

namespace kibu {

static const ComponentType<Jump_Bg> kBg{"Jump_Bg"};

void Jump_Bg::Describe(Fields& f) {
    f.Own("_paralaxController", _paralaxController)("_treeLayer", _treeLayer);
}

Ref<Jump_ParalaxItem_TreeBrunch> Jump_Bg::GetBrunch(int treeid, int levelid, int direction) const {
    const auto& trees = _treeLayer->Items();
    // An index past the last placed tree is an ordinary case: the climber's search then tries a
    // level lower.
    if (treeid < 0 || treeid >= std::ssize(trees)) {
        return nullptr;
    }
    return trees[static_cast<std::size_t>(treeid)].As<Jump_ParalaxItem_Tree>()->GetBrunch(levelid, direction);
}

void Jump_Bg::SetDistance(float shift) { _paralaxController->SetDistance(shift); }

}  // namespace kibu
