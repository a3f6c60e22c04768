// A template as its file describes it, with includes and overrides applied.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/json.h"

namespace kibu {

using NamedValues = std::vector<std::pair<std::string, Json>>;

struct ComponentDescription {
    /// The class name, with "#2" and the like for a second one of a class.
    std::string key;
    /// In the order given, so that a later record adds to an earlier one of the same name.
    NamedValues fields;
};

struct ObjectDescription {
    std::string name;
    /// Position, scale and the like, in the order given.
    NamedValues properties;
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};

/// Gives the parsed file of a template, or throws `ContentError`.
using TemplateReader = std::function<Json(const std::string& name)>;

/// Throws `ContentError`, naming the file and the object.
ObjectDescription ReadTemplateFile(const std::string& name, const TemplateReader& read);

}  // namespace kibu
