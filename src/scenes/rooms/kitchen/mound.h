// The kitchen's thought bubble: it shows the food that the baby wants or, while she is dirty, the napkins.
#pragma once

#include <string_view>

#include "framework/widgets/mound.h"

namespace kibu {

class Kitchen_Character;
class Kitchen_General;

class Kitchen_Mound final : public Mound_Main {};

class Kitchen_MoundBubble final : public Mound_Bubble {};

class Kitchen_MoundIco final : public Mound_Ico {
public:
    void SpriteUpdate() override;

private:
    void Init_Virtual() override;
    std::string_view GetSpriteString() const;

    Ref<Kitchen_General> _kitchen;
    Ref<Kitchen_Character> _character;
};

}  // namespace kibu
