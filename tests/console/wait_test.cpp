// What the console services tell the host of each wait: for input, until a
// time, or only a look.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graph.h"
#include "platform/pc_keys.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {

struct Told {
  WaitFor what;
  Micros wakeAt;
  bool operator==(const Told&) const = default;
};

void PrintTo(const Told& told, std::ostream* out) {
  const char* names[] = {"Input", "Time", "Poll"};
  *out << "{" << names[static_cast<int>(told.what)] << ", " << told.wakeAt << "}";
}

// A headless host that notes every wait it is handed, with a display that
// takes a picture at most once per `refresh`.
class NotesWaits : public HeadlessHost {
 public:
  NotesWaits(Options options, Micros refresh)
      : HeadlessHost(std::move(options)), refresh_(refresh) {}
  Micros RefreshInterval() const override { return refresh_; }
  void Wait(WaitFor what, Micros wakeAt) override {
    told.push_back({what, wakeAt});
    HeadlessHost::Wait(what, wakeAt);
  }

  std::vector<Told> told;

 private:
  Micros refresh_;
};

void OpenGraphics() {
  int16_t driver = Detect;
  int16_t mode = 0;
  InitGraph(driver, mode, "");
}

struct WaitCase {
  const char* name;
  std::vector<ScriptEvent> script;
  Micros refresh;
  std::function<void()> program;
  std::vector<Told> told;
};

class Waits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waits, TellTheHostWhatTheyWaitFor) {
  const WaitCase& c = GetParam();
  HeadlessHost::Options options;
  options.script = c.script;
  NotesWaits host(options, c.refresh);
  EXPECT_EQ(testing::RunHeadless(host, c.program), 0);
  EXPECT_EQ(host.told, c.told);
}

const ScriptEvent kKeyAt100ms{100'000, false, {'a', 30}};

INSTANTIATE_TEST_SUITE_P(
    Calls, Waits,
    ::testing::Values(
        WaitCase{"ReadKey", {kKeyAt100ms}, 0, [] { ReadKey(); }, {{WaitFor::Input, kForever}}},
        WaitCase{"Delay", {}, 0, [] { Delay(30); }, {{WaitFor::Time, 30'000}}},
        WaitCase{"KeyPressedWithNone", {kKeyAt100ms}, 0, [] { KeyPressed(); },
                 {{WaitFor::Poll, 0}}},
        // A key already there answers the look: the host is told of no wait.
        WaitCase{"KeyPressedWithAKey", {{0, false, {'a', 30}}}, 0, [] { KeyPressed(); }, {}},
        // Each key of the line that has not come yet is one wait for input.
        WaitCase{"WaitForEnter",
                 {{10'000, false, {'a', 30}}, {20'000, false, keys::Enter}},
                 0,
                 [] { WaitForEnter(); },
                 {{WaitFor::Input, kForever}, {WaitFor::Input, kForever}}},
        // A picture drawn too soon after the last waits for the next refresh:
        // the wait for input wakes for it and says all the same what it waits for.
        WaitCase{"ReadKeyWithAPictureForTheNextRefresh",
                 {kKeyAt100ms},
                 16'000,
                 [] {
                   OpenGraphics();
                   Delay(1);  // shown at 0
                   PutPixel(0, 0, 15);
                   ReadKey();
                 },
                 {{WaitFor::Time, 1'000}, {WaitFor::Input, 16'000}, {WaitFor::Input, kForever}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pc
