/*
 * Wraps a JSON library's values in `Json`, a handle that shares ownership of the parsed document
 * and points at one value in it. `Parse` makes the document, the lookups give handles to its
 * parts, and the `As` methods convert with a check. An absent value and a JSON null are treated
 * alike: lookups on them find nothing, while conversions throw.
 */
#include "platform/storage/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kibu {

using Value = nlohmann::ordered_json;

struct JsonAccess {
    static const Value& Of(const Json& json) {
        // One shared null stands in for a handle without a value, so callers need no test for an
        // empty pointer.
        static const Value kNothing;
        return json._value ? *static_cast<const Value*>(json._value.get()) : kNothing;
    }

    static Json Inside(const Json& document, const Value& value) {
        Json json;
        // Points at the part but shares ownership of the whole document, so a part stays valid
        // after the handle it came from is gone.
        json._value = std::shared_ptr<const void>(document._value, &value);
        return json;
    }

    static const Value& Expect(const Json& json, bool isRightType, const char* wanted) {
        if (!isRightType) {
            const char* found = json.HasValue() ? Of(json).type_name() : "nothing";
            throw JsonError(std::string("expected ") + wanted + ", found " + found);
        }
        return Of(json);
    }
};

Json Json::Parse(std::string_view text) { return Parse(text, nullptr); }

Json Json::Parse(std::string_view text, const std::function<void(std::string&)>& rewrite) {
    // Copying and printing a document recurse, so a hostile reply must not nest without end.
    constexpr int kDeepest = 200;
    const auto visit = [&](int depth, Value::parse_event_t event, Value& value) {
        if (depth > kDeepest) {
            throw JsonError("nested too deeply");
        }
        // Member names arrive as a different event, so only text values are rewritten.
        if (rewrite && event == Value::parse_event_t::value && value.is_string()) {
            rewrite(value.get_ref<std::string&>());
        }
        return true;
    };
    try {
        Json json;
        // The two flags make parse errors throw and let comments in the text pass.
        json._value = std::make_shared<const Value>(Value::parse(text, visit, true, true));
        return json;
    } catch (const Value::exception& error) {
        // The library's message ends with the text it last read, which may be a secret.
        const std::string message = error.what();
        // If the phrase is not found, `find` gives `npos` and the whole message is kept.
        throw JsonError(message.substr(0, message.find("; last read")));
    }
}

std::string Json::Quote(std::string_view text) {
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them.
    return Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::HasValue() const { return !JsonAccess::Of(*this).is_null(); }
bool Json::IsBool() const { return JsonAccess::Of(*this).is_boolean(); }
bool Json::IsNumber() const { return JsonAccess::Of(*this).is_number(); }
bool Json::IsString() const { return JsonAccess::Of(*this).is_string(); }
bool Json::IsArray() const { return JsonAccess::Of(*this).is_array(); }
bool Json::IsObject() const { return JsonAccess::Of(*this).is_object(); }

Json Json::operator[](std::string_view key) const {
    // Nothing counts as an empty object, so `json["a"]["b"]` works when "a" is absent. A number or
    // a list there throws.
    const Value& object = JsonAccess::Expect(*this, IsObject() || !HasValue(), "an object");
    const auto member = object.find(std::string(key));
    return member == object.end() ? Json() : JsonAccess::Inside(*this, *member);
}

Json Json::At(std::size_t index) const {
    const Value& list = JsonAccess::Expect(*this, IsArray() || !HasValue(), "a list");
    // The size of a null is 0, so any index on it gives nothing.
    return index < list.size() ? JsonAccess::Inside(*this, list[index]) : Json();
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    for (const Value& item : JsonAccess::Expect(*this, IsArray() || !HasValue(), "a list")) {
        items.push_back(JsonAccess::Inside(*this, item));
    }
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    const Value& object = JsonAccess::Expect(*this, IsObject() || !HasValue(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (auto member = object.begin(); member != object.end(); ++member) {
        members.emplace_back(member.key(), JsonAccess::Inside(*this, *member));
    }
    return members;
}

bool Json::AsBool() const { return JsonAccess::Expect(*this, IsBool(), "true or false").get<bool>(); }

std::int64_t Json::AsInt64() const {
    constexpr double kBeyondInt64 = 0x1p63;
    const double number = AsDouble();
    // 3.0 and 1e3 pass as whole, 2.5 does not. The bound keeps a number stored as floating point
    // within the range of the conversion below.
    const bool isWhole = number == std::trunc(number) && std::abs(number) < kBeyondInt64;
    // Converts the stored value and not `number`, because a double cannot hold every integer above
    // 2^53.
    return JsonAccess::Expect(*this, isWhole, "a whole number").get<std::int64_t>();
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    // Called for its check alone: 3000000000 throws here, where the cast would change its value.
    JsonAccess::Expect(*this, std::in_range<int>(number), "a smaller whole number");
    return static_cast<int>(number);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // Refuses numbers such as 1e39 that a float cannot hold.
    JsonAccess::Expect(*this, std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    return static_cast<float>(number);
}

double Json::AsDouble() const { return JsonAccess::Expect(*this, IsNumber(), "a number").get<double>(); }

std::string Json::AsString() const {
    return JsonAccess::Expect(*this, IsString(), "a text").get<std::string>();
}

// An absent value prints as "null".
std::string Json::Dump() const { return JsonAccess::Of(*this).dump(); }

}  // namespace kibu
