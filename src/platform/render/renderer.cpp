/*
 * Names the fields that renderers share and gathers the pages their sprites need.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render/texture.h"

namespace kibu {

void Renderer::Describe(Fields& f) { f("color", color)("maskMode", maskMode)("material", material); }

// The search is linear, and pages already in the list from other renderers are not added again.
void AddPageOf(const Sprite* sprite, std::vector<std::shared_ptr<const Page>>& pages) {
    if (sprite == nullptr) {
        return;
    }
    const std::shared_ptr<const Page>& page = sprite->GetTexture()->GetSource().page;
    if (page && std::ranges::count(pages, page) == 0) {
        pages.push_back(page);
    }
}

}  // namespace kibu
