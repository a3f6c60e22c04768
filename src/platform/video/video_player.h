// Plays a video from a web address or from the assets, and the rectangle that shows it.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "platform/render/renderer.h"

namespace kibu {

class Playback;
class VideoPlayer;

/// A video that is packed with the app. In a template: its file, with the ending.
struct VideoClip {
    std::string file;
};

template <>
struct FieldTraits<VideoClip> {
    static void Load(VideoClip& clip, const Json& json, SceneObject& owner);
};

/// A square of one unit about its object, which scales it to the video's shape. It draws nothing until a
/// player that has it as its target is prepared.
class VideoRenderer final : public Renderer {
public:
    Rect LocalBounds() const override { return {-0.5f, -0.5f, 1, 1}; }
    void Submit(DrawList& list) const override;

private:
    friend class VideoPlayer;
    Ref<VideoPlayer> _player;
};

/// It plays in real time, and rests while its object is inactive.
class VideoPlayer final : public Component {
public:
    bool isLooping = false;

    /// One of the two answers each `Prepare`, in a later frame, unless the player is stopped first.
    Event<> prepareCompleted;
    Event<const std::string&> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;
    void Describe(Fields& f) override;

    // The source is whichever of these was set last. An address without a scheme names a file of the assets.
    void SetUrl(std::string url);
    void SetClip(VideoClip clip);
    const std::string& Url() const { return _url; }
    void SetTarget(Ref<VideoRenderer> target);

    /// Stops, and opens the source.
    void Prepare();
    bool IsPrepared() const { return _playback != nullptr; }
    /// In pixels; 0 unless prepared.
    IntVec2 Size() const;
    /// In seconds.
    double Position() const;

    /// Does nothing unless prepared.
    void Play();
    void Pause();
    /// Drops the video, or its preparation.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// Holds for later videos too.
    void SetMuted(bool isMuted);

private:
    friend class VideoRenderer;

    void OnEnable() override { UpdateSound(); }
    void OnDisable() override { UpdateSound(); }
    void OnUpdate() override;

    void Download();
    void ReadAsset(const std::string& file);
    void Open(std::string bytes);
    Routine AwaitOpening();
    void FinishOpening();
    void UpdateSound();

    std::string _url;
    VideoClip _clip;
    Ref<VideoRenderer> _target;
    bool _isPlaying = false;
    bool _isMuted = false;

    std::unique_ptr<Tracked> _preparation;  // its steps are tied to it, so dropping it silences them
    std::future<std::unique_ptr<Playback>> _opening;
    std::jthread _opener;
    std::unique_ptr<Playback> _playback;
};

}  // namespace kibu
