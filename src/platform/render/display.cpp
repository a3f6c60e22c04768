#include "platform/render/display.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/damage.h"
#include "platform/render/draw_list.h"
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
                         .callsWaiting = prepared.leftOut};
        isShowPending = isShowPending || !areas.empty();
        shown.Keep(frame, viewSize, std::move(plan), done);
        shownSurface = surface;
        return stats;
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
    Preloaded& preloaded = Service<Preloaded>() = {&root};
    for (const SceneObject* object : root.Tree()) {
        for (const auto& component : object->Components()) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                renderer->ListPages(preloaded.pages);
            }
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
