// Loads templates: trees of objects that are read once and then copied. docs/authoring.md gives the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template_file.h"

namespace kibu {

class Templates {
public:
    static bool Exists(std::string_view name);

    /// The root of the template in `name`.json; it stays loaded. A missing or broken one is logged as a
    /// fault, with its file and object, and gives none.
    static Ref<SceneObject> Load(std::string_view name);

    /// The component `T` on that root.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        const Ref<SceneObject> root = Load(name);
        return root ? root->Get<T>() : nullptr;
    }

    /// Like `Load`, with the files coming from `read`; the result is kept under `key`.
    static Ref<SceneObject> LoadFrom(const TemplateReader& read, const std::string& name,
                                     const std::string& key);

    /// A template from text, for tests and tools. Its includes come from the assets.
    static Ref<SceneObject> Parse(std::string_view text);

    /// Every template among the assets.
    static std::vector<std::string> AllNames();
};

}  // namespace kibu
