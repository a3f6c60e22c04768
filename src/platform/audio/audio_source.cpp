/*
 * Plays one clip through the audio backend while counting its position independently of the
 * device. Play records the clip and opens a voice; the engine's audio phase then calls Advance,
 * which moves the position, wraps loops and notices the end.
 */
#include "platform/audio/audio_source.h"

#include <cmath>
#include <map>

#include "platform/backends/vorbis_file.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

const ComponentType<AudioSource> kAudioSource{"AudioSource"};

EngineStatic<std::map<std::string, AudioClipPtr, std::less<>>> knownClips;
EngineStatic<Event<const std::string&>> anyStarted;

AudioClipPtr LoadClip(const std::string& name) {
    const std::string file = name + ".ogg";
    if (!Assets::Exists(file)) {
        return nullptr;
    }
    const std::string path = Assets::PathOf(file);
    const std::unique_ptr<VorbisFile> sound = VorbisFile::Open(path);
    if (!sound || sound->Seconds() <= 0) {
        Log::Fault(file + " holds no sound");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, path, sound->Seconds());
}

}  // namespace

AudioClipPtr AudioClip::Find(std::string_view name) {
    auto known = knownClips->find(name);
    if (known == knownClips->end()) {
        // A failed lookup is stored as null too, so a missing file is searched for, and a bad one
        // reported, just once.
        known = knownClips->emplace(name, LoadClip(std::string(name))).first;
    }
    return known->second;
}

Event<const std::string&>& AudioSource::AnyStarted() { return *anyStarted; }

void AudioSource::OnCreate() { Engine::Current().On(FramePhase::audio).Add({this, &AudioSource::Advance}); }

void AudioSource::Play() {
    Stop();
    if (!clip) {
        return;
    }
    _playing = clip;
    // A copy, so changing isLoop during playback has no effect until the next Play.
    _isLooping = isLoop;
    _voice = AudioBackend::Current().Play(*clip, isLoop, _volume, 0);
    AnyStarted().Raise(clip->Name());
}

void AudioSource::Stop() {
    _voice.reset();
    _playing.reset();
    _position = 0;
    _isPaused = false;
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool isPaused) {
    if (IsPlaying()) {
        _isPaused = isPaused;
        _voice->SetPaused(isPaused);
    }
}

// Comparing with the public clip makes this false as soon as another clip is assigned, even before
// Advance has stopped the old one.
bool AudioSource::IsPlaying() const { return _playing && _playing == clip; }

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_voice) {
        _voice->SetVolume(_volume);
    }
}

void AudioSource::Advance() {
    if (_playing && _playing != clip) {
        Stop();
    }
    if (!_playing || _isPaused) {
        return;
    }
    _position += Time::RealDelta();
    if (_isLooping) {
        // Keeps the overshoot: 3.5 seconds into a 3-second loop becomes 0.5, so the count does not
        // drift.
        _position = std::fmod(_position, _playing->Length());
    } else if (_position >= _playing->Length()) {
        _playing.reset();  // the voice stays: the device is a little behind
    }
}

}  // namespace kibu
