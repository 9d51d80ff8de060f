// How the XML reader's cost grows with the number of elements, for the shapes that would make a careless reader
// quadratic: deep nesting, elements that are never ended, and end tags that match nothing or something far out.
#include <string>

#include "bench.h"
#include "core/xml_document.h"

using namespace quilvo;

namespace bench {
namespace {

// Doubling the elements of a linear reader doubles its time. The goal leaves room for the noise of a busy machine.
constexpr double kGoal = 2.5;
constexpr int kElements = 100'000;

std::string Repeated(const char* piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

struct Shape {
    const char* name;
    std::string (*make)(int count);
};

const Shape kShapes[] = {
    {"siblings", [](int n) { return "<r>" + Repeated("<a n='1'/>", n) + "</r>"; }},
    {"nested", [](int n) { return Repeated("<a>", n) + Repeated("</a>", n); }},
    {"never ended", [](int n) { return Repeated("<a>", n); }},
    {"stray end tags", [](int n) { return Repeated("<a>", n) + Repeated("</b>", n); }},
    {"skipping end tags", [](int n) { return Repeated("<a><b>", n) + Repeated("</a>", n); }},
};

// Parses the text and visits every element, depth first.
int ReadAll(const std::string& text) {
    CXmlDocument document{text.c_str()};
    int visited = 0;
    for (bool more = document.FindElem();;) {
        if (more) {
            ++visited;
            more = document.IntoElem() && document.FindElem();
            if (more) continue;
        }
        if (!document.OutOfElem()) break;
        more = document.FindElem();
    }
    return visited;
}

}  // namespace
}  // namespace bench

int main() {
    using namespace bench;
    for (const Shape& shape : kShapes) {
        const std::string small = shape.make(kElements);
        const std::string large = shape.make(2 * kElements);
        const double ratio = BestTime([&] { ReadAll(large); }) / BestTime([&] { ReadAll(small); });
        const std::string name = "xml reader: " + std::string{shape.name} + ", 200000 elements against 100000";
        Report(name.c_str(), ratio, kGoal);
    }
    return 0;
}
