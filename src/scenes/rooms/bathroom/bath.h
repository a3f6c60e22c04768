// The bath with its shower, its duck and its soap bubbles.
#pragma once

#include "platform/scene/component.h"

namespace kibu {

class Bathroom_Bath_BubbleController;
class Bathroom_Bath_Duck;
class Bathroom_Bath_Shower;
class Bathroom_Character;

class Bathroom_BathController final : public Component {
public:
    void Describe(Fields& f) override;
    void Init(Ref<Bathroom_Character> character);

private:
    Ref<Bathroom_Bath_Shower> _shower;
    Ref<Bathroom_Bath_Duck> _duck;
    Ref<Bathroom_Bath_BubbleController> _bubbleController;
    Ref<Bathroom_Character> _character;
};

}  // namespace kibu
