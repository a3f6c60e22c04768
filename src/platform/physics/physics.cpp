/*
 * Answers point queries and tells receivers about new overlaps. In each physics phase, all pairs
 * of enabled colliders that involve a body are tested, and the result is compared with that of the
 * phase before; only pairs that were not in it are reported, to both sides. Bodies move
 * separately, in their own update.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace kibu {

static const ComponentType<Body> kBody{"Body"};

namespace {

constexpr float kGravity = 9.81f;  // units a second squared
constexpr float kPushSeconds = 0.02f;

// The nearest body upwards decides: if it is switched off, the collider counts as having none,
// even with another body further up.
const Body* BodyOf(const Collider& collider) {
    for (Ref<SceneObject> object = &collider.Object(); object; object = object->Parent()) {
        if (const Ref<Body> body = object->Get<Body>()) {
            return body->isSimulated && body->IsEnabled() ? body.Get() : nullptr;
        }
    }
    return nullptr;
}

/// Tells the receivers on the collider's object, and on its body's.
void Report(Collider& own, Collider& other) {
    std::vector<SceneObject*> objects{&own.Object()};
    if (const Body* body = BodyOf(own); body && &body->Object() != &own.Object()) {
        objects.push_back(&body->Object());
    }
    for (const SceneObject* object : objects) {
        // The size is read anew at each step, since a receiver may add or remove components.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            auto* receiver = dynamic_cast<ITriggerReceiver*>(object->Components()[i].get());
            // Asked before each call, because an earlier receiver may have disabled either
            // collider.
            if (receiver && own.IsActiveAndEnabled() && other.IsActiveAndEnabled()) {
                Guarded([&] { receiver->OnTriggerEnter(other); });
            }
        }
    }
}

}  // namespace

void Body::Describe(Fields& f) {
    f("isSimulated", isSimulated)("isKinematic", isKinematic);
    f("gravityScale", gravityScale)("inertia", inertia);
}

// With a mass of 1, a force of 50 adds 50 * 0.02 = 1 unit a second.
void Body::AddForce(Vec2 force) { velocity += force * kPushSeconds; }

void Body::AddTorque(float torque) { angularVelocity += torque / inertia * kPushSeconds * kRadToDeg; }

void Body::OnUpdate() {
    if (isSimulated && !isKinematic) {
        // The speed changes first, and the step below already uses the new one.
        velocity.y -= kGravity * gravityScale * Time::Delta();
        Object().SetXY(Vec2(Object().Position()) + velocity * Time::Delta());
        Object().SetAngle(Object().Angle() + angularVelocity * Time::Delta());
    }
}

Physics::Physics() { Engine::Current().On(FramePhase::physics).Add({this, &Physics::ReportNewContacts}); }

std::vector<Ref<Collider>> Physics::AllAt(Vec2 worldPoint, std::optional<Layer> layer) {
    std::vector<Ref<Collider>> hits;
    for (Collider* collider : Service<Physics>()._colliders) {
        if ((!layer || collider->Object().GetLayer() == *layer) && collider->Contains(worldPoint)) {
            hits.emplace_back(collider);
        }
    }
    // The lowest z is in front. Colliders at the same z stay in the order in which they were
    // enabled.
    std::ranges::stable_sort(hits, {}, [](const Ref<Collider>& hit) { return hit->Object().Position().z; });
    return hits;
}

Ref<Collider> Physics::FrontmostAt(Vec2 worldPoint, std::optional<Layer> layer) {
    const std::vector<Ref<Collider>> hits = AllAt(worldPoint, layer);
    return hits.empty() ? nullptr : hits.front();
}

void Physics::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    // Forgetting the contacts too means that a collider enabled again while it still overlaps is
    // reported anew.
    std::erase_if(_contacts, [&](const Contact& contact) {
        return contact.first.Get() == &collider || contact.second.Get() == &collider;
    });
}

std::vector<Physics::Contact> Physics::FindContacts() const {
    std::vector<const Body*> bodies;
    std::ranges::transform(_colliders, std::back_inserter(bodies), [](Collider* c) { return BodyOf(*c); });

    std::vector<Contact> contacts;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        for (std::size_t j = 0; bodies[i] && j < _colliders.size(); ++j) {
            // A pair with two bodies comes up from both sides and is taken only with the lower
            // index first. A collider without a body starts no search of its own, so its pair must
            // be taken from the other side, whatever the order.
            const bool isSeenFromOtherSide = bodies[j] && j < i;
            // Equal bodies rule out a collider with itself and with others of the same body. The
            // costly overlap test comes last.
            if (bodies[i] != bodies[j] && !isSeenFromOtherSide &&
                _colliders[i]->Object().GetLayer() == _colliders[j]->Object().GetLayer() &&
                _colliders[i]->Overlaps(*_colliders[j])) {
                contacts.emplace_back(_colliders[i], _colliders[j]);
            }
        }
    }
    return contacts;
}

void Physics::ReportNewContacts() {
    const std::vector<Contact> now = FindContacts();
    // Stored before anything is reported: a receiver may disable a collider, and Remove must then
    // act on the new list, while the loop below runs over its own copy.
    const std::vector<Contact> before = std::exchange(_contacts, now);
    for (const Contact& contact : now) {
        if (std::ranges::find(before, contact) == before.end()) {
            Report(*contact.first, *contact.second);
            Report(*contact.second, *contact.first);
        }
    }
}

}  // namespace kibu
