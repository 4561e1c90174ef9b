// The page's "Save as animation": a program of its own, which the page loads
// only when a player asks for an animation, so the game's download carries
// no encoder and no zlib. Each run makes one game's animated PNG from the
// game's link, on a PC of its own in an instance of its own, and hands the
// bytes to the page: none when the link holds no game.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/web/animation.h"
#include "apps/web/share_link.h"
#include "game/main_program.h"

// The link's fragment the page gave the instance, into `buffer`: its length,
// or `size` when it is longer than that.
EM_JS(int, GivenFragment, (char* buffer, int size), {
  const fragment = Module["fragment"];
  if (fragment.length > size) return size;
  return stringToUTF8(fragment, buffer, size + 1);
});
EM_JS(void, HandOver, (const uint8_t* bytes, size_t size), {
  Module['onAnimation'](HEAPU8.slice(bytes, bytes + size));
});

int main() {
  std::string fragment(share::kLongestFragment + 1, '\0');
  fragment.resize(static_cast<size_t>(
      GivenFragment(fragment.data(), static_cast<int>(share::kLongestFragment + 1))));
  share::DecodedLink link = share::DecodeGame(fragment);
  if (!link.game) {
    HandOver(nullptr, 0);
    return 1;
  }
  std::vector<uint8_t> file = share::Animation(*link.game, MainProgram);
  HandOver(file.data(), file.size());
  return 0;
}
