// The two looks of something that comes and goes, and how far it is on the way between them.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

/// A start state, a target or a direction.
enum class VISIBLE_STATE { none, show, hide };

inline std::span<const EnumEntry> EnumMembers(VISIBLE_STATE) {
    using enum VISIBLE_STATE;
    static constexpr EnumEntry kNames[]{{"none", none}, {"show", show}, {"hide", hide}};
    return kNames;
}

enum class ANIMATION_STATE { hide, show_progress, show, hide_progress };

}  // namespace kibu
