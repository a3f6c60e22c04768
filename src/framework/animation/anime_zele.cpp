/*
 * Each update turns the clock into a sine and writes opposite x and y scales, both between 0.92
 * and 1.08.
 */
#include "framework/animation/anime_zele.h"

namespace kibu {

static const ComponentType<Anime_Zele> kAnimeZele{"Anime_Zele"};

void Anime_Zele::OnUpdate() {
    constexpr double kRadiansPerSecond = 1.34;
    constexpr float kAmplitude = 0.08f;
    m_scale = static_cast<float>(std::sin(Time::SinceStart() * kRadiansPerSecond));
    mh_trans->SetLocalScaleXY({1 + kAmplitude * m_scale, 1 - kAmplitude * m_scale});
}

}  // namespace kibu
