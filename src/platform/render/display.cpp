#include "platform/render/display.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
#include "platform/render/page.h"
#include "platform/render/page_cache.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/window.h"
#include "platform/scene/scene.h"

namespace kibu {
namespace {

glm::ivec4 ViewIn(glm::ivec2 surface) { return Letterbox(surface, glm::ivec2(Screen::Size())).View(); }

/// What takes part in a frame, in the order of the hierarchy.
struct Cast {
    template <class T>
    using OnLayers = std::vector<std::pair<const T*, Layer>>;

    void Gather(const std::vector<std::unique_ptr<SceneObject>>& objects) {
        for (const auto& object : objects) {
            if (object->IsActiveSelf()) {
                for (const auto& component : object->Components()) {
                    if (component->IsEnabled()) {
                        Add(*component);
                    }
                }
                Gather(object->Children());
            }
        }
    }

    void Add(const Component& component) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
            renderers.emplace_back(renderer, component.Object().GetLayer());
        } else if (typeid(component) == typeid(SpriteMask)) {
            masks.emplace_back(static_cast<const SpriteMask*>(&component), component.Object().GetLayer());
        } else if (typeid(component) == typeid(Camera)) {
            cameras.push_back(static_cast<const Camera*>(&component));
        }
    }

    std::vector<const Camera*> cameras;
    OnLayers<Renderer> renderers;
    OnLayers<SpriteMask> masks;
};

void DrawScene(DrawList& list) {
    Cast cast;
    cast.Gather(Scene::Current().Roots());
    std::ranges::stable_sort(cast.cameras, {}, &Camera::order);
    for (const Camera* camera : cast.cameras) {
        list.BeginCamera(camera->WorldToViewportMap(), camera->clearColor);
        for (const auto& [mask, layer] : cast.masks) {
            if (mask->sprite && camera->Draws(layer)) {
                list.AddMask(*mask->sprite, mask->Object().ToWorld());
            }
        }
        for (const auto& [renderer, layer] : cast.renderers) {
            if (camera->Draws(layer)) {
                Guarded([&list, each = renderer] { each->Submit(list); });
            }
        }
        list.EndCamera();
    }
}

/// A state that a preloaded level draws in, with the kind of page that it reads.
struct WantedState {
    DrawState state;
    glm::ivec2 size;
    int levels = 1;

    bool operator==(const WantedState&) const = default;
};

struct Preloaded {
    std::span<const std::shared_ptr<const Page>> Pages() {
        if (!root) {
            pages.clear();
        }
        return pages;
    }

    Ref<SceneObject> root;
    std::vector<std::shared_ptr<const Page>> pages;
    Ref<const SceneObject> top;  // of the last call's object
    /// Of all calls, until the driver has made what each needs.
    std::vector<WantedState> states;
};

/// What of `object` and below takes part in a frame once it is in the scene, as it stands: the object
/// itself even when it waits hidden.
void GatherTree(Cast& cast, const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) {
            cast.Add(*component);
        }
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            GatherTree(cast, *child);
        }
    }
}

/// What waits hidden below the active objects of `objects`, as it would take part in a frame once shown.
void GatherHidden(Cast& cast, const std::vector<std::unique_ptr<SceneObject>>& objects) {
    for (const auto& object : objects) {
        if (object->IsActiveSelf()) {
            GatherHidden(cast, object->Children());
        } else {
            GatherTree(cast, *object);
        }
    }
}

struct Switches {
    bool skipsUnseenWork = true;
};

struct Output {
    explicit Output(const DisplayOptions& options)
        : options(options), window(options, Screen::WindowSize()) {}

    /// Draws the scene into the surface: all of it, or only what differs from the picture there.
    FrameStats Draw(bool onlyChanges, bool takesAllPages = false) {
        const glm::ivec2 surface = window.SizeInPixels();
        const glm::ivec4 view = ViewIn(surface);
        const glm::ivec2 viewSize(view.z, view.w);
        list.skipsUnseenWork = Service<Switches>().skipsUnseenWork;
        list.BeginFrame(viewSize);
        DrawScene(list);
        GpuFrame& frame = list.Frame();
        const PageCache::Prepared prepared =
            pages.Prepare(frame, Service<Preloaded>().Pages(), takesAllPages);

        const PixelRect whole(0, 0, viewSize);
        if (surface != shownSurface) {
            shown.Forget();
        }
        FramePlan plan = shown.Plan(frame, viewSize, onlyChanges);
        if (!onlyChanges) {
            plan.areas = {whole};
            plan.layer.step = StillLayer::Step::none;
        } else if (!plan.areas.empty() && !window.KeepsPicture()) {
            plan.areas = {whole};
        }
        const std::vector<PixelRect>& areas = plan.areas;
        GpuDrawn drawn;
        if (areas.size() == 1 && areas.front() == whole) {
            drawn = gpu.Draw(frame, surface, view, {}, plan.layer);
        } else if (!areas.empty()) {
            drawn = gpu.Draw(frame, surface, view, areas, plan.layer);
        }
        const int statesPrepared = PrepareOneState(surface, view);
        StillLayer::Step done = areas.empty() ? StillLayer::Step::none : plan.layer.step;
        if (drawn.isLayerMissing) {
            shown.TurnLayerOff();
            done = StillLayer::Step::none;
        }
        FrameStats stats{.drawCalls = areas.empty() ? 0 : static_cast<int>(frame.calls.size()),
                         .areas = areas,
                         .pagesUploaded = prepared.uploaded,
                         .quadsDrawn = drawn.quads,
                         .layer = done,
                         .callsWaiting = prepared.leftOut,
                         .newStates = drawn.newStates,
                         .statesPrepared = statesPrepared};
        isShowPending = isShowPending || !areas.empty();
        shown.Keep(frame, viewSize, std::move(plan), done);
        shownSurface = surface;
        return stats;
    }

    /// The states that the first frames of `root` draw in, whatever their layers, as a camera of the default
    /// size draws them that looks at `top`, the topmost object above: where the levels are made and the
    /// game's cameras look. The masks are those of the topmost object's tree, which `root` may be only a part
    /// of. With `withHidden`, also those in which the scene's cameras would draw what waits hidden in the
    /// scene to be shown with the level, such as a banner or a popup.
    std::vector<DrawState> StatesOf(const SceneObject& root, const SceneObject& top, bool withHidden) {
        Cast level;
        GatherTree(level, root);
        Cast all;
        GatherTree(all, top);
        const glm::ivec4 view = ViewIn(window.SizeInPixels());
        list.skipsUnseenWork = Service<Switches>().skipsUnseenWork;
        list.BeginFrame(Vec2(view.z, view.w));
        std::vector<DrawState> states;
        const auto draw = [&](const Affine& worldToViewport, const Cast& masks, const Cast& drawn,
                              const Camera* camera) {
            list.BeginCamera(worldToViewport, std::nullopt);
            for (const auto& [mask, layer] : masks.masks) {
                if (mask->sprite && (!camera || camera->Draws(layer))) {
                    list.AddMask(*mask->sprite, mask->Object().ToWorld());
                }
            }
            std::vector<std::shared_ptr<const Page>> pages;
            for (const auto& [renderer, layer] : drawn.renderers) {
                pages.clear();
                renderer->ListPages(pages);
                // Of what waits hidden, only pictures: a text's page is made when it is first drawn.
                if (!camera || (camera->Draws(layer) && !pages.empty())) {
                    Guarded([this, each = renderer] { each->Submit(list); });
                }
            }
            list.EndCamera();
            for (const GpuFrame::Call& call : list.Frame().calls) {
                states.push_back(call.state);
            }
        };
        draw(Camera::ViewportToWorldMap(top.Position(), 0, Camera::kDefaultSize).Inverse(), all, level,
             nullptr);
        if (withHidden) {
            Cast scene;
            scene.Gather(Scene::Current().Roots());
            Cast hidden;
            GatherHidden(hidden, Scene::Current().Roots());
            std::ranges::stable_sort(scene.cameras, {}, &Camera::order);
            for (const Camera* camera : scene.cameras) {
                draw(camera->WorldToViewportMap(), hidden, hidden, camera);
            }
        }
        return states;
    }

    /// Has the driver make what one wanted state needs that it has not made yet, if any; gives the number.
    int PrepareOneState(glm::ivec2 surface, glm::ivec4 view) {
        std::vector<WantedState>& wanted = Service<Preloaded>().states;
        while (!wanted.empty()) {
            const WantedState each = wanted.front();
            wanted.erase(wanted.begin());
            if (gpu.Prepare(each.state, each.size, each.levels, surface, view)) {
                return 1;
            }
        }
        return 0;
    }

    void Present() {
        window.Present();
        isShowPending = false;
    }

    DisplayOptions options;
    Window window;
    Gpu gpu;
    PageCache pages{gpu};
    DrawList list;
    ShownFrame shown;
    glm::ivec2 shownSurface{};
    bool isShowPending = false;  // the surface holds a picture that is not on the screen yet
};

std::unique_ptr<Output>& OpenOutput() { return Service<std::unique_ptr<Output>>(); }

Output& EnsureOutput() {
    std::unique_ptr<Output>& output = OpenOutput();
    // An offscreen surface cannot be resized.
    if (!output || (output->options.isOffscreen && output->window.Size() != Screen::WindowSize())) {
        Display::Open({});
    }
    return *output;
}

}  // namespace

void Display::Open(const DisplayOptions& options) {
    OpenOutput().reset();
    OpenOutput() = std::make_unique<Output>(options);
}

void Display::Preload(SceneObject& root) {
    Preloaded& preloaded = Service<Preloaded>();
    preloaded.root = &root;
    preloaded.pages.clear();
    for (const SceneObject* object : root.Tree()) {
        for (const auto& component : object->Components()) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                renderer->ListPages(preloaded.pages);
            }
        }
    }
    if (!OpenOutput()) {
        return;
    }
    const SceneObject* top = &root;
    while (top->Parent()) {
        top = top->Parent().Get();
    }
    // What waits hidden in the scene is looked at once for each level, while its template is preloaded; the
    // level's own copy in the scene is preloaded in the frame that shows it first.
    const auto& roots = Scene::Current().Roots();
    const bool isInScene = std::ranges::any_of(roots, [top](const auto& each) { return each.get() == top; });
    const bool looksAtHidden = preloaded.top.Get() != top && !isInScene;
    preloaded.top = top;
    for (const DrawState& state : OpenOutput()->StatesOf(root, *top, looksAtHidden)) {
        const WantedState wanted{.state = {.page = nullptr,
                                           .shader = state.shader,
                                           .isMasked = state.isMasked,
                                           .blend = state.blend,
                                           .repeat = state.repeat,
                                           .mipmaps = state.mipmaps,
                                           .firstLevel = state.firstLevel},
                                 .size = state.page->Size(),
                                 .levels = state.page->Levels()};
        if (std::ranges::find(preloaded.states, wanted) == preloaded.states.end()) {
            preloaded.states.push_back(wanted);
        }
    }
}

bool Display::IsPreloaded() {
    return !OpenOutput() || std::ranges::all_of(Service<Preloaded>().Pages(), [](const auto& page) {
        return OpenOutput()->pages.IsLoaded(*page);
    });
}

bool Display::IsOpen() { return OpenOutput() != nullptr; }

bool Display::IsLost() { return OpenOutput() && OpenOutput()->window.IsLost(); }

FrameStats Display::Draw() {
    Output& output = EnsureOutput();
    return output.window.IsMinimised() ? FrameStats{} : output.Draw(false);
}

void Display::Present() {
    if (OpenOutput() && !OpenOutput()->window.IsMinimised()) {
        OpenOutput()->Present();
    }
}

FrameStats Display::Show() {
    Output& output = EnsureOutput();
    if (output.window.IsMinimised()) {
        return {};
    }
    FrameStats stats = output.Draw(true);
    if (output.isShowPending) {
        output.Present();
    }
    return stats;
}

void Display::ShowAllAgain() {
    if (OpenOutput()) {
        OpenOutput()->shown.Forget();
    }
}

Image Display::ReadBack() {
    return EnsureOutput().gpu.ReadPixels({0, 0, EnsureOutput().window.SizeInPixels()});
}

void Display::SkipUnseenWork(bool skips) { Service<Switches>().skipsUnseenWork = skips; }

void Display::Finish() {
    if (OpenOutput()) {
        OpenOutput()->gpu.Finish();
    }
}

Image Display::Capture() {
    Output& output = EnsureOutput();
    output.Draw(false, true);
    return output.gpu.ReadPixels({0, 0, output.window.SizeInPixels()});
}

Letterbox Display::Fit() { return {glm::ivec2(WindowSize()), glm::ivec2(Screen::Size())}; }

Vec2 Display::WindowToScreen(Vec2 point) { return Fit().ToScreen(point); }

Vec2 Display::WindowSize() {
    const bool hasWindow = OpenOutput() && !OpenOutput()->options.isOffscreen;
    return hasWindow ? Vec2(OpenOutput()->window.Size()) : Vec2(Screen::WindowSize());
}

}  // namespace kibu
