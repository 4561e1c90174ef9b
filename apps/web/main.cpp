// gerippel in a web page: the game on the browser host, and the narrator
// beside it, which looks at the game whenever the program sleeps. A game
// ends with its share link; a page opened with one replays that game and
// shows any of its turns on a slider.
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/web/narrator.h"
#include "apps/web/share_link.h"
#include "apps/web/turn_pictures.h"
#include "game/game_state.h"
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/raster/changed_tiles.h"
#include "platform/screen_words.h"
#include "platform/web/browser.h"
#include "platform/web/web_host.h"

// The page (page.js) says the words in its live region and tells taps on the
// picture what the game waits for.
EM_JS(void, PageSay, (int kind, const char* text), {
  if (Module['onSaying']) Module['onSaying'](kind, UTF8ToString(text));
});
EM_JS(void, PageWaiting, (int waiting), {
  if (Module['onWaiting']) Module['onWaiting'](waiting);
});
EM_JS(bool, PageInEnglish, (), {
  return document.documentElement.lang.startsWith('en');
});
// The address's fragment without its '#' into `buffer`: its length, or -1
// when the address has none, or `size` when it is longer than that.
EM_JS(int, PageFragment, (char* buffer, int size), {
  const hash = location.hash;
  if (hash.length <= 1) return -1;
  if (hash.length - 1 > size) return size;
  return stringToUTF8(hash.substring(1), buffer, size + 1);
});
EM_JS(void, PageLinkRefused, (int error), {
  if (Module['onLinkRefused']) Module['onLinkRefused'](error);
});
EM_JS(void, PageReplaying, (int turns), {
  if (Module['onReplaying']) Module['onReplaying'](turns);
});
EM_JS(void, PageGameLink, (const char* fragment), {
  if (Module['onGameLink']) Module['onGameLink'](UTF8ToString(fragment));
});

namespace {

class NarratedHost : public pc::WebHost {
 public:
  void Wait(pc::WaitFor what, pc::Micros wakeAt) override {
    narrator::Glance glance{gameState, pc::TextsOnScreen(), pc::ReadingLine(),
                            what == pc::WaitFor::Input};
    narrator::Waiting waiting = narrator::WaitingFor(glance);
    // Each wait for a key is told anew: the page forgets an 'enter' once a tap used it.
    if (waiting != waiting_ || glance.waitingForKey) {
      waiting_ = waiting;
      PageWaiting(static_cast<int>(waiting));
    }
    for (const narrator::Saying& saying : narrator_.Look(glance, language_)) {
      PageSay(static_cast<int>(saying.kind), saying.text.c_str());
    }
    WebHost::Wait(what, wakeAt);
  }

 private:
  // The page's language is fixed when it loads.
  narrator::Language language_ =
      PageInEnglish() ? narrator::Language::kEnglish : narrator::Language::kGerman;
  narrator::Narrator narrator_;
  narrator::Waiting waiting_ = narrator::Waiting::kEnter;
};

// The game the address's fragment holds; none without a fragment, and none
// with the page told why when it holds no game.
std::optional<share::GameRecord> LinkedGame() {
  std::string fragment(share::kLongestFragment + 1, '\0');
  int length = PageFragment(fragment.data(), static_cast<int>(share::kLongestFragment + 1));
  if (length < 0) return std::nullopt;
  fragment.resize(static_cast<size_t>(length));
  share::DecodedLink link = share::DecodeGame(fragment);
  if (!link.game) PageLinkRefused(static_cast<int>(link.error));
  return link.game;
}

// The slider's pictures of the game being replayed.
std::unique_ptr<share::TurnPictures> turnPictures;

}  // namespace

// Shows picture `turn` of the replayed game: only the tiles that differ from
// the slider's last picture, as the host presents. The page calls it only
// while no program runs: the replay has ended, or was ended for the slider.
extern "C" EMSCRIPTEN_KEEPALIVE void ShowTurn(int turn) {
  if (!turnPictures || turn < 0 || static_cast<size_t>(turn) >= turnPictures->Count()) return;
  if (!BrowserOpenScreen(pc::kPalette.data())) return;
  static pc::Screen picture;
  // What the page shows; none before the slider's first picture, which
  // covers the replay's last one whole.
  static std::unique_ptr<pc::ShownCopy> shown;
  for (int y = 0; y < pc::kScreenHeight; ++y) picture.Row(y);  // every row is written anew
  turnPictures->Unpack(static_cast<size_t>(turn), picture.Row(0));
  std::vector<int32_t> boxes;
  if (!shown) {
    shown = std::make_unique<pc::ShownCopy>();
    pc::CopyAll(picture, *shown);
    boxes = {0, 0, pc::kScreenWidth, pc::kScreenHeight};
  } else {
    for (const pc::TileRun& run : pc::TakeChangedTiles(picture, *shown)) {
      boxes.insert(boxes.end(), {run.left, run.top, run.right, run.bottom});
    }
  }
  if (!boxes.empty()) BrowserPresent(picture.Data(), boxes.data(), static_cast<int>(boxes.size() / 4));
}

int main() {
  NarratedHost host;
  std::optional<share::GameRecord> linked = LinkedGame();
  if (linked) {
    // Taken before the replay starts: the game's globals are one game's at
    // a time, and the replay's while it runs.
    turnPictures = std::make_unique<share::TurnPictures>(share::TurnPictures::Take(*linked, MainProgram));
    PageReplaying(static_cast<int>(turnPictures->Count()));
    host.Replay(linked->events, linked->clockStart);
  }
  int code = pc::RunProgram(host, MainProgram).exitCode;
  std::optional<std::string> link =
      linked ? share::EncodeGame(*linked) : share::EncodeGame({host.ClockStart(), host.Record()});
  if (link) PageGameLink(link->c_str());
  BrowserProgramEnded(code);
  return code;
}
