// CSkinImage is the one image type that skins draw with: a BMP with a colour key, or a PNG, JPEG or ICO image with
// transparency of its own.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "core/handles.h"
#include "core/rect.h"
#include "core/ref_string.h"
#include "resources/bytes.h"

namespace quilvo {

class CKitImage;
class CSkinBitmap;

// A kit image is blended by its own transparency in every mode. A BMP is opaque, except where a mode speaks of its key.
class CSkinImage : Pinned {
public:
    // Either may be null.
    CSkinImage(std::unique_ptr<CSkinBitmap> bitmap, std::unique_ptr<CKitImage> kitImage);
    ~CSkinImage();

    // The path of the file it was loaded from; empty for an image decoded from memory.
    const CRefString& GetName() const { return name_; }
    void SetName(const CRefString& name) { name_ = name; }

    Rect GetBounds() const;
    int GetWidth() const { return GetBounds().Width(); }
    int GetHeight() const { return GetBounds().Height(); }
    SIZE GetSize() const { return GetBounds().Size(); }
    bool IsEmpty() const { return GetBounds().IsEmpty(); }

    // Stays the image's. A kit image is laid over white, which is its transparent colour.
    HBITMAP GetBitmap() const;
    COLORREF GetTransparentColor() const;
    // For a BMP only.
    void SetTransparentColor(COLORREF key);

    void Draw(HDC dc, POINT at) const { DrawPart(dc, at, GetBounds()); }
    void DrawPart(HDC dc, POINT at, const Rect& source) const;
    void DrawStretched(HDC dc, const Rect& target) const { DrawStretchedPart(dc, target, GetBounds()); }
    void DrawStretchedPart(HDC dc, const Rect& target, const Rect& source) const;

    // With the key.
    bool DrawTransparent(HDC dc, POINT at) const { return DrawTransparentPart(dc, at, GetBounds()); }
    bool DrawTransparentPart(HDC dc, POINT at, const Rect& source) const;

    // For a BMP only: one of `count` frames that lie side by side, counted from 0, with the key.
    void DrawFrame(HDC dc, POINT at, int index, int count) const;
    // For a BMP only: two caps with the key, and a stretched middle. It is never thicker than the image.
    void DrawThreePart(HDC dc, const Rect& target, int firstCap, int secondCap, bool vertical) const;

    // With the key in the corners.
    bool DrawNineGrid(HDC dc, const Rect& target, const Margins& margins) const;
    void DrawNineGridPart(HDC dc, const Rect& target, const Margins& margins, const Rect& source) const;

private:
    std::unique_ptr<CSkinBitmap> bitmap_;
    std::unique_ptr<CKitImage> kitImage_;
    CRefString name_;
};

enum class ImageType { Unknown, Bmp, Png, Jpg, Ico, Gif };

// By the last three characters, in any case.
ImageType ImageTypeOf(std::string_view name);
inline ImageType ImageTypeOf(const char* name) {
    return ImageTypeOf(std::string_view{name ? name : ""});
}

// Both always give an image, which is empty after a failure. So it is for a GIF, which is a CGifAnimation's to load.
std::unique_ptr<CSkinImage> LoadImageFile(const char* path, ImageType type);
std::unique_ptr<CSkinImage> DecodeImage(ByteSpan bytes, ImageType type, HDC screen);

}  // namespace quilvo
