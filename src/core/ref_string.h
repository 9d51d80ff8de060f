// CRefString is the library's text type: ANSI, reference-counted and copied only before a write.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <string_view>

namespace quilvo {

inline constexpr LONG REFSTRING_EMPTY_REFCOUNT = -10001;

// Lies immediately in front of a string's characters.
struct CRefStringHeader {
    LONG refcount;
    int length;
    int capacity;  // without the terminator

    bool IsSharedEmpty() const { return refcount == REFSTRING_EMPTY_REFCOUNT; }
    char* Characters() { return reinterpret_cast<char*>(this + 1); }
};

// Nothing here throws: when memory runs out a new string is empty and an existing one stays as it was.
class CRefString {
public:
    CRefString() = default;
    // No text (see TextArgument) gives the empty string.
    CRefString(const char* text);
    explicit CRefString(std::string_view text);
    CRefString(char character, int count);
    CRefString(const CRefString& other);
    ~CRefString() { ReleaseData(GetHeader()); }

    CRefString& operator=(const CRefString& other);
    CRefString& operator=(const char* text);
    void AssignCopy(int length, const char* characters);

    const char* GetString() const { return characters_; }
    operator const char*() const { return characters_; }
    std::string_view View() const { return {characters_, static_cast<size_t>(GetLength())}; }
    CRefStringHeader* GetHeader() const { return reinterpret_cast<CRefStringHeader*>(characters_) - 1; }
    int GetLength() const { return GetHeader()->length; }
    bool IsEmpty() const { return GetLength() == 0; }

    bool Equals(const char* text) const;
    bool operator==(const char* text) const { return Equals(text); }
    bool operator==(const CRefString& other) const { return View() == other.View(); }

    void Append(const char* text);
    void ConcatInPlace(int count, const char* characters);
    static CRefString Concat(const CRefString& first, const CRefString& second);
    CRefString Left(int count) const;
    CRefString Right(int count) const;

    [[gnu::format(printf, 2, 3)]] bool Format(const char* format, ...);
    bool FormatV(const char* format, va_list arguments);

    // A private buffer with room for at least that many characters, or null. ReleaseBuffer ends the write;
    // a length of -1 is measured.
    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    // Makes this the shared empty string.
    void Release();
    static void ReleaseData(CRefStringHeader* header);

private:
    struct EmptyBlock {
        CRefStringHeader header;
        char terminator;
    };
    static EmptyBlock EmptyData;

    bool AllocBuffer(int length);
    bool AllocBeforeWrite(int length);
    bool CopyBeforeWrite();
    bool Reallocate(int capacity);
    bool CanWrite(int length) const;
    void SetLength(int length);

    char* characters_ = &EmptyData.terminator;
};

// A text that an application hands in: a C string, or none. A null pointer is none, and so is a resource identifier
// (a value below 0x10000 in place of a pointer, as MAKEINTRESOURCE makes), which callers pass where a name may stand;
// neither is read. The exports read every name, path and password through this or through a CRefString, which keeps
// the same rule, so they all take a resource identifier for a missing text.
class TextArgument {
public:
    TextArgument(const char* text) : characters_(IS_INTRESOURCE(text) ? nullptr : text) {}

    explicit operator bool() const { return characters_ != nullptr; }
    // Null when there is no text.
    const char* Characters() const { return characters_; }
    // Measured by lstrlenA, which answers 0 for null and for a pointer that faults.
    std::string_view View() const {
        return {characters_ ? characters_ : "", static_cast<size_t>(lstrlenA(characters_))};
    }
    operator CRefString() const { return CRefString{View()}; }

private:
    const char* characters_;
};

inline CRefString operator+(const CRefString& first, const CRefString& second) {
    return CRefString::Concat(first, second);
}

// A control or command identifier as the decimal text under which a skin lists it.
CRefString DecimalText(int value);

}  // namespace quilvo
