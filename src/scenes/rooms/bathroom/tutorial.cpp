/*
 * Chooses which hint to show next: the shower when there is foam to rinse, otherwise one of the
 * other steps at random.
 */
#include "scenes/rooms/bathroom/tutorial.h"

#include <algorithm>
#include <numeric>

#include "framework/widgets/tutorial_steps.h"
#include "scenes/rooms/bathroom/character.h"
#include "scenes/rooms/bathroom/foam.h"
#include "scenes/rooms/bathroom/general.h"

namespace kibu {
namespace {

const ComponentType<Bathroom_TutorialController> kTutorial{"Bathroom_TutorialController"};

constexpr float kStartDelay = 2;  // seconds
constexpr std::string_view kShowerStep = "shower_touch";

}  // namespace

void Bathroom_TutorialController::Init() {
    // What Show and GetSteep read is fetched before the base class's Init runs.
    _bathroom = GameMainClass::instance.As<Bathroom_General>();
    _character = _bathroom->_character;
    _foamController = _character->_foamController;
    _defaultStartShowDelay = kStartDelay;
    TutorialController::Init();
}

void Bathroom_TutorialController::Show() {
    // No hint while she plays with a toy or the water runs.
    if (_character->CurBathTool() || _character->IsShower()) {
        return;
    }
    Steep(GetSteep());
    TutorialController::Show();
}

int Bathroom_TutorialController::GetSteep() const {
    const int shower = GetSteepByName(kShowerStep);
    if (_foamController->HasFoam()) {
        return shower;
    }
    std::vector<int> others(_infos.size());
    std::iota(others.begin(), others.end(), 0);
    std::erase(others, shower);
    // The current step is left out only if another remains, so that this cannot empty the list.
    // With steps 0 to 3, the shower at 3 and 1 current, the choice is 0 or 2.
    if (others.size() > 1) {
        std::erase(others, _curInfoId);
    }
    return Helper::GetListRnd(others);
}

int Bathroom_TutorialController::GetSteepByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_infos, [&](const auto& info) { return info->InfoName() == name; });
    // An unknown name gives 0, so GetSteep then treats the first step as the shower.
    return found == _infos.end() ? 0 : static_cast<int>(found - _infos.begin());
}

}  // namespace kibu
