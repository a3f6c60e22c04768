/*
 * Chains a level's opening and closing through the callbacks of the screen fade. The opening
 * prepares everything under the cover, and the end of the reveal starts play. A closing first sets
 * _levelToLoad, then waits out the delay, shuts off touch and sound and covers the screen; the end
 * of that fade hands the target to the level manager, which destroys this level.
 */
#include "framework/flow/game_main_class.h"

#include "framework/flow/camera_controller.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/level_manager.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "framework/widgets/button_bar.h"
#include "framework/widgets/tutorial_controller.h"
#include "platform/base/log.h"

namespace kibu {

static const ComponentType<GameMainClass> kGameMainClass{"GameMainClass"};

void GameMainClass::Describe(Fields& f) {
    GameTouchController::Describe(f);
    f("_levelPrev", _levelPrev)("_levelCur", _levelCur)("_levelNext", _levelNext);
    f("_gameButtonsClass", _gameButtonsClass)("_sceneChangeDelay", _sceneChangeDelay);
}

// Opening

void GameMainClass::GameTouchInit() {
    // A popup that was still showing when the last level ended has left its lock behind.
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, false);

    _isSceneChange = true;
    // Closing without choosing a target would pass EXIT to LoadLevel, which quits the engine.
    _levelToLoad = LEVEL_TYPE::EXIT;
    if (_gameButtonsClass) {
        _gameButtonsClass->OnGameButtons_Click = {this, &GameMainClass::OnGameButtons_Click};
        _gameButtonsClass->Init();
    }
    // The camera controller outlasts the level, so the last level's zoom and position are undone
    // before Init lays anything out.
    CameraController::instance->ResetMain();
    TutorialInit();
    // This also empties the touch hub's list, so it must come before Init, or objects registered
    // there would be dropped again.
    SetTouchWatch(true);
    OnSfxPlay(true);
    Init();
    CameraFadeOut();
}

void GameMainClass::CameraFadeOut() {
    CameraFadeController::instance->FadeOut({this, &GameMainClass::OnCameraFadeOut_Complete});
}

void GameMainClass::OnCameraFadeOut_Complete() {
    _isSceneChange = false;
    OnSceneStart();
}

// Closing

void GameMainClass::SetLevelNext() {
    _levelToLoad = _levelNext;
    OnSceneChange();
}

void GameMainClass::SetLevelBack() {
    _levelToLoad = _levelPrev;
    OnSceneChange();
}

void GameMainClass::SetGameExit() { Log::Info("SetGameExit"); }

void GameMainClass::OnSceneChange() { StartRoutine(OnSceneChange_Delay()); }

Routine GameMainClass::OnSceneChange_Delay() {
    if (_sceneChangeDelay > 0) {
        co_await Seconds(_sceneChangeDelay);
    }
    // Touch stays on during the delay above and ends just before the fade.
    SetTouchWatch(false);
    // The tutorial methods test this pointer, so clearing it turns later calls during the fade
    // into no-ops.
    TutorialController::instance = nullptr;
    OnSfxPlay(false);
    CameraFadeIn();
}

void GameMainClass::CameraFadeIn() {
    CameraFadeController::instance->FadeIn({this, &GameMainClass::OnCameraFadeIn_Complete});
}

void GameMainClass::OnCameraFadeIn_Complete() {
    // The hook must come first, since LoadLevel destroys the current level.
    OnSceneComplete();
    LevelManager::instance->LoadLevel(_levelToLoad);
}

// Touch and the button bar

void GameMainClass::SetTouchWatch(bool isOn) {
    // The list is emptied in both directions, so no object of one level is left registered for the
    // next.
    TouchController::instance->RemoveObjects(TOUCH_OBJECT_TAG::all);
    TouchController::instance->SetWatchEnable(isOn);
}

void GameMainClass::OnGameButtons_Click(ButtonGeneral& button) {
    TutorialHide();
    if (button.Name() == "BtnBack") {
        // The back button goes on to the general handler as well, by which time the closing may
        // have been started.
        OnButtonBack_Click(button);
    }
    OnButtonGeneral_Click(button);
}

void GameMainClass::OnButtonBack_Click(ButtonGeneral&) {
    // EXIT is stopped here with a log line; passed on to LoadLevel it would quit the engine.
    if (_levelPrev == LEVEL_TYPE::EXIT) {
        SetGameExit();
    } else {
        SetLevelBack();
    }
}

// Sound

void GameMainClass::OnSfxPlay(bool flag) {
    *AudioController::isAudioControllerLock = !flag;
    // The lock is already set at this point: opened before a level starts its tune, closed before
    // its sounds are stopped.
    PlayMusic(flag);
    PlaySound(flag);
    PlayVoice(flag);
}

void GameMainClass::PlaySceneMusic(bool flag, MUSIC_TYPE music) {
    // Nothing happens on false, so a tune plays on through the change of level, and a next level
    // that asks for the same one does not restart it. The old music is stopped before the new one
    // starts, because ALL would include the new tune too.
    if (flag && !AudioController::instance->IsMusicPlay(music)) {
        AudioController::instance->StopMusic(MUSIC_TYPE::ALL);
        AudioController::instance->PlayMusicOnce(music);
    }
}

void GameMainClass::PlaySound(bool flag) {
    if (!flag) {
        // Passing the fade time ties the end of the sounds to the covering of the screen.
        AudioController::instance->StopSound(SOUND_TYPE::ALL,
                                             CameraFadeController::instance->_cameraFadeTime);
    }
}

// The tutorial

void GameMainClass::TutorialInit() {
    if (TutorialController::instance) {
        TutorialController::instance->Init();
    }
}

void GameMainClass::TutorialShow() {
    if (TutorialController::instance) {
        TutorialController::instance->Show();
    }
}

void GameMainClass::TutorialHide() {
    if (TutorialController::instance) {
        TutorialController::instance->Hide();
    }
}

void GameMainClass::TutorialSteep(int steep) {
    if (TutorialController::instance) {
        TutorialController::instance->Steep(steep);
    }
}

}  // namespace kibu
