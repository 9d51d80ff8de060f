// TestSkin builds a small skin package of flat colours and loads it through the public interface.
#pragma once

#include <map>
#include <string>

#include "support/picture.h"
#include "support/temp_folder.h"

namespace quilvo::test {

// The client background of PlainFrame.
inline constexpr COLORREF kFrameBackground = RGB(60, 120, 120);

// Its destructor calls UnstallQuilvo, so declare it before the windows that it skins.
class TestSkin {
public:
    TestSkin() = default;
    ~TestSkin();

    TestSkin& Image(const std::string& id, const Picture& picture);
    TestSkin& Image(const std::string& id, COLORREF color, int width = 16, int height = 16);

    // Adds "item" elements to a section, such as "font" or "cursor".
    TestSkin& Section(const std::string& section, const std::string& items);

    // Adds a control item: its "attribute" element's attributes, further children, and its position attributes.
    TestSkin& Control(const std::string& kind, const std::string& id, const std::string& attributes,
                      const std::string& children = "", const std::string& position = "");

    // Adds a default "window" item with a plain border and caption that paints its client area kFrameBackground.
    TestSkin& PlainFrame(const std::string& drawStyle = "fill");

    // Fails the test when the package does not load.
    void Load();
    // Only writes the package, for another copy of the library to load.
    void Write();

    const TempFolder& Folder() const { return folder_; }

private:
    TempFolder folder_;
    std::map<std::string, std::string> sections_;
};

// A colour as a skin writes it: "RGB(r,g,b)".
std::string ColorText(COLORREF color);

// An owner-draw rectangle filled and bordered in one colour, with further attributes such as its place and state.
std::string FlatBox(COLORREF color, const std::string& attributes);

}  // namespace quilvo::test
