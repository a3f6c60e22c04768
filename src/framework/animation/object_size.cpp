/*
 * Builds one box around an object's parts and answers where its sides and corners lie. Each part
 * that counts becomes a rectangle relative to `_transform`, and `Cover` merges them. What is kept
 * is the way from the box's centre back to the object, so a query needs only the object's present
 * position. The queries run `Init` first, which measures once, or each time when
 * `_isUpdateCalculation` is set.
 */
#include "framework/animation/object_size.h"

#include <glm/common.hpp>

#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<ObjectSize> kObjectSize{"ObjectSize"};

void ObjectSize::Describe(Fields& f) {
    f("objectType", objectType)("_isUpdateCalculation", _isUpdateCalculation);
    f("_isHideObjectCalculation", _isHideObjectCalculation)("_isDrawGizmo", _isDrawGizmo);
    f.Own("_transform", _transform)
        .Own("_boxColliders2D", _boxColliders2D)
        .Own("_spritesRender", _spritesRender);
}

void ObjectSize::CheckFields() const {
    const auto check = [this](const auto& parts) {
        for (const auto& part : parts) {
            // `GetObjectLocalPosition` climbs from the part until it meets `_transform`; for a
            // part elsewhere it would climb to the root and measure from there. Only the list that
            // `objectType` selects is checked.
            if (part && !part->Object().IsInside(*_transform)) {
                throw ContentError(part->Object().Path() + " is measured, but does not lie under _transform");
            }
        }
    };
    if (objectType == OBJECT_TYPE::spriteRender) {
        check(_spritesRender);
    } else if (objectType == OBJECT_TYPE::boxCollider2D) {
        check(_boxColliders2D);
    }
}

void ObjectSize::Init() {
    if (!_isInit || _isUpdateCalculation) {
        ReInit();
    }
}

void ObjectSize::ReInit() {
    _isInit = true;
    CalculateRect();
}

void ObjectSize::ManualInit(Rect rect) {
    _objectRect = rect;
    _center = {};
    _isInit = true;
}

Vec2 ObjectSize::Size() {
    Init();
    return _size;
}

Vec3 ObjectSize::GetObjectPosition(int pivot_x, int pivot_y) {
    return _transform->Position() - GetLocalDistance(pivot_x, pivot_y);
}

Vec3 ObjectSize::GetLocalDistance(int pivot_x, int pivot_y) {
    Init();
    // For a box 4 wide whose centre lies 1 to the right of the object, the rectangle's centre is
    // at -1. Pivot 1 gives -1 - 2 = -3: the object is 3 to the left of the right side.
    return {_objectRect.Center() - _size / 2.0f * Vec2(pivot_x, pivot_y), 0};
}

Rect ObjectSize::GetObjectRect() {
    // This call also runs `Init`, so `_size` must be read after it.
    const Vec3 corner = GetObjectPosition(-1, -1);
    return {corner.x, corner.y, _size.x, _size.y};
}

void ObjectSize::CalculateRect() {
    // Clearing first means that type `none` or an empty list ends as a box of size 0 at the object
    // itself.
    _center = {};
    _size = {};
    if (objectType == OBJECT_TYPE::spriteRender) {
        SprtesArraySize();
    } else if (objectType == OBJECT_TYPE::boxCollider2D) {
        BoxCollider2DArraySize();
    }
    _objectRect = Rect::Around(_center, _size);
}

void ObjectSize::SprtesArraySize() {
    if (_spritesRender.empty()) {
        return;
    }
    std::vector<Rect> parts;
    for (const auto& part : _spritesRender) {
        if (Counts(part.Get())) {
            const Vec2 flip{part->flipX ? -1 : 1, part->flipY ? -1 : 1};
            const Vec2 middle = part->sprite ? part->sprite->Bounds().Center() : Vec2{};
            // A sprite drawn off its origin is mirrored about that origin. A middle of 0.5 with
            // `flipX` and a scale of 2 shifts the box by -1.
            const Vec2 shift = middle * flip * Vec2(part->Object().WorldScale());
            parts.push_back(
                Rect::Around(GetObjectLocalPosition(part->Object()) + shift, part->Bounds().Size()));
        }
    }
    Cover(parts);
}

void ObjectSize::BoxCollider2DArraySize() {
    if (_boxColliders2D.empty()) {
        return;
    }
    std::vector<Rect> parts;
    for (const auto& part : _boxColliders2D) {
        if (Counts(part.Get())) {
            const Vec2 shift = part->offset * Vec2(part->Object().WorldScale());
            parts.push_back(
                Rect::Around(GetObjectLocalPosition(part->Object()) + shift, glm::abs(part->size)));
        }
    }
    Cover(parts);
}

Vec2 ObjectSize::GetObjectLocalPosition(const SceneObject& part) const {
    Vec2 offset;
    for (const SceneObject* step = &part; step != _transform.Get() && step->Parent();
         step = step->Parent().Get()) {
        // Each step is measured in its parent's frame, hence the parent's scale. With 3 under a
        // parent of world scale 1, which itself lies at 1 under a `_transform` of scale 2, the sum
        // is 3 + 2 = 5.
        offset += Vec2(step->LocalPosition() * step->Parent()->WorldScale());
    }
    return offset;
}

bool ObjectSize::Counts(const Component* part) const {
    // When `_transform` itself is switched off, its parts are inactive through it, so they count
    // anyway and a hidden object can still be measured. Null entries drop out here, before the
    // callers use them.
    return part &&
           (_isHideObjectCalculation || !_transform->IsActiveSelf() || part->Object().IsActiveInHierarchy());
}

void ObjectSize::Cover(const std::vector<Rect>& parts) {
    if (parts.empty()) {
        Log::Error("calccount == 0");
        _size = {};
        _center = {};
        return;
    }
    // Starting from the first part, not from an empty rectangle, keeps the origin out of the box
    // unless a part covers it.
    Rect box = parts.front();
    for (const Rect& part : parts) {
        box = box.Union(part);
    }
    _size = box.Size();
    // The sign turns round because callers want the way from the box to the object.
    _center = {-box.Center(), 0};
}

}  // namespace kibu
