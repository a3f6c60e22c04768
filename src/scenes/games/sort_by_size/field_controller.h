// The rules of the game: each round lays out one picture in three sizes, until the time is up.
#pragma once

#include <vector>

#include "scenes/common/time_bonus.h"
#include "scenes/games/sort_by_size/trailer.h"

namespace kibu {

class Game3_Tractor;

class Game3_FieldController final : public Component {
public:
    using actionFieldController = Callback<>;

    /// The tractor has arrived and the first copies appear.
    actionFieldController OnFieldController_PlayStart;
    /// Once, at the time-out.
    actionFieldController OnFieldController_FailStart;
    /// The tractor has left, and the score is final.
    actionFieldController OnFieldController_FailComplete;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    void Init();
    void Play();
    void SetTimeOut();
    /// The next round or, after the time-out, the end of play.
    void ShowObjects();
    /// No picture comes again until all have been shown.
    int GetSpriteId();
    /// This game does without the hand.
    void ShowTutorial() {}

private:
    void OnTractorShow_Complete();
    void OnTractorHide_Complete() { OnFieldController_FailComplete(); }
    /// Each copy can be taken as soon as it is there, so nothing waits for the others.
    void OnObject_ShowComplete(Game3_Object&) {}
    void OnObject_TouchMove(Game3_Object& obj);
    void OnObject_TouchUp(Game3_Object& obj);
    void OnObject_CollectComplete(Game3_Object& obj);

    Ref<Game3_Tractor> _tractor;
    std::vector<Ref<Game3_Object>> _objects;
    TimeBonus _timeBonus;
    std::vector<TAILER_SIZE> _sizes;  // one for each object
    std::vector<int> _spritesId;      // the pictures shown so far
    bool _isTimeOut = false;
};

}  // namespace kibu
