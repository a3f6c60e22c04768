// The answers and build settings that the kit shares with the game.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

/// The answer of one of the kit's dialogs.
enum class EButtonResponse { _YES, _NO, _LAITER, _ESC };

/// The store that the build targets. The number goes to the servers and the plugin.
enum class EStoreType { _GOOGLE_PLAY, _HUAWEI, _APPLE, _AMAZON, _APTOIDE };

/// The names go to the servers too, in the events of the update check.
inline std::span<const EnumEntry> EnumMembers(EStoreType) {
    using enum EStoreType;
    static constexpr EnumEntry kNames[]{{"_GOOGLE_PLAY", _GOOGLE_PLAY},
                                        {"_HUAWEI", _HUAWEI},
                                        {"_APPLE", _APPLE},
                                        {"_AMAZON", _AMAZON},
                                        {"_APTOIDE", _APTOIDE}};
    return kNames;
}

enum class EContentRating { _CHILDREN, _TEEN, _ADULT };

inline std::span<const EnumEntry> EnumMembers(EContentRating) {
    using enum EContentRating;
    static constexpr EnumEntry kNames[]{{"_CHILDREN", _CHILDREN}, {"_TEEN", _TEEN}, {"_ADULT", _ADULT}};
    return kNames;
}

enum class ERateAppResult { _NONE, _CANCEL, _PARENT_FAILED, _REDIRECT };

inline std::span<const EnumEntry> EnumMembers(ERateAppResult) {
    using enum ERateAppResult;
    static constexpr EnumEntry kNames[]{
        {"_NONE", _NONE}, {"_CANCEL", _CANCEL}, {"_PARENT_FAILED", _PARENT_FAILED}, {"_REDIRECT", _REDIRECT}};
    return kNames;
}

/// The result of the kit's start.
enum class EKibuResult { _INSTA = 0, _ALREADY_INSTALLED = 1, _ERROR = 99 };

}  // namespace kibu
