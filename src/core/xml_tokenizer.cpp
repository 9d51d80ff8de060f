#include "core/xml_tokenizer.h"

#include <algorithm>

namespace quilvo {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r";
constexpr std::string_view kQuotes = "\"'";

bool IsOneOf(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

bool StartsName(unsigned char character) {
    return (character >= 'A' && character <= 'Z') || character > '`' || character == ':' || character == '_';
}

XmlNode Incorrect(XmlNode node, const char* subject) {
    node.kind = XmlNodeKind::Error;
    node.subject = subject;
    return node;
}

XmlNode LimitLength(const XmlNode& tag, int maxLength) {
    return tag.kind != XmlNodeKind::Error && tag.length > maxLength ? Incorrect(tag, "tag length") : tag;
}

}  // namespace

CRefString XmlNode::ErrorText() const {
    CRefString text;
    text.Format(isUnterminated ? "%s at offset %d unterminated" : "Incorrect %s at offset %d", subject, start);
    return text;
}

XmlNode XmlTokenPos::ParseNode() {
    if (Rest().empty()) return {};
    nodeStart_ = next_;
    if (!Skip("<")) return ParseText();
    if (StartsName(Peek())) return LimitLength(ParseStartTag(), kMaxStartTagLength);
    if (Skip("/")) return LimitLength(EndNode(SkipPast(">"), XmlNodeKind::EndTag, "Element end tag"), kMaxEndTagLength);
    if (Skip("?")) return EndNode(SkipPast("?>"), XmlNodeKind::ProcessingInstruction, "Processing instruction");
    if (Skip("!")) return ParseExclamation();
    return ParseIncorrect("tag name character");
}

XmlNode XmlTokenPos::ParseText() {
    const bool blank = TakeUntil("<").find_first_not_of(kWhitespace) == std::string_view::npos;
    return EndNode(true, blank ? XmlNodeKind::Whitespace : XmlNodeKind::Text, nullptr);
}

XmlNode XmlTokenPos::ParseStartTag() {
    const size_t nameLength = TakeUntil(" \t\n\r/>").size();
    XmlNode node = EndNode(SkipStartTag(), XmlNodeKind::Element, "Element tag");
    node.nameLength = nameLength;

    // A slash at the end of an unquoted value belongs to the value.
    const std::string_view attributes = text_.substr(node.start, node.length).substr(1 + nameLength);
    if (attributes.ends_with("/>")) {
        node.isEmptyElement = attributes.size() == 2 || IsOneOf(attributes[attributes.size() - 3], " \t\n\r\"'");
    }
    return node;
}

XmlNode XmlTokenPos::ParseExclamation() {
    if (Skip("--")) return EndNode(SkipPast("-->"), XmlNodeKind::Comment, "Comment");
    if (Skip("-")) return ParseIncorrect("comment tag");
    if (Skip("[C")) return EndNode(SkipPast("]]>"), XmlNodeKind::CData, "CDATA Section");
    if (Skip("[")) return ParseIncorrect("tag");
    if (Skip("D")) return EndNode(SkipDocumentType(), XmlNodeKind::DocumentType, "Doctype");
    if (IsOneOf(Peek(), "EAN")) return EndNode(SkipDeclaration(), XmlNodeKind::DocumentType, "Doctype");
    return ParseIncorrect("! tag");
}

// The damage ends with its own '>' or before the next tag, so that tag is still recognised.
XmlNode XmlTokenPos::ParseIncorrect(const char* subject) {
    TakeUntil("<>");
    const bool terminated = Skip(">") || Peek() == '<';
    const XmlNode node = EndNode(terminated, XmlNodeKind::Error, "tag");
    return terminated ? Incorrect(node, subject) : node;
}

XmlNode XmlTokenPos::EndNode(bool terminated, XmlNodeKind kind, const char* subject) const {
    return {.kind = terminated ? kind : XmlNodeKind::Error,
            .start = static_cast<int>(nodeStart_),
            .length = static_cast<int>(next_ - nodeStart_),
            .subject = subject,
            .isUnterminated = !terminated};
}

// Only a quote that follows an equals sign opens a value.
bool XmlTokenPos::SkipStartTag() {
    for (TakeUntil("=>"); Skip("="); TakeUntil("=>")) {
        SkipWhitespace();
        NextQuoted();
    }
    return Skip(">");
}

bool XmlTokenPos::SkipDeclaration() {
    do {
        TakeUntil("\"'>");
    } while (NextQuoted());
    return Skip(">");
}

bool XmlTokenPos::SkipDocumentType() {
    for (TakeUntil("<>"); Skip("<"); TakeUntil("<>")) {
        if (Skip("!--")) {
            SkipPast("-->");
        } else if (Skip("?")) {
            SkipPast("?>");
        } else if (Skip("!")) {
            SkipDeclaration();
        }
    }
    return Skip(">");
}

std::string_view XmlTokenPos::FindName() {
    if (!Skip("</")) Skip("<");
    SkipWhitespace();
    return TakeUntil(" \t\n\r<>=\\/?!");
}

std::string_view XmlTokenPos::FindAttrib(std::string_view name) {
    if (!Skip("<?")) Skip("<");
    NextWord();
    for (SkipWhitespace(); !Rest().empty() && !IsOneOf(Peek(), "/>?"); SkipWhitespace()) {
        const std::string_view attribute = NextWord();
        SkipWhitespace();
        const std::string_view value = Skip("=") ? NextValue() : attribute;
        if (Match(attribute, name)) return value;
    }
    return {};
}

bool XmlTokenPos::Match(std::string_view token, std::string_view name) {
    return name.starts_with(token) && (name.size() == token.size() || IsOneOf(name[token.size()], " =/["));
}

std::string_view XmlTokenPos::NextWord() {
    SkipWhitespace();
    const auto quoted = NextQuoted();
    return quoted ? *quoted : TakeUntil(" \t\n\r=>/?");
}

std::string_view XmlTokenPos::NextValue() {
    SkipWhitespace();
    const auto quoted = NextQuoted();
    return quoted ? *quoted : TakeUntil(" \t\n\r>");
}

// What stands between the quotes, when the cursor is on one.
std::optional<std::string_view> XmlTokenPos::NextQuoted() {
    if (!IsOneOf(Peek(), kQuotes)) return std::nullopt;
    const std::string_view quote = text_.substr(next_++, 1);
    const std::string_view inside = TakeUntil(quote);
    Skip(quote);
    return inside;
}

bool XmlTokenPos::Skip(std::string_view prefix) {
    if (!Rest().starts_with(prefix)) return false;
    next_ += prefix.size();
    return true;
}

// Runs to the end of the text when the terminator does not come.
bool XmlTokenPos::SkipPast(std::string_view terminator) {
    next_ = std::min(text_.find(terminator, next_), text_.size());
    return Skip(terminator);
}

void XmlTokenPos::SkipWhitespace() {
    next_ = std::min(text_.find_first_not_of(kWhitespace, next_), text_.size());
}

std::string_view XmlTokenPos::TakeUntil(std::string_view delimiters) {
    const std::string_view rest = Rest();
    const std::string_view taken{rest.begin(), std::ranges::find_first_of(rest, delimiters)};
    next_ += taken.size();
    return taken;
}

}  // namespace quilvo
