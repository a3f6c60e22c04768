#include "platform/render/renderer.h"

namespace kibu {

void Renderer::Describe(Fields& f) { f("color", color)("maskMode", maskMode)("material", material); }

}  // namespace kibu
