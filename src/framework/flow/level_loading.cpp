/*
 * Joins two sources of progress, a minimum wait and a bundle download, into one value for the bar.
 * Each source stores its share and calls SetProgressUpdate, which starts the closing when the
 * value reaches 1.
 */
#include "framework/flow/level_loading.h"

namespace kibu {

static const ComponentType<LevelLoading_Progress> kLevelLoadingProgress{"LevelLoading_Progress"};
static const ComponentType<LevelLoading> kLevelLoading{"LevelLoading"};

void LevelLoading_Progress::Init() {
    // The full width has to be read before it is set to 0. A screen that is used again has it
    // back, because the bar reaches progress 1 before the screen closes.
    _to = _spriteRenderer->Size().x;
    SetWidth(0);
}

void LevelLoading_Progress::OnUpdate(float t) { SetWidth(Lerp(_from, _to, t)); }

void LevelLoading_Progress::SetWidth(float width) {
    _spriteRenderer->SetSize({width, _spriteRenderer->Size().y});
}

void LevelLoading::Describe(Fields& f) {
    GameMainClass::Describe(f);
    f("_minWaitTime", _minWaitTime)("_progress", _progress);
}

void LevelLoading::GameTouchInit() {
    // The level manager may have kept this screen inactive since its last use.
    Object().SetActive(true);
    _loadingProgress = 0;
    _waitTimerProgress = 0;
    if (_progress) {
        _progress->Init();
    }
    GameMainClass::GameTouchInit();
}

void LevelLoading::OnSceneStart() {
    if (_minWaitTime > 0) {
        StartRoutine(OnWait_Timer());
    } else {
        _waitTimerProgress = 1;
    }
    if (_defaultInstantiate == LevelManager::INSTANTIATE_TYPE::prefab) {
        _loadingProgress = 1;
    }
}

Routine LevelLoading::OnWait_Timer() {
    for (float elapsed = 0; elapsed < _minWaitTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp makes the last step land on exactly 1, which the closing test needs: 0.52 of
        // 0.5 seconds would otherwise give 1.04.
        _waitTimerProgress = Clamp01(elapsed / _minWaitTime);
        SetProgressUpdate();
    }
}

void LevelLoading::OnLoading_Update(float t) {
    _loadingProgress = t;
    SetProgressUpdate();
}

void LevelLoading::SetProgressUpdate() {
    float sum = 0;
    float parts = 0;
    if (_minWaitTime > 0) {
        sum += _waitTimerProgress;
        ++parts;
    }
    if (_defaultInstantiate == LevelManager::INSTANTIATE_TYPE::bundleAssets) {
        sum += _loadingProgress;
        ++parts;
    }
    // The parts in use weigh the same: a wait at 0.6 and a bundle at 0.4 give 0.5. The mean
    // reaches 1 when each part has, and with no parts it is 1 at once.
    const float progress = parts > 0 ? sum / parts : 1;
    if (_progress) {
        _progress->OnUpdate(progress);
    }
    if (progress == 1) {
        SetLevelNext();
    }
}

}  // namespace kibu
