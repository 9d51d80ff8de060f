#include "image_testing.h"
#include "resources/skin_cursor.h"
#include "resources/skin_font.h"
#include "resources/skin_icon.h"

namespace quilvo::test {
namespace {

TEST_CASE("a font needs a face and a positive size") {
    CSkinFont font;
    font.Create(nullptr, 12, false, false);
    font.Create("Tahoma", 0, false, false);
    font.Create("Tahoma", -12, false, false);
    CHECK(!font.GetHandle());

    font.Create(std::string(100, 'x').c_str(), 14, true, true);
    LOGFONTA made{};
    REQUIRE(GetObjectA(font.GetHandle(), sizeof made, &made));
    CHECK(made.lfHeight == 14);
    CHECK(made.lfWeight == FW_BOLD);
    CHECK(made.lfUnderline);
    CHECK(made.lfFaceName == std::string(LF_FACESIZE - 1, 'x'));
}

TEST_CASE("a system cursor outlives its holder, and a missing cursor leaves none") {
    CSkinCursor cursor;
    cursor.LoadSystem(32512);
    const HCURSOR arrow = cursor.GetHandle();
    CHECK(arrow == LoadCursorA(nullptr, IDC_ARROW));

    cursor.LoadFromWinHelp("no such cursor");
    CHECK(!cursor.GetHandle());
    CHECK(IconInfo{arrow}.mask.Get());
}

TEST_CASE("an icon or a cursor is drawn at its full size wherever its hotspot is, or at the small size") {
    const auto color = Decode(Picture{21, 24, kRed}.ToBmp(), ImageType::Bmp);
    const BYTE zeros[4 * 24]{};
    const Bitmap mask{CreateBitmap(21, 24, 1, 1, zeros)};
    const Rect small = Rect::FromSize(2, 3, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    for (const BOOL isIcon : {TRUE, FALSE}) {
        ICONINFO info{isIcon, 3, 1, mask, color->GetBitmap()};
        const HICON icon = CreateIconIndirect(&info);
        const auto drawn = [&](CSkinIcon::Size size) {
            return Render(40, 40, [&](HDC dc) { CSkinIcon{icon, size}.Draw(dc, {2, 3}); }).BoundsOf(kRed);
        };
        CHECK(drawn(CSkinIcon::Size::Full) == Rect::FromSize(2, 3, 21, 24));
        CHECK(drawn(CSkinIcon::Size::Small) == small);
        CHECK(DestroyIcon(icon));
    }
}

}  // namespace
}  // namespace quilvo::test
