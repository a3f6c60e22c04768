// The things to eat and drink in the kitchen.
#pragma once

#include "platform/base/enum_names.h"

namespace kibu {

enum class FOOD_TYPE { apple, cake, milk, porridge };

inline std::span<const EnumEntry> EnumMembers(FOOD_TYPE) {
    using enum FOOD_TYPE;
    static constexpr EnumEntry kNames[]{
        {"apple", apple}, {"cake", cake}, {"milk", milk}, {"porridge", porridge}};
    return kNames;
}

}  // namespace kibu
