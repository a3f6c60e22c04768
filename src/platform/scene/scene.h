// Owns the live objects and gives their components the calls of a frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class Scene {
public:
    static Scene& Current() { return Service<Scene>(); }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

    /// Every live `T`, inactive ones too, in the order of the hierarchy. It walks the whole scene.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const auto& root : _roots) {
            const std::vector<Ref<T>> inRoot = root->GetAllInTree<T>();
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
        return found;
    }

    /// The first live `T`, or none.
    template <class T>
    Ref<T> FindFirst() const {
        const std::vector<Ref<T>> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    void Enlist(Component& component) { _components.emplace_back(&component); }
    void AwaitFirstFrame(Component& component) { _awaitingFirstFrame.emplace_back(&component); }
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyRootsLater(bool keptOnesToo);

    void RunFirstFrames();
    void RunUpdates(void (Component::*update)());
    /// Calls `tell` for each component of an active object, enabled or not.
    void TellActive(const std::function<void(Component&)>& tell);
    void DestroyDoomed();
    static void End(Component& component);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Ref<Component>> _components;  // in the order of creation
    std::vector<Ref<Component>> _awaitingFirstFrame;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace kibu
