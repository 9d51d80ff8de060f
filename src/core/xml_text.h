// Turns the text of an XML document into text of the active ANSI code page, whatever the C locale is.
#pragma once

#include <string>
#include <string_view>

namespace quilvo {

// Takes one character off the front of a text that is not empty. -1 for a bad sequence, whose offending byte stays.
int DecodeUtf8Char(std::string_view& text);

// Bad sequences and characters that the code page lacks each become a question mark, and are counted.
std::string Utf8ToAnsi(std::string_view text, int* badCount = nullptr);

// Replaces the five named entities and numeric references. Any other ampersand stays as it is.
std::string XmlUnescapeText(std::string_view text);

}  // namespace quilvo
