#include <windows.h>

#include <mmsystem.h>

#include <atomic>
#include <optional>
#include <vector>

#include "image_testing.h"
#include "resources/gif_animation.h"
#include "resources/strip_animation.h"

namespace quilvo::test {
namespace {

using namespace std::string_literals;

// In the GIFs that these tests make up, a pixel is the letter of its colour. The background is yellow.
constexpr std::string_view kLetters = "rgbyW.";
constexpr COLORREF kColors[] = {kRed, kGreen, kBlue, kYellow, kWhite, kGround};

struct Frame {
    Rect area;
    std::string pixels;
    std::optional<BYTE> control{};  // the flags of a graphic control extension, whose transparent colour is blue
    BYTE flags = 0;
    std::string palette{};
};

constexpr BYTE kTransparent = 1;
constexpr BYTE kClearAfter = 2 << 2;
constexpr BYTE kRestoreAfter = 3 << 2;
constexpr BYTE kInterlaced = 0x40;
constexpr BYTE kFourColorPalette = 0x81;

std::string Bytes(std::initializer_list<LONG> values, int size) {
    std::string bytes;
    for (const LONG value : values) bytes.append(reinterpret_cast<const char*>(&value), size);
    return bytes;
}

std::string Palette(std::string_view letters) {
    std::string palette;
    for (const char letter : letters) palette += Bytes({static_cast<LONG>(kColors[kLetters.find(letter)])}, 3);
    return palette;
}

std::string Gif(int width, int height, const std::vector<Frame>& frames) {
    std::string gif = "GIF89a" + Bytes({width, height}, 2) + Bytes({kFourColorPalette, 3, 0}, 1) + Palette("rgby");
    for (const auto& [area, pixels, control, flags, palette] : frames) {
        gif += "!\xFE\x02hi\0"s;
        if (control) gif += Bytes({'!', 0xF9, 4, *control, 100, 0, 2, 0}, 1);
        gif += ',' + Bytes({area.left, area.top, area.Width(), area.Height()}, 2) + Bytes({flags}, 1) + palette;
        // With seven-bit roots every code is a byte: a clear code, the pixels and an end code.
        gif += Bytes({7, static_cast<LONG>(pixels.size() + 2), 0x80}, 1);
        for (const char letter : pixels) gif += static_cast<char>(kLetters.find(letter));
        gif += "\x81\0"s;
    }
    return gif + ';';
}

std::string Letters(const Picture& picture) {
    std::string letters;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const size_t index = std::ranges::find(kColors, picture.At(x, y)) - kColors;
            letters += index < kLetters.size() ? kLetters[index] : '?';
        }
    }
    return letters;
}

Picture Shown(const CGifAnimation& player, int width, int height) {
    return Render(width, height, [&](HDC dc) { player.Draw(dc, {}); });
}

// The image after each of that many steps.
std::string Play(const std::string& gif, int width, int height, int steps) {
    CGifAnimation player;
    player.LoadFromMemory(AsBytes(gif));
    std::string frames;
    for (int step = 0; step < steps; ++step) {
        player.NextFrame();
        frames += (step ? " " : "") + Letters(Shown(player, width, height));
    }
    return frames;
}

TEST_CASE("GIF frames are composed by their disposal, transparency and palettes") {
    const Rect all{0, 0, 3, 1};
    const Rect first{0, 0, 1, 1};
    const Rect last{2, 0, 3, 1};
    const struct {
        std::vector<Frame> frames;
        std::string expected;
    } cases[] = {
        {{{first, "r"}, {last, "g"}}, "ryy ryg ryy"},
        {{{all, "rrr"}, {first, "g", kClearAfter}, {last, "b"}}, "rrr grr yyb"},
        {{{all, "rgr"}, {first, "b", kRestoreAfter}, {last, "b"}}, "rgr bgr rgb"},
        {{{all, "rrr"}, {all, "gbg", kTransparent}, {all, "gbg"}}, "rrr grg gWg"},
        {{{all, "rrr"}, {first, "r", {}, kFourColorPalette, Palette("ybgr")}, {last, "g"}}, "rrr yrr yrb"},
        {{{{1, 0, 5, 2}, "rgbbbbbb", kRestoreAfter}, {{9, 9, 10, 10}, "r"}, {first, "gbbb"}}, "yrg yyy gyy"},
    };
    for (const auto& [frames, expected] : cases) CHECK(Play(Gif(3, 1, frames), 3, 1, 3) == expected);

    const Rect column{0, 0, 1, 4};
    CHECK(Play(Gif(1, 4, {{column, "rgby", {}, kInterlaced}, {column, "rgby"}}), 1, 4, 2) == "rbgy rgby");
}

TEST_CASE("a real encoder's GIF decodes to the pixels it was made from") {
    const Picture expected = Render(*Decode(Fixture("noise.png"), ImageType::Png));
    for (const char* file : {"noise.gif", "noise_interlaced.gif"}) {
        CGifAnimation player;
        player.LoadFromFile(FixturePath(file).c_str());
        player.NextFrame();
        CHECK(Shown(player, expected.Width(), expected.Height()) == expected);
    }
}

TEST_CASE("damage ends a GIF's frame and starts the animation over") {
    const Rect all{0, 0, 3, 1};
    const std::string gif = Gif(3, 1, {{all, "rrr"}, {all, "ggg"}, {all, "bbb"}});
    const size_t secondPixel = gif.find("\1\1\1") + 1;
    CHECK(Play(gif.substr(0, secondPixel), 3, 1, 3) == "rrr grr rrr");
    CHECK(Play(std::string{gif}.replace(secondPixel, 1, "\xF0"), 3, 1, 3) == "rrr grr rrr");

    CHECK(Play("gif87A" + gif.substr(6), 3, 1, 1) == "rrr");
    CHECK(Play("GIF90a" + gif.substr(6), 3, 1, 1) == "...");
    CHECK(Play(Gif(30000, 30000, {{all, "rrr"}}), 3, 1, 2) == "... ...");
}

// A window whose paint drives an animation, and the colours that it showed one after the other.
class Stage {
public:
    static constexpr Rect kArea = Rect::FromSize(5, 5, 1, 1);

    void Show(const std::function<void(HDC)>& paint) {
        window.onMessage = [this, paint](const Message& message) -> std::optional<LRESULT> {
            if (message.id != WM_PAINT) return std::nullopt;
            ValidateRect(window, nullptr);
            const char letter = Letters(Render(6, 6, paint)).back();
            if (!shown.ends_with(letter)) shown += letter;
            return 0;
        };
        InvalidateRect(window, nullptr, FALSE);
    }

    // A slow machine may miss a frame, so an animation that loops gets several rounds to show them all.
    bool WaitFor(std::string_view frames) const {
        return WaitUntil([&] { return shown.find(frames) != std::string::npos; });
    }

    std::string shown;
    TestWindow window;
};

// Timers expire in order, so when this one has, every earlier one has had its turn.
void OutlastTimers(int milliseconds) {
    std::atomic ticks = 0;
    AnimationTimer timer{[&] { ++ticks; }};
    timer.Schedule(milliseconds);
    REQUIRE(WaitUntil([&] { return ticks == 2; }));
}

TEST_CASE("a GIF plays round as its window repaints, and stands still once stopped") {
    const Rect dot{0, 0, 1, 1};
    CGifAnimation player;
    player.LoadFromMemory(AsBytes(Gif(1, 1, {{dot, "r"}, {dot, "g"}, {dot, "b"}})));
    Stage stage;
    stage.Show([&](HDC dc) {
        player.SetTarget(stage.window, Stage::kArea);
        player.ScheduleNextFrame();
        player.Draw(dc, Stage::kArea);
    });
    REQUIRE(stage.WaitFor("rgbr"));

    stage.window.onMessage = nullptr;
    player.SetPlaying(false);
    CHECK(Letters(Shown(player, 1, 1)) == ".");
    CHECK_FALSE(player.ScheduleNextFrame());
    player.SetPlaying(true);
    const Picture stopped = Shown(player, 1, 1);
    OutlastTimers(250);
    CHECK(Shown(player, 1, 1) == stopped);
}

TEST_CASE("a GIF of one frame stops asking for repaints") {
    const TestWindow window;
    CGifAnimation player;
    player.LoadFromMemory(AsBytes(Gif(1, 1, {{{0, 0, 1, 1}, "r"}})));
    player.SetTarget(window, Stage::kArea);
    for (const bool repaints : {true, false, false}) {
        ValidateRect(window, nullptr);
        player.NextFrame();
        CHECK(GetUpdateRect(window, nullptr, FALSE) == repaints);
    }
}

TEST_CASE("a strip plays its frames round, or rests on the last") {
    const struct {
        std::string frames;
        bool loop;
        std::string expected;
    } cases[] = {{"rgby", true, "gbyrg"}, {"rgby", false, "y"}, {"rg", false, "g"}};
    for (const auto& example : cases) {
        const int count = static_cast<int>(example.frames.size());
        Picture strip{3 * count + 1, 1, kKey};
        for (int i = 0; i < count; ++i) strip.Fill(Rect::FromSize(3 * i, 0, 1, 1), kColors[i]);
        const auto image = Decode(strip.ToBmp(), ImageType::Bmp);

        CStripAnimation animation;
        Stage stage;
        animation.Init(stage.window, image.get(), count, 20, example.loop);
        CHECK(Letters(Render(6, 6, [&](HDC dc) { animation.DrawFrame(dc, Stage::kArea); })).back() == 'r');
        stage.Show([&](HDC dc) {
            animation.ScheduleNextFrame();
            animation.DrawFrame(dc, Stage::kArea);
        });
        REQUIRE(stage.WaitFor(example.expected));
        OutlastTimers(100);
        UpdateWindow(stage.window);
        CHECK((stage.shown.find('r') != std::string::npos) == example.loop);
    }
}

TEST_CASE("a looping strip of one frame asks for no repaints, and one of two frames does") {
    for (const int count : {1, 2}) {
        CAPTURE(count);
        const TestWindow window;
        CStripAnimation animation;
        animation.Init(window, nullptr, count, 20, true);
        static_cast<void>(Render(6, 6, [&](HDC dc) { animation.DrawFrame(dc, Stage::kArea); }));
        ValidateRect(window, nullptr);
        animation.ScheduleNextFrame();  // the first one steps at once
        CHECK(GetUpdateRect(window, nullptr, FALSE) == (count > 1));
        ValidateRect(window, nullptr);
        animation.NextFrame();
        CHECK(GetUpdateRect(window, nullptr, FALSE) == (count > 1));
    }
}

TEST_CASE("a disabled strip lets its pending tick come and arms no other") {
    CStripAnimation animation;
    animation.Init(nullptr, nullptr, 10, 20, true);
    animation.ScheduleNextFrame();
    animation.SetEnabled(false);
    REQUIRE(WaitUntil([&] { return animation.GetCurrentFrame() == 3; }));
    animation.ScheduleNextFrame();
    OutlastTimers(100);
    CHECK(animation.GetCurrentFrame() == 3);
}

// Strips of two frames, a pixel each, in one window whose paint drives them all, each at its own interval. It counts
// the frames that each has shown.
class Crowd {
public:
    explicit Crowd(const std::vector<int>& intervals) : members(intervals.size()) {
        for (size_t index = 0; index < intervals.size(); ++index) {
            members[index].interval = intervals[index];
            members[index].animation = std::make_unique<CStripAnimation>();
            members[index].animation->Init(window, image.get(), 2, intervals[index], true);
        }
        window.onMessage = [this](const Message& message) -> std::optional<LRESULT> {
            if (message.id != WM_PAINT) return std::nullopt;
            Paint();
            return 0;
        };
        InvalidateRect(window, nullptr, FALSE);
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Member& member : members) shown.push_back(member.shown);
        return shown;
    }

    // Whether each member that counts has shown that many frames more than before.
    bool EachShows(const std::vector<int>& before, int more, const std::function<bool(size_t)>& counts) const {
        for (size_t index = 0; index < members.size(); ++index) {
            if (counts(index) && members[index].shown - before[index] < more) return false;
        }
        return true;
    }
    bool EachShows(int frames) const {
        return EachShows(std::vector<int>(members.size()), frames, [](size_t) { return true; });
    }

    struct Member {
        int interval = 0;
        std::unique_ptr<CStripAnimation> animation;
        int frame = 0;
        int shown = 0;
    };

    const std::unique_ptr<CSkinImage> image =
        Decode(Picture{2, 1, kRed}.Fill({1, 0, 2, 1}, kGreen).ToBmp(), ImageType::Bmp);
    TestWindow window;
    std::vector<Member> members;
    std::function<void()> onPaint;

private:
    void Paint() {
        ValidateRect(window, nullptr);
        if (onPaint) std::exchange(onPaint, nullptr)();
        const ClientDC dc{window};
        for (size_t index = 0; index < members.size(); ++index) {
            Member& member = members[index];
            if (!member.animation) continue;
            member.animation->ScheduleNextFrame();
            const int place = static_cast<int>(index);
            member.animation->DrawFrame(dc, Rect::FromSize(place % 8 * 2, place / 8 * 2, 1, 1));
            const int frame = member.animation->GetCurrentFrame();
            if (std::exchange(member.frame, frame) != frame) ++member.shown;
        }
    }
};

// WaitUntil looks only once the queue is empty, which it seldom is while many animations repaint a window.
bool WaitWhilePainting(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    MSG message;
    while (!condition()) {
        if (GetTickCount() - start > 15000) return false;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    return true;
}

// 64 intervals from 60 to 312 ms, dealt out of order, so that neither the slow ones nor the fast ones paint first.
std::vector<int> ManyIntervals() {
    std::vector<int> intervals;
    for (int index = 0; index < 64; ++index) intervals.push_back(60 + 4 * (index * 37 % 64));
    return intervals;
}

double Milliseconds() {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void CALLBACK IgnoreTimer(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

// Whether the program could still set that many multimedia timers of its own.
bool TimersLeft(int count) {
    std::vector<UINT> timers;
    for (int i = 0; i < count; ++i) {
        if (const UINT timer = timeSetEvent(10000, 0, IgnoreTimer, 0, TIME_ONESHOT)) timers.push_back(timer);
    }
    for (const UINT timer : timers) timeKillEvent(timer);
    return static_cast<int>(timers.size()) == count;
}

TEST_CASE("many animations in one window each keep their own pace, and leave the program its timers") {
    const Crowd crowd{ManyIntervals()};
    REQUIRE(WaitWhilePainting([&] { return crowd.EachShows(3); }));
    CHECK(TimersLeft(12));

    // Until the slowest has shown a few more frames, and the fastest about five times as many.
    const size_t slowest =
        std::ranges::max_element(crowd.members, {}, &Crowd::Member::interval) - crowd.members.begin();
    const std::vector<int> before = crowd.Shown();
    const double begin = Milliseconds();
    REQUIRE(
        WaitWhilePainting([&] { return crowd.EachShows(before, 6, [&](size_t index) { return index == slowest; }); }));
    const double elapsed = Milliseconds() - begin;
    const std::vector<int> after = crowd.Shown();
    for (size_t index = 0; index < crowd.members.size(); ++index) {
        // No frame comes before its time, and a loaded machine may take up to three intervals to show one.
        const double allowed = elapsed / crowd.members[index].interval;
        const int shown = after[index] - before[index];
        CAPTURE(crowd.members[index].interval);
        CAPTURE(allowed);
        CHECK(shown <= allowed * 1.05 + 1);
        CHECK(shown >= allowed / 3);
    }
}

TEST_CASE("an animation that is due soon is not held up by one scheduled before it for later") {
    const Crowd crowd{{2000, 40}};
    REQUIRE(WaitWhilePainting([&] { return crowd.members[1].shown >= 6; }));
    CHECK(crowd.members[0].shown == 1);  // the step at once that began it
}

TEST_CASE("any of many animations may be stopped or destroyed from inside a paint while the others play") {
    Crowd crowd{ManyIntervals()};
    REQUIRE(WaitWhilePainting([&] { return crowd.EachShows(2); }));
    // A quarter is destroyed, a quarter is disabled, the rest plays on.
    const auto fate = [](size_t index) { return index % 4; };
    crowd.onPaint = [&] {
        for (size_t index = 0; index < crowd.members.size(); ++index) {
            if (fate(index) == 0) crowd.members[index].animation.reset();
            if (fate(index) == 1) crowd.members[index].animation->SetEnabled(false);
        }
    };
    InvalidateRect(crowd.window, nullptr, FALSE);
    REQUIRE(WaitWhilePainting([&] { return !crowd.onPaint; }));

    const std::vector<int> before = crowd.Shown();
    REQUIRE(
        WaitWhilePainting([&] { return crowd.EachShows(before, 3, [&](size_t index) { return fate(index) > 1; }); }));
    for (size_t index = 0; index < crowd.members.size(); ++index) {
        CAPTURE(index);
        // A disabled strip still takes the tick that was pending.
        if (fate(index) == 1) CHECK(crowd.members[index].shown - before[index] <= 1);
    }
    crowd.members.clear();
    CHECK(HeapValidate(GetProcessHeap(), 0, nullptr));
}

TEST_CASE("stopping a timer waits for the tick that is running") {
    const DWORD testThread = GetCurrentThreadId();
    std::atomic entered = false;
    std::atomic left = false;
    AnimationTimer timer{[&] {
        if (GetCurrentThreadId() == testThread) return;
        entered = true;
        Sleep(200);
        left = true;
    }};
    timer.Schedule(0);
    REQUIRE(WaitUntil([&] { return entered.load(); }));
    timer.Stop();
    CHECK(left.load());
}

TEST_CASE("a timer destroyed just as it expires never ticks afterwards") {
    std::atomic alive = -1;
    std::atomic lateTicks = 0;
    for (int round = 0; round < 300; ++round) {
        alive = round;
        auto timer = std::make_unique<AnimationTimer>([&, round] { lateTicks += alive != round; });
        timer->Schedule(1);
        Sleep(round % 3);
        timer.reset();
        alive = -1;
    }
    OutlastTimers(10);
    CHECK(lateTicks == 0);
}

}  // namespace
}  // namespace quilvo::test
