#include "resources/skin_loader.h"

#include <fcntl.h>
#include <io.h>
#include <zlib.h>

#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "engine/menu_manager.h"
#include "engine/skin_engine.h"
#include "resources/gif_animation.h"
#include "resources/load_budget.h"
#include "resources/skin_image.h"
#include "support/testing.h"

using namespace quilvo;

namespace {

constexpr const char* kSmallFiles[] = {"skin.xml", "img/a.bmp", "b.png", "c.jpg", "d.ico", "e.gif"};

std::string Package(const std::string& name) {
    return test::ReadWholeFile("packages/" + name);
}

ByteSpan BytesOf(const std::string& text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

int WidthOf(const char* id) {
    BITMAP bitmap{};
    GetObjectA(Quilvo_UI_GetBitmapHandle(id), sizeof bitmap, &bitmap);
    return bitmap.bmWidth;
}

LOGFONTA Described(HFONT font) {
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    return description;
}

// Everything that packages/small defines.
void CheckSmallSkin(const char* gifName) {
    const CSkinResource& resource = GetSkinResource();
    CHECK(Described(Quilvo_UI_GetFont("text")).lfWeight == FW_BOLD);
    CHECK(Quilvo_UI_GetResourceItem(0, "text") == 1);
    CHECK(Quilvo_UI_GetResourceItem(1, "ink") == 1);
    CHECK(Quilvo_UI_GetResourceItem(2, "arrow") == 1);
    CHECK(Quilvo_UI_GetResourceItem(3, "bmp") == 0);
    REQUIRE(Quilvo_UI_GetResourceItem(4, "bmp") == 1);
    CHECK(Quilvo_UI_GetResourceItem(4, "b.png") == 0);
    CHECK((WidthOf("bmp") == 6 && WidthOf("png") == 7 && WidthOf("jpg") == 8 && WidthOf("ico") == 16));
    CHECK(resource.GetImage("bmp")->GetTransparentColor() == test::kGreen);
    CHECK(!!resource.GetGifAnimation(gifName));
    CHECK(resource.GetMenuImage("100") == resource.GetImage("ico"));
    REQUIRE(!!resource.GetWindowItem("1001"));
    CHECK(resource.GetWindowItem("1001")->textColor == RGB(1, 2, 3));
    CHECK(!resource.GetEditItem("1001"));
}

struct Loading {
    ~Loading() { UnstallQuilvo(); }

    int LoadTheme(const std::string& sections) const {
        folder.Write("skin.XML", "<theme>" + sections + "</theme>");
        return Quilvo_LoadSkinResourceFromFolder(folder.Path().c_str());
    }

    int LoadZip(const std::string& bytes) const {
        return Quilvo_LoadSkinResourceFromZIP(folder.Write("skin.zip", bytes).c_str(), 0);
    }

    void WriteBitmap(const std::string& name, int width) const {
        folder.Write(name, test::Picture{width, 2, test::kRed}.ToBmp());
    }

    test::TempFolder folder;
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string CrcOf(const std::string& bytes) {
    const DWORD crc = crc32(0, BytesOf(bytes).data(), bytes.size());
    return {reinterpret_cast<const char*>(&crc), sizeof crc};
}

// The uncompressed archive with other bytes of the same length for one file, and a CRC that vouches for them.
std::string StoredArchiveWith(const std::string& original, const std::string& replacement) {
    std::string archive = Package("stored.zip");
    ReplaceAll(archive, original, replacement);
    ReplaceAll(archive, CrcOf(original), CrcOf(replacement));
    return archive;
}

std::string Mutated(std::string bytes, std::mt19937& random) {
    constexpr char kTelling[] = {0, 1, 0x7F, '\x80', '\xFF', '<', '>', '"', '9'};
    constexpr size_t kHeaderLength = 64;
    for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
        const size_t range = random() % 3 == 0 ? std::min(kHeaderLength, bytes.size()) : bytes.size();
        const size_t at = random() % range;
        bytes[at] = random() % 2 ? kTelling[random() % std::size(kTelling)] : static_cast<char>(random());
    }
    return bytes;
}

// Sends what the process writes to its standard error into a file while it lives. libpng and libjpeg print there.
class StandardErrorCapture : Pinned {
public:
    explicit StandardErrorCapture(const test::TempFolder& folder) : path_(folder.Write("stderr.txt", "")) {
        std::fflush(stderr);
        const int file = _open(path_.c_str(), _O_WRONLY | _O_BINARY);
        _dup2(file, 2);
        _close(file);
    }

    ~StandardErrorCapture() { Stop(); }

    std::string Stop() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            _dup2(saved_, 2);
            _close(std::exchange(saved_, -1));
        }
        return test::ReadWholeFile(path_);
    }

private:
    int saved_ = _dup(2);
    std::string path_;
};

std::string BigEndian(DWORD value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A black square of one bit a pixel: some kilobytes in the file, four bytes a pixel once decoded.
std::string FlatPng(int side) {
    const size_t rowBytes = 1 + (side + 7) / 8;  // each row begins with its filter, 0
    const std::string rows(rowBytes * side, '\0');
    std::string packed(compressBound(rows.size()), '\0');
    uLongf packedLength = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength, BytesOf(rows).data(), rows.size(), 9);
    packed.resize(packedLength);

    const auto chunk = [](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return BigEndian(data.size()) + body + BigEndian(crc32(0, BytesOf(body).data(), body.size()));
    };
    const std::string header = BigEndian(side) + BigEndian(side) + std::string{"\1\0\0\0\0", 5};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

std::string LittleEndian(DWORD value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> (8 * byte));
    return text;
}

// A ZIP archive that stores its files as they are.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string archive;
    std::string directory;
    for (const auto& [name, bytes] : files) {
        const std::string sizes = LittleEndian(crc32(0, BytesOf(bytes).data(), bytes.size()), 4) +
                                  LittleEndian(bytes.size(), 4) + LittleEndian(bytes.size(), 4) +
                                  LittleEndian(name.size(), 2) + LittleEndian(0, 2);
        const std::string versionToMethod = LittleEndian(20, 2) + LittleEndian(0, 2) + LittleEndian(0, 2);
        const std::string timeAndDate = LittleEndian(0, 2) + LittleEndian(0x21, 2);
        directory += LittleEndian(0x02014B50, 4) + LittleEndian(20, 2) + versionToMethod + timeAndDate + sizes +
                     std::string(2 + 2 + 2 + 4, '\0') + LittleEndian(archive.size(), 4) + name;
        archive += LittleEndian(0x04034B50, 4) + versionToMethod + timeAndDate + sizes + name + bytes;
    }
    const std::string count = LittleEndian(files.size(), 2);
    return archive + directory + LittleEndian(0x06054B50, 4) + LittleEndian(0, 4) + count + count +
           LittleEndian(directory.size(), 4) + LittleEndian(archive.size(), 4) + LittleEndian(0, 2);
}

// Items of `count` ids in one section: <item id='prefix1' .../> and so on.
std::string Items(const char* prefix, int count, const std::string& attributes) {
    std::string items;
    for (int id = 1; id <= count; ++id)
        items += "<item id='" + (prefix + std::to_string(id)) + "' " + attributes + "/>";
    return items;
}

}  // namespace

TEST_CASE_FIXTURE(Loading, "a folder, a ZIP file and a resource give the same skin") {
    CHECK(!Quilvo_UI_GetFont(nullptr));
    CHECK(!Quilvo_UI_GetBitmapHandle(nullptr));
    CHECK(Quilvo_UI_GetResourceItem(1, "ink") == 0);
    const char* gifName = "e.gif";
    SUBCASE("folder") {
        CHECK(Quilvo_LoadSkinResourceFromFolder("packages\\small\\") == 1);
        gifName = "gif";
    }
    SUBCASE("ZIP file, twice") {
        CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\deflated.zip", 0) == 1);
        CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\deflated.zip", 0) == 1);
        CHECK_FALSE(GetSkinEngine().IsHookOn());
    }
    SUBCASE("the images in one archive and the description in the next") {
        CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\images_only.zip", 0) == 1);
        CHECK(WidthOf("img/a.bmp") == 6);
        CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\description_only.zip", 0) == 1);
    }
    SUBCASE("resource") {
        CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 0x10001, "secret") == 1);
        CHECK(GetSkinEngine().IsHookOn());
        CHECK(GetMenuManager().IsEnabled());
    }
    CheckSmallSkin(gifName);
    CHECK(Quilvo_GetLastError() == 0);
}

TEST_CASE_FIXTURE(Loading, "a package is looked for beside the executable too") {
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    REQUIRE(SetCurrentDirectoryA(folder.Path().c_str()));
    CHECK(Quilvo_LoadSkinResourceFromFolder("packages\\small") == 1);
    SetCurrentDirectoryA(current);
    CheckSmallSkin("gif");

    const std::string tooLong(MAX_PATH, 'a');
    for (const char* path : {"nowhere", "", static_cast<const char*>(nullptr), tooLong.c_str()}) {
        UnstallQuilvo();
        CHECK(Quilvo_LoadSkinResourceFromFolder(path) == 0);
        CHECK(Quilvo_LoadSkinResourceFromZIP(path, 0) == 0);
        CHECK(Quilvo_GetLastError() == 5);
    }
}

TEST_CASE_FIXTURE(Loading, "a package that cannot be read fails and stores nothing") {
    CHECK(Quilvo_LoadSkinResourceFromFolder("packages\\stored.zip") == 0);
    CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\small\\skin.xml", 0) == 0);
    CHECK(Quilvo_LoadSkinResourceFromZIP("packages\\locked.zip", 0) == 0);
    CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 2, nullptr) == 0);
    CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 3, nullptr) == 0);
    CHECK(Quilvo_LoadSkinResourceFromRes(nullptr, 1, nullptr) == 0);
    CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 1, nullptr) == 0);
    CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 1, MAKEINTRESOURCEA(1)) == 0);  // no password either
    // Enough wrong passwords for some to get past an entry's check byte.
    int accepted = 0;
    for (int guess = 0; guess < 300; ++guess) accepted += Quilvo_LoadSkinResourceFromRes("SKIN", 1, DecimalText(guess));
    CHECK(accepted == 0);
    CHECK_FALSE(GetSkinEngine().IsHookOn());
    CHECK(Quilvo_GetLastError() == 0);
    CHECK(!GetSkinResource().GetGifAnimation("e.gif"));

    CHECK(Quilvo_LoadSkinResourceFromRes("SKIN", 1, "secret") == 1);
    CheckSmallSkin("e.gif");
}

TEST_CASE_FIXTURE(Loading, "an entry that fails its CRC is absent") {
    const std::string bitmap = Package("small/img/a.bmp");
    std::string changed = bitmap;
    changed.back() ^= 1;
    std::string archive = Package("stored.zip");
    ReplaceAll(archive, bitmap, changed);
    CHECK(LoadZip(archive) == 1);
    CHECK(WidthOf("bmp") == 0);
    CHECK(WidthOf("png") == 7);

    UnstallQuilvo();
    CHECK(LoadZip(StoredArchiveWith(bitmap, changed)) == 1);
    CHECK(WidthOf("bmp") == 6);
}

TEST_CASE_FIXTURE(Loading, "an archive leaves alone an earlier image whose id is one of its entry names") {
    WriteBitmap("own.bmp", 3);
    LoadTheme(
        "<image><item id='b.png' value='own.bmp'/><item id='c.jpg' value='own.bmp'/><item id='jpg' "
        "value='own.bmp'/></image>");
    CHECK(LoadZip(Package("deflated.zip")) == 1);
    CHECK((WidthOf("b.png") == 3 && WidthOf("c.jpg") == 3 && WidthOf("jpg") == 3));
    CHECK(WidthOf("png") == 7);
}

TEST_CASE_FIXTURE(Loading, "a second skin replaces fonts and records, and nothing else") {
    const auto load = [&](int n) {
        const std::string number = std::to_string(n);
        WriteBitmap("a.BMP", n);
        std::string theme = R"(
            <font><item id='f' fontface='Tahoma' fontsize='@'/></font>
            <color><item id='c' value='RGB(@,0,0)'/></color>
            <image><item id='i' value='a.BMP'/><item id='late' value='@.bmp'/></image>
            <command><item id='7' image='i'/><item id='8' image='late'/></command>
            <constrol><item class='button' id='ok' left='@'/><item class='button' id='@' left='@'/>
                      <item class='comwnd'><attribute borderColor='RGB(@,0,0)'/></item></constrol>)";
        ReplaceAll(theme, "@", number);
        REQUIRE(LoadTheme(theme) == 1);
    };
    WriteBitmap("20.bmp", 20);
    load(10);
    const HFONT firstFont = Quilvo_UI_GetFont("f");
    load(20);

    CSkinResource& resource = GetSkinResource();
    CHECK(Described(Quilvo_UI_GetFont("f")).lfHeight == 20);
    CHECK(Described(firstFont).lfHeight == 10);
    CHECK(resource.GetColor("c") == 10);
    CHECK(WidthOf("i") == 10);
    CHECK(WidthOf("late") == 0);
    CHECK(resource.GetButtonItem("ok")->layout.x1 == 20);
    CHECK(resource.GetButtonItem("10")->layout.x1 == 10);
    CHECK(resource.ComWnd().borderColor == 20);

    CHECK(resource.GetMenuImageCount() == 2);
    CHECK((resource.RemoveMenuImage("7") && resource.RemoveMenuImage("7") && !resource.RemoveMenuImage("7")));
    CHECK(WidthOf("i") == 10);
}

TEST_CASE_FIXTURE(Loading, "sections count once and in order, and bad items are skipped") {
    folder.Write("skin.xml.bak", "<theme><color><item id='c' value='RGB(1,1,1)'/></color></theme>");
    CHECK(Quilvo_LoadSkinResourceFromFolder(folder.Path().c_str()) == 1);
    CHECK(Quilvo_UI_GetResourceItem(1, "c") == 0);

    WriteBitmap("a.bmp", 3);
    CHECK(LoadTheme(R"(
        <image><item id='early' value='a.bmp'/></image>
        <font><item id='bad' fontface='Tahoma' fontsize='0'/><item id='good' fontface='Tahoma' fontsize='9'/></font>
        <font><item id='second' fontface='Tahoma' fontsize='9'/></font>
        <constrol><item class='Button' id='button'/><item class='menu' id='menu'/></constrol>)") == 1);
    CHECK(Quilvo_GetLastError() == 1);
    CHECK((Quilvo_UI_GetFont("good") && !Quilvo_UI_GetFont("bad") && !Quilvo_UI_GetFont("second")));
    CHECK(WidthOf("early") == 0);
    CHECK(!GetSkinResource().GetButtonItem("button"));
    CHECK(!!GetSkinResource().GetMenuItem(nullptr));
}

// The path is taken as it is written, so skins can share images.
TEST_CASE_FIXTURE(Loading, "a folder skin may take an image from outside its folder") {
    WriteBitmap("shared.bmp", 5);
    folder.Write("skin\\skin.xml", "<theme><image><item id='shared' value='..\\shared.bmp'/></image></theme>");
    CHECK(Quilvo_LoadSkinResourceFromFolder((folder.Path() + "\\skin").c_str()) == 1);
    CHECK(WidthOf("shared") == 5);
}

TEST_CASE_FIXTURE(Loading, "an old Windows gets a stand-in for the face that it lacks") {
    folder.Write("skin.xml",
                 "<?xml version='1.0' encoding='GBK'?><theme><font>"
                 "<item id='f' fontface='\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA' fontsize='18'/></font></theme>");
    for (const bool modern : {false, true}) {
        LoadFromFolder(folder.Path().c_str(), {GetSkinResource(), nullptr, modern});
        const LOGFONTA font = Described(Quilvo_UI_GetFont("f"));
        CHECK(font.lfHeight == (modern ? 18 : 12));
        CHECK((std::string{font.lfFaceName} == "\xCB\xCE\xCC\xE5") == !modern);
    }
}

TEST_CASE_FIXTURE(Loading, "an image loaded by path is reused, and a failure is not remembered") {
    const CRefString path = (folder.Path() + "\\a.bmp").c_str();
    CSkinResource& resource = GetSkinResource();
    CHECK(!resource.LoadImageByPath(path));
    WriteBitmap("a.bmp", 3);
    const CSkinImage* image = resource.LoadImageByPath(path);
    WriteBitmap("a.bmp", 4);
    CHECK(resource.LoadImageByPath(path) == image);
    CHECK(WidthOf(path) == 3);
    CHECK(!resource.LoadImageByPath("packages\\small\\e.gif"));
}

TEST_CASE_FIXTURE(Loading, "a large skin loses nothing as its tables grow") {
    constexpr int kCount = 2000;
    std::string items;
    for (int id = 1; id <= kCount; ++id) {
        items += "<item class='static' id='" + std::to_string(id) + "' left='" + std::to_string(id) + "'/>";
    }
    LoadTheme("<constrol>" + items + "</constrol>");
    int found = 0;
    for (int id = 1; id <= kCount; ++id) {
        const StaticSkinItem* item = GetSkinResource().GetStaticItem(DecimalText(id));
        found += item && item->layout.x1 == id;
    }
    CHECK(found == kCount);
}

TEST_CASE_FIXTURE(Loading, "a package beyond the budgets is refused whole, and the earlier skin stays") {
    // The largest square that decodes; three take more pixels than a load may.
    constexpr int kBigSide = 5792;
    static_assert(uint64_t{3} * 4 * kBigSide * kBigSide > kMaxSkinPixelBytes);
    static_assert(uint64_t{1} * 4 * kBigSide * kBigSide <= kMaxSkinPixelBytes);
    folder.Write("big.png", FlatPng(kBigSide));
    WriteBitmap("kept.bmp", 3);
    WriteBitmap("new.bmp", 5);
    REQUIRE(LoadTheme("<font><item id='kept' fontface='Tahoma' fontsize='12'/></font>"
                      "<image><item id='kept' value='kept.bmp'/></image>"
                      "<constrol><item class='static' id='kept' left='1'/></constrol>") == 1);
    const HFONT keptFont = Quilvo_UI_GetFont("kept");
    const int gdiObjects = test::CountGdiObjects();

    // Besides its excess each package replaces a font and a record, and brings an item of every other kind.
    struct Excess {
        const char* what;
        std::string fonts, cursors, images;
    };
    const auto theme = [](const Excess& excess) {
        return "<font><item id='kept' fontface='Arial' fontsize='20'/>" + excess.fonts + "</font>" +
               "<color><item id='new' value='RGB(1,2,3)'/></color>"
               "<cursor><item id='new' value='#32649'/>" +
               excess.cursors + "</cursor><image><item id='new' value='new.bmp'/>" + excess.images +
               "</image><command><item id='100' image='new'/></command>"
               "<constrol><item class='static' id='kept' left='2'/></constrol>";
    };
    const Excess excesses[] = {
        {"fonts", Items("font", kMaxSkinHandles, "fontface='Tahoma' fontsize='12'"), "", ""},
        {"cursors", "", Items("cursor", kMaxSkinHandles, "value='hand'"), ""},
        {"images", "", "", Items("image", kMaxSkinHandles / 2, "value='new.bmp'")},
        {"pixels", "", "", Items("big", 3, "value='big.png'")},
    };
    const auto checkNothingKept = [&] {
        CHECK(Quilvo_GetLastError() == 0);
        CHECK(Quilvo_UI_GetFont("kept") == keptFont);
        CHECK(WidthOf("kept") == 3);
        CHECK(GetSkinResource().GetStaticItem("kept")->layout.x1 == 1);
        for (const ResourceType type : {ResourceType::ColorItem, ResourceType::CursorItem, ResourceType::ImageItem}) {
            CHECK(Quilvo_UI_GetResourceItem(static_cast<int>(type), "new") == 0);
        }
        CHECK(!GetSkinResource().GetMenuImage("100"));
        CHECK(Quilvo_UI_GetResourceItem(0, "font1") == 0);
        for (const char* image : {"new", "big1", "big1.png"}) CHECK(!Quilvo_UI_GetBitmapHandle(image));
        CHECK(test::CountGdiObjects() == gdiObjects);
    };
    for (const Excess& excess : excesses) {
        CAPTURE(excess.what);
        CHECK(LoadTheme(theme(excess)) == 0);
        checkNothingKept();
    }
    // An archive's images are decoded before its description is read, each under its entry name.
    const std::string png = FlatPng(kBigSide);
    CHECK(LoadZip(StoredZip({{"skin.xml", "<theme>" + theme({"archive", "", "", ""}) + "</theme>"},
                             {"new.bmp", test::Picture{5, 2, test::kRed}.ToBmp()},
                             {"big1.png", png},
                             {"big2.png", png},
                             {"big3.png", png}})) == 0);
    checkNothingKept();

    // Within the budgets the same package loads, and what is said to be there is handed out.
    REQUIRE(LoadTheme(theme({"nothing", "", "", Items("big", 1, "value='big.png'")})) == 1);
    CHECK(Quilvo_UI_GetFont("kept") != keptFont);
    CHECK(GetSkinResource().GetStaticItem("kept")->layout.x1 == 2);
    CHECK(Quilvo_UI_GetResourceItem(1, "new") == 1);
    CHECK(WidthOf("new") == 5);
    CHECK(Quilvo_UI_GetResourceItem(4, "big1") == 1);
    CHECK(WidthOf("big1") == kBigSide);
    REQUIRE(LoadZip(StoredZip({{"skin.xml", "<theme/>"}, {"big1.png", png}})) == 1);
    CHECK(WidthOf("big1.png") == kBigSide);
}

TEST_CASE_FIXTURE(Loading, "damaged packages neither crash, leak nor print, and spare what was loaded before") {
    std::mt19937 random{20240229};
    WriteBitmap("kept.bmp", 3);
    const test::TempFolder damaged;
    for (const char* file : kSmallFiles) damaged.Write(file, Package(std::string{"small/"} + file));
    const Bitmap surface{CreateBitmap(20, 20, 1, 32, nullptr)};
    const BitmapView canvas{surface};

    // The first definition of an image wins, so every load starts from a manager that holds the earlier skin only.
    const auto overEarlierSkin = [&](auto load) {
        LoadTheme("<image><item id='kept' value='kept.bmp'/></image>");
        load();
        for (const char* id : {"bmp", "png", "jpg", "ico"}) {
            if (const CSkinImage* image = GetSkinResource().GetImage(id)) image->Draw(canvas, {});
        }
        for (const char* name : {"gif", "e.gif"}) {
            CGifAnimation* gif = GetSkinResource().GetGifAnimation(name);
            for (int frame = 0; gif && frame < 3; ++frame) gif->NextFrame();
        }
        REQUIRE(WidthOf("kept") == 3);
        DeleteSkinResource();
    };
    const auto damageEverything = [&] {
        for (const char* file : kSmallFiles) {
            const std::string original = Package(std::string{"small/"} + file);
            const std::string mutated = Mutated(original, random);
            damaged.Write(file, random() % 4 ? mutated : mutated.substr(0, random() % mutated.size()));
            overEarlierSkin([&] { REQUIRE(Quilvo_LoadSkinResourceFromFolder(damaged.Path().c_str()) == 1); });
            damaged.Write(file, original);
            overEarlierSkin([&] { REQUIRE(LoadZip(StoredArchiveWith(original, mutated)) == 1); });
        }
        overEarlierSkin([&] { LoadZip(Mutated(Package("deflated.zip"), random)); });
        overEarlierSkin([&] {
            const std::string archive = Mutated(Package("locked.zip"), random);
            LoadFromZipMemory(BytesOf(archive), "secret", {GetSkinResource(), canvas, true});
        });
    };

    StandardErrorCapture printed{damaged};
    for (int round = 0; round < 3; ++round) damageEverything();
    const int gdiObjects = test::CountGdiObjects();
    const size_t heap = test::HeapInUse();
    for (int round = 0; round < 100; ++round) damageEverything();
    CHECK(test::CountGdiObjects() == gdiObjects);
    CHECK(test::HeapInUse() <= heap + 4096);
    CHECK(printed.Stop().empty());
}
