// Point queries over all enabled colliders, trigger reports, and the body that falls.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace kibu {

/// A component with this interface hears when a collider of its object begins to overlap another, provided
/// that one of the two belongs to a `Body`.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
};

/// Makes the colliders of its object and of those below it raise triggers, and lets the object fall. Nothing
/// ever bounces off it. Its mass is 1.
class Body final : public Component {
public:
    /// Off, it neither moves nor raises triggers.
    bool isSimulated = true;
    /// It is moved by code alone.
    bool isKinematic = false;
    float gravityScale = 1;
    float inertia = 1;
    Vec2 velocity{0, 0};
    /// Degrees a second.
    float angularVelocity = 0;

    void Describe(Fields& f) override;

    // A force or a torque pushes for a fiftieth of a second, whatever the frame rate.
    void AddForce(Vec2 force);
    void AddTorque(float torque);

private:
    void OnUpdate() override;
};

class Physics : public Tracked {
public:
    Physics();

    /// The enabled colliders that contain the point, the frontmost first; with a layer, only those on it.
    static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint, std::optional<Layer> layer = std::nullopt);
    static Ref<Collider> FrontmostAt(Vec2 worldPoint, std::optional<Layer> layer = std::nullopt);

private:
    friend class Collider;
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider);
    std::vector<Contact> FindContacts() const;
    void ReportNewContacts();

    std::vector<Collider*> _colliders;  // the enabled ones
    std::vector<Contact> _contacts;
};

}  // namespace kibu
