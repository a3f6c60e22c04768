// Holds a room's tutorial steps and tells the hand which one to show.
#pragma once

#include <string_view>
#include <vector>

#include "framework/flow/level_type.h"
#include "platform/scene/component.h"

namespace kibu {

class TutorialController_Info;
class TutorialFinger;

class TutorialController : public Component {
public:
    /// The level's controller, until the level begins to close.
    static inline Ref<TutorialController> instance;

    void Describe(Fields& f) override;

    virtual void Init();
    void Init(float delay);

    /// Shows the selected step, again and again until `Hide`. A step without usable points shows nothing.
    virtual void Show();
    void Show(std::string_view name);
    void Show(int step);
    /// The step stays selected.
    void Hide();

    // These select a step for the next `Show`.
    void Steep(std::string_view name);
    void Steep(int step);
    void Next() { Steep(_curInfoId + 1); }
    void Prev(int n) { Steep(_curInfoId - n); }

    Ref<TutorialController_Info> GetInfo(std::string_view name) const;
    /// Whether that step exists and has the points it needs.
    bool CheckShow(int step) const;
    /// Seconds before the hand first comes.
    virtual float GetStartShowDelay(LEVEL_TYPE /*level*/) const { return _defaultStartShowDelay; }

protected:
    void OnCreate() override { instance = this; }
    /// None for an index outside the list.
    Ref<TutorialController_Info> InfoAt(int step) const;

    Ref<TutorialFinger> _tutorialFinger;
    std::vector<Ref<TutorialController_Info>> _infos;
    float _defaultStartShowDelay = 0;
    int _curInfoId = 0;
    Ref<TutorialController_Info> _curInfo;

private:
    int IndexOf(std::string_view name) const;
};

}  // namespace kibu
