/*
 * One round runs all castles side by side: they start with the clock, and the time-out is passed
 * to each in turn. A castle reports its completion from within SetTimeOut, without waiting for a
 * cat that is out, so the result opens during that loop, at the last castle. Catches made in time
 * feed the bonus on the way.
 */
#include "scenes/games/cats/general.h"

#include <algorithm>

#include "scenes/common/bg_object.h"
#include "scenes/games/cats/castle.h"
#include "scenes/games/cats/point.h"

namespace kibu {

static const ComponentType<Game7_General> kGeneral{"Game7_General"};

void Game7_General::Describe(Fields& f) {
    Common_TimedGame::Describe(f);
    f("_castle", _castle)("_bgObjects", _bgObjects);
    _timeBonus.Describe(f);
}

void Game7_General::Init() {
    Common_TimedGame::Init();
    for (const Ref<Common_BgObject>& bgObject : _bgObjects) {
        bgObject->Init();
    }
    _timeBonus.Init();
    for (const Ref<Game7_Castle>& castle : _castle) {
        castle->OnCastle_CatTouchDown = {this, &Game7_General::OnCastle_CatTouchDown};
        castle->OnCastle_Complete = {this, &Game7_General::OnCastle_Complete};
        castle->Init();
    }
}

void Game7_General::OnTimer_ShowComplete() {
    StartClock();
    for (const Ref<Game7_Castle>& castle : _castle) {
        castle->Play();
    }
}

void Game7_General::OnTimer_TimeOut() {
    for (const Ref<Game7_Castle>& castle : _castle) {
        castle->SetTimeOut();
    }
}

void Game7_General::OnCastle_CatTouchDown(Ref<Game7_Point> point) {
    // The window's world position goes along, not the cat's, which is already sliding back.
    _timeBonus.Count(point->_transform->Position());
}

void Game7_General::OnCastle_Complete(Ref<Game7_Point>) {
    HideCounters();
    // A castle marks itself complete before it reports. With three castles, the first two reports
    // find one unfinished and the third shows the result.
    if (std::ranges::all_of(_castle, [](const auto& castle) { return castle->IsComplete(); })) {
        ShowResult();
    }
}

}  // namespace kibu
