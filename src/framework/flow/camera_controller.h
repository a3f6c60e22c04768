// The game's two cameras, and the measures of the view that every layout relies on.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/render/camera.h"

namespace kibu {

enum class CAMERA_TYPE { Main = 0, Ui = 1, None = 999 };

inline std::span<const EnumEntry> EnumMembers(CAMERA_TYPE) {
    using enum CAMERA_TYPE;
    static constexpr EnumEntry kNames[]{{"Main", Main}, {"Ui", Ui}, {"None", None}};
    return kNames;
}

enum class Orientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };

struct CameraInfo {
    void Describe(Fields& f) { f("_camera", _camera)("_transform", _transform); }

    Ref<Camera> _camera;
    Ref<SceneObject> _transform;
};

/// A level may move and zoom the main camera; the UI camera stays at the origin.
class CameraController final : public Component {
public:
    static inline Ref<CameraController> instance;

    // Each of these is measured on first use and kept for the run.

    /// The visible width and height in world units: (3.56, 2) at 16:9.
    static Vec2 CameraSize();
    /// The safe area from the screen's lower left corner, in units of which the screen is 2 high.
    static Rect SafeAres();
    static Orientation ScreenOrientation();

    void Describe(Fields& f) override { f("_main", _main)("_ui", _ui); }
    void Init();

    Ref<Camera> Main() const { return _main._camera; }
    Ref<Camera> UI() const { return _ui._camera; }
    Ref<SceneObject> MainTransform() const { return _main._transform; }
    Ref<SceneObject> UITransform() const { return _ui._transform; }

    /// Back to size 1 at x = 0, y = 0.
    void ResetMain();

    /// Pivot (-1, -1) is the view's lower left corner and (1, 1) its upper right; z is the camera's.
    static Vec3 GetPosition(const CameraInfo& cameraInfo, float pivot_x, float pivot_y);
    Vec3 GetMainPosition(float pivot_x, float pivot_y) const { return GetPosition(_main, pivot_x, pivot_y); }
    Vec3 GetUIPosition(float pivot_x, float pivot_y) const { return GetPosition(_ui, pivot_x, pivot_y); }

private:
    static inline EngineStatic<Vec2> _cameraSize;
    static inline EngineStatic<Rect> _safeAres;
    static inline EngineStatic<Orientation> _screenOrientation{Orientation::AutoRotation};

    CameraInfo _main;
    CameraInfo _ui;
};

}  // namespace kibu
