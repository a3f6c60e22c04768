// A hot-air balloon that drifts by behind the rainbow, with another look, size and sway each time.
#pragma once

#include <vector>

#include "framework/animation/paralax.h"
#include "platform/render/sprite.h"

namespace kibu {

class Shake_Main;
class SpriteRenderer;

class Game6_BgBallon final : public ParalaxItem {
public:
    void Describe(Fields& f) override;

    void SkinUpdate();
    /// Remembers, once, the sways that the template set.
    void ShakeInit();

private:
    void OnItem_Show() override;
    void OnItem_Hide() override;
    void Init_Virtual() override { SkinUpdate(); }

    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Ref<Shake_Main>> _shakes;
    std::vector<SpritePtr> _sprites;
    // One for each shake.
    std::vector<float> _initTime;
    std::vector<float> _initAmplitude;
};

}  // namespace kibu
