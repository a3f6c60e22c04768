// The board of the memory game: it deals the rounds, judges each try and clears the cards away.
#pragma once

#include <vector>

#include "framework/animation/visible_state.h"
#include "platform/scene/component.h"

namespace kibu {

class Game2_Card;
class ObjectAnimation;
class ObjectPool;

class Game2_CardsController final : public Component {
public:
    /// `show` is the deal; `play` begins with the preview.
    enum class PLAY_STATE { none, show, hide, play, win, fail };
    using actionCardsController = Callback<>;
    using Cards = std::vector<Ref<Game2_Card>>;

    /// The last card has gone; `PlayState` tells why.
    actionCardsController OnCardsController_HideComplete;
    /// Every pair is found.
    actionCardsController OnCardsController_CollectComplete;
    /// The preview is over.
    actionCardsController OnCardsController_PlaySart;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    void Init() {}
    void ShowTutorial() {}
    /// Deals the next round.
    void Play();
    /// Ends the game, unless the round is already won. A try that is under way is judged first.
    void SetTimeOut();
    void Fail() { Hide(kClearDelay); }

    PLAY_STATE PlayState() const { return _playState; }
    /// In dealing order: row by row from the top left.
    const Cards& DealtCards() const { return _cards; }

private:
    static constexpr float kClearDelay = 0.25f;

    Ref<Game2_Card> CardTemplate() const;
    std::vector<int> GetObjectsId(int count) const;
    Vec2 GridSize(IntVec2 grid) const;
    std::vector<Vec3> GetCardsPos(IntVec2 grid) const;
    void Deal(int objectId, Vec3 position);
    void FitToView(Vec2 gridSize);

    void OnCard_ShowComplete(ObjectAnimation&);
    void OnCard_Play(Game2_Card&);
    void OnCard_Click(Game2_Card& card);
    void OnCard_Open(Game2_Card&);
    void OnCard_Right(Game2_Card&);
    void OnCard_Close(Game2_Card&);
    /// Does nothing while a card is busy: the end of what that card does asks again.
    void Hide(float delay);
    void OnCard_HideComplete(ObjectAnimation&);

    Ref<SceneObject> _transform;
    Ref<ObjectPool> _poolCards;
    Vec2 _cardsOffset{0, 0};  // the gap between two cards
    // Shares of the view's height and width that stay free of cards.
    Vec2 _borderH{0, 0};
    Vec2 _borderW{0, 0};
    std::vector<int> _rounds;  // cards in each round; the last repeats
    Cards _cards;
    Cards _cardsClick;  // the present try
    Cards _cardsRight;
    bool _isPlayStart = false;
    int _roundId = 0;  // of the next round
    PLAY_STATE _playState = PLAY_STATE::none;
};

}  // namespace kibu
