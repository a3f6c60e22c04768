// A plant of the savanna, which sways at a pace of its own and rustles when it is tapped.
#pragma once

#include "scenes/common/bg_object_kinds.h"

namespace kibu {

class Game5_BgObjects final : public Common_BgObject_Swaying {};

}  // namespace kibu
