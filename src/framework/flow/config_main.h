// Stored preferences that are saved as soon as they are set.
#pragma once

#include <string_view>

#include "platform/storage/preferences.h"

namespace kibu {

class ConfigMain {
public:
    static void SetFloat(std::string_view key, float val) {
        Preferences::SetFloat(key, val);
        Preferences::Save();
    }
    static void SetInt(std::string_view key, int val) {
        Preferences::SetInt(key, val);
        Preferences::Save();
    }
    static float GetFloat(std::string_view key, float defVal) { return Preferences::GetFloat(key, defVal); }
    static int GetInt(std::string_view key, int defVal) { return Preferences::GetInt(key, defVal); }
};

}  // namespace kibu
