// What waits on a branch: a fruit that scores, or a clock that adds time.
#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"

namespace kibu {

class ObjectAnimation;
class Shake_Position;

/// The "+5" that rises from a collected clock.
class Jump_ParalaxItem_TreeBonus_EffectTime final : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    /// Once only: it is destroyed when it has faded.
    void Play();

private:
    void OnHide_Complete(ObjectAnimation&) { Object().Destroy(); }

    Ref<SceneObject> _transform;
    Ref<ObjectAnimation> _objectAnimation;
};

/// Inactive in the template.
class Jump_ParalaxItem_TreeBonus final : public Component {
public:
    enum class BONUS_TYPE { none, score, time };

    void Describe(Fields& f) override;

    void Init(BONUS_TYPE bonusType);
    /// Pays out once. Returns the score that it gives.
    int Collect();
    BONUS_TYPE BonusType() const { return _bonusType; }

private:
    static SpritePtr GetRnd(const std::vector<SpritePtr>& skins);
    void StartBobbing();
    void GiveTime();
    void OnCollect_Complete(ObjectAnimation&);

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Shake_Position> _shakerPosition;
    Ref<Jump_ParalaxItem_TreeBonus_EffectTime> _effectTime;  // optional
    std::vector<SpritePtr> _skinsScore;
    std::vector<SpritePtr> _skinsTime;
    BONUS_TYPE _bonusType = BONUS_TYPE::none;
};

}  // namespace kibu
