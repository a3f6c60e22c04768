// The gzip format, for server replies and bundles.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kibu {

class Gzip {
public:
    static std::string Compress(std::string_view bytes);
    /// None unless `packed` is one whole gzip stream of a sane size.
    static std::optional<std::string> Decompress(std::string_view packed);
};

}  // namespace kibu
