// The kinds of tutorial step. Each picks its points among those that are active when it is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kibu {

class TutorialFinger;

class TutorialController_Info : public Component {
public:
    using Points = std::vector<Ref<SceneObject>>;

    void Describe(Fields& f) override { f("_infoName", _infoName); }

    /// By default its object's name.
    const std::string& InfoName();

    virtual bool CheckFingerParams() const { return true; }
    /// Gives the hand its gesture; false when a point is missing.
    virtual bool SetFingerParams(TutorialFinger& /*finger*/) { return true; }
    virtual Points GetInitList() const { return {}; }

    /// `p` when it is active, else none.
    static Ref<SceneObject> GetPoint(Ref<SceneObject> p);
    static Ref<SceneObject> GetPointRnd(const Points& points, bool onlyCameraView = false,
                                        Vec2 camBorder = {});
    /// Whether `p` is in the main camera's view and at least `camBorder` units from its edges.
    static bool CheckCameraView(const SceneObject& p, Vec2 camBorder);

protected:
    static Points ActiveOf(Points points);

private:
    std::string _infoName;
};

/// From one of some points to one of some others.
class TutorialController_InfoDrag final : public TutorialController_Info {
public:
    Points _pointsFrom;
    Points _pointsTo;

    void Describe(Fields& f) override;
    bool CheckFingerParams() const override;
    bool SetFingerParams(TutorialFinger& finger) override;
};

/// Along a path.
class TutorialController_InfoMove final : public TutorialController_Info {
public:
    Points _pointsPath;

    void Describe(Fields& f) override;
    bool CheckFingerParams() const override { return ActiveOf(_pointsPath).size() > 1; }
    bool SetFingerParams(TutorialFinger& finger) override;
};

/// Round a point, counter-clockwise from its x axis.
class TutorialController_InfoRotation final : public TutorialController_Info {
public:
    Points _points;
    float _radius = 0;
    float _animTime = 2;  // seconds
    float _turnCount = 0;

    void Describe(Fields& f) override;
    bool SetFingerParams(TutorialFinger& finger) override;
};

/// A tap.
class TutorialController_InfoTouch final : public TutorialController_Info {
public:
    Points _points;

    void Describe(Fields& f) override;
    bool SetFingerParams(TutorialFinger& finger) override;
};

}  // namespace kibu
