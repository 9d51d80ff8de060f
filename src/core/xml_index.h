// The flat index of an XML text's elements, built in one pass and without recursion.
#pragma once

#include <string_view>
#include <vector>

#include "core/ref_string.h"

namespace quilvo {

// Where an element lies in the text. The links are indexes, 0 for none.
struct XmlElemPos {
    int start = 0;
    int length = 0;  // through the end tag, or just the start tag when there is none
    int tagLength = 0;
    int parent = 0;
    int firstChild = 0;
    int nextSibling = 0;

    int End() const { return start + length; }
};

struct XmlIndex {
    // In document order, behind record 0, which spans the text and is the parent of the top level.
    std::vector<XmlElemPos> elements;
    // Empty for a well-formed document.
    CRefString error;
};

// An element that is never ended counts as empty, and what seemed to be its children become its siblings.
XmlIndex BuildXmlIndex(std::string_view text);

}  // namespace quilvo
