// The video decoder is a module of its own, loaded with the first video: its libraries are more than half of
// all those that the game uses, and loading them with the program would hold up every start.
#pragma once

#include <memory>
#include <string>

namespace kibu {

class VideoDecoder;

/// Beside the program.
inline constexpr const char* kVideoModule = "kibu_video.so";
inline constexpr const char* kOpenVideoDecoder = "kibu_OpenVideoDecoder";
/// The module's `const char[]` that names the build it comes from, which must be the program's own.
inline constexpr const char* kVideoModuleBuildSymbol = "kibu_VideoModuleBuild";
inline constexpr const char* kVideoModuleBuild = KIBU_BUILD_ID;
/// Takes the bytes and sets `decoder`. Throws `std::runtime_error` for bytes that hold no playable video.
using OpenVideoDecoderFunction = void (*)(std::string& bytes, std::unique_ptr<VideoDecoder>& decoder);

}  // namespace kibu
