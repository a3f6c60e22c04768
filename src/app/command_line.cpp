/*
 * Fills AppOptions and the tools' own variables from the program's arguments, by way of a CLI11
 * parser. The constructor and Add only tell the parser where each value goes, and Parse writes
 * them, so flags must be added before it and their targets must still exist then. A target whose
 * flag is not given keeps its earlier value.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <tuple>

namespace kibu {
namespace {

constexpr int kShortestSide = 64;  // pixels
constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
    // `from_chars` stops at the first character it cannot use, so the end is compared too: "720p"
    // reads as 720 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= kShortestSide &&
           side <= kLongestSide;
}

}  // namespace

std::pair<int, int> ParseScreenSize(std::string_view text) {
    // Only the first x divides: "1280x720x2" leaves "720x2" for the height, which ReadSide
    // refuses.
    const std::size_t cross = text.find('x');
    std::pair<int, int> size;
    if (cross == std::string_view::npos || !ReadSide(text.substr(0, cross), size.first) ||
        !ReadSide(text.substr(cross + 1), size.second)) {
        throw std::runtime_error("\"" + std::string(text) + "\" is no screen size: give WxH, each from " +
                                 std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    }
    return size;
}

CommandLine::CommandLine(const std::string& description, AppOptions& options)
    : _parser(std::make_unique<CLI::App>(description)) {
    const auto setSize = [&options](const std::string& size) {
        std::tie(options.width, options.height) = ParseScreenSize(size);
    };
    const auto loadSettings = [&options](const std::string& path) {
        options.settings = AppSettings::Load(path);
    };
    _parser
        ->add_option_function<std::string>("--size", setSize, "The window in pixels; 1280x720 unless given")
        ->type_name("WxH");
    _parser
        ->add_option_function<std::string>(
            "--settings", loadSettings,
            "Server addresses and tokens; without them nothing leaves this machine")
        ->type_name("FILE");
    _parser->add_option("--data-dir", options.dataFolder, "Where preferences and cached pictures are kept")
        ->type_name("DIR");
}

// Defined here, where CLI::App is complete: the header only declares it, and `unique_ptr` cannot
// delete an incomplete type.
CommandLine::~CommandLine() = default;

void CommandLine::Add(const std::string& flag, bool& isGiven, const std::string& help) {
    _parser->add_flag(flag, isGiven, help);
}

void CommandLine::Add(const std::string& flag, std::string& value, const std::string& help) {
    _parser->add_option(flag, value, help);
}

void CommandLine::Add(const std::string& flag, std::uint32_t& value, const std::string& help) {
    _parser->add_option(flag, value, help);
}

bool CommandLine::Parse(int count, const char* const* arguments) {
    try {
        // What ParseScreenSize and AppSettings::Load throw is no CLI11 error, so it passes both
        // handlers with its own text.
        _parser->parse(count, arguments);
        return true;
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first.
        std::cout << _parser->help();
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
}

}  // namespace kibu
