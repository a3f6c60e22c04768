/*
 * Unpacks a compressed set of template texts and builds templates from it by name. The request's
 * routine reads the file in one frame and unpacks it in a later one, then publishes the bundle; a
 * text is parsed only when its template is loaded.
 */
#include "platform/scene/bundle.h"

#include "platform/base/log.h"
#include "platform/net/gzip.h"
#include "platform/scene/templates.h"
#include "platform/storage/assets.h"

namespace kibu {
namespace {

/// A bundle is the gzip of one JSON object that holds the text of each template under its name.
Json Unpack(const std::optional<std::string>& packed) {
    try {
        const Json texts = Json::Parse(Gzip::Decompress(packed.value_or("")).value_or(""));
        return texts.IsObject() ? texts : Json();
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

Ref<SceneObject> Bundle::LoadTemplate(const std::string& name) const {
    if (!_texts[name].IsString()) {
        return nullptr;
    }
    // Other templates that the loader asks for may lie outside the bundle; those come from the
    // assets.
    const auto read = [this](const std::string& wanted) {
        const std::string file = wanted + ".json";
        return _texts[wanted].IsString() ? Assets::ParseJson(_texts[wanted].AsString(), file)
                                         : Assets::ReadJson(file);
    };
    return Templates::LoadFrom(read, name, _file + ":" + name);
}

BundleRequest::BundleRequest(std::string file) { _reading = StartTask(this, Read(std::move(file))); }

Routine BundleRequest::Read(std::string file) {
    co_await NextFrame();
    const std::optional<std::string> packed = Assets::Read(file);
    _progress = 0.5f;

    co_await NextFrame();
    const Json texts = Unpack(packed);
    if (texts.HasValue()) {
        _result = std::make_shared<Bundle>(file, texts);
    } else {
        Log::Error("bundle " + file + (packed ? " is damaged" : " cannot be read"));
    }
    // Reached after a failure too; only the result tells the two apart.
    _progress = 1;
}

}  // namespace kibu
