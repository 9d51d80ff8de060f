/*
 * Turns a skin's theme description into stored resources in two passes over the same XML. The
 * staging pass charges fonts, cursors and images to a budget and stores nothing in the skin
 * resource; the reading pass creates and stores them, then handles commands and controls. Both
 * passes send each item of a section to a handler, and share the tests that decide which items
 * count. StageTheme and ReadTheme each build their own reader, so staged images carry over only
 * inside the ImageSource, which both calls must share.
 */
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

// Stage handlers may use only budget_ and Read handlers only resource_, since each pass sets just
// its own pointer and the other stays null.
class ThemeReader {
public:
    ThemeReader(CXmlDocument& document, ImageSource& images, const CSkinResource& resource, bool modernWindows)
        : document_(document), images_(images), in_(document, resource), modernWindows_(modernWindows) {}

    // Walks the sections as Read does, so that it sees the same items, as far as the images: the sections after them
    // make no handles and decode nothing.
    bool Stage(LoadBudget& budget) {
        budget_ = &budget;
        document_.SetPos(0, 0, 0);
        if (document_.FindElem("theme")) {
            const InsideElement theme{document_};
            ReadSection("font", &ThemeReader::StageFont);
            // Colours cost nothing, but their section must still be passed. If a cursor section
            // stood before it, Read would miss those cursors, while a walk without this step would
            // find and charge them.
            ReadSection("color", &ThemeReader::Skip);
            ReadSection("cursor", &ThemeReader::StageCursor);
            ReadSection("image", &ThemeReader::StageImage);
        }
        return !budget.IsOver();
    }

    bool Read(CSkinResource& resource) {
        resource_ = &resource;
        // Staging has moved the position on through the sections, so the theme is found again only
        // after a rewind.
        document_.SetPos(0, 0, 0);
        if (!document_.FindElem("theme")) {
            // Even without a theme the source gets to finish, so an archive's images are still
            // stored under their entry names.
            images_.EndImages();
            return true;
        }
        // The search only goes forward, so a section that stands out of this order is not seen.
        const InsideElement theme{document_};
        ReadSection("font", &ThemeReader::ReadFont);
        ReadSection("color", &ThemeReader::ReadColor);
        ReadSection("cursor", &ThemeReader::ReadCursor);
        ReadSection("image", &ThemeReader::ReadImage);
        // This has to come before the commands, which may name an image that no item claimed.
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

    // A size that parses to 0 counts as missing.
    bool IsCompleteFont(const CRefString& id) const {
        return !id.IsEmpty() && !in_.Text("fontface").IsEmpty() && ParseInteger(in_.Text("fontsize").View()) != 0;
    }

    // A system cursor is shared; one taken from the help program is the skin's own.
    static bool IsOwnCursor(const CRefString& id, const CRefString& value) {
        return !id.IsEmpty() && !value.IsEmpty() && !value.View().starts_with('#');
    }

    // Both passes filter through this, so images are stored in the order they were staged. An item
    // staged but never asked for would hold up a folder's queue, and later images would be decoded
    // a second time.
    static bool IsImageItem(const CRefString& id, const CRefString& file) {
        return !id.IsEmpty() && ImageTypeOf(file.View()) != ImageType::Unknown;
    }

    void Skip(const CRefString& /*id*/) {}

    void StageFont(const CRefString& id) {
        if (IsCompleteFont(id)) budget_->SpendHandles(1);
    }

    void StageCursor(const CRefString& id) {
        if (IsOwnCursor(id, in_.Text("value"))) budget_->SpendHandles(1);
    }

    void StageImage(const CRefString& id) {
        const CRefString file = in_.Text("value");
        // Once the budget is spent, further images are not even decoded.
        if (!budget_->IsOver() && IsImageItem(id, file)) images_.StageImage(id, file, *budget_);
    }

    void ReadFont(const CRefString& id) {
        // One bad font does not stop the load; it only makes the final result false.
        if (!IsCompleteFont(id)) {
            fontsComplete_ = false;
            return;
        }
        CRefString face = in_.Text("fontface");
        int size = ParseInteger(in_.Text("fontsize").View());
        // A size of 20, for example, becomes 14 along with the change of face.
        if (!modernWindows_ && face == kYaHei) {
            face = kSimSun;
            size -= kSimSunSizeDifference;
        }
        auto font = std::make_unique<CSkinFont>();
        font->Create(face, size, in_.Is("bold", "true"), in_.Is("underline", "true"));
        resource_->SetFont(id, std::move(font));
    }

    void ReadColor(const CRefString& id) {
        if (!id.IsEmpty()) resource_->AddColor(id, ParseColorText(in_.Text("value").View()));
    }

    void ReadCursor(const CRefString& id) {
        const CRefString value = in_.Text("value");
        if (id.IsEmpty() || value.IsEmpty()) return;
        auto cursor = std::make_unique<CSkinCursor>();
        // "#5" loads system cursor 5; any other text goes to the help program loader.
        if (value.View().starts_with('#')) {
            cursor->LoadSystem(ParseInteger(value.View().substr(1)));
        } else {
            cursor->LoadFromWinHelp(value);
        }
        resource_->AddCursor(id, std::move(cursor));
    }

    void ReadImage(const CRefString& id) {
        const CRefString file = in_.Text("value");
        if (!IsImageItem(id, file)) return;
        // Null for a GIF or an image the source could not supply, so there is nothing to set a key
        // on.
        CSkinImage* image = images_.StoreImage(id, file);
        const CRefString key = in_.Text("clipcolor");
        if (image && !key.IsEmpty()) image->SetTransparentColor(ParseColorText(key.View()));
    }

    void ReadCommand(const CRefString& id) {
        CSkinImage* image = resource_->GetImage(in_.Text("image"));
        if (image && !id.IsEmpty()) resource_->AddMenuImage(id, *image);
    }

    void ReadControl(const CRefString& id) { ReadControlItem(document_, id, *resource_); }

    CXmlDocument& document_;
    ImageSource& images_;
    CSkinResource* resource_ = nullptr;  // while reading
    LoadBudget* budget_ = nullptr;       // while staging
    // Reads from the item the document currently stands on, so handlers work only during the walk.
    const Attributes in_;
    const bool modernWindows_;
    bool fontsComplete_ = true;
};

}  // namespace

// Staging never looks at modernWindows_, so the value passed here has no effect.
bool StageTheme(CXmlDocument& document, ImageSource& images, const CSkinResource& resource, LoadBudget& budget) {
    return ThemeReader{document, images, resource, true}.Stage(budget);
}

bool ReadTheme(CXmlDocument& document, ImageSource& images, CSkinResource& resource, bool modernWindows) {
    return ThemeReader{document, images, resource, modernWindows}.Read(resource);
}

}  // namespace quilvo
