#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quilvo::test {

// Runs that go side by side share Wine's temporary folder and repeat each other's process identifiers,
// so tools/win32-run gives each a folder of its own.
TempFolder::TempFolder() {
    static int count = 0;
    const char* scratch = std::getenv("QUILVO_SCRATCH");
    const std::filesystem::path root = scratch ? scratch : std::filesystem::temp_directory_path();
    path_ = (root / ("quilvo-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count))).string();
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ + "\\" + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << bytes;
    return file.string();
}

std::string ReadWholeFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return bytes.str();
}

}  // namespace quilvo::test
