// The syntax of a skin's values, and Attributes, which reads them from the document's current element.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

#include "core/handles.h"
#include "core/rect.h"
#include "core/ref_string.h"
#include "core/xml_document.h"
#include "resources/layout_rect.h"
#include "resources/skin_items.h"

namespace quilvo {

class CSkinResource;

// No number in a skin exceeds this either way, so that sums and products of a few cannot overflow.
inline constexpr int kMaxSkinInteger = 32767;

int ParseInteger(std::string_view text);
// "RGB(r,g,b)": each number is cut to 8 bits, and a missing one is 0.
COLORREF ParseColorText(std::string_view text);
// "(x,y)": a missing number is 0.
POINT ParsePair(std::string_view text);
// "(left,top,right,bottom)": a missing number is -1.
Margins ParseQuad(std::string_view text);

// An attribute that is absent or empty leaves its field as it was, which is how a record keeps its defaults.
class Attributes {
public:
    template <class T>
    struct Word {
        const char* text;
        T value;
    };

    Attributes(const CXmlDocument& document, const CSkinResource& resource)
        : document_(document), resource_(resource) {}

    CRefString Text(const char* name) const;
    bool Is(const char* name, const char* text) const { return Text(name) == text; }
    LayoutRect Layout() const;

    void Name(const char* name, CRefString& field) const;
    void Integer(const char* name, int& field) const;
    // A number that is not positive counts as absent.
    void Positive(const char* name, int& field) const;
    // A literal, or "#" and the id of one of the skin's colours.
    void Color(const char* name, COLORREF& field) const;
    void Pair(const char* name, POINT& field) const;
    void Pair(const char* name, SIZE& field) const;
    void Quad(const char* name, Margins& field) const;
    // Only the exact word for the opposite of the default changes a flag.
    void Flag(const char* name, bool& field) const { field = field ? !Is(name, "false") : Is(name, "true"); }

    // A state whose attribute name is null is skipped.
    void Names(const PerState<const char*>& names, PerState<CRefString>& fields) const;
    void Colors(const PerState<const char*>& names, PerState<COLORREF>& fields) const;

    // One of a list of words. Any other text gives `unknown`.
    template <class T>
    void Choice(const char* name, T& field, std::initializer_list<Word<T>> words, T unknown = {}) const {
        const CRefString text = Text(name);
        if (text.IsEmpty()) return;
        field = unknown;
        for (const Word<T>& word : words) {
            if (text == word.text) field = word.value;
        }
    }

private:
    const CXmlDocument& document_;
    const CSkinResource& resource_;
};

// Makes the next search start again at the first child.
inline void RewindChildren(CXmlDocument& document) {
    document.SetPos(document.GetParentPos(), 0, 0);
}

// Steps into the document's current element for the length of a scope.
class InsideElement : Pinned {
public:
    explicit InsideElement(CXmlDocument& document) : document_(document) { document_.IntoElem(); }
    ~InsideElement() { document_.OutOfElem(); }

private:
    CXmlDocument& document_;
};

}  // namespace quilvo
