/*
 * Runs the level by its score widget: the scene start sets the score and the item layer going, and
 * the end of the score's play stops the items and sends the character off. The result appears, and
 * the scenery coasts to a halt, when the character reports that it is gone. A speed burst is a
 * chain in between, in which the end of one speed change calls the next step.
 */
#include "scenes/games/runner/general.h"

#include "framework/widgets/score_main.h"
#include "scenes/games/runner/character.h"
#include "scenes/games/runner/layer.h"

namespace kibu {

static const ComponentType<Runner_General> kGeneral{"Runner_General"};

namespace {

// Units a second.
constexpr float kUsualSpeed = 1;
constexpr float kBurstSpeed = 2;

// Seconds.
constexpr float kSpeedChangeTime = 0.5f;
constexpr float kBurstTime = 1.5f;
constexpr float kCoastTime = 1;

}  // namespace

void Runner_General::Describe(Fields& f) {
    Common_ScoredGame::Describe(f);
    f("_paralaxController", _paralaxController)("_character", _character);
    f("_layerItems", _layerItems)("_score", _score);
}

void Runner_General::Init() {
    Common_ScoredGame::Init();
    _score->OnScore_PlayComplete = {this, &Runner_General::OnScore_PlayComplete};
    _score->Init();
    _character->OnCharacter_LevelComplete = {this, &Runner_General::OnCharacter_LevelComplete};
    _character->Init();
}

void Runner_General::OnSceneStart() {
    _score->Play();
    _layerItems->Play();
}

void Runner_General::ParalaxIncrease() {
    _character->SetFast(true);
    _paralaxController->SetSpeed(kBurstSpeed, kSpeedChangeTime, 0, EaseType::easeInSine,
                                 {this, &Runner_General::ParalaxDecrease});
}

// The slowdown waits for the burst time first, and the character keeps its fast animations until
// it is over: 0.5 + 1.5 + 0.5 = 2.5 seconds from the start of the burst.
void Runner_General::ParalaxDecrease() {
    _paralaxController->SetSpeed(kUsualSpeed, kSpeedChangeTime, kBurstTime, EaseType::easeInSine,
                                 {this, &Runner_General::ParalaxNormal});
}

void Runner_General::ParalaxNormal() { _character->SetFast(false); }

void Runner_General::OnScore_PlayComplete() {
    _layerItems->Complete();
    _character->SetComplete();
}

void Runner_General::OnCharacter_LevelComplete() {
    ShowResult(_score->Get(Score_Main::kScore));
    _paralaxController->SetSpeed(0, kCoastTime, 0, EaseType::easeOutSine);
}

}  // namespace kibu
