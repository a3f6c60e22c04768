// One run of typing, on the on-screen keyboard or a real one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kibu {

/// Typing ends when the last handle is dropped or another entry is opened.
class TextEntry {
public:
    enum class Kind { plain, email, password };
    enum class Status { typing, done, canceled };

    static std::shared_ptr<TextEntry> Open(std::string text, Kind kind);

    const std::string& Text() const { return _text; }
    Kind GetKind() const { return _kind; }
    Status GetStatus() const { return _status; }

    // What a backend or a driver feeds in; without an open entry it is dropped.
    static void Type(std::string_view text);
    static void Backspace();
    static void Finish(Status status);
    static bool IsAnyOpen();

private:
    TextEntry(std::string text, Kind kind) : _text(std::move(text)), _kind(kind) {}

    std::string _text;
    Kind _kind;
    Status _status = Status::typing;
};

}  // namespace kibu
