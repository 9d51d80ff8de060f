// The progress renderer without a window, where no control keeps the numbers in order.
#include <climits>

#include "controls/progress_renderer.h"
#include "core/memory_dc.h"
#include "resources/skin_resource.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

struct ItemBarFixture {
    ItemBarFixture() {
        const std::string bytes = Picture{8, 8, kGreen}.ToBmp();
        const std::string clear = Picture{8, 8, kBlack}.ToBmp();
        item.horizontalChannel = {folder.Write("channel.bmp", clear).c_str(),
                                  folder.Write("active.bmp", bytes).c_str()};
        item.partOffset = 4;
        REQUIRE(GetSkinResource().LoadImageByPath(item.horizontalChannel.normal));
        REQUIRE(GetSkinResource().LoadImageByPath(item.horizontalChannel.active));
    }

    // In an item that runs from 20 to 140.
    Rect Filled(const Progress& progress, const Rect& anchors = {10, 1, -10, -1}) const {
        const Rect canvas{0, 0, 160, 10};
        const BitmapDC dc{ClientDC{nullptr}, canvas.Size()};
        dc.FillSolidRect(canvas, kBlack);
        ItemBar bar{item, anchors};
        bar.progress = progress;
        bar.Draw(dc, canvas.Inflated(-20, 0));
        return Picture::Of(dc, canvas).BoundsOf(kGreen);
    }

    TestSkin shutDown;
    TempFolder folder;
    ProgressSkinItem item;
};

}  // namespace

TEST_CASE_FIXTURE(ItemBarFixture, "an item bar takes any numbers, and stays between its ends") {
    const Rect whole{30, 1, 130, 9};
    const Rect quarter{30, 1, 55, 9};
    CHECK(Filled({0, 100, 25}) == quarter);
    CHECK(Filled({100, 0, 75}) == quarter);
    CHECK(Filled({0, 1, INT_MAX}) == whole);
    CHECK(Filled({0, 100, INT_MIN}) == Rect{});
    CHECK(Filled({5, 5, 9}) == Rect{});
    CHECK(Filled({0, 1, 1}, {-110, -9, 110, 9}) == whole);
    CHECK(Filled({0, 1, 1}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX}) == Rect{});

    item.style = ProgressStyle::ThreePart;
    CHECK(Filled({0, 100, 1}).left == whole.left);
    item.style = ProgressStyle::Tiled;
    item.activeOffset = -SHRT_MAX;
    CHECK(Filled({0, 1, 1}) == whole);
}
