/*
 * Puts tufts of foam on the baby and rinses them off. A dab tests the sponge's points against the
 * foam already there and takes new tufts from the pool. Rinsing is a routine that ages the tufts
 * each frame; a tuft whose time is up returns to the pool, and its callback takes it off the
 * controller's list. That list is what HasFoam answers from, so a tuft must leave it when it is
 * pooled.
 */
#include "scenes/rooms/bathroom/foam.h"

#include <algorithm>

#include "framework/animation/helper.h"
#include "platform/physics/collider.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_Character_Foam> kFoam{"Bathroom_Character_Foam"};
const ComponentType<Bathroom_Character_FoamController> kController{"Bathroom_Character_FoamController"};

constexpr float kMaxSpin = 50;       // degrees a second
constexpr Vec2 kRinseTime{1.5f, 3};  // seconds
constexpr float kRinsedScale = 0.25f;

constexpr int kMostAtOnce = 3;
constexpr float kMinSpacing = 0.01f;
constexpr float kBeforeHeadZ = -0.01f;
constexpr float kStepZ = 0.0001f;

}  // namespace

void Bathroom_Character_Foam::Describe(Fields& f) {
    ObjectPoolItem::Describe(f);
    f.Own("_spriteRenderer", _spriteRenderer)("_sprites", _sprites);
    f("_rotationSpeed", _rotationSpeed)("_hideTime", _hideTime);
}

// Undoes all that a rinse changes, since a tuft from the pool may come back small, turned and
// transparent.
void Bathroom_Character_Foam::Show(actionFoam onHideComplete) {
    _onHideComplete = std::move(onHideComplete);
    _transform->SetLocalScale({1, 1, 1});
    _transform->SetLocalEuler({0, 0, 0});
    _spriteRenderer->sprite = Helper::GetListRnd(_sprites);
    _spriteRenderer->color = kWhite;
    _rotationSpeed = Random::Float(-kMaxSpin, kMaxSpin);
    // Each tuft draws its own time, so foam of the same age does not vanish all at once.
    _hideTime = Random::Float(kRinseTime);
    _curTime = 0;
}

// With a rinse time of 2 seconds, one second of water gives progress 0.5: scale 0.625 and alpha
// 0.5. _curTime is kept while the water is off, so the next shower goes on from there.
void Bathroom_Character_Foam::OnHide_Update(float dt) {
    _curTime += dt;
    const float progress = _hideTime == 0 ? 0 : Clamp01(_curTime / _hideTime);
    _transform->SetLocalScaleXY(Lerp(1.0f, kRinsedScale, progress));
    _transform->SetLocalEuler({0, 0, _transform->LocalAngle() + _rotationSpeed * dt});
    _spriteRenderer->color = kWhite.WithAlpha(1 - progress);
    if (progress >= 1) {
        SetPool();
    }
}

void Bathroom_Character_FoamController::Describe(Fields& f) {
    f.Own("_transform", _transform).Own("_objectPool", _objectPool);
    f.Own("_polygonCollider2D", _polygonCollider2D);
}

void Bathroom_Character_FoamController::Init(Ref<SceneObject> parent) {
    _transform->SetParent(parent);
    _transform->SetLocalZ(kBeforeHeadZ);
}

void Bathroom_Character_FoamController::Add(std::vector<Ref<SceneObject>>& points) {
    const std::size_t before = _foam.size();
    // A target length for the whole list, not a number to add: with 5 tufts there and a draw of 2
    // it is 7. Points that fail the check are passed over, so a dab may leave fewer, or none.
    const std::size_t wanted = before + Random::Int(1, kMostAtOnce + 1);
    Helper::SortListRnd(points);
    for (const Ref<SceneObject>& point : points) {
        const Vec2 position = point->Position();
        // The tufts of one dab do not crowd each other out.
        if (_foam.size() < wanted && CheckAdd(std::span(_foam).first(before), position)) {
            // This may move the vector's storage, which is why the loop makes its span anew for
            // each point.
            AddAt(position);
        }
    }
    Sort();
}

bool Bathroom_Character_FoamController::CheckAdd(std::span<const Foam> snapshot, Vec2 position) const {
    const auto isTooNear = [position](const Foam& foam) {
        return Distance(Vec2(foam->_transform->Position()), position) < kMinSpacing;
    };
    return _polygonCollider2D->Bounds().Contains(position) && std::ranges::none_of(snapshot, isTooNear);
}

void Bathroom_Character_FoamController::AddAt(Vec2 position) {
    const Foam foam = _objectPool->Get<Bathroom_Character_Foam>();
    // Parent first, then the world position, so that the tuft lands on the sponge's point whatever
    // the parent's place. Its final depth comes from Sort.
    foam->_transform->SetParent(_transform);
    foam->_transform->SetPosition({position, _transform->Position().z});
    foam->Show({this, &Bathroom_Character_FoamController::OnFoam_HideComplete});
    _foam.push_back(foam);
}

// Gives each tuft a depth of its own, so that overlapping ones keep a fixed order: the fourth gets
// -0.0003. Removing tufts leaves gaps but not a wrong order, so only Add needs to call this.
void Bathroom_Character_FoamController::Sort() {
    for (std::size_t i = 0; i < _foam.size(); ++i) {
        _foam[i]->_transform->SetLocalZ(-kStepZ * static_cast<float>(i));
    }
}

void Bathroom_Character_FoamController::Hide(bool flag) {
    if (flag) {
        Restart(_rinsing, OnHide_Update());
    } else {
        _rinsing.Stop();
    }
}

// Does not end when the list runs empty, so foam added while the water runs is rinsed too.
// Hide(false) is what stops it.
Routine Bathroom_Character_FoamController::OnHide_Update() {
    while (true) {
        // Backwards, because a tuft that is gone takes itself off the list.
        for (std::size_t i = _foam.size(); i > 0; --i) {
            _foam[i - 1]->OnHide_Update(Time::Delta());
        }
        co_await NextFrame();
    }
}

}  // namespace kibu
