#include "core/ref_string.h"

#include <doctest/doctest.h>

#include <climits>
#include <cstring>

using namespace quilvo;

TEST_CASE("null and resource identifiers are no text, and read as the shared empty string") {
    for (const char* text :
         std::initializer_list<const char*>{nullptr, MAKEINTRESOURCEA(5), MAKEINTRESOURCEA(0xFFFF), ""}) {
        CAPTURE(reinterpret_cast<UINT_PTR>(text));
        const CRefString string{text};
        CHECK(CRefString{string}.GetHeader()->IsSharedEmpty());
        CHECK(string.Equals(text));
        CHECK(static_cast<bool>(TextArgument{text}) == (text && IS_INTRESOURCE(text) == 0));
        CHECK(TextArgument{text}.View().empty());

        CRefString changed{"abc"};
        changed.Append(text);
        CHECK(changed == "abc");
        changed = text;
        CHECK(changed.IsEmpty());
    }
}

TEST_CASE("copies share a block until one of them is written") {
    const CRefString original{"abc"};
    CRefString copy = original;
    CHECK(original.GetHeader()->refcount == 2);

    SUBCASE("through the buffer") {
        copy.GetBuffer(0)[0] = 'x';
    }
    SUBCASE("by appending") {
        copy.Append("d");
    }
    SUBCASE("by assigning") {
        copy = "z";
    }
    SUBCASE("by emptying") {
        copy = CRefString{};
    }
    CHECK(original.Equals("abc"));
    CHECK_FALSE(copy.Equals("abc"));
    CHECK(original.GetHeader()->refcount == 1);
}

TEST_CASE("blocks have the exact size and a private one is reused") {
    CRefString text{"abc"};
    text.Append("d");
    CHECK(text.GetHeader()->capacity == 4);
    text = CRefString{};
    CHECK(text.IsEmpty());
    CHECK(text.GetHeader()->capacity == 4);
}

TEST_CASE("a string can take its own characters") {
    CRefString text{"abcdef"};
    text = text.GetString() + 2;
    CHECK(text.Equals("cdef"));
    text.Append(text);
    CHECK(text.Equals("cdefcdef"));
    text.Format("%s/%d", text.GetString(), INT_MIN);
    CHECK(text.Equals("cdefcdef/-2147483648"));
}

TEST_CASE("ReleaseBuffer stays inside the capacity") {
    CRefString text;
    std::memcpy(text.GetBuffer(5), "ab\0cd", 5);
    text.ReleaseBuffer();
    CHECK(text.GetLength() == 2);
    text.ReleaseBuffer(1000);
    CHECK(text.GetLength() == 5);
    CHECK(text.GetBuffer(INT_MAX) == nullptr);
}

TEST_CASE("substrings are clamped") {
    const CRefString text{"abc"};
    CHECK(text.Left(-1).IsEmpty());
    CHECK(text.Left(2).Equals("ab"));
    CHECK(text.Left(10).GetHeader() == text.GetHeader());
    CHECK(text.Right(2).Equals("bc"));
    CHECK((text + CRefString('!', 2)).Equals("abc!!"));
}
