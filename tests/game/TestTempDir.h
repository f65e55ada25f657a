#pragma once
// A fresh folder per test: test programs run in parallel processes, so names must not collide.

#include <stdlib.h>

#include <filesystem>
#include <string>

inline std::filesystem::path UniqueTempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / (prefix + "fallback");
    return pattern;
}
