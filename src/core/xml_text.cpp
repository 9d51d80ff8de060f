#include "core/xml_text.h"

#include <windows.h>

#include <charconv>
#include <climits>
#include <utility>

namespace quilvo {
namespace {

constexpr std::pair<std::string_view, char> kEntities[] = {
    {"lt;", '<'}, {"amp;", '&'}, {"gt;", '>'}, {"apos;", '\''}, {"quot;", '"'}};

constexpr size_t kMaxReferenceDigits = 5;

unsigned char TakeByte(std::string_view& text) {
    const unsigned char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

// False when the code page has no such character.
bool AppendAnsi(std::string& ansi, int codePoint) {
    if (codePoint < 0 || codePoint > 0xFFFF) return false;
    if (codePoint < 0x80) {
        ansi += static_cast<char>(codePoint);
        return true;
    }
    const wchar_t wide = codePoint;
    char bytes[MB_LEN_MAX];
    BOOL replaced = FALSE;
    // UTF-8 has every character, and refuses to be asked.
    BOOL* askReplaced = GetACP() == CP_UTF8 ? nullptr : &replaced;
    const int length = WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes, sizeof bytes, nullptr, askReplaced);
    if (length == 0 || replaced) return false;
    ansi.append(bytes, length);
    return true;
}

// Both take the text behind an ampersand and return how much of it they used, 0 when it is not theirs.
size_t AppendEntity(std::string& plain, std::string_view text) {
    for (const auto& [name, character] : kEntities) {
        if (!text.starts_with(name)) continue;
        plain += character;
        return name.size();
    }
    return 0;
}

size_t AppendReference(std::string& plain, std::string_view text) {
    const bool hexadecimal = text.starts_with("#x");
    const size_t first = hexadecimal ? 2 : 1;
    const size_t end = text.substr(0, first + kMaxReferenceDigits + 1).find(';');
    if (end == std::string_view::npos) return 0;
    int codePoint = 0;
    std::from_chars(text.data() + first, text.data() + end, codePoint, hexadecimal ? 16 : 10);
    return codePoint != 0 && AppendAnsi(plain, codePoint) ? end + 1 : 0;
}

}  // namespace

int DecodeUtf8Char(std::string_view& text) {
    const int lead = TakeByte(text);
    if (lead < 0x80) return lead;
    const int following = !(lead & 0x20) ? 1 : !(lead & 0x10) ? 2 : !(lead & 0x08) ? 3 : 0;
    if (following == 0) return -1;
    int codePoint = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || !(text.front() & 0x80)) return -1;
        codePoint = codePoint << 6 | (TakeByte(text) & 0x3F);
    }
    return codePoint;
}

std::string Utf8ToAnsi(std::string_view text, int* badCount) {
    std::string ansi;
    ansi.reserve(text.size());
    int bad = 0;
    while (!text.empty()) {
        if (AppendAnsi(ansi, DecodeUtf8Char(text))) continue;
        ansi += '?';
        ++bad;
    }
    if (badCount) *badCount = bad;
    return ansi;
}

// No double-byte code page has an ampersand as a trail byte, so going byte by byte keeps their characters whole.
std::string XmlUnescapeText(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const char character = TakeByte(text);
        size_t used = 0;
        if (character == '&') used = text.starts_with('#') ? AppendReference(plain, text) : AppendEntity(plain, text);
        if (used == 0) plain += character;
        text.remove_prefix(used);
    }
    return plain;
}

}  // namespace quilvo
