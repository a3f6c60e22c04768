// The colours that toys are sorted by.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

enum class Game4_ColorType { r, g, b, y };

inline std::span<const EnumEntry> EnumMembers(Game4_ColorType) {
    using enum Game4_ColorType;
    static constexpr EnumEntry kNames[]{{"r", r}, {"g", g}, {"b", b}, {"y", y}};
    return kNames;
}

}  // namespace kibu
