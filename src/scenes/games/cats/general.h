// Cats in castles: catch as many cats as peep out of the windows before the clock runs out.
#pragma once

#include <vector>

#include "scenes/common/time_bonus.h"
#include "scenes/common/timed_game.h"

namespace kibu {

class Common_BgObject;
class Game7_Castle;
class Game7_Point;

class Game7_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnTimer_ShowComplete() override;
    void OnTimer_TimeOut() override;
    void OnCastle_CatTouchDown(Ref<Game7_Point> point);
    void OnCastle_Complete(Ref<Game7_Point>);

    std::vector<Ref<Game7_Castle>> _castle;
    std::vector<Ref<Common_BgObject>> _bgObjects;
    TimeBonus _timeBonus;
};

}  // namespace kibu
