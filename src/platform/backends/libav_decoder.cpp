extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/backends/video_module.h"
#include "platform/video/video_decoder.h"

namespace kibu {
namespace {

// Videos come from servers. A playlist format could name other files, and a huge one would fill the memory.
constexpr const char* kContainers = "mov,matroska";
// 8,294,400 pixels. `Track` gives this to the codec, which then refuses larger pictures before
// memory is taken for them.
constexpr std::int64_t kMostPixels = 3840 * 2160;
// Limits the pictures by the length the file states, and the sound by the samples actually
// decoded.
constexpr double kLongestVideo = 600;  // seconds
constexpr double kHighestFrameRate = 240;
constexpr int kReadBufferBytes = 16 << 10;

// One deleter for all the libav types, chosen by overload. The pointers come by value, so the
// functions that null their argument only null a local copy.
struct Free {
    void operator()(AVIOContext* io) const {
        // Freeing the context leaves its buffer alone. The buffer is taken from the context
        // because libavformat may have replaced the one first given to it.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    void operator()(AVFormatContext* container) const { avformat_close_input(&container); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

// Libav reports errors as negative numbers; zero and above pass, so a stream index can be checked
// too.
void Check(int result, const std::string& what) {
    if (result < 0) {
        char reason[AV_ERROR_MAX_STRING_SIZE];
        throw std::runtime_error(what + ": " + av_make_error_string(reason, sizeof reason, result));
    }
}

/// The decoded frames of one stream of a file in memory, in order.
class Track {
public:
    // Keeps only a view, so the bytes must stay in place for as long as the track lives.
    Track(std::string_view bytes, AVMediaType type) : _bytes(bytes) {
        OpenContainer();
        const AVCodec* decoder = nullptr;
        _index = av_find_best_stream(_container.get(), type, -1, -1, &decoder, 0);
        Check(_index, "no playable track");
        _codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(_codec.get(), Stream().codecpar), "bad track");
        // Has to come after the parameters are copied and before the codec opens, so that opening
        // already obeys it.
        _codec->max_pixels = kMostPixels;
        Check(avcodec_open2(_codec.get(), decoder, nullptr), "bad track");
    }
    // The reading context holds `this`, so a copied or moved track would be read through the wrong
    // object.
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    const AVStream& Stream() const { return *_container->streams[_index]; }
    // Stream durations count in ticks of the time base: 153600 ticks of 1/15360 s are 10 s.
    // Without one, the container's own is used, in microseconds. If that is unknown too, the
    // result is negative, which `LibavDecoder` refuses.
    double Seconds() const {
        return Stream().duration > 0 ? static_cast<double>(Stream().duration) * av_q2d(Stream().time_base)
                                     : static_cast<double>(_container->duration) / AV_TIME_BASE;
    }
    const AVFrame& Frame() const { return *_frame; }

    /// False at the end, where `Frame` stays the last one.
    bool Advance() {
        int result = 0;
        // The decoder asks for input with EAGAIN, and one packet may not be enough for a frame.
        // Receiving clears its target first, so it goes into `_next`, and `_frame` survives the
        // end of the stream.
        while ((result = avcodec_receive_frame(_codec.get(), _next.get())) == AVERROR(EAGAIN)) {
            Feed();
        }
        if (result >= 0) {
            std::swap(_frame, _next);
        }
        return result >= 0;
    }

    void Rewind() {
        av_seek_frame(_container.get(), _index, 0, AVSEEK_FLAG_BACKWARD);
        // Drops frames from before the seek and also ends the drained state; without it a track
        // that had reached its end would give nothing more.
        avcodec_flush_buffers(_codec.get());
    }

private:
    void OpenContainer() {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBufferBytes));
        _io.reset(avio_alloc_context(buffer, kReadBufferBytes, 0, this, &Read, nullptr, &Seek));
        AVFormatContext* container = avformat_alloc_context();
        container->pb = _io.get();
        // The container frees this string with itself, so it needs a copy from libav's allocator.
        container->format_whitelist = av_strdup(kContainers);
        Check(avformat_open_input(&container, "", nullptr, nullptr), "not a video");  // frees it on failure
        _container.reset(container);
    }

    /// Hands the decoder the next packet, or tells it that none is left. A damaged packet is skipped.
    void Feed() {
        const bool hasPacket = av_read_frame(_container.get(), _packet.get()) >= 0;
        // Packets of other streams are dropped here, and `Advance` simply calls again. The null
        // packet makes the decoder give out the frames it still holds.
        if (!hasPacket || _packet->stream_index == _index) {
            avcodec_send_packet(_codec.get(), hasPacket ? _packet.get() : nullptr);
        }
        av_packet_unref(_packet.get());
    }

    static int Read(void* self, std::uint8_t* to, int size) {
        Track& track = *static_cast<Track*>(self);
        // `copy` shortens the last read to what is left, and throws if the offset is past the end,
        // which `Seek` prevents. With 20000 bytes, reads of 16384 give 16384, then 3616, then the
        // end.
        const std::size_t count = track._bytes.copy(reinterpret_cast<char*>(to), size, track._offset);
        track._offset += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
        Track& track = *static_cast<Track*>(self);
        // A question about the size, which must not move the offset.
        if (whence == AVSEEK_SIZE) {
            return std::ssize(track._bytes);
        }
        if (whence != SEEK_SET || offset < 0 || offset > std::ssize(track._bytes)) {
            return AVERROR(EINVAL);
        }
        track._offset = offset;
        return offset;
    }

    std::string_view _bytes;
    std::size_t _offset = 0;
    int _index = -1;
    // Declared before the container so that it is destroyed after it: closing the container does
    // not free a reading context that was supplied from outside.
    Owned<AVIOContext> _io;
    Owned<AVFormatContext> _container;
    Owned<AVCodecContext> _codec;
    Owned<AVPacket> _packet{av_packet_alloc()};
    Owned<AVFrame> _frame{av_frame_alloc()};
    Owned<AVFrame> _next{av_frame_alloc()};
};

std::vector<std::int16_t> DecodeSound(Track& track) {
    constexpr auto kMostSamples =
        static_cast<std::size_t>(kLongestVideo) * VideoDecoder::kSampleRate * VideoDecoder::kChannels;
    const Owned<SwrContext> resampler(swr_alloc());
    const Owned<AVFrame> converted(av_frame_alloc());
    std::vector<std::int16_t> samples;
    // Tested before each frame, so the result may pass the limit by part of one frame, but a long
    // track cannot grow without end.
    while (samples.size() < kMostSamples && track.Advance()) {
        // Conversion allocates the output only for an empty frame. Unreferencing also resets the
        // layout, rate and format, so they are set anew each time.
        av_frame_unref(converted.get());
        av_channel_layout_default(&converted->ch_layout, VideoDecoder::kChannels);
        converted->sample_rate = VideoDecoder::kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        Check(swr_convert_frame(resampler.get(), converted.get(), &track.Frame()), "bad sound");
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // `nb_samples` counts per channel, and this format interleaves the channels in one plane:
        // with two channels, 1024 samples are 2048 values.
        samples.insert(samples.end(), first, first + converted->nb_samples * VideoDecoder::kChannels);
    }
    return samples;
}

class LibavDecoder final : public VideoDecoder {
public:
    explicit LibavDecoder(std::string bytes)
        : _bytes(std::move(bytes)), _pictures(_bytes, AVMEDIA_TYPE_VIDEO) {
        const double seconds = _pictures.Seconds();
        const double frameRate = av_q2d(_pictures.Stream().avg_frame_rate);
        // An unknown rate of 0/0 becomes NaN, which fails these comparisons. The limits also keep
        // the frame count at 600 * 240 = 144000 or less.
        const bool isPlausible =
            seconds > 0 && seconds <= kLongestVideo && frameRate > 0 && frameRate <= kHighestFrameRate;
        if (!isPlausible || !_pictures.Advance()) {
            throw std::runtime_error("the video has no playable pictures");
        }
        _firstStamp = static_cast<double>(_pictures.Frame().best_effort_timestamp);
        // The size comes from the first decoded frame, and later ones are scaled to it. 10.01 s at
        // 29.97 frames a second round to 300 frames; a very short video still counts as one.
        _format = {{_pictures.Frame().width, _pictures.Frame().height},
                   frameRate,
                   std::max(1, static_cast<int>(std::lround(seconds * frameRate)))};
    }

    VideoFormat Format() const override { return _format; }

    std::vector<std::int16_t> ReadSound() override {
        try {
            // A second track over the same bytes, with its own offset and decoder, so the pictures
            // keep their place.
            Track track(_bytes, AVMEDIA_TYPE_AUDIO);
            return DecodeSound(track);
        } catch (const std::runtime_error&) {
            return {};  // the pictures are worth showing without it
        }
    }

    Image ReadFrame(int frame) override {
        // Compared with the last request, not the current frame: where stamps jump from 0 to 3,
        // asking for 1 and then 2 shows 3 both times without a rewind.
        if (frame < _lastAsked) {
            _pictures.Rewind();
            // Replaces the old frame, whose late stamp would end the loop below at once.
            _pictures.Advance();
        }
        _lastAsked = frame;
        // Going forward decodes only the frames between; past the end the last picture stays.
        while (CurrentFrame() < frame && _pictures.Advance()) {
        }
        return ToImage(_pictures.Frame());
    }

private:
    // With a time base of 1/15360 and 30 frames a second, 5120 ticks after the first stamp is
    // frame 10. Rounding absorbs small unevenness in the stamps.
    double CurrentFrame() const {
        const double ticks = static_cast<double>(_pictures.Frame().best_effort_timestamp) - _firstStamp;
        return std::round(ticks * av_q2d(_pictures.Stream().time_base) * _format.frameRate);
    }

    Image ToImage(const AVFrame& frame) {
        constexpr std::size_t kOverrun = 128;  // the converter writes whole vectors, also at the last pixel
        const IntVec2 size = _format.size;
        const int pitch = size.x * static_cast<int>(Image::kChannels);
        const std::size_t bytes = static_cast<std::size_t>(pitch) * size.y;
        Image image{size.x, size.y, std::vector<std::uint8_t>(bytes + kOverrun)};
        // The call takes over the old context, and either returns it or frees it and makes
        // another, so ownership is released first. On failure the image stays all zeros.
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), size.x, size.y,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (_scaler) {
            std::uint8_t* const planes[4] = {image.pixels.data()};
            const int pitches[4] = {pitch};
            sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, pitches);
        }
        image.pixels.resize(bytes);
        return image;
    }

    // Must stay before `_pictures`, which views it from construction to destruction.
    std::string _bytes;
    Track _pictures;
    VideoFormat _format;
    double _firstStamp = 0;
    int _lastAsked = 0;
    Owned<SwsContext> _scaler;
};

}  // namespace

}  // namespace kibu

/// The build the module comes from; see `kVideoModuleBuild`.
extern "C" [[gnu::visibility("default")]] const char kibu_VideoModuleBuild[] = KIBU_BUILD_ID;

/// The module's way in; see `OpenVideoDecoderFunction`.
extern "C" [[gnu::visibility("default")]] void kibu_OpenVideoDecoder(
    std::string& bytes, std::unique_ptr<kibu::VideoDecoder>& decoder) {
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);  // failures reach our own log
    // If the constructor throws, `decoder` keeps what it had, but `bytes` has already been given
    // up.
    decoder = std::make_unique<kibu::LibavDecoder>(std::move(bytes));
}
