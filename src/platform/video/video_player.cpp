/*
 * Takes a video from its source to the screen in steps that return to the main thread. `Prepare`
 * gets the bytes by HTTP or from the assets, `Open` builds the `Playback` on a thread of its own,
 * and `AwaitOpening` looks once a frame whether that is done. `FinishOpening` then raises one of
 * the two events. From there `OnUpdate` moves the playback by real time, and the renderer asks it
 * for the picture when it draws.
 */
#include "platform/video/video_player.h"

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/render/draw_list.h"
#include "platform/scene/dispatcher.h"
#include "platform/storage/assets.h"
#include "platform/video/playback.h"

namespace kibu {

static const ComponentType<VideoRenderer> kVideoRenderer{"VideoRenderer"};
static const ComponentType<VideoPlayer> kVideoPlayer{"VideoPlayer"};

void FieldTraits<VideoClip>::Load(VideoClip& clip, const Json& json, SceneObject&) {
    clip.file = json.HasValue() ? json.AsString() : "";
    if (json.HasValue() && !Assets::Exists(clip.file)) {
        throw ContentError("there is no video " + clip.file);
    }
}

void VideoRenderer::Submit(DrawList& list) const {
    // Asking for the picture is what drives the decoding, so a fully transparent renderer causes
    // none.
    if (_player && _player->IsPrepared() && color.a > 0) {
        const Sprite& picture = _player->_playback->Picture();
        const Vec2 size = picture.Size();
        // Undoes the picture's own size: one of 16 by 9 is scaled by 1/16 and 1/9 to a unit
        // square, which the object's own scale then stretches.
        const Affine toSquare{{1 / size.x, 0}, {0, 1 / size.y}};
        list.AddSprite(*this, picture, Object().ToWorld() * toSquare, Object().Position().z, color);
    }
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& f) { f("isLooping", isLooping); }

void VideoPlayer::SetUrl(std::string url) {
    _url = std::move(url);
    _clip = {};
}

void VideoPlayer::SetClip(VideoClip clip) {
    _clip = std::move(clip);
    _url.clear();
}

void VideoPlayer::SetTarget(Ref<VideoRenderer> target) {
    // The old renderer must forget this player first, or it would go on drawing its video.
    if (_target) {
        _target->_player = nullptr;
    }
    _target = target;
    if (_target) {
        _target->_player = this;
    }
}

void VideoPlayer::Prepare() {
    Stop();
    // Made anew after `Stop` has dropped the last one, so late steps of an earlier `Prepare`
    // cannot answer for this one.
    _preparation = std::make_unique<Tracked>();
    if (_url.find("://") != std::string::npos) {
        Download();
    } else {
        Dispatcher::Main().Enqueue(
            {_preparation.get(), [this] { ReadAsset(_url.empty() ? _clip.file : _url); }});
    }
}

void VideoPlayer::Download() {
    const auto onReply = [this](HttpReply reply) {
        if (reply.isOk) {
            Open(std::move(reply.body));
        } else {
            errorReceived.Raise("cannot fetch the video: " + reply.error);
        }
    };
    Http::Get(_url, {}, {_preparation.get(), onReply});
}

void VideoPlayer::ReadAsset(const std::string& file) {
    // Two dots in a row anywhere in the name, even in "a..b.mp4", count as a missing file.
    const bool staysInside = file.find("..") == std::string::npos;
    if (std::optional<std::string> bytes = staysInside ? Assets::Read(file) : std::nullopt) {
        Open(std::move(*bytes));
    } else {
        errorReceived.Raise("there is no video " + file);
    }
}

void VideoPlayer::Open(std::string bytes) {
    // The task stores an exception from the constructor in the future, and `get` in
    // `FinishOpening` throws it again on the main thread.
    std::packaged_task open(
        [bytes = std::move(bytes)]() mutable { return std::make_unique<Playback>(std::move(bytes)); });
    _opening = open.get_future();
    // Assigning to a `std::jthread` that is still running joins it first, so a player opens one
    // video at a time.
    _opener =
        std::jthread([open = std::move(open), work = Dispatcher::Main().BeginWork()]() mutable { open(); });
    StartTask(_preparation.get(), AwaitOpening());
}

Routine VideoPlayer::AwaitOpening() {
    do {
        co_await NextFrame();
    } while (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    FinishOpening();
}

void VideoPlayer::FinishOpening() {
    try {
        _playback = _opening.get();
    } catch (const std::runtime_error& error) {
        errorReceived.Raise(error.what());
        return;
    }
    prepareCompleted.Raise();
}

IntVec2 VideoPlayer::Size() const { return _playback ? _playback->Size() : IntVec2{0, 0}; }

double VideoPlayer::Position() const { return _playback ? _playback->Position() : 0; }

void VideoPlayer::Play() {
    _isPlaying = IsPrepared();
    UpdateSound();
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    UpdateSound();
}

void VideoPlayer::Stop() {
    _isPlaying = false;
    _preparation.reset();
    // Does not block, as this future comes from a packaged task; the thread runs on, and its
    // result is dropped.
    _opening = {};
    _playback.reset();
}

void VideoPlayer::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    UpdateSound();
}

void VideoPlayer::OnUpdate() {
    // `_isPlaying` implies a playback: `Play` sets it only when prepared, and `Stop` clears both.
    if (_isPlaying) {
        _isPlaying = _playback->Advance(Time::RealDelta(), isLooping);
    }
}

// Called whenever playing, muting or enabling changes. Without a playback it does nothing, so an
// earlier `SetMuted` takes effect at `Play`.
void VideoPlayer::UpdateSound() {
    if (_playback) {
        _playback->SetSound(!_isPlaying || !IsActiveAndEnabled(), _isMuted);
    }
}

}  // namespace kibu
