// The rules of the game: each round lays out one toy for every box, until the time is up.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "scenes/common/time_bonus.h"
#include "scenes/games/sort_by_color/object_skins.h"

namespace kibu {

class Game4_Box;
class Game4_Object;
class ObjectAnimation;

class Game4_RoomController final : public Component {
public:
    using COLOR_TYPE = Game4_ColorType;
    using actionRoomController = Callback<>;

    /// The boxes stand and the first toys appear.
    actionRoomController OnRoomController_PlayStart;
    /// Once, at the time-out.
    actionRoomController OnRoomController_PlayComplete;
    /// A toy that was in the air at the time-out has landed and scored.
    actionRoomController OnRoomController_LateScore;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    /// Draws the colours of this game and paints the boxes.
    void Init();
    void Play() { SetBoxesShow(); }
    void SetBoxesShow();
    /// The next round or, after the time-out, the end of play.
    void SetObjectsShow();
    void SetTimeOut();
    /// This game does without the hand.
    void ShowTutorial() {}

    /// Every colour has a set.
    Game4_ObjectSkins& GetObjectSkin(COLOR_TYPE colorType);

private:
    void DrawColors();
    void OnBoxShow_Complete(ObjectAnimation&);
    /// Each toy can be taken as soon as it is there, so nothing waits for the others.
    void OnObject_ShowComplete(Game4_Object&) {}
    void OnObject_TouchMove(Game4_Object& obj);
    void OnObject_TouchUp(Game4_Object& obj);
    void OnObject_PathComplete(Game4_Object& obj);
    void DeselectBoxes();

    std::vector<Ref<Game4_Object>> _objects;
    std::vector<Ref<Game4_Box>> _boxes;
    std::vector<Game4_ObjectSkins> _objectSkins;
    TimeBonus _timeBonus;
    bool _isTimeOut = false;
    std::vector<COLOR_TYPE> _colors;  // those in play, one for each toy
};

}  // namespace kibu
