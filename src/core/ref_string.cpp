#include "core/ref_string.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace quilvo {
namespace {

constexpr int kMaxLength = INT_MAX - sizeof(CRefStringHeader) - 1;

}  // namespace

constinit CRefString::EmptyBlock CRefString::EmptyData{{REFSTRING_EMPTY_REFCOUNT, 0, 0}, '\0'};

CRefString::CRefString(const char* text) : CRefString(TextArgument{text}.View()) {}

CRefString::CRefString(std::string_view text) {
    AssignCopy(text.size(), text.data());
}

CRefString::CRefString(char character, int count) {
    if (count > 0 && AllocBuffer(count)) std::memset(characters_, character, count);
}

CRefString::CRefString(const CRefString& other) : characters_(other.characters_) {
    if (!GetHeader()->IsSharedEmpty()) InterlockedIncrement(&GetHeader()->refcount);
}

CRefString& CRefString::operator=(const CRefString& other) {
    if (this == &other) return *this;
    if (other.GetHeader()->IsSharedEmpty()) {
        AssignCopy(0, "");
    } else {
        CRefString shared{other};
        std::swap(characters_, shared.characters_);
    }
    return *this;
}

CRefString& CRefString::operator=(const char* text) {
    const std::string_view given = TextArgument{text}.View();
    AssignCopy(static_cast<int>(given.size()), given.data());
    return *this;
}

// The characters may be this string's own, so the old block is given up only after they have been copied.
void CRefString::AssignCopy(int length, const char* characters) {
    length = std::max(length, 0);
    CRefString fresh;
    CRefString& target = CanWrite(length) ? *this : fresh;
    if (!target.AllocBeforeWrite(length)) return;
    if (length > 0) std::memmove(target.characters_, characters, length);
    target.SetLength(length);
    std::swap(characters_, target.characters_);
}

void CRefString::Append(const char* text) {
    const std::string_view given = TextArgument{text}.View();
    ConcatInPlace(static_cast<int>(given.size()), given.data());
}

bool CRefString::Equals(const char* text) const {
    return View() == TextArgument{text}.View();
}

void CRefString::ConcatInPlace(int count, const char* characters) {
    const int length = GetLength();
    if (count <= 0 || count > kMaxLength - length) return;
    CRefString fresh;
    CRefString& target = CanWrite(length + count) ? *this : fresh;
    if (!target.AllocBeforeWrite(length + count)) return;
    if (&target == &fresh) std::copy_n(characters_, length, fresh.characters_);
    std::memmove(target.characters_ + length, characters, count);
    target.SetLength(length + count);
    std::swap(characters_, target.characters_);
}

CRefString CRefString::Concat(const CRefString& first, const CRefString& second) {
    CRefString joined{first};
    joined.ConcatInPlace(second.GetLength(), second.characters_);
    return joined;
}

CRefString CRefString::Left(int count) const {
    return count >= GetLength() ? *this : CRefString{View().substr(0, std::max(count, 0))};
}

CRefString CRefString::Right(int count) const {
    return count >= GetLength() ? *this : CRefString{View().substr(GetLength() - std::max(count, 0))};
}

bool CRefString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const bool formatted = FormatV(format, arguments);
    va_end(arguments);
    return formatted;
}

// Formats into a new block, because an argument may be this string.
bool CRefString::FormatV(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    CRefString text;
    if (length < 0 || !text.AllocBuffer(length)) return false;
    if (length > 0) std::vsnprintf(text.characters_, length + 1, format, arguments);
    *this = text;
    return true;
}

char* CRefString::GetBuffer(int minLength) {
    return CanWrite(minLength) || Reallocate(std::max(minLength, GetLength())) ? characters_ : nullptr;
}

void CRefString::ReleaseBuffer(int newLength) {
    if (!CopyBeforeWrite()) return;
    const int capacity = GetHeader()->capacity;
    SetLength(newLength < 0 ? static_cast<int>(strnlen(characters_, capacity)) : std::min(newLength, capacity));
}

void CRefString::Release() {
    ReleaseData(GetHeader());
    characters_ = &EmptyData.terminator;
}

void CRefString::ReleaseData(CRefStringHeader* header) {
    // NOLINTNEXTLINE(clang-analyzer-unix.Malloc): the analyser does not follow reference counts
    if (!header->IsSharedEmpty() && InterlockedDecrement(&header->refcount) <= 0) std::free(header);
}

// Points at a new private block without releasing the current one.
bool CRefString::AllocBuffer(int length) {
    if (length <= 0) {
        characters_ = &EmptyData.terminator;
        return true;
    }
    if (length > kMaxLength) return false;
    auto* header = static_cast<CRefStringHeader*>(std::malloc(sizeof(CRefStringHeader) + length + 1));
    if (!header) return false;
    *header = {1, length, length};
    characters_ = header->Characters();
    characters_[length] = '\0';
    return true;
}

// Makes room without keeping the contents.
bool CRefString::AllocBeforeWrite(int length) {
    if (CanWrite(length)) return true;
    CRefString fresh;
    if (!fresh.AllocBuffer(length)) return false;
    std::swap(characters_, fresh.characters_);
    return true;
}

bool CRefString::CopyBeforeWrite() {
    return CanWrite(0) || Reallocate(GetLength());
}

// Moves the contents into a new private block.
bool CRefString::Reallocate(int capacity) {
    CRefString fresh;
    if (!fresh.AllocBuffer(capacity)) return false;
    std::copy_n(characters_, GetLength(), fresh.characters_);
    fresh.SetLength(GetLength());
    std::swap(characters_, fresh.characters_);
    return true;
}

bool CRefString::CanWrite(int length) const {
    return GetHeader()->refcount <= 1 && GetHeader()->capacity >= length;
}

void CRefString::SetLength(int length) {
    if (GetHeader()->IsSharedEmpty()) return;
    GetHeader()->length = length;
    characters_[length] = '\0';
}

CRefString DecimalText(int value) {
    CRefString text;
    text.Format("%d", value);
    return text;
}

}  // namespace quilvo
