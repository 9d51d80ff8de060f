#include "resources/skin_loader.h"

#include <clocale>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/handles.h"
#include "core/xml_document.h"
#include "resources/gif_animation.h"
#include "resources/skin_image.h"
#include "resources/skin_reader.h"
#include "resources/zip_archive.h"

namespace quilvo {
namespace {

struct FindCloser {
    void operator()(HANDLE search) const {
        if (search != INVALID_HANDLE_VALUE) FindClose(search);
    }
};

bool EndsWith(const CRefString& name, const char* ending) {
    return _stricmp(name.Right(static_cast<int>(std::strlen(ending))), ending) == 0;
}

bool Exists(const CRefString& path) {
    if (path.GetLength() >= MAX_PATH || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return false;
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (length > 0 && length < MAX_PATH) return true;
    SetLastError(ERROR_INVALID_NAME);
    return false;
}

// With its closing backslash.
CRefString ExecutableFolder() {
    char path[MAX_PATH]{};
    GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
    GetLongPathNameA(path, path, MAX_PATH);
    // The name that follows may hold double-byte characters, which only the system can tell from a backslash.
    char folder[MAX_PATH]{};
    char* name = nullptr;
    GetFullPathNameA(path, MAX_PATH, folder, &name);
    if (name) *name = '\0';
    return folder;
}

// Double-byte characters are stepped over whole, since their second byte can look like a backslash.
CRefString WithForwardSlashes(const CRefString& path) {
    std::string text{path.View()};
    for (char* character = text.data(); *character; character = CharNextA(character)) {
        if (*character == '\\') *character = '/';
    }
    return CRefString{std::string_view{text}};
}

// The first XML file that the folder lists: empty when there is none, nothing when the folder cannot be listed.
std::optional<CRefString> FindDescription(const CRefString& folder) {
    const CRefString pattern = folder + "\\*.*";
    if (pattern.GetLength() >= MAX_PATH) return std::nullopt;
    WIN32_FIND_DATAA file;
    const UniqueHandle<HANDLE, FindCloser> search{FindFirstFileA(pattern, &file)};
    if (search.Get() == INVALID_HANDLE_VALUE) return std::nullopt;
    do {
        const bool isFolder = file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (!isFolder && EndsWith(file.cFileName, ".xml")) return folder + "\\" + file.cFileName;
    } while (FindNextFileA(search, &file));
    return CRefString{};
}

// Applications may count on a load leaving the C runtime in the user's locale.
void UseUserLocale() {
    std::setlocale(LC_ALL, "");
}

// Counts first, so that a package beyond the budget leaves the manager as it found it.
LoadResult Read(CXmlDocument& document, ImageSource& images, LoadBudget& budget, const LoadContext& context) {
    if (budget.IsOver() || !StageTheme(document, images, context.resource, budget)) return LoadResult::OverBudget;
    const bool complete = ReadTheme(document, images, context.resource, context.modernWindows);
    return complete ? LoadResult::Loaded : LoadResult::IncompleteFont;
}

// A folder's image files, decoded while the description is counted and stored as the reader reaches their items.
class FolderImages final : public ImageSource {
public:
    FolderImages(const CRefString& folder, CSkinResource& resource) : folder_(folder + "\\"), resource_(resource) {}

    void StageImage(const CRefString& id, const CRefString& file, LoadBudget& budget) override {
        Staged staged = Decode(id, file);
        if (staged.image) budget.SpendImage(*staged.image);
        staged_.push_back(std::move(staged));
    }

    CSkinImage* StoreImage(const CRefString& id, const CRefString& file) override {
        Staged staged = Take(id, file);
        if (staged.image) return resource_.AddImage(id, std::move(staged.image));
        resource_.AddGifAnimation(id, std::move(staged.animation));
        return nullptr;
    }

private:
    struct Staged {
        CRefString id;
        CRefString file;
        std::unique_ptr<CSkinImage> image;         // null for a GIF
        std::unique_ptr<CGifAnimation> animation;  // only for a GIF
    };

    Staged Decode(const CRefString& id, const CRefString& file) const {
        const CRefString path = folder_ + file;
        const ImageType type = ImageTypeOf(file.View());
        if (type != ImageType::Gif) return {id, file, LoadImageFile(path, type), nullptr};
        auto animation = std::make_unique<CGifAnimation>();
        animation->LoadFromFile(path);
        return {id, file, nullptr, std::move(animation)};
    }

    // The reader asks for the items in the order it staged them, so this finds each at once.
    Staged Take(const CRefString& id, const CRefString& file) {
        if (next_ < staged_.size() && staged_[next_].id == id && staged_[next_].file == file) {
            return std::move(staged_[next_++]);
        }
        return Decode(id, file);
    }

    const CRefString folder_;
    CSkinResource& resource_;
    std::vector<Staged> staged_;
    size_t next_ = 0;
};

// An archive's decoded entries. They reach the manager only through the description or at its end, so a failed load
// stores nothing, and an entry never gets mixed up with an earlier skin's image of the same name.
class ArchiveContents final : public ImageSource {
public:
    explicit ArchiveContents(const LoadContext& context) : context_(context) {}

    // False when the password opens none of the encrypted entries. Stops once the images go over the budget.
    bool Decode(ZipHandle zip, LoadBudget& budget) {
        bool locked = false;
        bool unlocked = false;
        ZipEntryInfo entry;
        const int count = ZipGetEntry(zip, -1, entry) == ZIP_OK ? entry.index : 0;
        for (int index = 0; index < count && !budget.IsOver(); ++index) {
            if (ZipGetEntry(zip, index, entry) != ZIP_OK) continue;
            const CRefString name = entry.name;
            if (ImageTypeOf(name.View()) == ImageType::Unknown && !EndsWith(name, "xml")) continue;
            const auto bytes = ZipReadEntry(zip, index);
            // One wrong password in 256 passes an entry's check byte, so only extracted data proves it right.
            if (entry.encrypted && entry.uncompressedSize > 0) (bytes ? unlocked : locked) = true;
            if (const CSkinImage* image = DecodeEntry(name, bytes ? ByteSpan{*bytes} : ByteSpan{})) {
                budget.SpendImage(*image);
            }
        }
        return unlocked || !locked;
    }

    CXmlDocument& Description() { return description_; }

    CSkinImage* StoreImage(const CRefString& id, const CRefString& file) override {
        CSkinResource& resource = context_.resource;
        const CRefString name = WithForwardSlashes(file);
        if (auto image = images_.Extract(name)) return resource.AddImage(id, std::move(image));
        // An earlier archive may have brought the entry.
        if (CSkinImage* image = resource.RenameImage(name, id)) return image;
        // A missing bitmap takes its id all the same.
        if (ImageTypeOf(name.View()) != ImageType::Bmp) return nullptr;
        return resource.AddImage(id, DecodeImage({}, ImageType::Bmp, context_.screen));
    }

    // What no item has claimed is known by its entry name.
    void EndImages() override {
        for (const CRefString& name : names_) {
            if (auto image = images_.Extract(name)) context_.resource.AddImage(name, std::move(image));
            if (auto gif = animations_.Extract(name)) context_.resource.AddGifAnimation(name, std::move(gif));
        }
    }

private:
    // Gives the image it decoded, if any.
    const CSkinImage* DecodeEntry(const CRefString& name, ByteSpan bytes) {
        const ImageType type = ImageTypeOf(name.View());
        if (type == ImageType::Unknown) {
            description_.SetDocBuffer({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            return nullptr;
        }
        names_.push_back(name);
        if (type == ImageType::Gif) {
            auto animation = std::make_unique<CGifAnimation>();
            animation->LoadFromMemory(bytes);
            animations_.Insert(name, std::move(animation));
            return nullptr;
        }
        return images_.Insert(name, DecodeImage(bytes, type, context_.screen)) ? images_.Lookup(name) : nullptr;
    }

    const LoadContext& context_;
    CXmlDocument description_;
    std::vector<CRefString> names_;
    ResourceTable<CSkinImage> images_;
    ResourceTable<CGifAnimation> animations_;
};

LoadResult LoadArchive(const ZipArchive& zip, const LoadContext& context) {
    if (!zip) return LoadResult::Unreadable;
    UseUserLocale();
    ArchiveContents contents{context};
    LoadBudget budget;
    if (!contents.Decode(zip, budget)) return LoadResult::Unreadable;
    return Read(contents.Description(), contents, budget, context);
}

}  // namespace

CRefString FindPackage(const CRefString& path) {
    if (path.IsEmpty() || Exists(path)) return path;
    const CRefString beside = ExecutableFolder() + path;
    return Exists(beside) ? beside : CRefString{};
}

LoadResult LoadFromFolder(const CRefString& folder, const LoadContext& context) {
    const auto description = FindDescription(folder);
    if (!description) return LoadResult::Unreadable;
    UseUserLocale();
    CXmlDocument document;
    if (!description->IsEmpty()) document.Load(*description);
    FolderImages images{folder, context.resource};
    LoadBudget budget;
    return Read(document, images, budget, context);
}

LoadResult LoadFromZip(const CRefString& path, const LoadContext& context) {
    return LoadArchive(ZipArchive{ZipOpenFile(path)}, context);
}

LoadResult LoadFromZipMemory(ByteSpan bytes, TextArgument password, const LoadContext& context) {
    return LoadArchive(ZipArchive{ZipOpenMemory(bytes.data(), bytes.size(), password.Characters())}, context);
}

}  // namespace quilvo
