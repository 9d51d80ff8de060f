// Turns an item of a skin's "constrol" section into a description record.
#pragma once

#include "core/xml_document.h"
#include "resources/skin_resource.h"

namespace quilvo {

// The document stands on the "item" element, before and afterwards. An item of an unknown class is ignored.
void ReadControlItem(CXmlDocument& document, const CRefString& id, CSkinResource& resource);

}  // namespace quilvo
