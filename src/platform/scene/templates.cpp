/*
 * Builds templates from their descriptions, keeps them for later use, and finds the objects that
 * references name. Get makes the tree first, then loads the fields, then checks them.
 * ResolveReference can come back to Get through an "@" reference, which works because a template
 * is listed before its fields are loaded. Templates is the outer face: it picks where the JSON
 * comes from and the key to keep the result under.
 */
#include "platform/scene/templates.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

constexpr std::string_view kEnding = ".json";

Json ReadAsset(const std::string& name) { return Assets::ReadJson(name + std::string(kEnding)); }

}  // namespace

/// Turns descriptions into objects, and keeps them.
class TemplateBuilder {
public:
    /// Throws `ContentError`.
    SceneObject& Get(const TemplateReader& read, const std::string& name, const std::string& key) {
        // A known key returns the kept tree without reading anything. The key differs from the
        // name for parsed text, where the name is fixed.
        if (const auto known = _roots.find(key); known != _roots.end()) {
            return *known->second;
        }
        const ObjectDescription description = ReadTemplateFile(name, read);
        try {
            // All objects and components exist, and the template is listed, before any reference is read.
            SceneObject& root = *(_roots[key] = MakeTree(description, nullptr));
            LoadFields(root, description);
            Check(root);
            return root;
        } catch (const std::runtime_error& error) {
            // A half-loaded template must not stay listed, or the next Get would return it as
            // finished.
            _roots.erase(key);
            throw ContentError(name + std::string(kEnding) + ": " + error.what());
        }
    }

private:
    // Adds the object's path and the part to an error, as in "Kitchen/Tray: scale: ...", before
    // Get puts the file in front.
    template <class Action>
    static void At(const SceneObject& object, std::string_view part, const Action& action) {
        try {
            action();
        } catch (const std::runtime_error& error) {
            throw ContentError(object.Path() + ": " + std::string(part) + ": " + error.what());
        }
    }

    static void SetProperty(SceneObject& object, const std::string& name, const Json& json) {
        if (name == "position") {
            ReadValue(object._position, json);
        } else if (name == "z") {
            ReadValue(object._position.z, json);
        } else if (name == "rotation") {
            // A lone number is a turn about z and leaves x and y as they are.
            json.IsNumber() ? ReadValue(object._euler.z, json) : ReadValue(object._euler, json);
        } else if (name == "scale") {
            Vec2 scale;
            ReadValue(scale, json);
            object.SetLocalScaleXY(scale);
        } else if (name == "active") {
            ReadValue(object._isActiveSelf, json);
        } else if (name == "layer") {
            ReadValue(object._layer.emplace(), json);
        } else {
            throw ContentError("unknown property");
        }
    }

    static std::unique_ptr<SceneObject> MakeTree(const ObjectDescription& description, SceneObject* parent) {
        std::unique_ptr<SceneObject> object(new SceneObject(description.name));
        object->_isTemplate = true;
        object->_parent = parent;
        for (const auto& property : description.properties) {
            At(*object, property.first, [&] { SetProperty(*object, property.first, property.second); });
        }
        for (const ComponentDescription& wanted : description.components) {
            // "Baker#2" makes another Baker; without '#', find gives npos and substr keeps the
            // whole key.
            std::unique_ptr<Component> component =
                ComponentTypes::Make(wanted.key.substr(0, wanted.key.find('#')));
            if (!component) {
                throw ContentError(object->Path() + ": unknown component " + wanted.key);
            }
            // Attached without a refresh, and in the order described, since LoadFields pairs
            // components by index.
            object->Attach(std::move(component));
        }
        for (const ObjectDescription& child : description.children) {
            object->_children.push_back(MakeTree(child, object.get()));
        }
        return object;
    }

    static void LoadFields(SceneObject& object, const ObjectDescription& description) {
        for (std::size_t i = 0; i < description.components.size(); ++i) {
            Component& component = *object._components[i];
            Fields fields;
            component.Describe(fields);
            // The enabled flag is loaded like a field of the component. Defaults go in before the
            // file's values, so that those have the last word.
            fields("enabled", component._isEnabled).ApplyDefaults(object);
            At(object, description.components[i].key, [&] {
                for (const auto& [name, json] : description.components[i].fields) {
                    fields.Load(name, json, object);
                }
            });
        }
        for (std::size_t i = 0; i < description.children.size(); ++i) {
            LoadFields(*object._children[i], description.children[i]);
        }
    }

    static void Check(SceneObject& root) {
        for (const SceneObject* object : root.Tree()) {
            for (const auto& component : object->_components) {
                At(*object, "check", [&] { component->CheckFields(); });
            }
            if (std::ranges::count_if(object->_components, &Component::OwnsTweens) > 1) {
                throw ContentError(object->Path() + ": two components here would stop each other's tweens");
            }
        }
    }

    std::map<std::string, std::unique_ptr<SceneObject>> _roots;
};

SceneObject& ResolveReference(std::string_view reference, SceneObject& owner) {
    if (reference.starts_with('@')) {
        const std::string name(reference.substr(1));
        return Service<TemplateBuilder>().Get(ReadAsset, name, name);
    }
    if (reference == ".") {
        return owner;
    }
    const std::size_t slash = reference.find('/');
    const std::string_view first = reference.substr(0, slash);
    Ref<SceneObject> start = first == ".." ? owner.Parent() : nullptr;
    // The nearest scope wins: first what lies below the owner, then below its parent, and so on
    // up. A ".." has set the start already and skips this loop, unless the owner is a root.
    for (Ref<SceneObject> scope = &owner; scope && !start; scope = scope->Parent()) {
        start = scope->Find(first);
        // Find does not match the object it starts from, so the root's own name is tested here.
        if (!start && !scope->Parent() && scope->Name() == first) {
            start = scope;
        }
    }
    if (start && slash != reference.npos) {
        const std::string_view rest = reference.substr(slash + 1);
        // "../../Shelf" takes one step up and resolves "../Shelf" from there.
        if (rest.starts_with("..")) {
            return ResolveReference(rest, *start);
        }
        start = start->Find(rest);
    }
    if (!start) {
        throw ContentError("there is no object " + std::string(reference));
    }
    return *start;
}

bool Templates::Exists(std::string_view name) { return Assets::Exists(std::string(name).append(kEnding)); }

Ref<SceneObject> Templates::Load(std::string_view name) {
    return LoadFrom(ReadAsset, std::string(name), std::string(name));
}

Ref<SceneObject> Templates::LoadFrom(const TemplateReader& read, const std::string& name,
                                     const std::string& key) {
    // Stays empty if Get throws, so a failed load gives no object.
    Ref<SceneObject> root;
    Guarded([&] { root = &Service<TemplateBuilder>().Get(read, name, key); });
    return root;
}

Ref<SceneObject> Templates::Parse(std::string_view text) {
    // The text itself is the key, so equal texts share one template. "(text)" is the name seen in
    // messages, and other names go to the assets, so that text may include files.
    const std::string textName = "(text)";
    const auto read = [&](const std::string& name) {
        return name == textName ? Assets::ParseJson(text, name) : ReadAsset(name);
    };
    return LoadFrom(read, textName, std::string(text));
}

std::vector<std::string> Templates::AllNames() {
    // Other JSON assets say what they are: "baby.skeleton.json". The stand-ins keep their own data.
    const std::filesystem::path folder = Engine::Current().Options().assetsFolder;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path file = entry.path().lexically_relative(folder);
        // "baby.skeleton.json" has the stem "baby.skeleton", and the dot in it rules the file out.
        // "rooms/kitchen.json" passes and is listed with its folder but without the ending.
        if (file.extension() == kEnding && file.stem().string().find('.') == std::string::npos &&
            *file.begin() != "standins") {
            names.push_back((file.parent_path() / file.stem()).string());
        }
    }
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

}  // namespace kibu
