/*
 * Keeps a selected step as an index and, once shown, as a cached step object. Selecting drops the
 * cached object, and the next Show fetches it by index, lets it load its gesture into the hand and
 * then starts the hand. Names are turned into indexes first, and one range check answers for
 * indexes outside the list. Init must run before the first Show, since it also prepares the hand.
 */
#include "framework/widgets/tutorial_controller.h"

#include <algorithm>

#include "framework/flow/game_main_class.h"
#include "framework/widgets/tutorial_finger.h"
#include "framework/widgets/tutorial_steps.h"

namespace kibu {

static const ComponentType<TutorialController> kController{"TutorialController"};

void TutorialController::Describe(Fields& f) {
    f("_tutorialFinger", _tutorialFinger)("_infos", _infos)("_defaultStartShowDelay", _defaultStartShowDelay);
}

void TutorialController::Init() {
    _tutorialFinger->Init();
    _curInfoId = 0;
}

void TutorialController::Init(float delay) {
    // Stored before the virtual Init runs, so an override already sees the new delay.
    _defaultStartShowDelay = delay;
    Init();
}

void TutorialController::Show() {
    if (!_curInfo) {
        _curInfo = InfoAt(_curInfoId);
    }
    // The step must give the hand its points before Play, which begins by putting the hand at the
    // gesture's start.
    if (_curInfo && _curInfo->SetFingerParams(*_tutorialFinger)) {
        const Ref<GameMainClass> level = GameMainClass::instance;
        // Without a level the delay is asked for with EXIT, so an override of GetStartShowDelay
        // must accept that value.
        _tutorialFinger->Play(GetStartShowDelay(level ? level->_levelCur : LEVEL_TYPE::EXIT));
    } else {
        _curInfo = nullptr;
    }
}

void TutorialController::Show(std::string_view name) {
    Steep(name);
    Show();
}

void TutorialController::Show(int step) {
    Steep(step);
    Show();
}

void TutorialController::Hide() {
    // Selecting a step forgets the current one, while its hand may still be waving.
    if (_curInfo || _tutorialFinger->IsShow()) {
        _tutorialFinger->Hide();
    }
}

// An unknown name keeps the index that was selected, though the cached step is still dropped and
// fetched anew.
void TutorialController::Steep(std::string_view name) { Steep(GetInfo(name) ? IndexOf(name) : _curInfoId); }

void TutorialController::Steep(int step) {
    _curInfoId = step;
    _curInfo = nullptr;
}

Ref<TutorialController_Info> TutorialController::GetInfo(std::string_view name) const {
    return InfoAt(IndexOf(name));
}

bool TutorialController::CheckShow(int step) const {
    const Ref<TutorialController_Info> info = InfoAt(step);
    return info && info->CheckFingerParams();
}

Ref<TutorialController_Info> TutorialController::InfoAt(int step) const {
    // Next and Prev do not limit the index, so it may be -1 or equal to the size; both give none
    // here, as does index 0 in an empty list.
    return step >= 0 && step < std::ssize(_infos) ? _infos[step] : nullptr;
}

int TutorialController::IndexOf(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_infos, [&](const auto& info) { return info->InfoName() == name; });
    // For an unknown name this is the size of the list, which InfoAt answers with none. Of two
    // steps with the same name the first is found.
    return static_cast<int>(found - _infos.begin());
}

}  // namespace kibu
