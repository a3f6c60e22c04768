/*
 * Sends a line to the terminal if its level reaches the print level, and to every living
 * LogCapture whatever its level. A capture enters itself in the shared list when made and leaves
 * it when destroyed. One mutex guards that list, the print level, the terminal and the captured
 * lines.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace kibu {
namespace {

struct Sinks {
    std::mutex mutex;
    LogLevel printLevel = LogLevel::info;
    // The sink does no locking of its own (`_st`), so it is used only with the mutex held.
    spdlog::logger terminal{"kibu", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<LogCapture*> captures;

    Sinks() { terminal.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    switch (level) {
        case LogLevel::info: return spdlog::level::info;
        case LogLevel::warning: return spdlog::level::warn;
        case LogLevel::error: return spdlog::level::err;
        // Fault has no case of its own and ends up here.
        default: return spdlog::level::critical;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (level >= sinks.printLevel) {
        sinks.terminal.log(TerminalLevel(level), spdlog::string_view_t(line.data(), line.size()));
    }
    for (LogCapture* capture : sinks.captures) {
        capture->_lines.emplace_back(line);
        if (level == LogLevel::fault) {
            capture->_faults.emplace_back(line);
        }
    }
}

void Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().printLevel = level;
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().captures, this);
}

bool LogCapture::Contains(std::string_view text) const {
    const std::scoped_lock lock(TheSinks().mutex);
    return std::ranges::any_of(_lines, [&](const auto& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(TheSinks().mutex);
    // The copy is made before the lock is let go.
    return _lines;
}

std::vector<std::string> LogCapture::TakeFaults() {
    const std::scoped_lock lock(TheSinks().mutex);
    // Leaves the list empty, so a fault is handed out once, though its line stays in `_lines`.
    return std::exchange(_faults, {});
}

}  // namespace kibu
