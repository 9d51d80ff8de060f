#include "resources/attributes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr ControlState kAllStates[] = {ControlState::Normal, ControlState::Over, ControlState::Down,
                                       ControlState::Disabled, ControlState::Focused};

// Like atoi, but with a defined result for a number that does not fit.
int LeadingNumber(std::string_view text) {
    return std::strtol(CRefString{text}, nullptr, 10);
}

int Clamped(int number) {
    return std::clamp(number, -kMaxSkinInteger, kMaxSkinInteger);
}

// The numbers between an opening of so many characters and one closing character, neither of which is looked at.
// A run of commas is one separator.
std::array<int, 4> SplitNumbers(std::string_view text, size_t opening, int missing) {
    std::array numbers{missing, missing, missing, missing};
    if (text.size() <= opening) return numbers;
    text = text.substr(opening, text.size() - opening - 1);
    for (int& number : numbers) {
        const size_t begin = text.find_first_not_of(',');
        if (begin == std::string_view::npos) break;
        const size_t end = std::min(text.find(',', begin), text.size());
        number = LeadingNumber(text.substr(begin, end - begin));
        text.remove_prefix(end);
    }
    return numbers;
}

}  // namespace

int ParseInteger(std::string_view text) {
    return Clamped(LeadingNumber(text));
}

COLORREF ParseColorText(std::string_view text) {
    const auto numbers = SplitNumbers(text, std::string_view{"RGB("}.size(), 0);
    return RGB(numbers[0], numbers[1], numbers[2]);
}

POINT ParsePair(std::string_view text) {
    const auto numbers = SplitNumbers(text, 1, 0);
    return {Clamped(numbers[0]), Clamped(numbers[1])};
}

Margins ParseQuad(std::string_view text) {
    const auto [left, top, right, bottom] = SplitNumbers(text, 1, -1);
    return {Clamped(left), Clamped(top), Clamped(right), Clamped(bottom)};
}

CRefString Attributes::Text(const char* name) const {
    return document_.GetAttrib(name);
}

LayoutRect Attributes::Layout() const {
    LayoutRect layout;
    Integer("left", layout.x1);
    Integer("right", layout.x2);
    Integer("top", layout.y1);
    Integer("bottom", layout.y2);
    Integer("width", layout.width);
    Integer("height", layout.height);
    return layout;
}

void Attributes::Name(const char* name, CRefString& field) const {
    if (const CRefString text = Text(name); !text.IsEmpty()) field = text;
}

void Attributes::Integer(const char* name, int& field) const {
    if (const CRefString text = Text(name); !text.IsEmpty()) field = ParseInteger(text.View());
}

void Attributes::Positive(const char* name, int& field) const {
    if (const int number = ParseInteger(Text(name).View()); number > 0) field = number;
}

void Attributes::Color(const char* name, COLORREF& field) const {
    const CRefString text = Text(name);
    if (text.IsEmpty()) return;
    const std::string_view view = text.View();
    field = view.starts_with('#') ? resource_.GetColor(CRefString{view.substr(1)}) : ParseColorText(view);
}

void Attributes::Pair(const char* name, POINT& field) const {
    if (const CRefString text = Text(name); !text.IsEmpty()) field = ParsePair(text.View());
}

void Attributes::Pair(const char* name, SIZE& field) const {
    POINT pair{field.cx, field.cy};
    Pair(name, pair);
    field = {pair.x, pair.y};
}

void Attributes::Quad(const char* name, Margins& field) const {
    if (const CRefString text = Text(name); !text.IsEmpty()) field = ParseQuad(text.View());
}

void Attributes::Names(const PerState<const char*>& names, PerState<CRefString>& fields) const {
    for (const ControlState state : kAllStates) {
        if (names[state]) Name(names[state], fields[state]);
    }
}

void Attributes::Colors(const PerState<const char*>& names, PerState<COLORREF>& fields) const {
    for (const ControlState state : kAllStates) {
        if (names[state]) Color(names[state], fields[state]);
    }
}

}  // namespace quilvo
