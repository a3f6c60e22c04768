/*
 * Looks for an enabled blocker under a screen point by asking each active camera for the colliders
 * on its own layers.
 */
#include "platform/input/touch_blocker.h"

#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace kibu {

static const ComponentType<TouchBlocker> kTouchBlocker{"TouchBlocker"};

bool TouchBlocker::AnyCovers(Vec2 point) {
    for (const Ref<Camera>& camera : Scene::Current().FindAll<Camera>()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        for (const Layer layer : camera->layers) {
            // The world point depends on the camera, so a collider is tested only through cameras
            // that list its layer.
            for (const Ref<Collider>& collider : Physics::AllAt(camera->ScreenToWorld(point), layer)) {
                const Ref<TouchBlocker> blocker = collider->Object().Get<TouchBlocker>();
                if (blocker && blocker->IsEnabled()) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace kibu
