/*
 * Carries one clip from its start delay to its end. A routine waits, starts the source and watches
 * it; a looped clip is left running and ends through a fade with removal or a direct call. Both
 * ways meet in `OnPlayComplete`, which reports to the controller. Changed volume factors reach the
 * source only when `UpdateVolume` multiplies them.
 */
#include "framework/sound/play_sound_class.h"

#include "framework/sound/audio_controller.h"

namespace kibu {

bool PlaySoundClass::SetAudioPath(AudioClipPtr clip, Ref<AudioSource> source, bool loop) {
    audioSource = source;
    isLoop = loop;
    if (audioSource) {
        audioSource->clip = std::move(clip);
        audioSource->isLoop = loop;
    }
    return true;
}

void PlaySoundClass::SetPlayDelay(float delay, bool isTimeScaleIgnore) {
    playDelay = delay;
    playDelayTimeScaleIgnore = isTimeScaleIgnore;
}

void PlaySoundClass::Play() { StartRoutine(OnPlayWithDelay()); }

Routine PlaySoundClass::OnPlayWithDelay() {
    if (playDelay > 0) {
        co_await Wait{.seconds = playDelay, .isRealTime = !playDelayTimeScaleIgnore};
    }
    timePlayBegin = static_cast<float>(Time::RealSinceStart());
    if (audioSource) {
        audioSource->Play();
    }
    // A loop has no end to wait for. If the source is absent or did not start, even a loop falls
    // through and completes.
    if (isLoop && IsSourcePlaying()) {
        co_return;
    }
    while (IsSourcePlaying()) {
        co_await NextFrame();
    }
    OnPlayComplete();
}

void PlaySoundClass::SetPause(bool flag) {
    if (!audioSource) {
        return;
    }
    if (flag) {
        audioSource->Pause();
    } else {
        audioSource->Resume();
    }
}

void PlaySoundClass::OnPlayComplete() {
    if (!m_parent || _isComplete) {
        return;
    }
    // Set before the report, so that a second call during it returns above. A call without a
    // parent leaves the flag unset.
    _isComplete = true;
    StopAllRoutines();
    m_parent->OnPlaySoundClass_PlayComplete(this);
}

float PlaySoundClass::GetVolumeKoeff(const std::string& key) const {
    const auto found = dictVolumeKoeff.find(key);
    return found != dictVolumeKoeff.end() ? found->second : -1;
}

float PlaySoundClass::GetVolume() const {
    float volume = 1;
    for (const auto& [key, factor] : dictVolumeKoeff) {
        volume *= factor;
    }
    return volume;
}

void PlaySoundClass::UpdateVolume() {
    if (audioSource) {
        audioSource->SetVolume(GetVolume());
    }
}

void PlaySoundClass::VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy) {
    if (_isComplete) {
        return;
    }
    if (fadeType == FADE_TYPE::none) {
        _fading.Stop();
        UpdateVolume();
        return;
    }
    const float to = fadeType == FADE_TYPE::fadeIn ? 1 : 0;
    // A running fade is taken over at its present factor: from 0.4, a fade-out of 2 s goes down to
    // 0 in the full 2 s.
    const float from = dictVolumeKoeff.contains(kFadeKey) ? GetVolumeKoeff(kFadeKey) : 1 - to;
    Restart(_fading, OnVolumeFadeUpdate(from, to, time, isDestroy));
}

Routine PlaySoundClass::OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy) {
    while (audioSource && !audioSource->IsPlaying()) {
        co_await NextFrame();
    }
    for (float elapsed = Time::RealDelta();; elapsed += Time::RealDelta()) {
        // A time of 0 gives a share of 1, so the factor jumps to its target in the first pass.
        const float share = time > 0 ? Clamp01(elapsed / time) : 1;
        SetVolumeKoeff(kFadeKey, Lerp(from, to, share));
        UpdateVolume();
        if (share >= 1) {
            break;
        }
        co_await NextFrame();
    }
    if (isDestroy) {
        OnPlayComplete();
    }
}

}  // namespace kibu
