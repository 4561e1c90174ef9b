// The pictures of a turn slider: the screen each time a replayed game waits
// for input, as gerippel-headless --shots takes them, and the last picture
// shown. All are taken in one run on a headless PC of their own before the
// replay starts, so the slider never runs the game again: the game keeps its
// state in globals, one game at a time, and a replay waiting in the page
// must find them as it left them.
//
// Each picture is kept packed as runs of one colour: a game's screen is
// mostly black, and 200 turns take a few hundred kilobytes, not 60 MB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "apps/web/share_link.h"
#include "platform/raster/screen.h"

namespace share {

class TurnPictures {
 public:
  // Replays `game` with `program` on a headless PC.
  static TurnPictures Take(const GameRecord& game, const std::function<void()>& program);

  // The waits for input, and the last picture after them.
  size_t Count() const { return packed_.size(); }
  // Picture `turn` (from 0) into kScreenWidth x kScreenHeight colour indices.
  void Unpack(size_t turn, uint8_t* indices) const;
  // Bytes the packed pictures take.
  size_t PackedBytes() const;

 private:
  void Add(const pc::Screen& screen);

  std::vector<std::vector<uint8_t>> packed_;
};

}  // namespace share
