#include "support/test_skin.h"

#include <doctest/doctest.h>

#include "quilvo.h"

namespace quilvo::test {

TestSkin::~TestSkin() {
    UnstallQuilvo();
}

TestSkin& TestSkin::Image(const std::string& id, const Picture& picture) {
    folder_.Write(id + ".bmp", picture.ToBmp());
    return Section("image", "<item id='" + id + "' value='" + id + ".bmp'/>");
}

TestSkin& TestSkin::Image(const std::string& id, COLORREF color, int width, int height) {
    return Image(id, Picture{width, height, color});
}

TestSkin& TestSkin::Section(const std::string& section, const std::string& items) {
    sections_[section] += items;
    return *this;
}

TestSkin& TestSkin::Control(const std::string& kind, const std::string& id, const std::string& attributes,
                            const std::string& children, const std::string& position) {
    return Section("constrol", "<item class='" + kind + "' id='" + id + "' " + position + "><attribute " + attributes +
                                   "/>" + children + "</item>");
}

TestSkin& TestSkin::PlainFrame(const std::string& drawStyle) {
    Image("plainFrame", RGB(30, 60, 60), 64, 64);
    return Control("window", "window", "",
                   "<background picFile='plainFrame' captionHeight='20' borderWidth='(4,4,4,4)' "
                   "borderOffset='(8,8,8,8)' drawStyle='" +
                       drawStyle + "' backgroundColor='" + ColorText(kFrameBackground) + "'/>");
}

void TestSkin::Write() {
    std::string xml = "<theme>";
    for (const std::string section : {"font", "color", "cursor", "image", "command", "constrol"}) {
        xml += "<" + section + ">" + sections_[section] + "</" + section + ">";
    }
    folder_.Write("skin.xml", xml + "</theme>");
}

void TestSkin::Load() {
    Write();
    REQUIRE(Quilvo_LoadSkinResourceFromFolder(folder_.Path().c_str()) == 1);
}

std::string ColorText(COLORREF color) {
    return "RGB(" + std::to_string(GetRValue(color)) + "," + std::to_string(GetGValue(color)) + "," +
           std::to_string(GetBValue(color)) + ")";
}

std::string FlatBox(COLORREF color, const std::string& attributes) {
    return "<rectangle fillColor='" + ColorText(color) + "' borderColor='" + ColorText(color) + "' " + attributes +
           "/>";
}

}  // namespace quilvo::test
