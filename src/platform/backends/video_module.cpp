#include "platform/backends/video_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "platform/video/video_decoder.h"

namespace kibu {
namespace {

OpenVideoDecoderFunction LoadVideoModule() {
    const std::filesystem::path module =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / kVideoModule;
    // Never closed: the decoders that it makes run its code.
    void* const handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        throw std::runtime_error(std::string("videos cannot be played: ") + dlerror());
    }
    auto* const open = reinterpret_cast<OpenVideoDecoderFunction>(dlsym(handle, kOpenVideoDecoder));
    if (open == nullptr) {
        throw std::runtime_error(module.string() + " is not the video module");
    }
    return open;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
    // A failed load is tried again with the next video.
    static const OpenVideoDecoderFunction open = LoadVideoModule();
    std::unique_ptr<VideoDecoder> decoder;
    open(bytes, decoder);
    return decoder;
}

}  // namespace kibu
