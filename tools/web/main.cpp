// gerippel in a web page: the game on the browser host, and the narrator
// beside it, which looks at the game whenever the program sleeps.
#include <emscripten/emscripten.h>

#include "game/game_state.h"
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/screen_words.h"
#include "platform/web/browser.h"
#include "platform/web/web_host.h"
#include "tools/web/narrator.h"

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

}  // namespace

int main() {
  NarratedHost host;
  int code = pc::RunProgram(host, MainProgram).exitCode;
  BrowserProgramEnded(code);
  return code;
}
