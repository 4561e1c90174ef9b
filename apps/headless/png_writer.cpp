/*
 * Encodes the whole picture in memory first, then returns whatever error WriteWholeFile reports.
 */
#include "apps/headless/png_writer.h"

#include "apps/headless/output_file.h"

namespace cli {

std::string WritePng(const std::string& path, const pc::Screen& screen) {
  std::vector<uint8_t> file = EncodePng(screen);
  return WriteWholeFile(path, file.data(), file.size());
}

}  // namespace cli
