// TempFolder is an empty folder that a test writes files into.
#pragma once

#include <string>
#include <string_view>

#include "core/handles.h"

namespace quilvo::test {

class TempFolder : Pinned {
public:
    TempFolder();
    ~TempFolder();

    const std::string& Path() const { return path_; }

    // Writes a file, making the folders in its name, and returns its path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

// Empty for a file that cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace quilvo::test
