// The names of an enum's members, for templates, skeleton files, resource names, servers, stored files and
// the log.
//
// Every enum that is named by text declares beside itself a written table of its names, so that renaming a
// member in the code changes no text:
//
//     enum class Size { small, all };
//
//     inline std::span<const EnumEntry> EnumMembers(Size) {
//         using enum Size;
//         static constexpr EnumEntry kNames[]{{"small", small}, {"all", all}};
//         return kNames;
//     }
//
// An enum nested in a class declares its table as a friend beside it. An enum without a table cannot be
// named: `EnumName`, `EnumFromName` and a template field of its type do not compile.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace kibu {

struct EnumEntry {
    constexpr EnumEntry() = default;
    constexpr EnumEntry(std::string_view name, int value) : name(name), value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr EnumEntry(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value = 0;
};

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumEntry& entry : EnumMembers(value)) {
        if (entry.value == static_cast<int>(value)) {
            return entry.name;
        }
    }
    return {};
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const EnumEntry& entry : EnumMembers(Enum{})) {
        if (!name.empty() && entry.name == name) {
            return static_cast<Enum>(entry.value);
        }
    }
    return std::nullopt;
}

}  // namespace kibu
