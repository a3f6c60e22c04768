/*
 * Takes a request for a level through to its creation. LoadLevel destroys the current level and
 * starts OnLoadLevel, which may open the loading screen, picks a template from the list or a
 * bundle, closes the loading screen and goes through OfferInterstitial to CreateLevel. The steps
 * are routines that wait for one another, since fades and downloads take many frames, and
 * assetBundle carries a loaded bundle from OnLoadBundleAsset to GetPrefab. OnKibuCreate must have
 * set up the controllers before any of this. ReadAhead and SendToCard do part of the work before
 * the scene has a manager.
 */
#include "framework/flow/level_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "framework/flow/camera_controller.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/level_loading.h"
#include "framework/sound/audio_controller.h"
#include "framework/touch/touch_controller.h"
#include "platform/base/log.h"
#include "platform/render/display.h"
#include "platform/scene/bundle.h"
#include "platform/scene/engine.h"
#include "platform/scene/templates.h"
#include "sdk/api/fader.h"
#include "sdk/api/kibu_entry.h"
#include "sdk/api/vidu_zev.h"

namespace kibu {
namespace {

const ComponentType<LevelManager> kLevelManager{"LevelManager"};

bool IsBetweenMenuAndHub(LEVEL_TYPE from, LEVEL_TYPE to) {
    using enum LEVEL_TYPE;
    // Both directions count; OfferInterstitial shows no ad on this step.
    return (from == Menu && to == Start) || (from == Start && to == Menu);
}

/// A level that is not listed has no name, only its number.
std::string NameOf(LEVEL_TYPE level) {
    const std::string_view name = EnumName(level);
    return name.empty() ? std::to_string(static_cast<int>(level)) : std::string(name);
}

template <class Level>
Ref<Level> CreateAtOrigin(const Ref<Level>& prefab) {
    const Ref<Level> level = Instantiate(prefab);
    // The level is placed before it is activated, so a template that was saved inactive comes to
    // life at the origin.
    level->_transform->SetPosition({0, 0, 0});
    level->Object().SetActive(true);
    return level;
}

}  // namespace

void LevelManager_Loading::Describe(Fields& f) {
    f("_loadingPrefab", _loadingPrefab)("_bundlePath", _bundlePath);
    f("_isUse", _isUse)("_isDestroy", _isDestroy);
}

void LevelManager::Describe(Fields& f) {
    f("_levelAwake", _levelAwake)("_defaultInstantiate", _defaultInstantiate);
    f("_loadFromAwake", _loadFromAwake)("_loading", _loading);
    f("_bundleAssets", _bundleAssets)("_prefabs", _prefabs)("_isLevelList", _isLevelList);
    f("mc_audioController", mc_audioController)("mc_touchController", mc_touchController);
    f("mc_cameraController", mc_cameraController)("mc_cameraFadeController", mc_cameraFadeController);
}

void LevelManager::OnCreate() {
    if (_isLevelList) {
        AddLevels(kLevels);
    }
    // The rest of the setup waits for this callback. The levels are added before it, because
    // OnKibuCreate may load one straight away.
    KibuEntry::IsKibu({this, &LevelManager::OnKibuCreate}, "");
}

void LevelManager::AddLevels(std::span<const LevelInfo> levels) {
    for (const LevelInfo& level : levels) {
        // A missing file is told by the level's name; a broken one by its file and object first.
        const Ref<GameMainClass> prefab =
            Templates::Exists(level.prefab) ? Templates::Load<GameMainClass>(level.prefab) : nullptr;
        // A template that can't be loaded or whose own id disagrees with the list is reported and
        // left out. GetPrefab searches by _levelCur, so a wrong id would answer for another level.
        if (!prefab) {
            Log::Fault(fmt::format("no template for the level {}: {}", level.name, level.prefab));
        } else if (prefab->_levelCur != level.id) {
            Log::Fault(fmt::format("the template {} is the level {}, not {}", level.prefab,
                                   NameOf(prefab->_levelCur), level.name));
        } else {
            _prefabs.push_back(prefab);
        }
    }
}

// Loads the templates a scene will need, one level a frame to spread the work, and creates nothing
// from them.
Routine LevelManager::ReadAhead(std::string scene) {
    co_await NextFrame();  // the frame that announced the scene has done enough
    const Ref<LevelManager> manager =
        Templates::Exists(scene) ? Templates::Load<LevelManager>(scene) : nullptr;
    // A manager without the level list does not take its levels from kLevels, so there is nothing
    // to read ahead.
    if (!manager || !manager->_isLevelList) {
        co_return;
    }
    const LEVEL_TYPE first = manager->_levelAwake;
    std::vector<LevelInfo> levels(kLevels.begin(), kLevels.end());
    // The level that opens the scene goes to the front and the others keep their order: A, B, C, D
    // with C first becomes C, A, B, D. If no entry has that id, the order stays and no pictures
    // are sent.
    std::ranges::stable_partition(levels, [first](const LevelInfo& level) { return level.id == first; });
    for (const LevelInfo& level : levels) {
        co_await NextFrame();
        // Faults are told when the scene adds its levels.
        const Ref<GameMainClass> prefab =
            Templates::Exists(level.prefab) ? Templates::Load<GameMainClass>(level.prefab) : nullptr;
        if (prefab && level.id == first) {
            co_await SendToCard(prefab);
        }
    }
}

Routine LevelManager::SendToCard(Ref<GameMainClass> prefab) {
    // Leaves before the objects that hold them, so that each object sends only its own pictures.
    std::vector<Ref<SceneObject>> objects;
    // The tree is copied into references because the loop below waits between objects, and an
    // object may vanish in the meantime.
    for (SceneObject* object : prefab->Object().Tree() | std::views::reverse) {
        objects.emplace_back(object);
    }
    for (const Ref<SceneObject>& object : objects) {
        // Once the scene has begun, its manager sends its levels' pictures itself.
        if (!prefab || instance) {
            co_return;
        }
        if (!object) {
            continue;  // taken from the template meanwhile
        }
        Display::Preload(*object);
        // An object that leaves nothing to send costs no frame.
        if (!Display::IsPreloaded()) {
            co_await NextFrame();
        }
    }
}

void LevelManager::OnKibuCreate() {
    if (IFader::_this) {
        IFader::_this->StartingFrom50({});
    }
    // The instance and all four controllers come before LoadLevel, since the opening of a level
    // uses them.
    instance = this;
    mc_cameraController->Init();
    mc_cameraFadeController->Init();
    mc_audioController->Init();
    mc_touchController->Init();
    if (_loadFromAwake) {
        LoadLevel(_levelAwake);
    }
}

Event<LEVEL_TYPE>& LevelManager::AnyLoadBegun() {
    // As a local static it is created on first use, so the order in which files set up their
    // statics doesn't matter.
    static EngineStatic<Event<LEVEL_TYPE>> anyLoadBegun;
    return *anyLoadBegun;
}

void LevelManager::LoadLevel(LEVEL_TYPE levelToLoad) {
    // Quitting comes before the event, so listeners hear of real loads and not of EXIT.
    if (levelToLoad == LEVEL_TYPE::EXIT) {
        Engine::Current().Quit();
        return;
    }
    AnyLoadBegun().Raise(levelToLoad);
    if (const Ref<GameMainClass> current = GameMainClass::instance) {
        // The id is read before the level is destroyed; OnLoadLevel and the ad rule need it later.
        _levelPrev = current->_levelCur;
        current->Object().Destroy();
    }
    // The routine belongs to the manager and not to the level being destroyed, so it can run on.
    StartRoutine(OnLoadLevel(levelToLoad));
}

Routine LevelManager::OnLoadLevel(LEVEL_TYPE levelToLoad) {
    // EXIT as the previous level means none was left behind, and the loading screen is passed
    // over.
    if (_levelPrev != LEVEL_TYPE::EXIT && _loading._isUse) {
        co_await OpenLoadingScreen();
    }

    Ref<GameMainClass> prefab = GetPrefab(levelToLoad);
    // A level without a bundle entry gets an empty path, which OnLoadBundleAsset turns away.
    const LevelManager_BundleAsset packed = GetBundleAsset(levelToLoad).value_or(LevelManager_BundleAsset{});
    co_await ChooseTemplate(prefab, packed._bundlePath);

    // This tests the screen itself and not _isUse, because opening it may have come to nothing.
    if (_loading.loading) {
        co_await CloseLoadingScreen();
    }
    OfferInterstitial(prefab, levelToLoad);
}

// The loading screen

Routine LevelManager::OpenLoadingScreen() {
    if (_loading.loading) {
        // A screen kept from an earlier load is inactive; Start runs its opening again.
        _loading.loading->Start();
    } else {
        Ref<GameMainClass> prefab = _loading._loadingPrefab;
        co_await ChooseTemplate(prefab, _loading._bundlePath);
        // Without a usable loading screen the load simply goes on without one.
        if (!prefab.As<LevelLoading>()) {
            co_return;
        }
        _loading.loading = CreateAtOrigin(prefab.As<LevelLoading>());
    }
    // The screen reads this type when its reveal ends, so setting it right after creation is early
    // enough.
    _loading.loading->InitLoading(_defaultInstantiate);
    // The screen starts its own reveal; this waits until it is fully visible before the loading
    // begins.
    while (mc_cameraFadeController->Alpha() > 0) {
        co_await NextFrame();
    }
}

Routine LevelManager::CloseLoadingScreen() {
    // This reports the bundle as done, but the screen decides when to cover. With a minimum wait
    // of 2 seconds and a bundle ready after 0.5, the loop below waits about 1.5 seconds more and
    // then for the fade.
    _loading.loading->OnLoading_Complete();
    while (mc_cameraFadeController->Alpha() < 1) {
        co_await NextFrame();
    }
    if (_loading._isDestroy) {
        _loading.loading->Object().Destroy();
        _loading.loading = nullptr;
    } else {
        _loading.loading->Object().SetActive(false);
    }
}

// Finding the template

Routine LevelManager::ChooseTemplate(Ref<GameMainClass>& prefab, const LevelManager_BundlePath& bundlePath) {
    // A listed template is enough in prefab mode. In bundle mode, or when none was found, the
    // bundle is tried, and the listed template stays as the fallback if that yields nothing. The
    // reference stays valid because the calling routines wait for this one.
    if (prefab && _defaultInstantiate == INSTANTIATE_TYPE::prefab) {
        co_return;
    }
    co_await OnLoadBundleAsset(bundlePath, _loading.loading);
    if (const Ref<GameMainClass> packed = GetPrefab(bundlePath)) {
        prefab = packed;
    }
}

Routine LevelManager::OnLoadBundleAsset(const LevelManager_BundlePath& bundlePath,
                                        Ref<LevelLoading> loading) {
    // Both the name and the address are needed; with either one empty the level isn't packed and
    // no request is made.
    if (bundlePath._name.empty() || bundlePath._url.empty()) {
        co_return;
    }
    const BundleRequest request(bundlePath._url);
    while (!request.IsDone()) {
        if (loading) {
            // Each frame of the download moves the loading screen's bar, if there is a screen.
            loading->OnLoading_Update(request.Progress());
        }
        co_await NextFrame();
    }
    assetBundle = request.Result();
}

Ref<GameMainClass> LevelManager::GetPrefab(const LevelManager_BundlePath& bundlePath) {
    // Taking the bundle out of the member means it serves a single lookup, so a later load without
    // a bundle can't pick up an old one.
    const std::shared_ptr<Bundle> bundle = std::exchange(assetBundle, nullptr);
    const Ref<SceneObject> root = bundle ? bundle->LoadTemplate(bundlePath._name) : nullptr;
    // No bundle, no such template and a root without a level controller all end as null, which
    // leaves the caller's choice unchanged.
    return root ? root->Get<GameMainClass>() : nullptr;
}

Ref<GameMainClass> LevelManager::GetPrefab(LEVEL_TYPE level) const {
    // An empty list has no first entry to fall back on.
    if (_prefabs.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(
        _prefabs, [&](const Ref<GameMainClass>& prefab) { return prefab && prefab->_levelCur == level; });
    if (found != _prefabs.end()) {
        return *found;
    }
    // Only `RANDOM` asks for whichever comes first; any other id is a level that should have been listed.
    if (level != LEVEL_TYPE::RANDOM) {
        Log::Fault(
            fmt::format("no template for the level {}; the first of the list comes instead", NameOf(level)));
    }
    return _prefabs.front();
}

std::optional<LevelManager_BundleAsset> LevelManager::GetBundleAsset(LEVEL_TYPE level) const {
    if (_bundleAssets.empty()) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(_bundleAssets, level, &LevelManager_BundleAsset::_levelType);
    // As with the templates, an unlisted level gets the first entry.
    return found != _bundleAssets.end() ? *found : _bundleAssets.front();
}

// Ads, and the new level

void LevelManager::OfferInterstitial(const Ref<GameMainClass>& prefab, LEVEL_TYPE levelToLoad) {
    // The flag is cleared by the first call whatever follows, so the scene's first level comes
    // without an ad and later ones may have one.
    const bool isFirst = std::exchange(m_isFirst, false);
    if (isFirst || IsBetweenMenuAndHub(_levelPrev, levelToLoad) || !IViduZev::_thisAds) {
        OnLoadLevelEND(prefab, levelToLoad);
        return;
    }
    // The level is created from the ad's callback, whatever its status. The template is captured
    // by copy, because the parameter refers to a local of OnLoadLevel, which may have ended by
    // then.
    IViduZev::_thisAds->InterstitialShow(
        menuCallbacks->SetKibuViewOn, menuCallbacks->SetKibuViewOff,
        {this, [this, prefab, levelToLoad](EAdUnitStatus) { OnLoadLevelEND(prefab, levelToLoad); }});
}

void LevelManager::OnLoadLevelEND(const Ref<GameMainClass>& prefab, LEVEL_TYPE levelToLoad) {
    // This is reached when the list is empty and no bundle supplied a template.
    if (!prefab) {
        Log::Fault(fmt::format("no template for the level {}", NameOf(levelToLoad)));
        return;
    }
    StartRoutine(CreateLevel(prefab, levelToLoad));
}

// The template is taken by value, as the routine can outlive the reference its caller holds.
Routine LevelManager::CreateLevel(Ref<GameMainClass> prefab, LEVEL_TYPE levelToLoad) {
    // A level begins its reveal in the frame that creates it, so its pages go to the card a frame before. The
    // scene's first level also lets the scene's first frame be drawn alone, which begins the kit's fade from
    // black: the first drawings of the two are each a frame's work, and the kit's fade outlasts the reveal.
    const bool isSceneNew = std::exchange(_isSceneNew, false);
    Display::Preload(prefab->Object());
    if ((isSceneNew && Display::IsOpen()) || !Display::IsPreloaded()) {
        co_await NextFrame();
        // The template may have gone during the frame of waiting.
        if (!prefab) {
            co_return;
        }
    }
    Display::Preload(CreateAtOrigin(prefab)->Object());
    UpdateBanner(levelToLoad);
}

// m_level remembers whether the banner has been shown since the last visit to the menu. Going from
// Menu to two levels with higher ids hides the banner, shows it once, and then leaves it as it is.
void LevelManager::UpdateBanner(LEVEL_TYPE level) {
    const Ref<IViduZev> ads = IViduZev::_thisAds;
    if (!ads) {
        return;
    }
    if (level == LEVEL_TYPE::Menu) {
        ads->BannerHide();
        menuCallbacks->ShowGameOffer();
        m_level = 0;
    } else if (m_level <= static_cast<int>(LEVEL_TYPE::Menu)) {
        m_level = static_cast<int>(level);
        ads->BannerShow();
    }
}

}  // namespace kibu
