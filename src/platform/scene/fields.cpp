/*
 * Turns the JSON of a template into field values through a type-erased list, and carries values
 * from one instance to a copy of it. `LoadAll` fills in defaults and then loads the record's
 * members by name; each load goes through the function table of the field's type, which for plain
 * values ends in a `ReadValue` overload. `CopyFrom` assigns field by field and then redirects
 * handles through a `CopyMap`, which must be filled by then. The list holds raw pointers, so the
 * described object must outlive it.
 */
#include "platform/scene/fields.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "platform/base/log.h"

namespace kibu {
namespace {

/// Fills `numbers` from a list that has at least `fewest` of them; the rest keep their values.
void ReadNumbers(std::initializer_list<float*> numbers, std::size_t fewest, const Json& json) {
    const std::vector<Json> items = json.Items();
    // With three targets and `fewest` 2, [4, 5] sets the first two and keeps the third, while one
    // or four items throw.
    if (items.size() < fewest || items.size() > numbers.size()) {
        throw JsonError("expected " + std::to_string(numbers.size()) + " numbers, found " + json.Dump());
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        *numbers.begin()[i] = items[i].AsFloat();
    }
}

// "#FF7FA5" becomes "#FF7FA5FF", so the channels are 255, 127, 165 and 255, each divided by 255:
// about 1, 0.498, 0.647 and 1.
Color ParseHexColor(std::string text) {
    constexpr std::string_view kOpaque = "#RRGGBB";
    constexpr std::string_view kWithAlpha = "#RRGGBBAA";
    if (text.size() == kOpaque.size()) {
        text += "FF";
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no hex digit, so stopping short of the end
    // means a bad digit. The exact length leaves eight digits, which just fit 32 bits.
    if (text.size() != kWithAlpha.size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError("expected a colour such as \"#FF7FA5\"");
    }
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

struct CopyMap::Pairs : std::unordered_map<std::uint64_t, Tracked*> {};

CopyMap::CopyMap() : _pairs(std::make_unique<Pairs>()) {}

// Defined here because `unique_ptr` needs the complete `Pairs` to delete it.
CopyMap::~CopyMap() = default;

// Keyed by life rather than address. Adding the same original twice keeps the first copy.
void CopyMap::Add(const Tracked& original, Tracked& copy) {
    _pairs->emplace(original.GetLife().Key(), &copy);
}

// An unset life has key 0, while lives begin at generation 1, so an empty handle finds nothing.
Tracked* CopyMap::CopyOf(Life original) const {
    const auto found = _pairs->find(original.Key());
    return found == _pairs->end() ? nullptr : found->second;
}

void Fields::ApplyDefaults(SceneObject& owner) const {
    for (const Field& field : _fields) {
        if (field.applyDefault != nullptr) {
            field.applyDefault(field.value, owner);
        }
    }
}

// Errors derived from `std::runtime_error` come out as `ContentError` with the field's name in
// front; others pass through unchanged.
void Fields::Load(std::string_view name, const Json& json, SceneObject& owner) const {
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) {
        throw ContentError("unknown field " + std::string(name));
    }
    try {
        field->operations->load(field->value, json, owner);
    } catch (const std::runtime_error& error) {
        throw ContentError(std::string(name) + ": " + error.what());
    }
}

void Fields::LoadAll(const Json& record, SceneObject& owner) const {
    // Defaults go first so that the record wins: a handle it gives without a value ends up absent,
    // not at its default.
    ApplyDefaults(owner);
    for (const auto& [name, json] : record.Members()) {
        Load(name, json, owner);
    }
}

// Fields are paired by position and cast without a check, so both lists must come from the same
// description in the same order.
void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].operations->assign(_fields[i].value, source._fields[i].value);
    }
    // The assigned handles still point at the original's targets. Those in `copies` move to their
    // counterparts; those outside it stay as they are.
    Remap(copies);
}

void Fields::Remap(const CopyMap& copies) const {
    for (const Field& field : _fields) {
        field.operations->remap(field.value, copies);
    }
}

void ReadValue(bool& value, const Json& json) { value = json.AsBool(); }
void ReadValue(int& value, const Json& json) { value = json.AsInt(); }
void ReadValue(std::int64_t& value, const Json& json) { value = json.AsInt64(); }
void ReadValue(float& value, const Json& json) { value = json.AsFloat(); }
void ReadValue(std::string& value, const Json& json) { value = json.AsString(); }
// Passes through floats, so whole numbers beyond 16777216 may lose exactness.
void ReadValue(IntVec2& value, const Json& json) {
    Vec2 read;
    ReadValue(read, json);
    value = read;
}

void ReadValue(Vec3& value, const Json& json) { ReadNumbers({&value.x, &value.y, &value.z}, 2, json); }
void ReadValue(Vec4& value, const Json& json) {
    ReadNumbers({&value.x, &value.y, &value.z, &value.w}, 4, json);
}

void ReadValue(Vec2& value, const Json& json) {
    if (json.IsNumber()) {
        value = Vec2(json.AsFloat());
    } else {
        ReadNumbers({&value.x, &value.y}, 2, json);
    }
}

void ReadValue(Color& value, const Json& json) {
    if (json.IsString()) {
        value = ParseHexColor(json.AsString());
    } else {
        // Set first so that a list of three is opaque instead of keeping the old alpha; a fourth
        // number overwrites it.
        value.a = 1;
        ReadNumbers({&value.r, &value.g, &value.b, &value.a}, 3, json);
    }
}

void ReadValue(Rect& value, const Json& json) {
    ReadNumbers({&value.x, &value.y, &value.width, &value.height}, 4, json);
}

int ReadEnumValue(const Json& json, std::span<const EnumEntry> members) {
    const std::string name = json.AsString();
    const auto member = std::ranges::find(members, name, &EnumEntry::name);
    // An empty name is refused even if an entry has one. Among equal names the first entry wins.
    if (name.empty() || member == members.end()) {
        throw ContentError("unknown value \"" + name + "\"");
    }
    return member->value;
}

// For a reference that did resolve to an object, but one without the wanted component.
void ThrowWrongTarget(const SceneObject& target) {
    throw ContentError(target.Path() + " has no component of the kind this field takes");
}

}  // namespace kibu
