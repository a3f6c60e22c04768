// The loading screen that can stand between two levels, and its progress bar.
#pragma once

#include "framework/flow/level_manager.h"
#include "platform/render/sprite_renderer.h"

namespace kibu {

/// A sliced sprite whose width shows the progress; in the template it has its full width.
class LevelLoading_Progress final : public Component {
public:
    void Describe(Fields& f) override { f.Own("_spriteRenderer", _spriteRenderer)("_from", _from); }

    void Init();
    void OnUpdate(float t);

private:
    using Component::OnUpdate;
    void SetWidth(float width);

    Ref<SpriteRenderer> _spriteRenderer;
    float _from = 0;  // the width at progress 0
    float _to = 0;    // the width at progress 1
};

/// It closes by itself when both its minimum wait and the bundle, if there is one, are through.
class LevelLoading final : public GameMainClass {
public:
    void Describe(Fields& f) override;
    void GameTouchInit() override;

    void InitLoading(LevelManager::INSTANTIATE_TYPE type) { _defaultInstantiate = type; }
    void OnLoading_Update(float t);
    void OnLoading_Complete() { OnLoading_Update(1); }
    void SetProgressUpdate();

private:
    void OnSceneStart() override;
    /// The level manager waits for the cover and goes on by itself.
    void OnCameraFadeIn_Complete() override { SetTouchWatch(false); }
    Routine OnWait_Timer();

    float _minWaitTime = 0;  // seconds
    Ref<LevelLoading_Progress> _progress;
    LevelManager::INSTANTIATE_TYPE _defaultInstantiate = LevelManager::INSTANTIATE_TYPE::prefab;
    float _loadingProgress = 0;
    float _waitTimerProgress = 0;
};

}  // namespace kibu
