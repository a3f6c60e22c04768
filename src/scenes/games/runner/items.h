// What the ostrich gathers: stars, speed bursts and extra time, and the effects with which they go.
#pragma once

#include "framework/animation/paralax.h"
#include "platform/base/enum_names.h"
#include "platform/physics/physics.h"

namespace kibu {

class ObjectAnimation;

/// Shown when its item is collected; its object is inactive until then.
class Runner_ParalaxItem_Effect : public Component {
public:
    virtual void Init();
    void Play() { Play_Virtual(); }

protected:
    virtual void Play_Virtual() {}
    virtual void Init_Virtual() {}
    void OnHide_Complete(ObjectAnimation&) { Object().SetActive(false); }
};

/// Appears, and at once plays its hide animation.
class Runner_ParalaxItem_EffectTime final : public Runner_ParalaxItem_Effect {
public:
    void Describe(Fields& f) override;

private:
    void Play_Virtual() override;
    void Init_Virtual() override;

    Ref<ObjectAnimation> _objectAnimation;
};

/// Once collected it stays in its layer, hidden, until it has scrolled out of view.
class Runner_ParalaxItem : public ParalaxItem, public ITriggerReceiver {
public:
    enum class ITEM_TYPE { star, speed, time };
    friend std::span<const EnumEntry> EnumMembers(ITEM_TYPE) {
        using enum ITEM_TYPE;
        static constexpr EnumEntry kNames[]{{"star", star}, {"speed", speed}, {"time", time}};
        return kNames;
    }

    void Describe(Fields& f) override;

    ITEM_TYPE ItemType() const { return _itemType; }
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual void OnCollect_Start() {}

private:
    void Init_Virtual() override;
    void OnItem_Show() override { InitEffect(); }
    void OnItem_Hide() override;
    void InitEffect();

    ITEM_TYPE _itemType = ITEM_TYPE::star;
    /// Optional.
    Ref<Runner_ParalaxItem_Effect> _effect;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Collider> _collider2D;
};

class Runner_ParalaxItem_Star final : public Runner_ParalaxItem {
    void OnCollect_Start() override;
};

class Runner_ParalaxItem_Speed final : public Runner_ParalaxItem {
    void OnCollect_Start() override;
};

class Runner_ParalaxItem_Time final : public Runner_ParalaxItem {
    void OnCollect_Start() override;
};

}  // namespace kibu
