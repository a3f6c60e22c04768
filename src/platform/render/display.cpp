#include "platform/render/display.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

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
    Output(const DisplayOptions& options, WindowOpening opening)
        : options(options), window(options, Screen::WindowSize(), std::move(opening)) {}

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
        // A draw that has just compiled its own programs has paid for its frame already.
        const int statesPrepared = drawn.newStates > 0 ? 0 : PrepareOneState(surface, view);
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

    /// The states in which the scene's cameras would draw the pictures of `whole` and its masks, as it
    /// stands, hidden parts left out; a template is drawn as if made at the world's origin. What no camera of
    /// the scene draws is drawn by one of the default size that looks at it. Texts are left out: their
    /// pictures are made as they are first drawn.
    std::vector<DrawState> StatesOf(const SceneObject& whole, bool isTemplate) {
        Cast level;
        GatherTree(level, whole);
        const Affine placed{.origin = isTemplate ? -Vec2(whole.Position()) : Vec2()};
        const Vec2 centre = isTemplate ? Vec2() : Vec2(whole.Position());
        return GuessedStates(level, placed,
                             Camera::ViewportToWorldMap(centre, 0, Camera::kDefaultSize).Inverse());
    }

    /// The states in which the scene's cameras would draw what waits hidden in the scene to be shown later,
    /// such as a banner or a popup, as it stands.
    std::vector<DrawState> HiddenStates() {
        Cast hidden;
        GatherHidden(hidden, Scene::Current().Roots());
        return GuessedStates(hidden, {}, std::nullopt);
    }

    /// Those of the calls in which the scene's cameras draw `cast` moved by `placed`; with `unseen`, what no
    /// camera draws is drawn through it.
    std::vector<DrawState> GuessedStates(const Cast& cast, const Affine& placed,
                                         std::optional<Affine> unseen) {
        Cast scene;
        scene.Gather(Scene::Current().Roots());
        std::ranges::stable_sort(scene.cameras, {}, &Camera::order);
        const glm::ivec4 view = ViewIn(window.SizeInPixels());
        guesses.skipsUnseenWork = Service<Switches>().skipsUnseenWork;
        guesses.BeginFrame(Vec2(view.z, view.w));
        std::vector<std::shared_ptr<const Page>> pages;
        const auto draw = [&](const Affine& worldToViewport, const std::function<bool(Layer)>& draws) {
            guesses.BeginCamera(worldToViewport * placed, std::nullopt);
            for (const auto& [mask, layer] : cast.masks) {
                if (mask->sprite && draws(layer)) {
                    guesses.AddMask(*mask->sprite, mask->Object().ToWorld());
                }
            }
            for (const auto& [renderer, layer] : cast.renderers) {
                pages.clear();
                renderer->ListPages(pages);
                if (!pages.empty() && draws(layer)) {
                    Guarded([this, each = renderer] { each->Submit(guesses); });
                }
            }
            guesses.EndCamera();
        };
        for (const Camera* camera : scene.cameras) {
            draw(camera->WorldToViewportMap(), [camera](Layer layer) { return camera->Draws(layer); });
        }
        if (unseen) {
            draw(*unseen, [&scene](Layer layer) {
                return std::ranges::none_of(scene.cameras,
                                            [layer](const Camera* each) { return each->Draws(layer); });
            });
        }
        std::vector<DrawState> states;
        for (const GpuFrame::Call& call : guesses.Frame().calls) {
            states.push_back(call.state);
        }
        return states;
    }

    /// Has the driver make what one wanted state needs that it has not made yet, if any; gives the number.
    int PrepareOneState(glm::ivec2 surface, glm::ivec4 view) {
        for (std::vector<WantedState>* wanted : {&states, &hiddenStates}) {
            while (!wanted->empty()) {
                const WantedState each = wanted->front();
                wanted->erase(wanted->begin());
                if (gpu.Prepare(each.state, each.size, each.levels, surface, view)) {
                    return 1;
                }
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
    DrawList guesses;  // of what preloaded levels will draw, apart from the frames' own
    // Of the driver that this output opened:
    /// The trees whose states have been looked at: each once.
    std::vector<Ref<const SceneObject>> looked;
    bool hasLookedAtHidden = false;
    /// Until the driver has made what each needs: those of the levels first, then those of what waits hidden.
    std::vector<WantedState> states;
    std::vector<WantedState> hiddenStates;
    ShownFrame shown;
    glm::ivec2 shownSurface{};
    bool isShowPending = false;  // the surface holds a picture that is not on the screen yet
};

std::unique_ptr<Output>& OpenOutput() { return Service<std::unique_ptr<Output>>(); }

/// Begun by `Display::BeginOpening` and `Display::JoinDisplay`, and handed to the next window.
WindowOpening& Opening() { return Service<WindowOpening>(); }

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
    WindowOpening opening = std::exchange(Opening(), {});
    // The video joined ahead is the one of the system's display, not the one of a surface that nobody sees.
    if (options.isOffscreen) {
        opening.video.reset();
    }
    OpenOutput() = std::make_unique<Output>(options, std::move(opening));
}

void Display::BeginOpening() {
    if (!Opening().driverLoad) {
        Opening().driverLoad = std::make_unique<DriverLoad>();
    }
}

void Display::JoinDisplay() {
    if (!Opening().video) {
        Opening().video = std::make_unique<VideoUse>(false);
    }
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
    Output* output = OpenOutput().get();
    if (!output) {
        return;
    }
    const SceneObject* top = &root;
    while (top->Parent()) {
        top = top->Parent().Get();
    }
    const auto& roots = Scene::Current().Roots();
    const bool isTemplate =
        std::ranges::none_of(roots, [top](const auto& each) { return each.get() == top; });
    // What is shown in the scene is drawn in this frame anyway, and what is still to be made ready would only
    // compile in its first frames: it is let go. What waits hidden there is looked at from the topmost hidden
    // object, which will show as a whole.
    if (!isTemplate && root.IsActiveInHierarchy()) {
        output->states.clear();
        output->hiddenStates.clear();
        return;
    }
    const SceneObject* whole = &root;
    while (!isTemplate && whole->Parent() && !whole->Parent()->IsActiveInHierarchy()) {
        whole = whole->Parent().Get();
    }
    if (isTemplate) {
        whole = top;
    }
    std::erase_if(output->looked, [](const Ref<const SceneObject>& each) { return !each; });
    if (std::ranges::any_of(output->looked, [whole](const auto& each) { return each.Get() == whole; })) {
        return;
    }
    output->looked.emplace_back(whole);
    const auto want = [](std::vector<WantedState>& wanted, const std::vector<DrawState>& states) {
        for (const DrawState& state : states) {
            const WantedState each{.state = {.page = nullptr,
                                             .shader = state.shader,
                                             .isMasked = state.isMasked,
                                             .blend = state.blend,
                                             .repeat = state.repeat,
                                             .mipmaps = state.mipmaps,
                                             .firstLevel = state.firstLevel},
                                   .size = state.page->Size(),
                                   .levels = state.page->Levels()};
            if (std::ranges::find(wanted, each) == wanted.end()) {
                wanted.push_back(each);
            }
        }
    };
    want(output->states, output->StatesOf(*whole, isTemplate));
    // What waits hidden in the scene is looked at once, with the first template: the start's, after which
    // such things as the banner show with its level.
    if (isTemplate && !std::exchange(output->hasLookedAtHidden, true)) {
        want(output->hiddenStates, output->HiddenStates());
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
