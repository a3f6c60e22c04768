// The flags of the game and of its tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/app.h"

namespace CLI {
class App;
}

namespace kibu {

/// It knows `--size`, `--settings`, `--data-dir` and `--help` from the start.
class CommandLine {
public:
    /// `options` and the targets of `Add` are filled by `Parse`.
    CommandLine(const std::string& description, AppOptions& options);
    ~CommandLine();

    void Add(const std::string& flag, bool& isGiven, const std::string& help);
    void Add(const std::string& flag, std::string& value, const std::string& help);
    void Add(const std::string& flag, std::uint32_t& value, const std::string& help);

    /// False when it has printed the help instead. Throws `std::runtime_error` with one clear line.
    bool Parse(int count, const char* const* arguments);

private:
    std::unique_ptr<CLI::App> _parser;
};

/// The width and the height of "1280x720". Throws `std::runtime_error`.
std::pair<int, int> ParseScreenSize(std::string_view text);

}  // namespace kibu
