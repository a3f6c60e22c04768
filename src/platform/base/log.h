// The program's log. Any thread may write to it.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kibu {

/// An asset or template is missing or wrong. The message names it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class LogLevel { info, warning, error, fault, off };

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::info, line); }
    static void Warn(std::string_view line) { Write(LogLevel::warning, line); }
    /// Something outside the program went wrong: a server, a stored file.
    static void Error(std::string_view line) { Write(LogLevel::error, line); }
    /// A defect of our own: a missing asset, a broken template, an escaped exception. The game carries on;
    /// tests and playtest fail.
    static void Fault(std::string_view line) { Write(LogLevel::fault, line); }

    static void Write(LogLevel level, std::string_view line);

    /// Lines below this level are not printed. Captures still get them.
    static void SetPrintLevel(LogLevel level);
};

/// Keeps every line that is logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    std::vector<std::string> Lines() const;
    /// The faults since the last call.
    std::vector<std::string> TakeFaults();

private:
    friend class Log;
    std::vector<std::string> _lines;
    std::vector<std::string> _faults;
};

/// Runs game code on the engine's behalf, so that one failing callback does not end the frame.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Fault(error.what());
    }
}

}  // namespace kibu
