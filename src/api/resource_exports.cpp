// The exports that load a skin and read its resources.
#include <new>

#include "engine/skin_engine.h"
#include "quilvo.h"
#include "resources/skin_image.h"
#include "resources/skin_loader.h"
#include "resources/skin_resource.h"

using namespace quilvo;

namespace {

// A package can describe more than a 32-bit process has room for. The loaders refuse one that goes over the budgets
// before storing anything; should memory run out all the same, the load fails instead of the application, and what
// was stored until then stays.
template <class Loader>
bool Load(Loader load) {
    CSkinEngine& engine = GetSkinEngine();
    try {
        const LoadResult result = load(LoadContext{GetSkinResource(), engine.ScreenDC(), engine.VersionFlag()});
        if (result == LoadResult::IncompleteFont) engine.SetError(EngineError::MissingItem);
        return result == LoadResult::Loaded || result == LoadResult::IncompleteFont;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool LoadByPath(const char* path, LoadResult (*load)(const CRefString&, const LoadContext&)) {
    const CRefString found = FindPackage(path);
    if (!found.IsEmpty()) return Load([&](const LoadContext& context) { return load(found, context); });
    GetSkinEngine().SetError(EngineError::PackageNotFound);
    return false;
}

// Empty when the executable has no such resource.
ByteSpan ExecutableResource(const char* type, int id) {
    const HRSRC resource = type ? FindResourceA(nullptr, MAKEINTRESOURCEA(id), type) : nullptr;
    const void* bytes = resource ? LockResource(LoadResource(nullptr, resource)) : nullptr;
    if (!bytes) return {};
    return {static_cast<const BYTE*>(bytes), SizeofResource(nullptr, resource)};
}

}  // namespace

int WINAPI Quilvo_LoadSkinResourceFromFolder(const char* folder) {
    return LoadByPath(folder, LoadFromFolder);
}

int WINAPI Quilvo_LoadSkinResourceFromZIP(const char* path, int /*reserved*/) {
    return LoadByPath(path, LoadFromZip);
}

int WINAPI Quilvo_LoadSkinResourceFromRes(const char* type, int id, const char* password) {
    const ByteSpan archive = ExecutableResource(type, id);
    const auto load = [&](const LoadContext& context) { return LoadFromZipMemory(archive, password, context); };
    if (archive.empty() || !Load(load)) return 0;
    Quilvo_EnableHookSkin(1);
    Quilvo_Menu_EnableSkin(1);
    return 1;
}

int WINAPI Quilvo_UI_GetResourceItem(int type, const char* id) {
    return GetSkinResource().HasResourceItem(static_cast<ResourceType>(type), id);
}

HFONT WINAPI Quilvo_UI_GetFont(const char* id) {
    return GetSkinResource().GetFont(id);
}

HBITMAP WINAPI Quilvo_UI_GetBitmapHandle(const char* id) {
    const CSkinImage* image = GetSkinResource().GetImage(id);
    return image ? image->GetBitmap() : nullptr;
}
