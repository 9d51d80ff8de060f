#include "core/xml_document.h"

#include <cerrno>
#include <cstring>

#include "core/input_file.h"
#include "core/xml_text.h"

namespace quilvo {
namespace {

std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

CRefString GetFileErrorText() {
    const std::string_view text = std::strerror(errno);
    return CRefString{text.substr(0, text.find_first_of("\r\n"))};
}

bool CheckLength(size_t length, CRefString& result) {
    if (length > kMaxXmlLength) result = "Document too large";
    return length <= kMaxXmlLength;
}

// As C text, so that a value ends at a stray NUL however it is looked at.
CRefString AttribOf(std::string_view tag, XmlName name) {
    return XmlUnescapeText(XmlTokenPos{tag}.FindAttrib(ViewOf(name))).c_str();
}

}  // namespace

CRefString GetDeclaredEncoding(std::string_view text) {
    text.remove_prefix(std::min(text.find('<'), text.size()));
    if (!text.starts_with("<?")) return {};
    const size_t end = text.find("?>");
    if (end == std::string_view::npos) return {};
    CXmlDocument declaration{CRefString{text.substr(0, end + 2)}};
    declaration.FindNode();
    return declaration.GetAttrib("encoding");
}

bool ReadXmlFile(const char* path, std::string& text, CRefString& result) {
    const InputFile file{path};
    if (const long length = file.Length(); length >= 0) {
        if (!CheckLength(length, result)) return false;
        std::string bytes(length, '\0');
        if (file.ReadFromStart(bytes.data(), length)) return ReadXmlBuffer(bytes, text, result);
    }
    result = GetFileErrorText();
    return false;
}

bool ReadXmlBuffer(std::string_view bytes, std::string& text, CRefString& result) {
    if (!CheckLength(bytes.size(), result)) return false;
    const CRefString encoding = GetDeclaredEncoding(bytes);
    const bool isUtf8 = encoding.IsEmpty() || _strnicmp(encoding, "UTF-8", 5) == 0;
    text = isUtf8 ? Utf8ToAnsi(bytes) : std::string{bytes};
    result = DecimalText(bytes.size()) + " bytes";
    return true;
}

bool CXmlDocument::SetDoc(const char* text) {
    result_.Release();
    text_ = CheckLength(ViewOf(text).size(), result_) ? ViewOf(text) : "";
    return ParseDoc();
}

bool CXmlDocument::Load(const char* path) {
    return ReadXmlFile(path, text_, result_) && ParseDoc();
}

bool CXmlDocument::SetDocBuffer(std::string_view bytes) {
    return ReadXmlBuffer(bytes, text_, result_) && ParseDoc();
}

bool CXmlDocument::ParseDoc() {
    index_ = BuildXmlIndex(text_);
    SetPos(0, 0, 0);
    if (!result_.IsEmpty() && !IsWellFormed()) result_.Append(", ");
    result_.Append(index_.error);
    return IsWellFormed();
}

bool CXmlDocument::IsWellFormed() const {
    return index_.error.IsEmpty();
}

bool CXmlDocument::FindElem(XmlName name) {
    const std::string_view wanted = ViewOf(name);
    for (int index = NextElem(); index; index = index_.elements[index].nextSibling) {
        if (!wanted.empty() && !XmlTokenPos::Match(XmlTokenPos{StartTagOf(index)}.FindName(), wanted)) continue;
        SetPos(parent_, index, 0);
        return true;
    }
    return false;
}

XmlNodeKind CXmlDocument::FindNode(XmlNodeKind kind) {
    const XmlElemPos& parent = index_.elements[parent_];
    const std::string_view level = std::string_view{text_}.substr(0, parent.End());
    int passed = current_;
    int next = NextElem();
    int offset = passed ? index_.elements[passed].End() : parent.start + parent.tagLength;
    offset = std::max(offset, node_.End());

    while (offset < std::ssize(level)) {
        const XmlNode node = XmlTokenPos{level, offset}.ParseNode();
        const bool isElement = node.kind == XmlNodeKind::Element;
        if (isElement) passed = std::exchange(next, index_.elements[next].nextSibling);
        offset = isElement ? index_.elements[passed].End() : node.End();
        if (node.kind == XmlNodeKind::EndTag || node.kind == XmlNodeKind::Error) continue;
        if (kind != XmlNodeKind::None && kind != node.kind) continue;
        SetPos(parent_, passed, 0);
        if (!isElement) node_ = node;
        return node.kind;
    }
    return XmlNodeKind::None;
}

bool CXmlDocument::IntoElem() {
    if (!current_ || node_.kind != XmlNodeKind::None) return false;
    SetPos(current_, child_, 0);
    return true;
}

bool CXmlDocument::OutOfElem() {
    if (!parent_) return false;
    SetPos(index_.elements[parent_].parent, parent_, current_);
    return true;
}

void CXmlDocument::SetPos(int parent, int current, int child) {
    parent_ = IsElem(parent) ? parent : 0;
    current_ = IsElem(current) ? current : 0;
    child_ = IsElem(child) ? child : 0;
    node_ = {};
}

CRefString CXmlDocument::GetAttrib(XmlName name) const {
    if (node_.kind == XmlNodeKind::None) return GetAttribAt(current_, name);
    if (node_.kind != XmlNodeKind::ProcessingInstruction) return {};
    return AttribOf(std::string_view{text_}.substr(node_.start, node_.length), name);
}

CRefString CXmlDocument::GetAttribAt(int index, XmlName name) const {
    return IsElem(index) ? AttribOf(StartTagOf(index), name) : CRefString{};
}

int CXmlDocument::NextElem() const {
    return current_ ? index_.elements[current_].nextSibling : index_.elements[parent_].firstChild;
}

std::string_view CXmlDocument::StartTagOf(int index) const {
    return std::string_view{text_}.substr(index_.elements[index].start, index_.elements[index].tagLength);
}

}  // namespace quilvo
