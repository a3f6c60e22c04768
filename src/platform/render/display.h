// Where frames are shown: a window, or a surface that nobody sees.
#pragma once

#include <string>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/image.h"
#include "platform/render/letterbox.h"

namespace kibu {

class SceneObject;

struct DisplayOptions {
    std::string title;
    bool isOffscreen = true;
    bool isFullscreen = false;
};

struct FrameStats {
    int drawCalls = 0;
    /// What was drawn, in pixels of the view from its lower left corner: x, y, width, height. Empty when the
    /// picture stayed as it was.
    std::vector<glm::ivec4> areas;
    int pagesUploaded = 0;
    /// Counted once for each area that they are drawn in; none of those that a layer stands in for.
    int quadsDrawn = 0;
    /// What was done with the layer of pictures that stand still.
    StillLayer::Step layer = StillLayer::Step::none;
    /// Draw calls left out, since their pages from outside wait for their turn to go to the card.
    int callsWaiting = 0;
    /// Calls in a state that the driver had not drawn in before, for which a software driver first compiles
    /// a program.
    int newStates = 0;
    /// States of a preloaded level that the driver made what they need for; one a frame at most.
    int statesPrepared = 0;
};

/// It ends with the engine.
class Display {
public:
    /// Throws `std::runtime_error`, with one clear line, when there is no display. Drawing without this call
    /// opens an offscreen one.
    static void Open(const DisplayOptions& options);
    /// Begins, on a thread of its own, the slowest part of opening a window: loading the system display's
    /// graphics driver. It returns at once, and the window that `Open` opens later finds the driver loaded.
    /// Until that window is ready, a broken connection to the display ends the program at once, saying so.
    static void BeginOpening();
    /// Takes the next part of opening a window, on the thread that will open it: the system's video joins
    /// its display, which needs no graphics driver and so is done while the driver loads. The window that
    /// `Open` opens next takes it over. Throws `std::runtime_error`, with one clear line, when there is no
    /// display.
    static void JoinDisplay();

    /// Has the sprites below `root`, hidden ones too, loaded with the next frame and kept for as long as
    /// `root` lives, so that none holds up a frame when it first shows. It replaces the earlier call. With a
    /// display open, the driver also makes ready, one a frame in frames that make nothing new themselves,
    /// what it needs to draw the pictures of a template, or of a hidden tree of the scene, that no call has
    /// looked at before; with the first template, also those of what waits hidden in the scene. A call for
    /// what the scene shows lets go of what is left to make ready.
    static void Preload(SceneObject& root);
    /// True when all that `Preload` was given is on the card, or no display is open.
    static bool IsPreloaded();
    /// A window or an offscreen surface is there to draw in.
    static bool IsOpen();
    /// The window's display has gone away: nothing drawn is shown any more, and the program should end.
    static bool IsLost();

    /// Draws the whole scene through all enabled cameras.
    static FrameStats Draw();
    /// Shows what was drawn; in a window it waits for the screen's refresh.
    static void Present();
    /// Draws only what changed since the last picture, and shows it. A picture that would be the same as the
    /// one on the screen is neither drawn nor shown.
    static FrameStats Show();
    /// The next `Show` draws the whole picture and shows it, as a window that was covered needs.
    static void ShowAllAgain();
    /// What the last `Draw` or `Show` left on the surface, read without drawing.
    static Image ReadBack();
    /// With false, pictures are drawn without the shortcuts that change no pixel, as they once were; for
    /// tests.
    static void SkipUnseenWork(bool skips);
    /// Waits until what was drawn is really done, for measuring.
    static void Finish();
    /// Draws the scene, with every page it shows on the card however long that takes, and reads back the
    /// whole surface, bars and all.
    static Image Capture();

    /// Where the screen sits in the window, in the units that touches are reported in.
    static Letterbox Fit();
    /// From the window's coordinates (from its top left) to the logical screen's pixels.
    static Vec2 WindowToScreen(Vec2 point);
    /// In the units that touches are reported in; without a window, the surface's size in pixels.
    static Vec2 WindowSize();
};

}  // namespace kibu
