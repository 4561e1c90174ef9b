// A path given as UTF-8, as std::filesystem takes it. On Windows a path made
// from a plain std::string is read in the C locale's code page, which turns
// every letter outside ASCII into others; from char8_t it is read as UTF-8.
// On POSIX the bytes stay as they are either way.
#pragma once

#include <filesystem>
#include <string_view>

namespace cli {

inline std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

}  // namespace cli
