// The gallery: an ordinary Win32 program that shows every kind of control in the sample skin.
#include <cwchar>
#include <optional>
#include <string_view>

#include "gallery.h"

namespace gallery {
namespace {

constexpr wchar_t kUsage[] = L"gallery [--unskinned] [--page 1..5] [--self-test]";

struct Options {
    bool skinned = true;
    bool selfTest = false;
    // Counted from 0, as ShowPage expects, while the command line counts from 1.
    int page = 0;
};

// Gives nullopt for an unknown argument, for a page out of range and for "--page" with nothing
// after it, which falls through to the last branch.
std::optional<Options> ParseOptions(int count, wchar_t** arguments) {
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument = arguments[i];
        if (argument == L"--unskinned") {
            options.skinned = false;
        } else if (argument == L"--self-test") {
            options.selfTest = true;
        } else if (argument == L"--page" && i + 1 < count) {
            // Text that is no number gives 0 and is refused by the range check. "--page 3" is
            // stored as 2.
            const long number = std::wcstol(arguments[++i], nullptr, 10);
            if (number < 1 || number > kPageCount) return std::nullopt;
            options.page = number - 1;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// This is all that it takes: from here on, every window that the thread creates wears the skin.
bool PutSkinOn() {
    // Each step runs only if the one before it succeeded, so no hook is set without a loaded skin.
    return Quilvo_LoadSkinResourceFromFolder("skin") && Quilvo_EnableHookSkin(TRUE) && Quilvo_Menu_EnableSkin(TRUE);
}

void RegisterControls() {
    const INITCOMMONCONTROLSEX classes{sizeof classes,
                                       ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
    InitCommonControlsEx(&classes);
    // Loading the library registers the rich edit window class, which has to exist before a dialog
    // with a rich edit is created.
    LoadLibrary(L"riched20.dll");
}

void RunMessageLoop(HWND mainWindow) {
    const HACCEL accelerators = LoadAccelerators(Program(), MAKEINTRESOURCE(IDR_MAIN));
    MSG message;
    // Above 0 ends the loop on WM_QUIT, which gives 0, and also on an error, which gives -1.
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        // Accelerators go first, so that dialog navigation does not take their keys. A message
        // that either call handles must not be dispatched again.
        if (TranslateAccelerator(mainWindow, accelerators, &message) || IsDialogMessage(mainWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

// Nobody is there to close a message box during a self-test.
bool Fail(const Options& options, const wchar_t* reason) {
    if (options.selfTest) {
        std::fwprintf(stderr, L"%ls\n", reason);
    } else {
        MessageBox(nullptr, reason, L"Quilvo Gallery", MB_ICONERROR);
    }
    // Returned so that a caller can report and fail in one statement.
    return false;
}

bool Run(const Options& options) {
    RegisterControls();
    SelfTestDeadline::Step(L"loading the skin");
    // The skin must be on before CreateMainWindow, as the hook only reaches windows created after
    // it.
    if (options.skinned && !PutSkinOn()) return Fail(options, L"The skin folder beside the program did not load.");

    SelfTestDeadline::Step(L"creating the main window");
    const HWND mainWindow = CreateMainWindow();
    if (!mainWindow) return Fail(options, L"The main window could not be created.");
    ShowPage(mainWindow, options.page);
    ShowWindow(mainWindow, SW_SHOW);

    if (options.selfTest) {
        const bool passed = RunSelfTest(mainWindow, options.skinned);
        SelfTestDeadline::Step(L"closing the main window");
        DestroyWindow(mainWindow);
        return passed;
    }
    RunMessageLoop(mainWindow);
    return true;
}

}  // namespace
}  // namespace gallery

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const auto options = gallery::ParseOptions(__argc, __wargv);
    // Lives until wWinMain returns, so in a self-test the deadline also covers shutting the engine
    // down.
    std::optional<gallery::SelfTestDeadline> deadline;
    if (options && options->selfTest) deadline.emplace();
    const bool succeeded = options ? gallery::Run(*options) : gallery::Fail({}, gallery::kUsage);
    gallery::SelfTestDeadline::Step(L"shutting the engine down");
    UnstallQuilvo();  // Only once the skinned windows are gone.
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
