#include "resources/skin_reader.h"

#include <memory>

#include "resources/attributes.h"
#include "resources/record_reader.h"
#include "resources/skin_cursor.h"
#include "resources/skin_font.h"
#include "resources/skin_image.h"

namespace quilvo {
namespace {

// Microsoft YaHei came with Windows Vista. Before it SimSun stands in, which is larger at the same cell height.
// The names are in GBK.
constexpr const char* kYaHei = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";
constexpr const char* kSimSun = "\xCB\xCE\xCC\xE5";
constexpr int kSimSunSizeDifference = 6;

class ThemeReader {
public:
    ThemeReader(CXmlDocument& document, ImageSource& images, CSkinResource& resource, bool modernWindows)
        : document_(document),
          images_(images),
          resource_(resource),
          in_(document, resource),
          modernWindows_(modernWindows) {}

    bool Read() {
        document_.SetPos(0, 0, 0);
        if (!document_.FindElem("theme")) {
            images_.EndImages();
            return true;
        }
        // The search only goes forward, so a section that stands out of this order is not seen.
        const InsideElement theme{document_};
        ReadSection("font", &ThemeReader::ReadFont);
        ReadSection("color", &ThemeReader::ReadColor);
        ReadSection("cursor", &ThemeReader::ReadCursor);
        ReadSection("image", &ThemeReader::ReadImage);
        images_.EndImages();
        ReadSection("command", &ThemeReader::ReadCommand);
        ReadSection("constrol", &ThemeReader::ReadControl);
        return fontsComplete_;
    }

private:
    void ReadSection(const char* name, void (ThemeReader::*readItem)(const CRefString& id)) {
        if (!document_.FindElem(name)) return;
        const InsideElement section{document_};
        while (document_.FindElem("item")) (this->*readItem)(in_.Text("id"));
    }

    void ReadFont(const CRefString& id) {
        CRefString face = in_.Text("fontface");
        int size = ParseInteger(in_.Text("fontsize").View());
        if (id.IsEmpty() || face.IsEmpty() || size == 0) {
            fontsComplete_ = false;
            return;
        }
        if (!modernWindows_ && face == kYaHei) {
            face = kSimSun;
            size -= kSimSunSizeDifference;
        }
        auto font = std::make_unique<CSkinFont>();
        font->Create(face, size, in_.Is("bold", "true"), in_.Is("underline", "true"));
        resource_.SetFont(id, std::move(font));
    }

    void ReadColor(const CRefString& id) {
        if (!id.IsEmpty()) resource_.AddColor(id, ParseColorText(in_.Text("value").View()));
    }

    void ReadCursor(const CRefString& id) {
        const CRefString value = in_.Text("value");
        if (id.IsEmpty() || value.IsEmpty()) return;
        auto cursor = std::make_unique<CSkinCursor>();
        if (value.View().starts_with('#')) {
            cursor->LoadSystem(ParseInteger(value.View().substr(1)));
        } else {
            cursor->LoadFromWinHelp(value);
        }
        resource_.AddCursor(id, std::move(cursor));
    }

    void ReadImage(const CRefString& id) {
        const CRefString file = in_.Text("value");
        if (id.IsEmpty() || ImageTypeOf(file.View()) == ImageType::Unknown) return;
        CSkinImage* image = images_.StoreImage(id, file);
        const CRefString key = in_.Text("clipcolor");
        if (image && !key.IsEmpty()) image->SetTransparentColor(ParseColorText(key.View()));
    }

    void ReadCommand(const CRefString& id) {
        CSkinImage* image = resource_.GetImage(in_.Text("image"));
        if (image && !id.IsEmpty()) resource_.AddMenuImage(id, *image);
    }

    void ReadControl(const CRefString& id) { ReadControlItem(document_, id, resource_); }

    CXmlDocument& document_;
    ImageSource& images_;
    CSkinResource& resource_;
    const Attributes in_;
    const bool modernWindows_;
    bool fontsComplete_ = true;
};

}  // namespace

bool ReadTheme(CXmlDocument& document, ImageSource& images, CSkinResource& resource, bool modernWindows) {
    return ThemeReader{document, images, resource, modernWindows}.Read();
}

}  // namespace quilvo
