// One opened video: how far it has played, and the picture and sound that belong to that moment.
#pragma once

#include <future>
#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/render/sprite.h"
#include "platform/video/video_decoder.h"

namespace kibu {

/// Only `Advance` moves it, so a run on a simulated clock always shows the same pictures. They are decoded
/// while somebody asks for them, one frame ahead on a worker.
class Playback {
public:
    /// Slow: meant for a worker. Everything else is for the main thread. Throws like `VideoDecoder::Open`.
    explicit Playback(std::string bytes);

    IntVec2 Size() const { return _format.size; }
    /// In seconds from the start of the video.
    double Position() const;

    /// False once a video that does not loop has ended.
    bool Advance(double seconds, bool isLooping);
    void SetSound(bool isPaused, bool isMuted);
    /// Valid until the next call.
    const Sprite& Picture();

private:
    double Length() const { return _format.frameCount / _format.frameRate; }
    void QueueSound(double until);
    void Decode(int frame);

    std::unique_ptr<VideoDecoder> _decoder;
    VideoFormat _format;
    double _played = 0;  // seconds, over all rounds

    std::vector<std::int16_t> _sound;  // exactly as long as the pictures, or empty
    std::size_t _queuedSamples = 0;    // over all rounds
    std::unique_ptr<PcmVoice> _voice;

    SpritePtr _picture;
    int _shownFrame = -1;
    int _decodingFrame = -1;
    std::future<Image> _decoding;  // last, so that it ends before the decoder does
};

}  // namespace kibu
