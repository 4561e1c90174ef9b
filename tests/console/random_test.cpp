/*
 * Runs small programs on a headless host and compares what Random returns with numbers worked out
 * beforehand. A case sets the host's clock, may seed from it with Randomize, then draws in order,
 * so a number depends on the draws before it as well as on its own range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {

using testing::RunHeadless;

// Expected values worked out apart from the code: seed = seed * 134775813 + 1
// (mod 2^32) before each number, the number (seed * n) >> 32.
struct RandomCase {
  const char* name;
  TimeOfDay clock;
  bool randomize;
  std::vector<uint16_t> ranges;
  std::vector<uint16_t> numbers;
};

void PrintTo(const RandomCase& c, std::ostream* out) { *out << c.name; }

class RandomNumbers : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomNumbers, FollowTheGenerator) {
  const RandomCase& c = GetParam();
  HeadlessHost::Options options;
  options.clockStart = c.clock;
  HeadlessHost host(options);
  std::vector<uint16_t> numbers;
  RunHeadless(host, [&] {
    if (c.randomize) Randomize();
    for (uint16_t n : c.ranges) numbers.push_back(Random(n));
  });
  EXPECT_EQ(numbers, c.numbers);
}

// From seed 0 the first step gives 1, and 1 * 100 >> 32 is 0; the second gives 134775814, which
// yields 3. Randomize packs second, hundredth, hour and minute from the top byte down, so
// 13:45:27.89 becomes 1B 59 0D 2D.
INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomNumbers,
    ::testing::Values(
        RandomCase{"SeedZero", {}, false, std::vector<uint16_t>(8, 100),
                   {0, 3, 86, 20, 27, 67, 31, 16}},
        RandomCase{"SeedZeroFullRange", {}, false, std::vector<uint16_t>(4, 65535),
                   {0, 2056, 56428, 13276}},
        RandomCase{"MixedRanges", {}, false, {3, 15, 3, 1, 1, 0, 2}, {0, 0, 2, 0, 0, 0, 0}},
        // seed 0x1B590D2D
        RandomCase{"Afternoon", {13, 45, 27, 89}, true, std::vector<uint16_t>(6, 100),
                   {26, 8, 0, 53, 23, 51}},
        // seed 0x3B63173B
        RandomCase{"BeforeMidnight", {23, 59, 59, 99}, true, std::vector<uint16_t>(4, 1000),
                   {823, 338, 467, 940}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Random, OneAndZeroAlwaysGiveZero) {
  HeadlessHost host(HeadlessHost::Options{});
  bool allZero = true;
  std::vector<uint16_t> after;
  RunHeadless(host, [&] {
    for (int i = 0; i < 1000; ++i) allZero = allZero && Random(1) == 0 && Random(0) == 0;
    after.push_back(Random(65535));
  });
  EXPECT_TRUE(allZero);
  // Every call stepped the generator, the zero ranges included.
  uint32_t seed = 0;
  // 1000 rounds of two draws plus the last one make 2001 steps; uint32_t wraps modulo 2^32 by
  // itself.
  for (int i = 0; i < 2001; ++i) seed = seed * 134775813u + 1u;
  EXPECT_EQ(after[0], static_cast<uint16_t>((uint64_t{seed} * 65535) >> 32));
}

TEST(Randomize, ReadsTheClockWhenCalled) {
  HeadlessHost::Options options;
  options.clockStart = {23, 59, 59, 99};
  HeadlessHost host(options);
  // Not 0, so that the check fails if the seed is never read.
  uint32_t seed = 1;
  RunHeadless(host, [&] {
    // 10 ms is one hundredth of a second and carries 23:59:59.99 over to 00:00:00.00, whose seed
    // is 0.
    Delay(10);  // midnight
    Randomize();
    seed = ThePc().randomSeed;
  });
  EXPECT_EQ(seed, 0u);
}

}  // namespace
}  // namespace pc
