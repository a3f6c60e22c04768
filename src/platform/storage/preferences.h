// Small values that are kept between runs. They reach the disk soon after a change, and on pause and quit,
// written on a thread of their own so that a slow disk holds no frame.
#pragma once

#include <string>
#include <string_view>

namespace kibu {

/// A value of another type reads as the fallback. A text of over 64 KB is refused with a line in the log;
/// a file that holds one is set aside like a damaged one, and its other values are kept.
class Preferences {
public:
    static bool Has(std::string_view key);
    static void Remove(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Begins to write now, unless an earlier write is still under way; the newest values are written next.
    static void Save();

    /// Until what was saved is on the disk or has failed to get there. Quitting waits likewise.
    static void WaitForWrites();
};

}  // namespace kibu
