// Shows the frame rate in the upper left corner. Attach it to any object of the game scene for diagnostics.
#pragma once

#include "platform/text/text_mesh.h"

namespace kibu {

class FPSDisplay final : public Component {
private:
    void OnUpdate() override;
    void OnDisable() override;
    void CreateLabel();

    float deltaTime = 0;  // seconds, smoothed
    Ref<TextMesh> _label;
};

}  // namespace kibu
