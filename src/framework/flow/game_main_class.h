// The base of every level's controller: it opens the level, routes its button bar and closes it.
#pragma once

#include "framework/flow/game_touch_controller.h"
#include "framework/flow/level_type.h"
#include "framework/sound/sound_types.h"

namespace kibu {

class ButtonGeneral;
class GameButtonsClass;

/// It sits on the root of the level's template. A level fills in the hooks, which come in this order:
/// `TutorialInit`, `PlayMusic(true)`, `Init`, (the screen is revealed) `OnSceneStart`, and after a change was
/// asked for: `PlayMusic(false)`, (the screen is covered) `OnSceneComplete`.
class GameMainClass : public GameTouchController {
public:
    /// The current level.
    static inline Ref<GameMainClass> instance;

    /// An override calls this first.
    void Describe(Fields& f) override;

    /// The opening sequence.
    void GameTouchInit() override;
    /// True until the opening fade has ended.
    bool IsSceneChange() const { return _isSceneChange; }

    /// Leaves for `_levelNext`.
    void SetLevelNext();
    /// Leaves for `_levelPrev`.
    void SetLevelBack();
    void SetGameExit();
    /// The closing sequence; leaves for `_levelToLoad`.
    virtual void OnSceneChange();

    // These do nothing in a level without a tutorial, and once the level is closing.
    void TutorialShow();
    void TutorialHide();
    void TutorialSteep(int steep);

    /// Where "BtnBack" leads; `EXIT` is nowhere.
    LEVEL_TYPE _levelPrev = LEVEL_TYPE::EXIT;
    /// This level's own id.
    LEVEL_TYPE _levelCur = LEVEL_TYPE::EXIT;
    LEVEL_TYPE _levelNext = LEVEL_TYPE::EXIT;

protected:
    /// An override calls this first.
    void OnCreate() override { instance = this; }

    /// Wires and prepares the parts while the screen is covered.
    virtual void Init() {}
    /// The screen is revealed: show the button bar and start play.
    virtual void OnSceneStart() {}
    /// The screen is covered and the level is about to be destroyed.
    virtual void OnSceneComplete() {}
    /// Every click on the bar, "BtnBack" too. Tell buttons apart by `button.Name()`.
    virtual void OnButtonGeneral_Click(ButtonGeneral& /*button*/) {}
    virtual void OnButtonBack_Click(ButtonGeneral& button);
    virtual void TutorialInit();

    /// A level with a tune of its own overrides this with `PlaySceneMusic(flag, MUSIC_TYPE::…)`; the others
    /// keep what plays.
    virtual void PlayMusic(bool /*flag*/) {}
    /// When `flag` is true and `music` is not playing yet, cross-fades to it as the screen is revealed.
    static void PlaySceneMusic(bool flag, MUSIC_TYPE music);
    virtual void PlaySound(bool flag);
    virtual void PlayVoice(bool /*flag*/) {}
    virtual void OnSfxPlay(bool flag);

    virtual void CameraFadeIn();
    virtual void CameraFadeOut();
    virtual void OnCameraFadeIn_Complete();
    virtual void OnCameraFadeOut_Complete();

    /// Switches the touch hub on or off for a change of level.
    static void SetTouchWatch(bool isOn);

    /// The button bar, if the level has one.
    Ref<GameButtonsClass> _gameButtonsClass;
    LEVEL_TYPE _levelToLoad = LEVEL_TYPE::EXIT;
    /// Seconds of play between asking for a change and the closing fade.
    float _sceneChangeDelay = 0;

private:
    void OnGameButtons_Click(ButtonGeneral& button);
    Routine OnSceneChange_Delay();

    bool _isSceneChange = false;
};

}  // namespace kibu
