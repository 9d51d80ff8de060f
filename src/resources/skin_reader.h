// Reads a skin's XML description into the resource manager.
#pragma once

#include "core/ref_string.h"
#include "core/xml_document.h"
#include "resources/skin_resource.h"

namespace quilvo {

// Where the files that a description names come from: a folder or an archive.
class ImageSource {
public:
    // Stores the file under the id. Gives the new image; null for a GIF and when nothing was stored.
    virtual CSkinImage* StoreImage(const CRefString& id, const CRefString& file) = 0;
    // Called once, after the last StoreImage and before anything looks an image up.
    virtual void EndImages() {}

protected:
    ~ImageSource() = default;
};

// False when a font item lacked its id, face or size. Everything else has been read all the same.
// `modernWindows` is false on Windows 2000, XP and Server 2003.
[[nodiscard]] bool ReadTheme(CXmlDocument& document, ImageSource& images, CSkinResource& resource, bool modernWindows);

}  // namespace quilvo
