// XmlTokenPos cuts an XML text into nodes, and a tag into its name and attributes, without ever leaving the text.
#pragma once

#include <optional>
#include <string_view>

#include "core/ref_string.h"

namespace quilvo {

enum class XmlNodeKind {
    None,
    Error,
    Element,
    EndTag,
    Text,
    Whitespace,
    CData,
    ProcessingInstruction,
    Comment,
    DocumentType,
};

// A tag, or a stretch of text between tags. For an element this is its start tag alone.
struct XmlNode {
    XmlNodeKind kind = XmlNodeKind::None;
    int start = 0;
    int length = 0;

    int nameLength = 0;
    bool isEmptyElement = false;

    // For an error: what was incorrect, or what the text ended in.
    const char* subject = nullptr;
    bool isUnterminated = false;

    int End() const { return start + length; }
    CRefString ErrorText() const;
};

class XmlTokenPos {
public:
    static constexpr int kMaxStartTagLength = (1 << 22) - 1;
    static constexpr int kMaxEndTagLength = (1 << 10) - 1;

    explicit XmlTokenPos(std::string_view text, int offset = 0) : text_(text), next_(offset) {}

    // The next node, of kind None at the end of the text.
    XmlNode ParseNode();

    // These two read the tag or processing instruction that begins at the cursor.
    std::string_view FindName();
    // The value as it is written: the attribute's own name when it has none, and empty when it is absent.
    std::string_view FindAttrib(std::string_view name);

    // Byte for byte; what follows a blank, '=', '/' or '[' in the name does not count.
    static bool Match(std::string_view token, std::string_view name);

private:
    XmlNode ParseText();
    XmlNode ParseStartTag();
    XmlNode ParseExclamation();
    XmlNode ParseIncorrect(const char* subject);
    XmlNode EndNode(bool terminated, XmlNodeKind kind, const char* subject) const;
    bool SkipStartTag();
    bool SkipDeclaration();
    bool SkipDocumentType();

    std::string_view NextWord();
    std::string_view NextValue();
    std::optional<std::string_view> NextQuoted();

    std::string_view Rest() const { return text_.substr(next_); }
    char Peek() const { return next_ < text_.size() ? text_[next_] : '\0'; }
    bool Skip(std::string_view prefix);
    bool SkipPast(std::string_view terminator);
    void SkipWhitespace();
    std::string_view TakeUntil(std::string_view delimiters);

    std::string_view text_;
    size_t next_;
    size_t nodeStart_ = 0;
};

}  // namespace quilvo
