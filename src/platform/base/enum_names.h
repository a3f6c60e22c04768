// The names of an enum's members, for templates, resource names and the log.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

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

namespace detail {

/// The compiler spells a member "kibu::Type::member" and any other value "(kibu::Type)7".
template <auto Value>
constexpr auto MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.rfind(']'));
    text = text.substr(text.find_last_of(":) ") + 1);
    const bool isNumber = text.front() == '-' || (text.front() >= '0' && text.front() <= '9');
    return isNumber ? std::string_view{} : text;
}

template <auto... Values>
inline constexpr std::array<EnumEntry, sizeof...(Values)> kSpelledMembers{
    EnumEntry{MemberName<Values>(), static_cast<int>(Values)}...};

}  // namespace detail

/// Members from 0 to 63 are found as the compiler spells them. That serves names that only templates and the
/// log use: a template that names a member no longer there fails to load, and says where.
///
/// A name that is sent, stored or names a resource must not change with a rename in the code, so its enum
/// declares, beside itself, a table of its own:
///
///     inline std::span<const EnumEntry> EnumMembers(Size) {
///         static constexpr EnumEntry kNames[]{{"small", Size::small}, {"all", Size::all}};
///         return kNames;
///     }
template <class Enum>
std::span<const EnumEntry> EnumMembers(Enum) {
    constexpr int kScanned = 64;
    return []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::span<const EnumEntry>(detail::kSpelledMembers<static_cast<Enum>(Values)...>);
    }
    (std::make_integer_sequence<int, kScanned>{});
}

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
