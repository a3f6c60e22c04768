// Reads skeleton files (`*.skeleton.json`); docs/authoring.md describes them.
#pragma once

#include <functional>
#include <string>

#include "platform/skeleton/skeleton_data.h"

namespace kibu {

/// Gives the parsed asset of that file name, or throws `ContentError`.
using SkeletonFileReader = std::function<Json(std::string_view file)>;

inline constexpr std::string_view kSkeletonEnding = ".skeleton.json";

/// Reads the skeleton `name` (without its ending) and those it extends. Throws `ContentError`, naming the
/// file and the place in it.
SkeletonData ReadSkeleton(const std::string& name, const SkeletonFileReader& read);

}  // namespace kibu
