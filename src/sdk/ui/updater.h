// The view layer's one per-frame slot, which makes sure that only the topmost screen takes taps.
#pragma once

#include "platform/scene/component.h"
#include "sdk/api/delegates.h"

namespace kibu {

class IUpdater {
public:
    static inline Ref<IUpdater> _this;
    virtual ~IUpdater() = default;

    /// Gives the slot to a view, or empties it. While the went-wrong dialog holds it, this waits for its end.
    virtual void SetView(Ref<SceneObject> objParent, DL_OnDone onUpdater) = 0;
    /// Holds the slot over the shown view; does nothing during a hold.
    virtual void SetViewWentWrong(Ref<SceneObject> objParent, DL_OnDone onUpdater) = 0;
    virtual void DelViewWentWrong() = 0;
    /// Whether a view has the slot, or waits for it behind the went-wrong dialog.
    virtual bool HasView() const = 0;
    /// The view that has the slot, or none; the one on top is not counted.
    virtual Ref<SceneObject> _view() const = 0;
    /// Holds the slot over every view but the went-wrong dialog: a view that is given the slot meanwhile
    /// waits beneath until `DelViewOnTop`.
    virtual void SetViewOnTop(DL_OnDone onUpdater) = 0;
    virtual void DelViewOnTop() = 0;
};

class Updater final : public Component, public IUpdater {
public:
    void Init();
    void CloseEarly() {
        SetView(&Object(), nullptr);
        DelViewOnTop();
    }

    void SetView(Ref<SceneObject> objParent, DL_OnDone onUpdater) override;
    void SetViewWentWrong(Ref<SceneObject> objParent, DL_OnDone onUpdater) override;
    void DelViewWentWrong() override { OnUpdateWentWrong = nullptr; }
    bool HasView() const override { return static_cast<bool>(OnUpdateView); }
    Ref<SceneObject> _view() const override { return OnUpdateView ? _viewObject : nullptr; }
    void SetViewOnTop(DL_OnDone onUpdater) override { OnUpdateOnTop = std::move(onUpdater); }
    void DelViewOnTop() override { OnUpdateOnTop = nullptr; }

private:
    void OnUpdate() override;

    DL_OnDone OnUpdateView;
    Ref<SceneObject> _viewObject;
    DL_OnDone OnUpdateOnTop;
    DL_OnDone OnUpdateWentWrong;
};

}  // namespace kibu
