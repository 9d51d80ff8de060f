// An application may send any message with any argument, as user32's own message tests do. Where nothing would
// follow the argument without the skin, the skin must not follow it either, and the application's procedure must get
// the message as it was sent, once.
#include <functional>
#include <vector>

#include "frame_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr UINT kDrawBackground = 0x08EF;  // a child's request for the background behind it
constexpr UINT kRegisterLayout = 0x1092;  // a child's request to be laid out
constexpr int kListBoxId = 21;
constexpr int kListViewId = 22;
constexpr int kDateTimeId = 23;

// Of the messages below, those that reached the application's own procedure, which reads none of their arguments.
std::vector<Message> seen;

int TimesSeen(const Message& sent) {
    return static_cast<int>(std::ranges::count_if(seen, [&](const Message& one) {
        return one.id == sent.id && one.wParam == sent.wParam && one.lParam == sent.lParam;
    }));
}

LRESULT CALLBACK ApplicationProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id != WM_NOTIFY && id != WM_DRAWITEM && id != WM_MEASUREITEM && id != kDrawBackground &&
        id != kRegisterLayout && id != WM_STYLECHANGED) {
        return DefWindowProcW(window, id, wParam, lParam);
    }
    seen.push_back({id, wParam, lParam});
    return 0;
}

// A captioned window with a menu bar, and children whose skins take part in the messages: an owner-drawn list box
// and list view, a date-time picker, and a check box, which asks for the background.
class Application : Pinned {
public:
    Application() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ApplicationProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"MessageParamsApplication";
        RegisterClassW(&windowClass);

        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, 101, "Open");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "File");
        window_ = CreateWindowExW(0, windowClass.lpszClassName, L"Application", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                  100, 500, 400, nullptr, bar, windowClass.hInstance, nullptr);
        listBox = AddChild("ListBox", LBS_NOINTEGRALHEIGHT, {10, 10, 200, 100}, kListBoxId);
        listView = AddChild(WC_LISTVIEWA, LVS_REPORT, {10, 110, 200, 200}, kListViewId);
        dateTime = AddChild(DATETIMEPICK_CLASSA, 0, {220, 10, 400, 40}, kDateTimeId);
        AddChild("Button", BS_AUTOCHECKBOX, {220, 50, 400, 80}, 24);
        SendMessageA(listBox, LB_ADDSTRING, 0, ToParam("row"));
        PumpMessages();
    }
    ~Application() { DestroyWindow(window_); }

    operator HWND() const { return window_; }

    HWND listBox = nullptr;
    HWND listView = nullptr;
    HWND dateTime = nullptr;

private:
    HWND AddChild(const char* className, DWORD style, const Rect& place, int id) const {
        return CreateWindowExA(0, className, "", style | WS_CHILD | WS_VISIBLE, place.left, place.top, place.Width(),
                               place.Height(), window_, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr),
                               nullptr);
    }

    HWND window_ = nullptr;
};

void SkinApplicationControls(TestSkin& skin) {
    skin.Control("listbox", "listbox", "drawItem='true' itemHeight='20'")
        .Control("listview", "listview", "drawItem='true' itemHeight='20'")
        .Control("header", "header", "")
        .Control("datetime", "datetime", "")
        .Control("checkbox", "checkbox", "")
        .Load();
}

struct Argument {
    const char* name;
    std::function<UINT_PTR()> make;
};

// A freed heap block is poisoned by the checking heap, and one that is large enough goes back to the system.
UINT_PTR FreedBlock(size_t size) {
    void* block = HeapAlloc(GetProcessHeap(), 0, size);
    HeapFree(GetProcessHeap(), 0, block);
    return reinterpret_cast<UINT_PTR>(block);
}

const Argument kArguments[] = {
    {"null", [] { return UINT_PTR{0}; }},
    {"1", [] { return UINT_PTR{1}; }},
    {"0xDEADBEEF", [] { return UINT_PTR{0xDEADBEEF}; }},
    {"a freed block", [] { return FreedBlock(64); }},
    {"a freed large block", [] { return FreedBlock(4 << 20); }},
};

// The argument goes in lParam, except for the children's requests, which carry theirs in wParam.
struct Kind {
    const char* name;
    UINT id;
    WPARAM wParam;
};

const Kind kKinds[] = {
    {"WM_NOTIFY from the date-time picker", WM_NOTIFY, kDateTimeId},
    {"WM_NOTIFY from the list view", WM_NOTIFY, kListViewId},
    {"WM_DRAWITEM for the list box", WM_DRAWITEM, kListBoxId},
    {"WM_DRAWITEM for the list view", WM_DRAWITEM, kListViewId},
    {"WM_DRAWITEM for a menu item", WM_DRAWITEM, 0},
    {"WM_MEASUREITEM for the list box", WM_MEASUREITEM, kListBoxId},
    {"WM_MEASUREITEM for the list view", WM_MEASUREITEM, kListViewId},
    {"WM_MEASUREITEM for a menu item", WM_MEASUREITEM, 0},
    {"a request for the background", kDrawBackground, 0},
    {"a request for layout", kRegisterLayout, 0},
    {"WM_STYLECHANGED of the extended style", WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE)},
};

enum class Delivery { Send, SendNotify, SendCallback, Post };
constexpr const char* kDeliveryNames[] = {"SendMessage", "SendNotifyMessage", "SendMessageCallback", "PostMessage"};

void CALLBACK Answered(HWND, UINT, ULONG_PTR answered, LRESULT) {
    *reinterpret_cast<bool*>(answered) = true;
}

// False when the system refuses the message, as it may for one that carries a structure. Waits until a callback or
// a posted message has arrived.
bool Deliver(Delivery delivery, HWND window, const Message& message) {
    switch (delivery) {
    case Delivery::Send: SendMessageW(window, message.id, message.wParam, message.lParam); return true;
    case Delivery::SendNotify: return SendNotifyMessageW(window, message.id, message.wParam, message.lParam);
    case Delivery::SendCallback: {
        bool answered = false;
        if (!SendMessageCallbackW(window, message.id, message.wParam, message.lParam, Answered, ToParam(&answered))) {
            return false;
        }
        CHECK(WaitUntil([&] { return answered; }));
        return true;
    }
    case Delivery::Post:
        if (!PostMessageW(window, message.id, message.wParam, message.lParam)) return false;
        CHECK(WaitUntil([&] { return TimesSeen(message) > 0; }));
        return true;
    }
    return false;
}

void SendEveryKind(HWND window) {
    for (const Kind& kind : kKinds) {
        for (const Argument& argument : kArguments) {
            for (const Delivery delivery :
                 {Delivery::Send, Delivery::SendNotify, Delivery::SendCallback, Delivery::Post}) {
                const std::string sent = std::string{kind.name} + " with " + argument.name + ", by " +
                                         kDeliveryNames[static_cast<int>(delivery)];
                CAPTURE(sent);
                const UINT_PTR junk = argument.make();
                const bool isRequest = kind.id == kDrawBackground || kind.id == kRegisterLayout;
                const Message message =
                    isRequest ? Message{kind.id, junk, 0} : Message{kind.id, kind.wParam, static_cast<LPARAM>(junk)};
                seen.clear();
                const bool taken = Deliver(delivery, window, message);
                PumpMessages();
                CHECK(TimesSeen(message) == (taken ? 1 : 0));
                CHECK(HeapValidate(GetProcessHeap(), 0, nullptr));
            }
        }
    }
}

}  // namespace

TEST_CASE("a message whose argument is no structure reaches the application once, and the skin leaves it alone") {
    FrameSkin skin;
    SkinApplicationControls(skin);
    REQUIRE(Quilvo_Menu_EnableSkin(TRUE) == 1);

    SUBCASE("a frame skinned by Quilvo_Init, and a window without a skin") {
        const Application application;
        REQUIRE(Quilvo_Init(application, 1) == 1);
        for (const HWND child : {application.listBox, application.listView, application.dateTime}) {
            REQUIRE(IsSkinned(child));
        }
        SendEveryKind(application);

        const Application plain;
        REQUIRE_FALSE(IsSkinned(plain));
        SendEveryKind(plain);
        REQUIRE(Quilvo_SetScrollBarSkin(plain, Quilvo_UI_GetBitmapHandle("frame")));  // only its scroll bars
        SendEveryKind(plain);
    }
    SUBCASE("a frame skinned by the hook") {
        REQUIRE(Quilvo_EnableHookSkin(TRUE) == 1);
        const Application application;
        REQUIRE(IsSkinned(application));
        REQUIRE(IsSkinned(application.listView));
        SendEveryKind(application);
        Quilvo_EnableHookSkin(FALSE);
    }
    Quilvo_Menu_EnableSkin(FALSE);
}
