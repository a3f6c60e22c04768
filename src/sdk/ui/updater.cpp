#include "sdk/ui/updater.h"

namespace kibu {

static const ComponentType<Updater> kUpdater{"Updater"};

void Updater::Init() {
    if (!_this) {
        _this = this;
    }
    SetView(&Object(), nullptr);
}

void Updater::SetView(Ref<SceneObject>, DL_OnDone onUpdater) { OnUpdateView = std::move(onUpdater); }

void Updater::SetViewWentWrong(Ref<SceneObject>, DL_OnDone onUpdater) {
    if (!OnUpdateWentWrong) {
        OnUpdateWentWrong = std::move(onUpdater);
    }
}

void Updater::OnUpdate() {
    const DL_OnDone& slot = OnUpdateWentWrong ? OnUpdateWentWrong : OnUpdateView;
    slot();
}

}  // namespace kibu
