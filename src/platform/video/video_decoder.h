// Turns the bytes of an MP4 or WebM file into pictures and sound. One thread at a time may use it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace kibu {

struct VideoFormat {
    IntVec2 size{0, 0};
    double frameRate = 0;
    int frameCount = 0;
};

class VideoDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Throws `std::runtime_error` for bytes that hold no playable video.
    static std::unique_ptr<VideoDecoder> Open(std::string bytes);

    virtual ~VideoDecoder() = default;
    virtual VideoFormat Format() const = 0;
    /// The whole sound track, interleaved; empty when there is none.
    virtual std::vector<std::int16_t> ReadSound() = 0;
    /// Quick for the frame after the last one read. Where the file is damaged or cut short, the last good
    /// one.
    virtual Image ReadFrame(int frame) = 0;
};

}  // namespace kibu
