// What the benchmark programs share. A measure times the same work at a small and a large size and reports the
// ratio, which says how the cost grows, whatever the speed of the machine that runs it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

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

}  // namespace bench
