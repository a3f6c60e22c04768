#include "platform/backends/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/audio/late_audio.h"
#include "platform/backends/vorbis_file.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace kibu {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;  // 23 ms
/// In seconds. Each takes the main thread some 2 ms to decode, so longer clips are left to the audio thread.
constexpr float kLongestCachedClip = 1;
constexpr int kForever = -1;

/// SDL_mixer, and the libraries that only it needs, are loaded by the thread that opens the device, rather
/// than with the program, where they would hold up every start before its first frame.
struct MixerLibrary {
    MixerLibrary();

    std::string error;  // empty when it is loaded
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

MixerLibrary::MixerLibrary() {
    // Never closed: the device's thread runs its code for as long as the device is open.
    void* const handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = std::string("the sound library cannot be loaded: ") + dlerror();
        return;
    }
    std::string missing;
    const auto find = [handle, &missing]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (function == nullptr) {
            missing += std::string(missing.empty() ? "" : ", ") + name;
        }
    };
    find(OpenAudioDevice, "Mix_OpenAudioDevice");
    find(CloseAudio, "Mix_CloseAudio");
    find(Quit, "Mix_Quit");
    find(AllocateChannels, "Mix_AllocateChannels");
    find(QuickLoad_RAW, "Mix_QuickLoad_RAW");
    find(LoadWAV_RW, "Mix_LoadWAV_RW");
    find(FreeChunk, "Mix_FreeChunk");
    find(PlayChannelTimed, "Mix_PlayChannelTimed");
    find(HaltChannel, "Mix_HaltChannel");
    find(Volume, "Mix_Volume");
    find(Pause, "Mix_Pause");
    find(Resume, "Mix_Resume");
    find(RegisterEffect, "Mix_RegisterEffect");
    find(UnregisterAllEffects, "Mix_UnregisterAllEffects");
    if (!missing.empty()) {
        error = std::string(kMixerLibrary) + " lacks " + missing;
    }
}

/// Loaded with the first call, on whichever thread. Its functions are there only where `error` is empty,
/// which the opening of the device checks: nothing else calls them before the device is open.
const MixerLibrary& Mix() {
    static const MixerLibrary library;
    return library;
}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix().FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// Samples on their way to the device, converted to its format.
class Feed {
public:
    Feed(int sampleRate, int channels)
        : _stream(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_S16SYS,
                                     kSpeakers, kSampleRate),
                  SDL_FreeAudioStream) {}
    virtual ~Feed() = default;

    void Put(std::span<const std::byte> bytes) {
        const std::scoped_lock lock(_mutex);
        SDL_AudioStreamPut(_stream.get(), bytes.data(), static_cast<int>(bytes.size()));
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        SDL_AudioStreamClear(_stream.get());
    }

    /// A mixer effect, run on the audio thread: it writes over the silence that its channel plays.
    static void Fill(int /*channel*/, void* buffer, int size, void* self) {
        Feed& feed = *static_cast<Feed*>(self);
        while (feed.Available() < size && feed.Refill()) {
        }
        const std::scoped_lock lock(feed._mutex);
        SDL_AudioStreamGet(feed._stream.get(), buffer, size);
    }

protected:
    /// Puts more in; false when there is no more.
    virtual bool Refill() { return false; }

    void Flush() {
        const std::scoped_lock lock(_mutex);
        SDL_AudioStreamFlush(_stream.get());
    }

private:
    int Available() {
        const std::scoped_lock lock(_mutex);
        return SDL_AudioStreamAvailable(_stream.get());
    }

    std::mutex _mutex;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> _stream;
};

class FileFeed final : public Feed {
public:
    FileFeed(std::unique_ptr<VorbisFile> file, bool isLoop, float from)
        : Feed(file->SampleRate(), file->Channels()), _file(std::move(file)), _isLoop(isLoop) {
        if (from > 0) {
            _file->Seek(from);
        }
    }

private:
    bool Refill() override {
        std::size_t size = _file->Read(_decoded);
        if (size == 0 && _isLoop) {
            _file->Rewind();
            size = _file->Read(_decoded);
        }
        if (size == 0) {
            Flush();
            return false;
        }
        Put(std::as_bytes(std::span(_decoded).first(size)));
        return true;
    }

    std::unique_ptr<VorbisFile> _file;
    bool _isLoop;
    std::array<char, kBufferFrames * kSpeakers * sizeof(std::int16_t)> _decoded{};
};

class Channel;

/// The open device. The mixer's own music plays one tune at a time, so tunes are streamed into channels.
class Mixer final : public AudioBackend, public Tracked, public std::enable_shared_from_this<Mixer> {
public:
    Mixer() { Engine::Current().pauseChanged.Add({this, &Mixer::SetSuspended}); }
    ~Mixer() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, bool isLoop, float volume, float from) override;
    std::unique_ptr<PcmVoice> OpenPcm(int sampleRate, int channels) override;

    /// Gives the number of the mixer channel that is now `channel`'s.
    int Reserve(Channel& channel);
    void Release(int number) { _channels[number] = nullptr; }
    bool IsSuspended() const { return _isSuspended; }

private:
    void SetSuspended(bool isSuspended);
    Mix_Chunk* Cached(const std::string& path);
    std::unique_ptr<Channel> Stream(std::unique_ptr<Feed> feed, float volume);

    std::vector<Channel*> _channels;  // by number; null when free
    std::map<std::string, Chunk> _cache;
    std::array<Uint8, kBufferFrames * kSpeakers * sizeof(std::int16_t)> _zeros{};
    Chunk _silence{Mix().QuickLoad_RAW(_zeros.data(), _zeros.size())};
    bool _isSuspended = Engine::Current().IsPaused();
};

class Channel final : public PcmVoice {
public:
    /// With a feed, that is heard in place of the chunk.
    Channel(std::shared_ptr<Mixer> mixer, Mix_Chunk& chunk, bool isLoop, float volume,
            std::unique_ptr<Feed> feed)
        : _mixer(std::move(mixer)), _number(_mixer->Reserve(*this)), _feed(std::move(feed)) {
        SetVolume(volume);
        Mix().PlayChannelTimed(_number, &chunk, isLoop ? kForever : 0, kForever);
        ApplyPause();
        if (_feed) {
            Mix().RegisterEffect(_number, &Feed::Fill, nullptr, _feed.get());
        }
    }

    ~Channel() override {
        Mix().UnregisterAllEffects(_number);
        Mix().HaltChannel(_number);
        _mixer->Release(_number);
    }

    void SetVolume(float volume) override {
        Mix().Volume(_number, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
    }

    void SetPaused(bool isPaused) override {
        _isPaused = isPaused;
        ApplyPause();
    }

    void Queue(std::span<const std::int16_t> samples) override { _feed->Put(std::as_bytes(samples)); }
    void Clear() override { _feed->Clear(); }

    void ApplyPause() const {
        if (_isPaused || _mixer->IsSuspended()) {
            Mix().Pause(_number);
        } else {
            Mix().Resume(_number);
        }
    }

private:
    std::shared_ptr<Mixer> _mixer;  // the device stays open for as long as anything plays on it
    int _number;
    std::unique_ptr<Feed> _feed;
    bool _isPaused = false;
};

Mixer::~Mixer() {
    _cache.clear();
    _silence.reset();
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Voice> Mixer::Play(const AudioClip& clip, bool isLoop, float volume, float from) {
    // A cached chunk plays from its start only.
    if (clip.Length() <= kLongestCachedClip && from <= 0) {
        if (Mix_Chunk* chunk = Cached(clip.Path())) {
            return std::make_unique<Channel>(shared_from_this(), *chunk, isLoop, volume, nullptr);
        }
    } else if (std::unique_ptr<VorbisFile> file = VorbisFile::Open(clip.Path())) {
        return Stream(std::make_unique<FileFeed>(std::move(file), isLoop, from), volume);
    }
    Log::Error("cannot play " + clip.Name());
    return AudioBackend::Play(clip, isLoop, volume, from);
}

std::unique_ptr<PcmVoice> Mixer::OpenPcm(int sampleRate, int channels) {
    return Stream(std::make_unique<Feed>(sampleRate, channels), 1);
}

std::unique_ptr<Channel> Mixer::Stream(std::unique_ptr<Feed> feed, float volume) {
    return std::make_unique<Channel>(shared_from_this(), *_silence, true, volume, std::move(feed));
}

Mix_Chunk* Mixer::Cached(const std::string& path) {
    auto known = _cache.find(path);
    if (known == _cache.end()) {
        known = _cache.emplace(path, Chunk(Mix().LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1))).first;
    }
    return known->second.get();
}

int Mixer::Reserve(Channel& channel) {
    const auto number = static_cast<int>(std::ranges::find(_channels, nullptr) - _channels.begin());
    if (number == std::ssize(_channels)) {
        _channels.resize(_channels.size() + MIX_CHANNELS);
        Mix().AllocateChannels(static_cast<int>(_channels.size()));
    }
    _channels[number] = &channel;
    return number;
}

void Mixer::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    for (const Channel* channel : _channels) {
        if (channel != nullptr) {
            channel->ApplyPause();
        }
    }
}

/// Empty when the device is open; otherwise why not.
std::string OpenDevice() {
    constexpr int kExactFormat = 0;
    if (!Mix().error.empty()) {
        return Mix().error;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix().OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr,
                                           kExactFormat) == 0) {
        return {};
    }
    std::string error = SDL_GetError();
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return error.empty() ? "unknown error" : error;
}

std::shared_ptr<AudioBackend> MixerOn(const std::string& openingError) {
    if (openingError.empty()) {
        return std::make_shared<Mixer>();
    }
    Log::Warn("no sound device, so the game is silent: " + openingError);
    return nullptr;
}

/// The device being opened on a thread of its own. One that is open when nobody took it is closed again.
class DeviceOpening {
public:
    DeviceOpening()
        : _error(std::async(std::launch::async, [] {
              std::string error = OpenDevice();
              SDL_TLSCleanup();  // SDL frees what it keeps for a thread by itself only in threads that it
                                 // made
              return error;
          })) {}
    DeviceOpening(const DeviceOpening&) = delete;
    DeviceOpening& operator=(const DeviceOpening&) = delete;
    ~DeviceOpening() {
        if (_error.valid() && _error.get().empty()) {
            Mix().CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    std::optional<std::shared_ptr<AudioBackend>> Poll() {
        if (!_error.valid() || _error.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return std::nullopt;
        }
        return MixerOn(_error.get());
    }

private:
    std::future<std::string> _error;
};

}  // namespace

std::shared_ptr<AudioBackend> OpenSdlAudio() { return MixerOn(OpenDevice()); }

std::shared_ptr<AudioBackend> OpenSdlAudioInBackground() {
    return LateAudio::Make([opening = std::make_shared<DeviceOpening>()] { return opening->Poll(); });
}

}  // namespace kibu
