// Balloons: pop as many as rise in a minute. There is no button bar: only the clock ends the game.
#pragma once

#include "scenes/common/scored_game.h"

namespace kibu {

class Balloons_Balloons;
class Score_Main;

class Balloons_General final : public Common_ScoredGame {
public:
    void Describe(Fields& f) override;

private:
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::tabletgame); }
    void Init() override;
    void OnSceneStart() override;
    void OnBalloons_TouchDown();
    void OnScore_PlayComplete();
    void OnBalloons_Complete();

    Ref<Balloons_Balloons> _balloons;
    Ref<Score_Main> _score;
};

}  // namespace kibu
