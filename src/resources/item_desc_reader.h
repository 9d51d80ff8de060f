// Reads the owner-draw items among the children of a control item.
#pragma once

#include <string_view>

#include "core/xml_document.h"
#include "resources/attributes.h"
#include "resources/item_descs.h"

namespace quilvo {

// Every state word that occurs anywhere in the text counts, so "checkednormal" also means "normal".
unsigned ParseStateMask(std::string_view text);

// The document stands inside the control item, on its "attribute" child if it has one. The items come back grouped
// by kind. Until a first item is found, only what follows the "attribute" child is searched.
UIItemDescList ReadItemDescs(CXmlDocument& document, const Attributes& in);

}  // namespace quilvo
