// Reads skeleton files (`*.skeleton.json`); docs/authoring.md describes them.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/skeleton/skeleton_data.h"

namespace kibu {

/// What is wrong with a skeleton file, with the file's name and the place in it.
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where skeleton files and their pictures are looked up.
struct SkeletonSource {
    std::function<std::optional<std::string>(const std::string& file)> read;
    std::function<bool(const std::string& picture)> hasPicture;
};

/// Reads the skeleton `name` (without ".skeleton.json") and those it extends. Throws `SkeletonError`.
SkeletonData ReadSkeleton(const std::string& name, const SkeletonSource& source);

}  // namespace kibu
