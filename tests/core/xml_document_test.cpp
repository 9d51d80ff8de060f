#include "core/xml_document.h"

#include <doctest/doctest.h>

#include <cstring>
#include <random>

#include "core/xml_text.h"
#include "support/temp_folder.h"

using namespace quilvo;

namespace {

// The elements from the current position on, each as its "n" attribute with its children in brackets.
std::string Outline(CXmlDocument& document) {
    std::string outline;
    while (document.FindElem()) {
        outline += document.GetAttrib("n").View();
        document.IntoElem();
        if (const std::string children = Outline(document); !children.empty()) outline += "(" + children + ")";
        document.OutOfElem();
    }
    return outline;
}

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

std::string AttribOfRoot(std::string_view bytes) {
    CXmlDocument document;
    document.SetDocBuffer(bytes);
    document.FindElem();
    return document.GetAttrib("v").GetString();
}

}  // namespace

TEST_CASE("navigation goes forward only and remembers the child it came from") {
    CXmlDocument document{"<r><a n='1'/><b><a n='inner'/></b><ab/><a n='3'></a></r>"};
    CHECK(!document.IntoElem());
    CHECK(!document.OutOfElem());
    CHECK(!document.FindElem("R"));
    REQUIRE(document.FindElem("r"));
    REQUIRE(document.IntoElem());
    CHECK(document.GetAttrib("n").IsEmpty());

    CHECK(document.FindElem("a"));
    const int first = document.GetCurrentPos();
    CHECK(document.FindElem("a"));
    CHECK(!document.FindElem("a"));
    CHECK(document.GetAttrib("n") == "3");
    CHECK(document.GetAttribAt(first, "n") == "1");

    CHECK(document.OutOfElem());
    CHECK(document.IntoElem());
    CHECK(document.GetAttrib("n") == "3");

    document.SetPos(document.GetParentPos(), 0, 0);
    CHECK(document.FindElem("a"));
    CHECK(document.GetCurrentPos() == first);
}

TEST_CASE("nodes are found on their own level") {
    CXmlDocument document{"<?xml v='1'?><r>text<a><?in v='2'?></a><?pi v='3'?><b v='4'/></r><!-- after -->"};
    CHECK(document.FindNode() == XmlNodeKind::ProcessingInstruction);
    CHECK(document.GetAttrib("v") == "1");
    CHECK(!document.IntoElem());
    CHECK(document.FindNode() == XmlNodeKind::Element);
    CHECK(document.IntoElem());
    CHECK(document.FindNode(XmlNodeKind::ProcessingInstruction) == XmlNodeKind::ProcessingInstruction);
    CHECK(document.GetAttrib("v") == "3");
    CHECK(document.FindElem());
    CHECK(document.GetAttrib("v") == "4");
    CHECK(document.FindNode() == XmlNodeKind::None);
}

TEST_CASE("a document yields the elements around its damage, and names the first error") {
    const struct {
        const char* text;
        std::string_view outline;
        std::string_view result;
    } cases[] = {
        {"<?p <x>?><!DOCTYPE r [<!ENTITY e '><x>'><!-- ><x> -->]><r n='r'><![CDATA[<x>]]><!--<x>--><a n='a'/></r >",
         "r(a)", ""},
        {"<r n=r><a n=a/><b n=b /></a></r>", "r(a/(b))", ""},
        {nullptr, "", "Empty document"},
        {"<?xml version='1.0'?>", "", "No root element"},
        {"<a n='a'/><b n='b'/>", "ab", "Root element has sibling"},
        {"<r n='r'><a n='a'/></x><b n='b'/>< </r>", "r(ab)", "No start tag for end tag 'x' at offset 19"},
        {"<r n='r'><a n='a'><b n='b'><c n='c'/></b><d n='d'></r>", "r(ab(c)d)",
         "End tag 'r' at offset 51 does not match start tag 'd' at offset 41"},
        {"<r n='r'>", "r", "Element 'r' at offset 0 not ended"},
        {"<r n='r'><1<a n='a'/></r>", "r(a)", "Incorrect tag name character at offset 9"},
        {"<r/><!x>", "", "Incorrect ! tag at offset 4"},
        {"<r/><!-x>", "", "Incorrect comment tag at offset 4"},
        {"<r/><![x>", "", "Incorrect tag at offset 4"},
        {"<r/><a b='>", "", "Element tag at offset 4 unterminated"},
        {"<r/></a", "", "Element end tag at offset 4 unterminated"},
        {"<r/><?>", "", "Processing instruction at offset 4 unterminated"},
        {"<r/><!-->", "", "Comment at offset 4 unterminated"},
        {"<r/><![C]>", "", "CDATA Section at offset 4 unterminated"},
        {"<r/><!D<!E>", "", "Doctype at offset 4 unterminated"},
        {"<r/><", "", "tag at offset 4 unterminated"},
    };
    for (const auto& [text, outline, result] : cases) {
        CXmlDocument document{text};
        CHECK(Outline(document) == outline);
        CHECK(document.GetResult().View() == result);
        CHECK(document.IsWellFormed() == result.empty());
    }
}

TEST_CASE("attribute values are found, decoded and converted") {
    REQUIRE(GetACP() == 1252);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<r vv='1' w=\"v='2'\" V='3' v = \"a>'b\"/>", "a>'b"},
        {"<v w='1'/>", ""},
        {"<r v w='1'/>", "v"},
        {"<r v=a/b?c=d>", "a/b?c=d"},
        {"<r v=>", ""},
        {"<r v='&lt;&amp;lt;&gt;&apos;&quot;'/>", "<&lt;>'\""},
        {"<r v='&#65;&#x41;&#233;&#x20AC;'/>", "AA\xE9\x80"},
        {"<r v='&#X41;&#0;&#000065;&#x4E2D;&#-1;&nbsp;&amp'/>", "&#X41;&#0;&#000065;&#x4E2D;&#-1;&nbsp;&amp"},
        {"\xEF\xBB\xBF<r v='\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3x'/>", "\xE9\x80???x"},
        {"<?xml version='1.0' encoding='uTf-8'?><r v='\xC3\xA9'/>", "\xE9"},
        {"<?xml version='1.0' encoding='windows-1252'?><r v='\xC3\xA9'/>", "\xC3\xA9"},
    };
    for (const auto& [bytes, value] : cases) CHECK(AttribOfRoot(bytes) == value);

    int bad = 0;
    CHECK(Utf8ToAnsi("\xFF-\xE2\x82", &bad) == "?-?");
    CHECK(bad == 2);
}

TEST_CASE("a file that cannot be read leaves the document in place") {
    const test::TempFolder folder;
    CXmlDocument document;
    CHECK(!document.Load(folder.Write("text.xml", "text").c_str()));
    CHECK(document.GetResult() == "4 bytes, No root element");
    CHECK(document.Load(folder.Write("skin.xml", "<r n='r'/>").c_str()));
    CHECK(document.GetResult() == "10 bytes");

    CHECK(!document.Load((folder.Path() + "\\absent.xml").c_str()));
    CHECK(document.GetResult() == std::strerror(ENOENT));
    CHECK(!document.SetDocBuffer(std::string(kMaxXmlLength + 1, ' ')));
    CHECK(Outline(document) == "r");
}

TEST_CASE("an overlong tag is an error") {
    CXmlDocument document{("<r n='r'><a n='a'></a" + std::string(1024, ' ') + "><b n='b'/></r>").c_str()};
    CHECK(document.GetResult() == "Incorrect tag length at offset 18");
    CHECK(Outline(document) == "r(ab)");

    document.SetDoc(("<r n='r'><a n='" + std::string(1 << 22, 'a') + "'/><b n='b'/></r>").c_str());
    CHECK(document.GetResult() == "Incorrect tag length at offset 9");
    CHECK(Outline(document) == "r(b)");
}

// Recursion would overflow the stack here. How the time grows with such shapes is for bench/xml_reader_bench.cpp.
TEST_CASE("a hundred thousand elements may nest, or never end") {
    constexpr int kCount = 100'000;
    const std::string open = Repeated("<a>", kCount);

    CXmlDocument document{(open + Repeated("</a>", kCount)).c_str()};
    CHECK(document.IsWellFormed());
    int depth = 0;
    while (document.FindElem("a") && document.IntoElem()) ++depth;
    CHECK(depth == kCount);

    document.SetDoc((open + Repeated("</b>", kCount)).c_str());
    int siblings = 0;
    while (document.FindElem("a")) ++siblings;
    CHECK(siblings == kCount);
}

// The checked build traps on an index outside a string.
TEST_CASE("no jumble of markup makes the reader leave its text") {
    constexpr std::string_view kPieces[] = {"<",  ">",    "/",   "<a",  "<b>", "</a>", "</b>", "<?",
                                            "?>", "<!--", "-->", "<!D", "<!E", "<![C", "]]>",  " n",
                                            "=",  "'",    "\"",  "&#x", ";",   "\xE2"};
    std::minstd_rand random{1};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int count = random() % 16; count > 0; --count) text += kPieces[random() % std::size(kPieces)];
        CXmlDocument document;
        document.SetDocBuffer(text);

        int elements = 0;
        while (document.FindElem()) ++elements;
        document.SetPos(0, 0, 0);
        while (document.FindNode(XmlNodeKind::Element) != XmlNodeKind::None) --elements;
        CHECK_MESSAGE(elements == 0, text);
        document.SetPos(0, 0, 0);
        Outline(document);
    }
}
