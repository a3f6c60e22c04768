/*
 * Keeps track of the latest entry and applies typed text, backspaces and the finish to it while
 * its status is typing. Opening another entry finishes the one before.
 */
#include "platform/input/text_entry.h"

#include "platform/scene/engine_static.h"

namespace kibu {
namespace {

// Weak, so that the entry ends when its user drops the last handle.
EngineStatic<std::weak_ptr<TextEntry>> latestEntry;

std::shared_ptr<TextEntry> OpenEntry() {
    const std::shared_ptr<TextEntry> entry = latestEntry->lock();
    return entry && entry->GetStatus() == TextEntry::Status::typing ? entry : nullptr;
}

bool ContinuesCodePoint(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::shared_ptr<TextEntry> TextEntry::Open(std::string text, Kind kind) {
    // Must run before the new entry is stored, since it acts on whichever is the latest.
    Finish(Status::done);
    std::shared_ptr<TextEntry> entry(new TextEntry(std::move(text), kind));
    *latestEntry = entry;
    return entry;
}

void TextEntry::Type(std::string_view text) {
    if (const auto entry = OpenEntry()) {
        entry->_text += text;
    }
}

void TextEntry::Backspace() {
    const auto entry = OpenEntry();
    if (!entry || entry->_text.empty()) {
        return;
    }
    std::size_t last = entry->_text.size() - 1;
    // Steps back over UTF-8 continuation bytes to remove a whole code point: for the bytes 61 C3
    // A9 it goes from index 2 to 1, and 61 remains.
    while (last > 0 && ContinuesCodePoint(entry->_text[last])) {
        --last;
    }
    entry->_text.resize(last);
}

void TextEntry::Finish(Status status) {
    if (const auto entry = OpenEntry()) {
        entry->_status = status;
    }
}

bool TextEntry::IsAnyOpen() { return OpenEntry() != nullptr; }

}  // namespace kibu
