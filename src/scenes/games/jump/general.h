// The tree jump: a monkey climbs from branch to branch until the time is out.
#pragma once

#include "scenes/common/scored_game.h"

namespace kibu {

class Jump_Bg;
class Jump_Character;
class Score_Main;

class Jump_General final : public Common_ScoredGame {
public:
    Ref<Jump_Bg> _bg;
    Ref<Jump_Character> _character;
    Ref<Score_Main> _score;

    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnSceneComplete() override;
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::tabletgame); }
    void OnScore_PlayComplete();
    void OnCharacter_LevelComplete();

    Vec3 _camPos;  // where the main camera stood before the climb
};

}  // namespace kibu
