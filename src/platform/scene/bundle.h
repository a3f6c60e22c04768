// Packed bundles of templates, read from the assets over several frames.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace kibu {

class Bundle {
public:
    Bundle(std::string file, Json texts) : _file(std::move(file)), _texts(std::move(texts)) {}

    /// None when the bundle has no such template. What is loaded outlives the bundle.
    Ref<SceneObject> LoadTemplate(const std::string& name) const;

private:
    std::string _file;
    Json _texts;
};

/// Starts reading when it is made, and stops when it is dropped. It is never done inside that call.
class BundleRequest : public Tracked {
public:
    /// `file` is a path below the assets folder.
    explicit BundleRequest(std::string file);

    bool IsDone() const { return !_reading.IsRunning(); }
    /// From 0 to 1.
    float Progress() const { return _progress; }
    /// Null until it is done, and after a failure, which is logged.
    std::shared_ptr<Bundle> Result() const { return _result; }

private:
    Routine Read(std::string file);

    float _progress = 0;
    std::shared_ptr<Bundle> _result;
    RoutineHandle _reading;
};

}  // namespace kibu
