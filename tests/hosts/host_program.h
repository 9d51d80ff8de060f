// HostProgram runs a program that we did not write, with the skin put on it from inside, and lets a test use it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/handles.h"
#include "core/rect.h"
#include "support/test_window.h"

namespace quilvo::test {

class HostProgram : Pinned {
public:
    // Starts the program (a command line, found like the shell finds it) with the sample skin, and waits until its
    // main window is skinned. The test fails when that does not happen.
    explicit HostProgram(const std::string& commandLine);
    // Ends the program if it is still running.
    ~HostProgram();

    DWORD ProcessId() const { return process_.dwProcessId; }
    HWND MainWindow() const { return mainWindow_; }

    // The visible top-level windows of the program, the main window among them.
    std::vector<HWND> Windows() const;
    // The first visible top-level window of that class other than the main window; null after a generous wait.
    HWND WaitForWindow(const char* className) const;

    // Opens a menu of the menu bar by its access key and gives the popup, skinned, or null.
    HWND OpenMenu(char accessKey) const;
    // Opens the first menu of the menu bar with a click on it, or with Right the one after the open one.
    HWND ClickFirstMenu() const;
    HWND OpenNextMenu(HWND open) const;
    // Closes every open menu; false when one stays open.
    bool CloseMenus() const;
    // Waits for the program to end of itself; false when it does not, or ends with another status than 0.
    bool WaitForCleanExit() const;

    // Asks one of the program's controls for a rectangle, with a message such as TCM_GETITEMRECT that writes it
    // through a pointer, which must point into the program's own memory. Empty when the control says no.
    Rect AskForRect(HWND control, UINT message, WPARAM wParam, const RECT& initial = {}) const;
    // The same for any plain record, such as the TBBUTTON of TB_GETBUTTON. False when the control says no.
    template <class Record>
    bool AskFor(HWND control, UINT message, WPARAM wParam, Record& record) const {
        return AskForBytes(control, message, wParam, &record, sizeof record);
    }

    // Saves what the screen shows, once none of the program's windows has anything left to paint.
    void SaveScreen(const std::string& path) const;

    // True once the program has ended of itself with that status.
    bool HasExited(DWORD* status = nullptr) const;

private:
    bool AskForBytes(HWND control, UINT message, WPARAM wParam, void* record, size_t size) const;
    bool Inject(const std::string& library);
    HWND OpenPopup() const;
    HWND WaitForSkinnedPopup(HWND unlike) const;

    PROCESS_INFORMATION process_{};
    KernelHandle processHandle_;
    KernelHandle threadHandle_;
    HWND mainWindow_ = nullptr;
};

// Whether the screen shows the sample skin's caption across the top of the window, which it does once the window has
// painted its frame.
bool ShowsSkinnedCaption(HWND window);

// A window's text, asked for by message, which also reaches a control of another process.
std::string TextOf(HWND window);

// The child of that class, found depth first; null when there is none.
HWND FindDescendant(HWND window, const char* className);

}  // namespace quilvo::test
