// The designer fields of a component: listed once, then used for loading, copying and checking.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/json.h"

namespace kibu {

/// Which object or component of a copy stands for which of the original.
class CopyMap {
public:
    CopyMap();
    ~CopyMap();
    void Add(const Tracked& original, Tracked& copy);
    /// Null for something outside the original.
    Tracked* CopyOf(Life original) const;

private:
    struct Pairs;
    std::unique_ptr<Pairs> _pairs;
};

/// How a type is read from a template. A specialisation has
///
///     static void Load(T& value, const Json& json, SceneObject& owner);  // throws when it does not fit
///     static void Remap(T& value, const CopyMap& copies);                // only when it holds handles
///
/// Numbers, texts, vectors, colours, rectangles, enums, handles, optionals, lists, sprites and curves have
/// one, and so has every record with a `Describe(Fields&)` of its own.
template <class T>
struct FieldTraits;

template <class T>
void RemapField(T& value, const CopyMap& copies) {
    if constexpr (requires { FieldTraits<T>::Remap(value, copies); }) {
        FieldTraits<T>::Remap(value, copies);
    }
}

class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        _fields.push_back({name, &value, &kOperations<T>, nullptr});
        return *this;
    }

    /// A handle that, unless the template says otherwise, is the component's own object or a component of it.
    template <class T>
    Fields& Own(std::string_view name, Ref<T>& value) {
        (*this)(name, value);
        _fields.back().applyDefault = [](void* field, SceneObject& owner) {
            auto& handle = *static_cast<Ref<T>*>(field);
            handle = handle ? handle : FieldTraits<Ref<T>>::On(owner);
        };
        return *this;
    }

    /// A list that, unless the template says otherwise, holds every `T` of the component's own object.
    template <class T>
    Fields& Own(std::string_view name, std::vector<Ref<T>>& value) {
        (*this)(name, value);
        _fields.back().applyDefault = [](void* field, SceneObject& owner) {
            auto& list = *static_cast<std::vector<Ref<T>>*>(field);
            if (list.empty()) {
                list = owner.GetAll<T>();
            }
        };
        return *this;
    }

    void ApplyDefaults(SceneObject& owner) const;
    /// Throws for an unknown name or a value that does not fit.
    void Load(std::string_view name, const Json& json, SceneObject& owner) const;
    void LoadAll(const Json& record, SceneObject& owner) const;
    /// `source` describes another instance of the same class.
    void CopyFrom(const Fields& source, const CopyMap& copies) const;
    void Remap(const CopyMap& copies) const;

private:
    struct Operations {
        void (*load)(void* field, const Json& json, SceneObject& owner);
        void (*assign)(void* field, const void* source);
        void (*remap)(void* field, const CopyMap& copies);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        void (*applyDefault)(void* field, SceneObject& owner);
    };

    template <class T>
    static constexpr Operations kOperations{
        [](void* field, const Json& json, SceneObject& owner) {
            FieldTraits<T>::Load(*static_cast<T*>(field), json, owner);
        },
        [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
        [](void* field, const CopyMap& copies) { RemapField(*static_cast<T*>(field), copies); }};

    std::vector<Field> _fields;
};

// Plain values. One number stands for all of a 2D vector; a 3D vector without its z keeps it; a colour is
// "#RRGGBB", "#RRGGBBAA" or a list from 0 to 1; a rectangle is [x, y, width, height].
void ReadValue(bool& value, const Json& json);
void ReadValue(int& value, const Json& json);
void ReadValue(std::int64_t& value, const Json& json);
void ReadValue(float& value, const Json& json);
void ReadValue(std::string& value, const Json& json);
void ReadValue(Vec2& value, const Json& json);
void ReadValue(IntVec2& value, const Json& json);
void ReadValue(Vec3& value, const Json& json);
void ReadValue(Vec4& value, const Json& json);
void ReadValue(Color& value, const Json& json);
void ReadValue(Rect& value, const Json& json);

int ReadEnumValue(const Json& json, std::span<const EnumEntry> members);

/// By the member's name.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Enum& value, const Json& json) {
    value = static_cast<Enum>(ReadEnumValue(json, EnumMembers(value)));
}

template <class T>
requires requires(T& value, const Json& json) { ReadValue(value, json); }
struct FieldTraits<T> {
    static void Load(T& value, const Json& json, SceneObject&) { ReadValue(value, json); }
};

template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct FieldTraits<T> {
    static void Load(T& record, const Json& json, SceneObject& owner) { Of(record).LoadAll(json, owner); }
    static void Remap(T& record, const CopyMap& copies) { Of(record).Remap(copies); }
    static Fields Of(T& record) {
        Fields fields;
        record.Describe(fields);
        return fields;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& list, const Json& json, SceneObject& owner) {
        list.clear();
        for (const Json& item : json.Items()) {
            T value{};
            FieldTraits<T>::Load(value, item, owner);
            list.push_back(std::move(value));
        }
    }
    static void Remap(std::vector<T>& list, const CopyMap& copies) {
        for (T& item : list) {
            RemapField(item, copies);
        }
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Load(std::optional<T>& value, const Json& json, SceneObject& owner) {
        if (json.HasValue()) {
            FieldTraits<T>::Load(value ? *value : value.emplace(), json, owner);
        } else {
            value.reset();
        }
    }
    static void Remap(std::optional<T>& value, const CopyMap& copies) {
        if (value) {
            RemapField(*value, copies);
        }
    }
};

/// The object that a template means by `reference`, seen from `owner`. Throws when there is none.
SceneObject& ResolveReference(std::string_view reference, SceneObject& owner);
[[noreturn]] void ThrowWrongTarget(const SceneObject& target);

template <class T>
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& handle, const Json& json, SceneObject& owner) {
        handle = nullptr;
        if (json.HasValue()) {
            SceneObject& target = ResolveReference(json.AsString(), owner);
            handle = On(target);
            if (!handle) {
                ThrowWrongTarget(target);
            }
        }
    }
    static void Remap(Ref<T>& handle, const CopyMap& copies) {
        if (Tracked* copy = copies.CopyOf(handle.GetLife())) {
            handle = dynamic_cast<T*>(copy);
        }
    }
    static Ref<T> On(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }
};

}  // namespace kibu
