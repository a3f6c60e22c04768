// A castle: it sends its cat to one window after another until the time is up, and wobbles when tapped.
#pragma once

#include <vector>

#include "framework/sound/sound_types.h"
#include "framework/touch/receivers.h"
#include "platform/scene/component.h"

namespace kibu {

class Game7_Cat;
class Game7_Point;
class Object_Jelly;

class Game7_Castle final : public Component, public ITouchObject_Down {
public:
    using actionCastle = Callback<Ref<Game7_Point>>;

    /// Once, with no window.
    actionCastle OnCastle_Complete;
    /// Its cat was caught at that window, in time.
    actionCastle OnCastle_CatTouchDown;

    void Describe(Fields& f) override;
    void CheckFields() const override;

    void Init();
    void Play();
    /// Completes at once; a cat that is out still finishes its turn.
    void SetTimeOut();
    /// Completes if the time is up, and tells whether it is.
    bool CheckComplete();
    bool IsComplete() const { return _isComplete; }

    void OnTouch_Down(TouchObject&, Touches) override;

private:
    Routine OnShow_Delay();
    void OnPointCat_TouchDown(Game7_Point& point);
    void OnPointCat_HideComplete(Game7_Point&);

    Ref<Game7_Cat> _cat;
    Ref<Object_Jelly> _jelly;
    Ref<TouchObject> _touchObject;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;
    std::vector<Ref<Game7_Point>> _points;
    bool _isTimeOut = false;
    bool _isComplete = false;
    RoutineHandle _showDelay;
};

}  // namespace kibu
