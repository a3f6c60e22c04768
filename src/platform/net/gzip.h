// The gzip format, for server replies and bundles.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kibu {

class Gzip {
public:
    static std::string Compress(std::string_view bytes);
    static constexpr std::size_t kLargestResult = 64 << 20;

    /// None unless `packed` is one whole gzip stream of no more than `largest` bytes.
    static std::optional<std::string> Decompress(std::string_view packed,
                                                 std::size_t largest = kLargestResult);
};

}  // namespace kibu
