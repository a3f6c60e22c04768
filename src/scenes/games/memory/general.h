// The memory game: boards of cards, each larger than the last, for as long as the clock lasts.
#pragma once

#include <vector>

#include "scenes/common/timed_game.h"

namespace kibu {

class Common_BgObject;
class Game2_CardsController;

class Game2_General final : public Common_TimedGame {
public:
    void Describe(Fields& f) override;

private:
    void Init() override;
    void OnSceneStart() override;
    void OnTimer_TimeOut() override;

    void OnCardsController_PlaySart() { StartClock(); }
    void OnCardsController_CollectComplete() { StopClock(); }
    void OnCardsController_HideComplete();

    Ref<Game2_CardsController> _cardsController;
    std::vector<Ref<Common_BgObject>> _bgObjects;
};

}  // namespace kibu
