// A game as an animated PNG, made as gerippel-headless --apng makes it from
// the same keys and clock: the game re-run on a headless PC of its own, each
// picture it presents recorded, and the recording encoded by the tool's own
// encoder. The game keeps its state in globals, one game at a time: call it
// only while no other game runs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "apps/web/share_link.h"

namespace share {

std::vector<uint8_t> Animation(const GameRecord& game, const std::function<void()>& program);

}  // namespace share
