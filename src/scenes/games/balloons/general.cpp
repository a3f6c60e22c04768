/*
 * The clock in the score widget and the balloon generator start together. The clock's end only
 * tells the generator to finish; the result waits for the generator's own completion, so pops made
 * in between still go to the score.
 */
#include "scenes/games/balloons/general.h"

#include "framework/widgets/score_main.h"
#include "scenes/games/balloons/generator.h"

namespace kibu {

static const ComponentType<Balloons_General> kGeneral{"Balloons_General"};

void Balloons_General::Describe(Fields& f) {
    Common_ScoredGame::Describe(f);
    f("_balloons", _balloons)("_score", _score);
}

void Balloons_General::Init() {
    Common_ScoredGame::Init();
    _score->OnScore_PlayComplete = {this, &Balloons_General::OnScore_PlayComplete};
    _score->Init();
    _balloons->OnBalloons_TouchDown = {this, &Balloons_General::OnBalloons_TouchDown};
    _balloons->OnBalloons_Complete = {this, &Balloons_General::OnBalloons_Complete};
}

void Balloons_General::OnSceneStart() {
    _score->Play();
    _balloons->Play();
}

void Balloons_General::OnBalloons_TouchDown() { _score->Change(Score_Main::kScore, 1, true); }

void Balloons_General::OnScore_PlayComplete() { _balloons->SetComplete(); }

// Read only now, because balloons left in the air when the clock stopped may have been popped
// since.
void Balloons_General::OnBalloons_Complete() { ShowResult(_score->Get(Score_Main::kScore)); }

}  // namespace kibu
