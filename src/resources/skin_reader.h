// Reads a skin's XML description into the resource manager.
#pragma once

#include "core/ref_string.h"
#include "core/xml_document.h"
#include "resources/load_budget.h"
#include "resources/skin_resource.h"

namespace quilvo {

// Where the files that a description names come from: a folder or an archive.
class ImageSource {
public:
    // Decodes the file ahead of StoreImage, which then takes it, and spends its cost. The items come in the order that
    // StoreImage will see them. A source that decodes everything beforehand has counted it then.
    virtual void StageImage(const CRefString& /*id*/, const CRefString& /*file*/, LoadBudget& /*budget*/) {}
    // Stores the file under the id. Gives the new image; null for a GIF and when nothing was stored.
    virtual CSkinImage* StoreImage(const CRefString& id, const CRefString& file) = 0;
    // Called once, after the last StoreImage and before anything looks an image up.
    virtual void EndImages() {}

protected:
    ~ImageSource() = default;
};

// Counts what reading the description would make, storing nothing: a font for each font item, a cursor for each
// cursor item that is not a system cursor, and the images, which the source stages. False when that goes over the
// budget.
[[nodiscard]] bool StageTheme(CXmlDocument& document, ImageSource& images, const CSkinResource& resource,
                              LoadBudget& budget);

// False when a font item lacked its id, face or size. Everything else has been read all the same.
// `modernWindows` is false on Windows 2000, XP and Server 2003.
[[nodiscard]] bool ReadTheme(CXmlDocument& document, ImageSource& images, CSkinResource& resource, bool modernWindows);

}  // namespace quilvo
