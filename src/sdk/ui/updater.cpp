/*
 * Runs one callback a frame, chosen by rank from three slots, so that a covered screen keeps its
 * callback but gets no updates until those above it are released.
 */
#include "sdk/ui/updater.h"

namespace kibu {

static const ComponentType<Updater> kUpdater{"Updater"};

void Updater::Init() {
    if (!_this) {
        _this = this;
    }
    SetView(&Object(), nullptr);
}

void Updater::SetView(Ref<SceneObject> objParent, DL_OnDone onUpdater) {
    _viewObject = objParent;
    OnUpdateView = std::move(onUpdater);
}

void Updater::SetViewWentWrong(Ref<SceneObject>, DL_OnDone onUpdater) {
    // The first holder stays until DelViewWentWrong; a later call is dropped.
    if (!OnUpdateWentWrong) {
        OnUpdateWentWrong = std::move(onUpdater);
    }
}

void Updater::OnUpdate() {
    // With all three set, the went-wrong callback runs; once it is deleted the one on top follows,
    // and then the view's.
    const DL_OnDone& slot = OnUpdateWentWrong ? OnUpdateWentWrong
                            : OnUpdateOnTop   ? OnUpdateOnTop
                                              : OnUpdateView;
    slot();
}

}  // namespace kibu
