// Loads a skin package from a folder, a ZIP file or a ZIP archive in memory, over whatever was loaded before.
#pragma once

#include <windows.h>

#include "core/ref_string.h"
#include "resources/bytes.h"
#include "resources/skin_resource.h"

namespace quilvo {

struct LoadContext {
    CSkinResource& resource;
    HDC screen;          // gives its format to the bitmaps of an archive
    bool modernWindows;  // false on Windows 2000, XP and Server 2003
};

enum class LoadResult {
    Unreadable,      // nothing was stored
    Loaded,          // also when the package has no description, or a damaged one
    IncompleteFont,  // loaded, except for a font item
    OverBudget,      // nothing was stored: the package would take more than a skin may (load_budget.h)
};

// The path itself if it exists, else the same path counted from the executable's folder, else empty.
CRefString FindPackage(const CRefString& path);

LoadResult LoadFromFolder(const CRefString& folder, const LoadContext& context);
LoadResult LoadFromZip(const CRefString& path, const LoadContext& context);
// Without a password only entries that are not encrypted can be read.
LoadResult LoadFromZipMemory(ByteSpan bytes, TextArgument password, const LoadContext& context);

}  // namespace quilvo
