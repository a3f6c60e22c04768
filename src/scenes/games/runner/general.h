// The runner game: for a minute an ostrich runs through the savanna, and flaps up to stars at every tap.
#pragma once

#include "scenes/common/scored_game.h"

namespace kibu {

class ParalaxController;
class Runner_Character;
class Runner_ParalaxLayer;
class Score_Main;

class Runner_General final : public Common_ScoredGame {
public:
    void Describe(Fields& f) override;

    Ref<Score_Main> Score() const { return _score; }
    /// A short burst of speed; during one, it begins afresh.
    void ParalaxIncrease();

private:
    void Init() override;
    void OnSceneStart() override;
    void PlayMusic(bool flag) override { PlaySceneMusic(flag, MUSIC_TYPE::tabletgame_ostrich); }

    void ParalaxDecrease();
    void ParalaxNormal();
    void OnScore_PlayComplete();
    void OnCharacter_LevelComplete();

    Ref<ParalaxController> _paralaxController;
    Ref<Runner_Character> _character;
    Ref<Runner_ParalaxLayer> _layerItems;
    Ref<Score_Main> _score;
};

}  // namespace kibu
