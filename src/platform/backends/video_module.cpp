#include "platform/backends/video_module.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/video/video_decoder.h"

namespace kibu {
namespace {

/// What a video's error tells: the reason, with the install's path in it, is in the local log.
constexpr const char* kNoModule = "videos cannot be played: the video module is missing or does not fit";

/// Null when the module is missing or from another build, which is logged here, once.
OpenVideoDecoderFunction LoadVideoModule() {
    const std::filesystem::path module =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / kVideoModule;
    const auto refuse = [](const std::string& why) {
        Log::Error("videos are skipped: " + why);
        return nullptr;
    };
    // Never closed: the decoders that it makes run its code.
    void* const handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return refuse(std::string("the video module cannot be loaded: ") + dlerror());
    }
    // Its way in passes our own types, so a module built with other sources must not be called at all.
    const auto* const build = static_cast<const char*>(dlsym(handle, kVideoModuleBuildSymbol));
    if (build == nullptr || std::strcmp(build, kVideoModuleBuild) != 0) {
        return refuse(module.string() + " is from another build");
    }
    auto* const open = reinterpret_cast<OpenVideoDecoderFunction>(dlsym(handle, kOpenVideoDecoder));
    if (open == nullptr) {
        return refuse(module.string() + " is not the video module");
    }
    return open;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
    static const OpenVideoDecoderFunction open = LoadVideoModule();
    if (open == nullptr) {
        throw std::runtime_error(kNoModule);
    }
    std::unique_ptr<VideoDecoder> decoder;
    open(bytes, decoder);
    return decoder;
}

}  // namespace kibu
