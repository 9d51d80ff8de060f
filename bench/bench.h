// What the benchmark programs share. A measure times the same work at a small and a large size and reports the
// ratio, which says how the cost grows, whatever the speed of the machine that runs it.
#pragma once

#include <windows.h>

#include <quilvo.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace bench {

// Seconds that the work takes, the least of several tries, so that a slow moment of the machine counts for nothing.
// `prepare` runs before each try, untimed.
double BestTime(
    const std::function<void()>& work, const std::function<void()>& prepare = [] {}, int tries = 5);

// Prints the ratio beside its goal, the largest ratio that meets it, and returns whether it does.
bool Report(const char* name, double ratio, double goal);

// Dispatches until the queue is empty.
void PumpMessages();

// A visible, captioned top-level window of 640 by 480 pixels to hold a measure's controls, which the hook skins.
HWND CreateFrame();

// Whether the library has given the window a skin.
inline bool IsSkinned(HWND window) {
    return GetPropA(window, "QUILVO_PROC") != nullptr;
}

// The two measures of a list: how much more it costs to repaint the last page of `large` rows than of `small` ones,
// and to fill the list with `large` rows than with `small` ones. A List is made empty and visible, and has
// Fill(rows), ShowLastPage() and Repaint().
template <class List>
double LastPageRepaintRatio(int small, int large, int repaints = 20) {
    const auto repaint = [repaints](int rows) {
        const List list;
        list.Fill(rows);
        list.ShowLastPage();
        return BestTime([&] {
            for (int i = 0; i < repaints; ++i) list.Repaint();
        });
    };
    return repaint(large) / repaint(small);
}

template <class List>
double FillingRatio(int small, int large) {
    const auto fill = [](int rows) {
        std::optional<List> list;
        return BestTime([&] { list->Fill(rows); }, [&] { list.emplace(); }, 3);
    };
    return fill(large) / fill(small);
}

// Times a long list of that kind with the sample skin beside the program, which the hook puts on every list that a
// measure creates. The exit status of the program.
template <class List>
int MeasureLongList(const char* kind) {
    if (!Quilvo_LoadSkinResourceFromFolder("skin") || !Quilvo_EnableHookSkin(TRUE) || !List{}.IsSkinned()) {
        std::fprintf(stderr, "The sample skin beside the program did not load.\n");
        return 1;
    }
    const std::string repaint = std::string{kind} + ": repaint of the last page, 10000 rows against 100";
    const std::string filling = std::string{kind} + ": filling 10000 rows against 1000";
    Report(repaint.c_str(), LastPageRepaintRatio<List>(100, 10000), 1.2);
    Report(filling.c_str(), FillingRatio<List>(1000, 10000), 15);
    UnstallQuilvo();
    return 0;
}

}  // namespace bench
