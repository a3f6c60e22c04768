/*
 * Runs the first-frame calls, updates and destruction of the live components. Its lists hold
 * references that go empty when their target is freed, while the hierarchy owns the objects.
 * Destroying starts as an entry in a doomed list; DestroyDoomed later makes the callbacks, frees
 * the doomed and drops empty references.
 */
#include "platform/scene/scene.h"

#include "platform/base/log.h"

namespace kibu {

void Scene::DestroyRootsLater(bool keptOnesToo) {
    for (const auto& root : _roots) {
        if (keptOnesToo || !root->_isKept) {
            DestroyLater(*root);
        }
    }
}

void Scene::RunFirstFrames() {
    // The list is taken out before the walk, because OnFirstFrame may add to it; additions get
    // their call in the next round.
    while (!_awaitingFirstFrame.empty()) {
        for (const Ref<Component>& component : std::exchange(_awaitingFirstFrame, {})) {
            if (component && component->_lifeStage.isRunning &&
                !std::exchange(component->_lifeStage.hadFirstFrame, true)) {
                Guarded([&] { component->OnFirstFrame(); });
            }
        }
    }
}

void Scene::RunUpdates(void (Component::*update)()) {
    // By index: an update may create components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._lifeStage.isRunning && component._lifeStage.hadFirstFrame) {
            Guarded([&] { (component.*update)(); });
        }
    }
}

void Scene::TellActive(const std::function<void(Component&)>& tell) {
    // The count is fixed first, so components that `tell` creates are not told.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component.Object().IsActiveInHierarchy()) {
            Guarded([&] { tell(component); });
        }
    }
}

void Scene::End(Component& component) {
    // The flag makes OnDestroy run once, even for a component doomed both alone and with its
    // object.
    if (!std::exchange(component._lifeStage.isEnded, true)) {
        component.StopAllRoutines();
        component.Refresh();
        Guarded([&] { component.OnDestroy(); });
    }
}

void Scene::DestroyDoomed() {
    if (_doomedObjects.empty() && _doomedComponents.empty()) {
        return;
    }

    // First all callbacks, which may doom more; only then is anything freed.
    for (std::size_t object = 0, component = 0;
         object < _doomedObjects.size() || component < _doomedComponents.size();) {
        // Component entries go first: if ending object A dooms component c, c is ended before the
        // next object.
        if (component < _doomedComponents.size()) {
            End(*_doomedComponents[component++]);
            continue;
        }
        for (const Ref<Component>& part : _doomedObjects[object++]->ComponentsInTree()) {
            End(*part);
        }
    }

    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        if (Component* doomed = component.Get()) {
            std::erase_if(doomed->Object()._components, [&](const auto& own) { return own.get() == doomed; });
        }
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
        if (object) {
            // The returned owner is discarded, which frees the whole tree and empties the entry of
            // a child doomed with it.
            object->Detach();
        }
    }
    std::erase_if(_components, [](const Ref<Component>& component) { return !component; });
}

}  // namespace kibu
