/*
 * Gives a balloon a random picture and size and random sways whenever it is shown, and stops the
 * sways when it is hidden.
 */
#include "scenes/games/unicorn/bg_ballon.h"

#include "framework/animation/helper.h"
#include "framework/animation/shake.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

static const ComponentType<Game6_BgBallon> kBgBallon{"Game6_BgBallon"};

namespace {

constexpr Vec2 kScaleRange{0.5f, 1};
constexpr Vec2 kSwayFactorRange{0.75f, 1.25f};

}  // namespace

void Game6_BgBallon::Describe(Fields& f) {
    ParalaxItem::Describe(f);
    f("_spriteRenderer", _spriteRenderer)("_shakes", _shakes)("_sprites", _sprites);
}

void Game6_BgBallon::SkinUpdate() {
    _spriteRenderer->sprite = Helper::GetListRnd(_sprites);
    _transform->SetLocalScaleXY(Random::Float(kScaleRange));
}

// A filled `_initTime` means that the values are already kept. Reading the shakes again could pick
// up varied values, and factors would pile up: 2 seconds would become 2.5, then 3.125.
void Game6_BgBallon::ShakeInit() {
    if (!_initTime.empty()) {
        return;
    }
    for (const auto& shake : _shakes) {
        _initTime.push_back(shake->_time);
        _initAmplitude.push_back(shake->_amplitude);
    }
}

void Game6_BgBallon::OnItem_Show() {
    SkinUpdate();
    ShakeInit();
    for (std::size_t i = 0; i < _shakes.size(); ++i) {
        // Time and amplitude get separate factors, so a slow sway may be wide or narrow. A kept
        // time of 2 seconds gives between 1.5 and 2.5.
        const float time = Random::Float(kSwayFactorRange) * _initTime[i];
        const float amplitude = Random::Float(kSwayFactorRange) * _initAmplitude[i];
        _shakes[i]->Play({"time", time, "amplitude", amplitude * static_cast<float>(Helper::GetSignRnd())});
    }
}

void Game6_BgBallon::OnItem_Hide() {
    for (const auto& shake : _shakes) {
        shake->Stop();
    }
}

}  // namespace kibu
