// Widens a sliced or tiled background that is narrower than the view.
#pragma once

#include "platform/render/sprite_renderer.h"

namespace kibu {

class GameBgScale final : public Component {
public:
    void Describe(Fields& f) override { f.Own("_spriteRenderer", _spriteRenderer); }
    void Init();

private:
    void OnFirstFrame() override { Init(); }

    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace kibu
