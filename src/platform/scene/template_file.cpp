/*
 * Reads a template's JSON into a description tree in which includes and overrides are already
 * worked in. ReadFile and ReadObject call each other for nested includes, and Apply lays an
 * object's own members over what its include gave. Overrides go through Apply again, on an object
 * found by path. An error gains the file and object names on its way out.
 */
#include "platform/scene/template_file.h"

#include <algorithm>
#include <cctype>

#include "platform/base/log.h"

namespace kibu {
namespace {

// Breadth-first, below the root. It gives the parent because Override may have to erase the child
// from its list.
ObjectDescription* ParentOfShallowest(ObjectDescription& root, std::string_view name) {
    std::vector<ObjectDescription*> searched{&root};
    for (std::size_t i = 0; i < searched.size(); ++i) {
        for (ObjectDescription& child : searched[i]->children) {
            if (child.name == name) {
                return searched[i];
            }
            searched.push_back(&child);
        }
    }
    return nullptr;
}

void SetField(NamedValues& fields, const std::string& name, const Json& value) {
    // Two objects of one name are both kept, the earlier first, so that the later one adds to it.
    // If either is a plain value, the later replaces the earlier.
    std::erase_if(fields, [&](const auto& earlier) {
        return earlier.first == name && !(earlier.second.IsObject() && value.IsObject());
    });
    fields.emplace_back(name, value);
}

void ApplyComponent(ObjectDescription& object, const std::string& key, const Json& json) {
    auto& components = object.components;
    // With "replaces", the entry found keeps its place and fields and takes the new key, then the
    // fields given here are laid over them. Without it, the key names the entry to change, add or,
    // with no value, remove.
    const std::string target = json["replaces"].StringOr(key);
    auto component = std::ranges::find(components, target, &ComponentDescription::key);
    if (component == components.end()) {
        if (target != key || !json.HasValue()) {
            throw ContentError("there is no " + target + " to replace or remove");
        }
        component = components.emplace(components.end());
    }
    if (!json.HasValue()) {
        components.erase(component);
        return;
    }
    component->key = key;
    for (const auto& [name, value] : json.Members()) {
        if (name != "replaces") {
            SetField(component->fields, name, value);
        }
    }
}

class FileReader {
public:
    explicit FileReader(const TemplateReader& read) : _read(read) {}

    ObjectDescription ReadFile(const std::string& name) {
        // The list holds the files being read now, so a file may be included twice side by side,
        // but not within itself.
        if (std::ranges::count(_openFiles, name) != 0) {
            throw ContentError(name + ".json includes itself");
        }
        const Json json = _read(name);
        _openFiles.push_back(name);
        try {
            ObjectDescription root = ReadObject(json);
            _openFiles.pop_back();
            return root;
        } catch (const std::runtime_error& error) {
            throw ContentError(name + ".json: " + error.what());
        }
    }

private:
    ObjectDescription ReadObject(const Json& json) {
        const std::string name = json["name"].StringOr("");
        try {
            ObjectDescription object;
            if (json["include"].HasValue()) {
                // The include comes first, whatever its place among the members, so that the
                // members here win.
                object = ReadFile(json["include"].AsString());
            }
            Apply(object, json);
            if (object.name.empty()) {
                throw ContentError("an object has no name");
            }
            return object;
        } catch (const std::runtime_error& error) {
            throw ContentError(name.empty() ? error.what() : name + ": " + error.what());
        }
    }

    void Apply(ObjectDescription& object, const Json& json) {
        // Members are applied in turn, so an override finds the children that were added before
        // it.
        for (const auto& [key, value] : json.Members()) {
            if (key == "name") {
                object.name = value.AsString();
            } else if (key == "children") {
                for (const Json& child : value.Items()) {
                    object.children.push_back(ReadObject(child));
                }
            } else if (key == "overrides") {
                for (const auto& [path, changes] : value.Members()) {
                    Override(object, path, changes);
                }
            } else if (std::ranges::any_of(key, [](unsigned char letter) { return std::isupper(letter); })) {
                ApplyComponent(object, key, value);
            } else if (key != "include") {
                object.properties.emplace_back(key, value);
            }
        }
    }

    void Override(ObjectDescription& root, std::string_view path, const Json& changes) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        ObjectDescription* parent = ParentOfShallowest(root, name);
        if (parent == nullptr) {
            throw ContentError("there is no object " + std::string(name) + " to override");
        }
        // This succeeds, because the parent was found by a child of this name. For "Tray/Apple" it
        // is Tray, and the next call looks for Apple at any depth below it.
        const auto target = std::ranges::find(parent->children, name, &ObjectDescription::name);
        if (slash != path.npos) {
            Override(*target, path.substr(slash + 1), changes);
        } else if (!changes.HasValue()) {
            parent->children.erase(target);
        } else if (changes["include"].HasValue()) {
            throw ContentError("the override of " + target->name + " cannot include; give it children");
        } else {
            Apply(*target, changes);
        }
    }

    const TemplateReader& _read;
    std::vector<std::string> _openFiles;
};

}  // namespace

ObjectDescription ReadTemplateFile(const std::string& name, const TemplateReader& read) {
    return FileReader(read).ReadFile(name);
}

}  // namespace kibu
