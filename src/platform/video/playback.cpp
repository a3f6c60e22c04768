/*
 * Runs everything off one clock, `_played`, which keeps counting over all rounds. `Advance` moves
 * it and queues sound up to half a second ahead, while `Picture` turns the position into a frame
 * number, shows that frame and has a worker decode the one after it.
 */
#include "platform/video/playback.h"

#include <algorithm>
#include <cmath>

namespace kibu {
namespace {

constexpr double kSoundLead = 0.5;  // seconds; more than the longest frame

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * VideoDecoder::kSampleRate) * VideoDecoder::kChannels;
}

}  // namespace

Playback::Playback(std::string bytes)
    : _decoder(VideoDecoder::Open(std::move(bytes))),
      _format(_decoder->Format()),
      _sound(_decoder->ReadSound()) {
    // `QueueSound` wraps at the end of the track, so a track longer or shorter than the pictures
    // would drift from them with every loop. Missing samples become silence.
    if (!_sound.empty()) {
        _sound.resize(SamplesIn(Length()));
    }
}

double Playback::Position() const { return std::fmod(_played, Length()); }

bool Playback::Advance(double seconds, bool isLooping) {
    const double roundEnd = _played - Position() + Length();
    _played += seconds;
    if (isLooping) {
        QueueSound(_played + kSoundLead);
        return true;
    }
    QueueSound(std::min(_played + kSoundLead, roundEnd));
    const bool hasEnded = _played >= roundEnd;
    if (hasEnded) {
        // With 250 pictures at 25 a second, the position becomes 9.98, and 9.98 * 25 = 249.5 picks
        // frame 249.
        _played = roundEnd - 0.5 / _format.frameRate;  // rests on the last picture
    }
    return !hasEnded;
}

void Playback::SetSound(bool isPaused, bool isMuted) {
    if (!_voice && !_sound.empty()) {
        _voice = AudioBackend::Current().OpenPcm(VideoDecoder::kSampleRate, VideoDecoder::kChannels);
    }
    if (_voice) {
        _voice->SetPaused(isPaused);
        _voice->SetVolume(isMuted ? 0 : 1);
    }
}

void Playback::QueueSound(double until) {
    const std::size_t wanted = SamplesIn(until);
    while (_voice && _queuedSamples < wanted) {
        // With a track of 100 samples, 90 queued and 130 wanted, the first pass queues 90 to 99
        // and the second 0 to 29.
        const std::size_t first = _queuedSamples % _sound.size();
        const std::size_t count = std::min(wanted - _queuedSamples, _sound.size() - first);
        _voice->Queue(std::span(_sound).subspan(first, count));
        _queuedSamples += count;
    }
}

const Sprite& Playback::Picture() {
    const int frame = std::min(static_cast<int>(Position() * _format.frameRate), _format.frameCount - 1);
    if (frame != _shownFrame) {
        // True for the first picture and after a skipped or repeated one; `get` below then blocks
        // until the worker has it.
        if (frame != _decodingFrame) {
            Decode(frame);
        }
        if (!_picture) {
            _picture = Sprite::Create(Texture::FromImage({}));
        }
        _picture->GetTexture()->Replace(_decoding.get());
        _shownFrame = frame;
        Decode((frame + 1) % _format.frameCount);
    }
    return *_picture;
}

void Playback::Decode(int frame) {
    // `std::async` would start the new read before the assignment below waited for the old one,
    // and the decoder takes one thread at a time.
    if (_decoding.valid()) {
        _decoding.wait();
    }
    _decodingFrame = frame;
    _decoding = std::async(std::launch::async, &VideoDecoder::ReadFrame, _decoder.get(), frame);
}

}  // namespace kibu
