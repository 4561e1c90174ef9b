/*
 * Replays a game once on a headless host and keeps a packed copy of the screen at each wait for
 * input and at the end. Take drives the run, and Add packs each screen it is given. Unpack
 * restores one picture by its index.
 */
#include "apps/web/turn_pictures.h"

#include <cstring>

#include "platform/program.h"

namespace share {
namespace {

constexpr size_t kPixels = size_t{pc::kScreenWidth} * pc::kScreenHeight;

}  // namespace

TurnPictures TurnPictures::Take(const GameRecord& game, const std::function<void()>& program) {
  TurnPictures pictures;
  pc::HeadlessHost::Options options;
  options.script = game.events;
  options.clockStart = game.clockStart;
  options.onIdle = [&pictures](const pc::Screen& screen) { pictures.Add(screen); };
  pc::HeadlessHost host(std::move(options));
  pc::RunProgram(host, program);
  // Added even if the game never waited, so Take gives at least one picture.
  pictures.Add(host.LastShown());
  return pictures;
}

// Runs of up to 256 pixels: a byte for the length less one, a byte for the colour.
void TurnPictures::Add(const pc::Screen& screen) {
  const uint8_t* pixels = screen.Data();
  std::vector<uint8_t> packed;
  for (size_t at = 0; at < kPixels;) {
    size_t run = 1;
    while (run < 256 && at + run < kPixels && pixels[at + run] == pixels[at]) ++run;
    // Runs are 1 to 256 long, so 300 equal pixels give length bytes 255 and 43.
    packed.push_back(static_cast<uint8_t>(run - 1));
    packed.push_back(pixels[at]);
    at += run;
  }
  packed.shrink_to_fit();
  packed_.push_back(std::move(packed));
}

// indices must have room for kPixels bytes; at() throws for a turn out of range.
void TurnPictures::Unpack(size_t turn, uint8_t* indices) const {
  const std::vector<uint8_t>& packed = packed_.at(turn);
  for (size_t i = 0; i + 1 < packed.size(); i += 2) {
    size_t run = size_t{packed[i]} + 1;
    std::memset(indices, packed[i + 1], run);
    indices += run;
  }
}

size_t TurnPictures::PackedBytes() const {
  size_t bytes = 0;
  for (const std::vector<uint8_t>& packed : packed_) bytes += packed.size();
  return bytes;
}

}  // namespace share
