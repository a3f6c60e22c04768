// The colours that toys are sorted by.
#pragma once

namespace kibu {

enum class Game4_ColorType { r, g, b, y };

}  // namespace kibu
