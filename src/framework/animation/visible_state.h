// The two looks of something that comes and goes, and how far it is on the way between them.
#pragma once

namespace kibu {

/// A start state, a target or a direction.
enum class VISIBLE_STATE { none, show, hide };

enum class ANIMATION_STATE { hide, show_progress, show, hide_progress };

}  // namespace kibu
