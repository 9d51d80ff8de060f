// CXmlDocument reads an XML text into a flat index of its elements, and walks that index with a current position.
#pragma once

#include <string>
#include <string_view>

#include "core/ref_string.h"
#include "core/xml_index.h"
#include "core/xml_tokenizer.h"

namespace quilvo {

// A longer document is refused, because its index could exhaust a 32-bit process.
inline constexpr size_t kMaxXmlLength = 16 << 20;

// The name of an element or an attribute. Null counts as empty.
using XmlName = const char*;

// A damaged document still yields the elements around the damage; GetResult tells of the first error.
// A position is an element's index, where 0 means none, or the top level when it is the parent.
class CXmlDocument {
public:
    explicit CXmlDocument(const char* text = nullptr) { SetDoc(text); }

    // Takes ANSI text as it is.
    bool SetDoc(const char* text);

    // These two convert from UTF-8 unless the document declares another encoding.
    // A file that cannot be read leaves the previous document in place.
    bool Load(const char* path);
    bool SetDocBuffer(std::string_view bytes);

    bool IsWellFormed() const;
    const CRefString& GetResult() const { return result_; }

    // Moves on to the next sibling of that name, or of any name when it is empty. It never wraps around.
    bool FindElem(XmlName name = nullptr);
    // Moves on to the next node on this level, of any kind for None. Returns its kind, or None when there is none.
    XmlNodeKind FindNode(XmlNodeKind kind = XmlNodeKind::None);
    bool IntoElem();
    bool OutOfElem();

    // SetPos(GetParentPos(), 0, 0) makes FindElem start again at the first child.
    void SetPos(int parent, int current, int child);
    int GetParentPos() const { return parent_; }
    int GetCurrentPos() const { return current_; }

    // The decoded value, empty when the attribute is absent.
    CRefString GetAttrib(XmlName name) const;
    CRefString GetAttribAt(int index, XmlName name) const;

private:
    bool ParseDoc();
    int NextElem() const;
    bool IsElem(int index) const { return index > 0 && index < std::ssize(index_.elements); }
    std::string_view StartTagOf(int index) const;

    std::string text_;
    CRefString result_;
    XmlIndex index_;
    int parent_ = 0;
    int current_ = 0;
    int child_ = 0;
    // Set while FindNode stands on something other than an element; current_ is then the element before it.
    XmlNode node_;
};

// The "encoding" attribute of the XML declaration, empty without one.
CRefString GetDeclaredEncoding(std::string_view text);

// Both set the result to the number of bytes or, returning false and leaving the text alone, to what went wrong.
bool ReadXmlFile(const char* path, std::string& text, CRefString& result);
bool ReadXmlBuffer(std::string_view bytes, std::string& text, CRefString& result);

}  // namespace quilvo
