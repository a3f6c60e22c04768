/*
 * Links the clock, the climber and the result. The clock's end stops the climber from taking taps,
 * and the result opens only when the climber stands. The climb moves the main camera, so its
 * position is saved at the start and put back when the scene completes.
 */
#include "scenes/games/jump/general.h"

#include "framework/flow/camera_controller.h"
#include "framework/widgets/score_main.h"
#include "scenes/games/jump/bg.h"
#include "scenes/games/jump/character.h"
#include "scenes/games/jump/tree.h"

namespace kibu {

static const ComponentType<Jump_General> kGeneral{"Jump_General"};

void Jump_General::Describe(Fields& f) {
    Common_ScoredGame::Describe(f);
    f("_bg", _bg)("_character", _character)("_score", _score);
}

void Jump_General::Init() {
    Common_ScoredGame::Init();
    const Ref<SceneObject> camera = CameraController::instance->MainTransform();
    // Saved before z is set to 0, so that the original depth is restored too.
    _camPos = camera->Position();
    camera->SetPosition({_camPos.x, _camPos.y, 0});
    Jump_ParalaxItem_Tree::ResetBonusTime();
    _score->OnScore_PlayComplete = {this, &Jump_General::OnScore_PlayComplete};
    _score->Init();
    _character->OnCharacter_LevelComplete = {this, &Jump_General::OnCharacter_LevelComplete};
    // The climber copies the scenery and score references from this object, so both must be set by
    // now.
    _character->Init(*this);
}

void Jump_General::OnSceneStart() { _score->Play(); }

void Jump_General::OnSceneComplete() { CameraController::instance->MainTransform()->SetPosition(_camPos); }

void Jump_General::OnScore_PlayComplete() { _character->SetComplete(); }

// Read after the last landing, whose points would otherwise be lost.
void Jump_General::OnCharacter_LevelComplete() { ShowResult(_score->Get(Score_Main::kScore)); }

}  // namespace kibu
