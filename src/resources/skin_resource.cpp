#include "resources/skin_resource.h"

#include <string>

#include "core/singleton.h"
#include "resources/gif_animation.h"
#include "resources/skin_cursor.h"
#include "resources/skin_font.h"
#include "resources/skin_image.h"

namespace quilvo {
namespace {

Singleton<CSkinResource> theResource;

}  // namespace

CSkinResource::CSkinResource() = default;
CSkinResource::~CSkinResource() = default;

COLORREF CSkinResource::GetColor(const CRefString& id) const {
    const COLORREF* color = colors_.Lookup(id);
    return color ? *color : GetSysColor(COLOR_BACKGROUND);
}

HFONT CSkinResource::GetFont(const CRefString& id) const {
    const CSkinFont* font = GetFontObject(id);
    return font ? font->GetHandle() : nullptr;
}

CSkinFont* CSkinResource::GetFontObject(const CRefString& id) const {
    return fonts_.Lookup(id);
}

HCURSOR CSkinResource::GetCursor(const CRefString& id) const {
    const CSkinCursor* cursor = cursors_.Lookup(id);
    return cursor ? cursor->GetHandle() : nullptr;
}

CSkinImage* CSkinResource::GetImage(const CRefString& id) const {
    CSkinImage* image = images_.Lookup(id);
    return image && !image->IsEmpty() ? image : nullptr;
}

PerState<CSkinImage*> CSkinResource::GetImages(const PerState<CRefString>& ids) const {
    return {GetImage(ids.normal), GetImage(ids.over), GetImage(ids.down), GetImage(ids.disabled),
            GetImage(ids.focused)};
}

PerItemState<CSkinImage*> CSkinResource::GetImages(const PerItemState<CRefString>& ids) const {
    return {GetImage(ids.normal), GetImage(ids.over), GetImage(ids.checked)};
}

BarImageSet CSkinResource::GetImages(const BarImages& ids) const {
    return {GetImage(ids.background), GetImage(ids.drop), GetImage(ids.separator)};
}

CGifAnimation* CSkinResource::GetGifAnimation(const CRefString& name) const {
    return gifAnimations_.Lookup(name);
}

bool CSkinResource::HasResourceItem(ResourceType type, const CRefString& id) const {
    switch (type) {
    case ResourceType::FontItem: return GetFont(id) != nullptr;
    case ResourceType::ColorItem: return GetColor(id) != GetSysColor(COLOR_BACKGROUND);
    case ResourceType::CursorItem: return GetCursor(id) != nullptr;
    case ResourceType::ImageItem: return GetImage(id) != nullptr;
    }
    return false;
}

CSkinImage* CSkinResource::LoadImageByPath(const CRefString& path) {
    if (CSkinImage* known = GetImage(path)) return known;
    auto image = LoadImageFile(path, ImageTypeOf(path.View()));
    if (image->IsEmpty()) return nullptr;
    // An image that did not decode may hold the name; nobody has ever been given it.
    images_.Extract(path);
    return AddImage(path, std::move(image));
}

CSkinImage* CSkinResource::LoadPngOrIcoByPath(const CRefString& path) {
    const ImageType type = ImageTypeOf(path.View());
    if (type != ImageType::Png && type != ImageType::Ico) return nullptr;
    std::string name{path.View()};
    return LoadImageByPath(CharUpperA(name.data()));
}

void CSkinResource::AddMenuImage(const CRefString& command, CSkinImage& image) {
    menuImages_.AddTail(command, &image);
}

CSkinImage* CSkinResource::GetMenuImage(const CRefString& command) const {
    CSkinImage* const* image = menuImages_.Lookup(command);
    return image ? *image : nullptr;
}

bool CSkinResource::RemoveMenuImage(const CRefString& command) {
    return menuImages_.RemoveKey(command);
}

void CSkinResource::SetFont(const CRefString& id, std::unique_ptr<CSkinFont> font) {
    if (auto old = fonts_.Extract(id)) replacedFonts_.push_back(std::move(old));
    fonts_.Insert(id, std::move(font));
}

void CSkinResource::AddColor(const CRefString& id, COLORREF color) {
    colors_.Insert(id, std::make_unique<COLORREF>(color));
}

void CSkinResource::AddCursor(const CRefString& id, std::unique_ptr<CSkinCursor> cursor) {
    cursors_.Insert(id, std::move(cursor));
}

CSkinImage* CSkinResource::AddImage(const CRefString& id, std::unique_ptr<CSkinImage> image) {
    return images_.Insert(id, std::move(image)) ? images_.Lookup(id) : nullptr;
}

CSkinImage* CSkinResource::RenameImage(const CRefString& from, const CRefString& to) {
    if (!images_.Lookup(from) || images_.Lookup(to)) return nullptr;
    return AddImage(to, images_.Extract(from));
}

void CSkinResource::AddGifAnimation(const CRefString& name, std::unique_ptr<CGifAnimation> animation) {
    gifAnimations_.Insert(name, std::move(animation));
}

CSkinResource& GetSkinResource() {
    return theResource.Get();
}

void DeleteSkinResource() {
    theResource.Delete();
}

}  // namespace quilvo
