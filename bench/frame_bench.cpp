// What a frame kind that shapes the window from its image costs each step of a resize, against the rectangular kind:
// the sample skin's frame, made "framebitmaprgn", "framebitmapround" and "framenormal" in turn.
#include <windows.h>

#include <quilvo.h>

#include <cstdio>
#include <string>

#include "bench.h"

namespace bench {
namespace {

constexpr int kSteps = 20;
constexpr double kGoal = 2;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Everything that one step of a drag along the edge brings about: the new size, the frame rendered and shaped again,
// and the repaint that follows.
double ResizeTime(HWND frame) {
    return BestTime(
        [frame] {
            for (int step = 1; step <= kSteps; ++step) {
                SetWindowPos(frame, nullptr, 0, 0, kWidth + step, kHeight + step,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            }
        },
        [frame] {
            SetWindowPos(frame, nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            PumpMessages();
        });
}

// A frame skinned by one copy of the sample skin, which is gone again afterwards.
double ResizeTimeWith(const char* kind) {
    const std::string folder = std::string{"skin_"} + kind;
    if (!Quilvo_LoadSkinResourceFromFolder(folder.c_str()) || !Quilvo_EnableHookSkin(TRUE)) return 0;
    const HWND frame = CreateFrame();
    PumpMessages();
    const bool skinned = IsSkinned(frame);
    const double time = skinned ? ResizeTime(frame) : 0;
    DestroyWindow(frame);
    UnstallQuilvo();
    return time;
}

}  // namespace
}  // namespace bench

using namespace bench;

// The copies of the sample skin lie beside the program.
int main() {
    const double normal = ResizeTimeWith("framenormal");
    if (!normal) {
        std::fprintf(stderr, "The copies of the sample skin beside the program did not load.\n");
        return 1;
    }
    for (const char* kind : {"framebitmaprgn", "framebitmapround"}) {
        const std::string name = std::string{"frame: a resize step, "} + kind + " against framenormal";
        Report(name.c_str(), ResizeTimeWith(kind) / normal, kGoal);
    }
    return 0;
}
