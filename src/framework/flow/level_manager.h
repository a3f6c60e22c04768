// Starts the game once the kit stands, and replaces one level with the next.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/flow/game_main_class.h"
#include "platform/base/enum_names.h"

namespace kibu {

class AudioController;
class Bundle;
class CameraController;
class CameraFadeController;
class LevelLoading;
class TouchController;

struct LevelManager_BundlePath {
    void Describe(Fields& f) { f("_url", _url)("_name", _name); }

    std::string _url;   // the bundle's file, below the assets folder
    std::string _name;  // the template inside it
};

struct LevelManager_BundleAsset {
    void Describe(Fields& f) { f("_str", _str)("_levelType", _levelType)("_bundlePath", _bundlePath); }

    std::string _str;  // a label for whoever edits the list
    LEVEL_TYPE _levelType = LEVEL_TYPE::EXIT;
    LevelManager_BundlePath _bundlePath;
};

struct LevelManager_Loading {
    void Describe(Fields& f);
    Ref<LevelLoading> Loading() const { return loading; }

    Ref<LevelLoading> _loadingPrefab;
    LevelManager_BundlePath _bundlePath;
    bool _isUse = false;
    /// Destroy the loading screen after each use, rather than hide it for the next.
    bool _isDestroy = false;
    Ref<LevelLoading> loading;
};

/// What the title menu does for the level manager. The app hands these over, as no scene is known here.
struct MenuCallbacks {
    /// Around an ad that is really shown: touch and sound off, and on again.
    Callback<> SetKibuViewOn;
    Callback<> SetKibuViewOff;
    /// When the menu has been created.
    Callback<> ShowGameOffer;
};

class LevelManager final : public Component {
public:
    enum class INSTANTIATE_TYPE { prefab, bundleAssets };
    friend std::span<const EnumEntry> EnumMembers(INSTANTIATE_TYPE) {
        using enum INSTANTIATE_TYPE;
        static constexpr EnumEntry kNames[]{{"prefab", prefab}, {"bundleAssets", bundleAssets}};
        return kNames;
    }

    /// Set once the kit stands.
    static inline Ref<LevelManager> instance;
    static inline EngineStatic<MenuCallbacks> menuCallbacks;

    void Describe(Fields& f) override;

    /// Call it with the screen covered. `EXIT` quits the app.
    void LoadLevel(LEVEL_TYPE levelToLoad);
    /// Raised with the level whenever one begins to load, before the one it replaces is taken down.
    static Event<LEVEL_TYPE>& AnyLoadBegun();
    /// The level that the last load replaced; `EXIT` while there was none.
    LEVEL_TYPE LevelPrev() const { return _levelPrev; }

    /// Adds the templates of these levels to `_prefabs`. A template that is missing, broken or of another
    /// level is a fault.
    void AddLevels(std::span<const LevelInfo> levels);

    /// Reads the levels of the scene template `scene` ahead of the scene, while another one still shows: its
    /// first level first, with that level's pictures sent to the card an object a frame, then the other
    /// levels' templates, one a frame. The scene then begins with its first level at once, and no frame of
    /// the start waits for it all.
    static Routine ReadAhead(std::string scene);

    /// An id that is not listed gives the first of the list; for any but `RANDOM` that is a fault.
    Ref<GameMainClass> GetPrefab(LEVEL_TYPE level) const;
    std::optional<LevelManager_BundleAsset> GetBundleAsset(LEVEL_TYPE level) const;

    /// The first level of the run.
    LEVEL_TYPE _levelAwake = LEVEL_TYPE::Menu;
    INSTANTIATE_TYPE _defaultInstantiate = INSTANTIATE_TYPE::prefab;
    bool _loadFromAwake = true;
    LevelManager_Loading _loading;
    std::vector<LevelManager_BundleAsset> _bundleAssets;
    std::vector<Ref<GameMainClass>> _prefabs;
    /// On creation, add the templates of `kLevels` to `_prefabs`.
    bool _isLevelList = false;

private:
    void OnCreate() override;
    void OnKibuCreate();

    Routine OnLoadLevel(LEVEL_TYPE levelToLoad);
    Routine OpenLoadingScreen();
    Routine CloseLoadingScreen();
    // These two are only awaited, so what they refer to outlives them.
    /// `prefab` comes in as the listed template. Whichever source is not preferred serves as the fallback.
    Routine ChooseTemplate(Ref<GameMainClass>& prefab, const LevelManager_BundlePath& bundlePath);
    Routine OnLoadBundleAsset(const LevelManager_BundlePath& bundlePath, Ref<LevelLoading> loading);
    /// Takes the template out of the held bundle, and lets the bundle go.
    Ref<GameMainClass> GetPrefab(const LevelManager_BundlePath& bundlePath);
    void OfferInterstitial(const Ref<GameMainClass>& prefab, LEVEL_TYPE levelToLoad);
    void OnLoadLevelEND(const Ref<GameMainClass>& prefab, LEVEL_TYPE levelToLoad);
    Routine CreateLevel(Ref<GameMainClass> prefab, LEVEL_TYPE levelToLoad);
    static Routine SendToCard(Ref<GameMainClass> prefab);
    void UpdateBanner(LEVEL_TYPE level);

    LEVEL_TYPE _levelPrev = LEVEL_TYPE::EXIT;
    std::shared_ptr<Bundle> assetBundle;
    Ref<AudioController> mc_audioController;
    Ref<TouchController> mc_touchController;
    Ref<CameraController> mc_cameraController;
    Ref<CameraFadeController> mc_cameraFadeController;
    int m_level = 0;  // the level at which the banner was shown; 0 after the menu
    bool m_isFirst = true;
    bool _isSceneNew = true;  // no level has been made yet
};

}  // namespace kibu
