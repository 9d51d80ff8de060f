// How the cost of loading a skin grows with its size: a skin of many image items and button records, each record with
// images of its own, against one of a tenth of them. The images are the sample skin's files, PNG and BMP, under new
// names.
#include <windows.h>

#include <quilvo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench.h"

namespace fs = std::filesystem;

namespace bench {
namespace {

constexpr int kSmall = 40;
constexpr int kLarge = 10 * kSmall;
constexpr double kGoal = 12;

// The sample skin's images, to be used again and again.
std::vector<fs::path> SampleImages() {
    std::vector<fs::path> images;
    for (const auto& entry : fs::directory_iterator{"skin"}) {
        const fs::path extension = entry.path().extension();
        if (extension == ".png" || extension == ".bmp") images.push_back(entry.path());
    }
    return images;
}

// A folder of its own for each run, since runs that go side by side share Wine's temporary folder.
fs::path ScratchFolder(int records) {
    const char* scratch = std::getenv("QUILVO_SCRATCH");
    const fs::path root = scratch ? fs::path{scratch} : fs::temp_directory_path();
    return root / ("quilvo-load-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(records));
}

// `records` button records, each naming two images of its own, and those images' items and files.
fs::path WriteSkin(int records, const std::vector<fs::path>& samples) {
    fs::path folder = ScratchFolder(records);
    fs::create_directories(folder);
    std::ofstream description{folder / "skin.xml", std::ios::binary};
    description << R"x(<?xml version="1.0"?>
<theme>
  <font>
    <item id="text" fontface="Tahoma" fontsize="13"/>
  </font>
  <color>
    <item id="text" value="RGB(27,33,52)"/>
  </color>
  <image>
)x";
    for (int i = 0; i < 2 * records; ++i) {
        const fs::path& sample = samples[i % samples.size()];
        const std::string file = "image" + std::to_string(i) + sample.extension().string();
        fs::copy_file(sample, folder / file, fs::copy_options::overwrite_existing);
        description << R"(    <item id="image)" << i << R"(" value=")" << file << R"("/>)" << '\n';
    }
    description << "  </image>\n  <constrol>\n";
    for (int i = 0; i < records; ++i) {
        description << R"(    <item class="button" id=")" << 1000 + i << R"(">)" << '\n'
                    << R"(      <attribute picNormal="image)" << 2 * i << R"(" picOver="image)" << 2 * i + 1
                    << R"x(" font="text" border9grid="(6,6,6,6)" textNormalColor="#text"/>)x" << '\n'
                    << "    </item>\n";
    }
    description << "  </constrol>\n</theme>\n";
    return folder;
}

// Each try loads into an engine of its own.
double LoadTime(const fs::path& folder) {
    const std::string path = folder.string();
    return BestTime([&] { Quilvo_LoadSkinResourceFromFolder(path.c_str()); }, [] { UnstallQuilvo(); });
}

}  // namespace
}  // namespace bench

using namespace bench;

// The sample skin lies beside the program.
int main() {
    try {
        const std::vector<fs::path> samples = SampleImages();
        if (samples.empty()) throw std::runtime_error{"it has no images"};
        const fs::path small = WriteSkin(kSmall, samples);
        const fs::path large = WriteSkin(kLarge, samples);
        const double ratio = LoadTime(large) / LoadTime(small);
        UnstallQuilvo();
        Report("loading: 10 times the items and images, against 1 time", ratio, kGoal);
        std::error_code ignored;
        fs::remove_all(small, ignored);
        fs::remove_all(large, ignored);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The sample skin beside the program could not be copied: %s\n", error.what());
        return 1;
    }
    return 0;
}
