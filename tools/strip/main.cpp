// Draws a skeleton's animations as strips of frames, one row each, for judging them at a glance.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_file.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace kibu {
namespace {

constexpr Color kBackground{0.87f, 0.94f, 0.93f};
constexpr float kMargin = 1.04f;

// `animations` may start empty; `LoadPlayable` then fills it, and its order becomes the order of
// the rows.
struct Request {
    std::string skeleton;
    std::vector<std::string> animations;
    std::string output = "strip.png";
    int frames = 8;
    int cell = 240;  // pixels
};

/// The skeleton with the clips and poses that were asked for made playable. No names ask for all animations.
std::shared_ptr<const SkeletonData> LoadPlayable(Request& request) {
    // The data is changed only in here, by marking clips as animations; the skeleton gets it as
    // const.
    auto data = std::make_shared<SkeletonData>(ReadSkeleton(request.skeleton, Assets::ReadJson));
    if (request.animations.empty()) {
        for (const SkeletonData::Clip& clip : data->clips) {
            if (clip.isAnimation) {
                request.animations.push_back(clip.name);
            }
        }
    }
    for (const std::string& name : request.animations) {
        const int clip = data->FindClip(name);
        if (clip == SkeletonData::kNone) {
            throw ContentError(request.skeleton + " has no animation or clip \"" + name + "\"");
        }
        // The mark is what lets a mere clip or pose be played by name like an animation. For names
        // gathered above it is already set.
        data->clips[clip].isAnimation = true;
    }
    // Reached with an empty list only if none were named and the file marks no clip as an
    // animation. Going on would give a sheet without rows.
    if (request.animations.empty()) {
        throw ContentError(request.skeleton + " has no animations: name some of its clips");
    }
    return data;
}

/// Poses the skeleton for each frame of each row in turn.
void ForEachFrame(const Request& request, SkeletonAnimation& skeleton,
                  const std::function<void(int row, int column)>& visit) {
    // Runs twice over the same request, once to measure and once to draw, and both must see the
    // same poses for the framing to fit. The visitor has to use the pose at once, as the next step
    // replaces it.
    for (int row = 0; row < std::ssize(request.animations); ++row) {
        const std::string& name = request.animations[row];
        skeleton.SetAnimation(name, false);
        for (int column = 0; column < request.frames; ++column) {
            // Takes the middle of equal slices: 2 s in 4 frames are shown at 0.25, 0.75, 1.25 and
            // 1.75 s. A loop whose last pose equals its first therefore does not show that pose
            // twice.
            skeleton.Seek(skeleton.AnimationLength(name) * (column + 0.5f) / request.frames);
            visit(row, column);
        }
    }
}

/// One camera for all frames, so that a jump shows as one.
void FrameAll(const Request& request, SkeletonAnimation& skeleton) {
    Rect all = skeleton.LocalBounds();
    ForEachFrame(request, skeleton, [&](int, int) { all = all.Union(skeleton.LocalBounds()); });
    const Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->Object().SetXY(all.Center());
    // The cell is square, so the longer side decides. Bounds of 300x500 give 500 * 1.04 / 2 = 260,
    // half of a view that spans 520.
    camera->size = std::max(all.width, all.height) * kMargin / 2;
    camera->clearColor = kBackground;
}

// Copies row by row, as the sheet is wider than a frame. In a sheet 1920 pixels wide, the frame at
// left 480, top 240 starts at byte (240 * 1920 + 480) * 4 = 1845120. Nothing is clipped, so the
// caller must keep the frame inside the sheet.
void Paste(Image& sheet, const Image& frame, int left, int top) {
    constexpr int kBytesPerPixel = 4;
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&frame.pixels[y * frame.width * kBytesPerPixel], frame.width * kBytesPerPixel,
                    &sheet.pixels[((top + y) * sheet.width + left) * kBytesPerPixel]);
    }
}

void DrawStrips(Request request) {
    EngineOptions options;
    // Found through the running program's own path, so the assets must lie beside it and the
    // working directory does not matter.
    options.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    // The engine's picture is exactly one cell, so a capture fits its place in the sheet unscaled.
    options.width = options.height = request.cell;
    const Engine engine(options);

    const Ref<SkeletonAnimation> skeleton = SceneObject::Create("Skeleton")->Add<SkeletonAnimation>();
    // Must come before the framing and the count of rows, since it may fill in the names.
    skeleton->SetData(LoadPlayable(request));
    FrameAll(request, *skeleton);

    const int rows = static_cast<int>(request.animations.size());
    Image sheet = Image::Filled(request.frames * request.cell, rows * request.cell, kBackground);
    ForEachFrame(request, *skeleton, [&](int row, int column) {
        Paste(sheet, Display::Capture(), column * request.cell, row * request.cell);
    });
    // A relative output is resolved against the working directory, unlike the assets.
    if (!Files::Write(std::filesystem::absolute(request.output), sheet.EncodePng())) {
        throw std::runtime_error("cannot write " + request.output);
    }
    for (const std::string& name : request.animations) {
        std::cout << name << ": " << skeleton->AnimationLength(name) << " s\n";
    }
}

}  // namespace
}  // namespace kibu

int main(int argc, char** argv) {
    kibu::Request request;
    CLI::App app("Draws a skeleton's animations as strips of frames, one row each.");
    app.add_option("skeleton", request.skeleton, "As in scenes/front/baby")->required();
    app.add_option("animations", request.animations,
                   "Animations or clips; all animations when none is named");
    app.add_option("-o,--output", request.output, "The PNG to write")->capture_default_str();
    // At least one frame is needed, because the time of a frame is found by dividing by their
    // number.
    app.add_option("--frames", request.frames, "Frames in a row")
        ->capture_default_str()
        ->check(CLI::Range(1, 32));
    app.add_option("--cell", request.cell, "Pixels across a frame")
        ->capture_default_str()
        ->check(CLI::Range(32, 1080));
    // Returns from `main` by itself on a bad argument or on a request for help, before the engine
    // starts.
    CLI11_PARSE(app, argc, argv);
    try {
        kibu::DrawStrips(request);
    } catch (const std::exception& error) {
        std::cerr << "strip: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
