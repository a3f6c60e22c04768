// Reads JSON: server replies, settings, templates and other assets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kibu {

/// The text is no JSON, or a value is not of the type that was asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value inside a parsed document, or the absence of one. Cheap to copy; it keeps its document alive.
class Json {
public:
    /// Absent.
    Json() = default;

    /// Comments are allowed. Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// The same, passing every text value through `rewrite`.
    static Json Parse(std::string_view text, const std::function<void(std::string&)>& rewrite);
    /// `text` as a JSON string, with its quotes. Bytes that are not UTF-8 are replaced.
    static std::string Quote(std::string_view text);

    /// Present and not null. An empty text, list or object has a value.
    bool HasValue() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Absent when this has no value or no such member. Throws when this is something other than an object.
    Json operator[](std::string_view key) const;
    /// Absent beyond the end. Throws when this is something other than a list.
    Json At(std::size_t index) const;
    /// Both are empty without a value, and throw for a value of another type.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    // Each throws unless the value is of its type; an integer has no fraction and fits.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;

    // The same, but without a value they give the fallback.
    bool BoolOr(bool fallback) const { return HasValue() ? AsBool() : fallback; }
    int IntOr(int fallback) const { return HasValue() ? AsInt() : fallback; }
    float FloatOr(float fallback) const { return HasValue() ? AsFloat() : fallback; }
    std::string StringOr(std::string_view fallback) const {
        return HasValue() ? AsString() : std::string(fallback);
    }

    /// As compact JSON text.
    std::string Dump() const;

private:
    friend struct JsonAccess;
    std::shared_ptr<const void> _value;
};

}  // namespace kibu
