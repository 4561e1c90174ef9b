/*
 * Picks the video format by comparing the path's ending without regard to letter case.
 */
#include <algorithm>
#include <cctype>

#include "apps/headless/video_writer.h"

namespace cli {

std::optional<VideoFormat> VideoFormatOf(std::string_view path) {
  auto endsWith = [path](std::string_view ending) {
    // Strictly longer, so a bare ".mp4" has no format; the test also keeps the iterator below
    // inside the path.
    return path.size() > ending.size() &&
           std::equal(ending.begin(), ending.end(), path.end() - ending.size(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
  };
  if (endsWith(".webm")) return VideoFormat::WebM;
  if (endsWith(".mp4")) return VideoFormat::Mp4;
  return std::nullopt;
}

}  // namespace cli
