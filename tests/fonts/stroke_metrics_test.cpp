// The stroke fonts' proportions: text heights, where a capital H stands,
// advances and widths at every character size.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/fonts/ink.h"

namespace pc::fonts {
namespace {

constexpr int kLitt = 2, kSans = 3, kGoth = 4;

TEST(StrokeMetrics, TextHeightIsTheScaledCellTruncated) {
  struct Case {
    int font, size, height;
  };
  const Case cases[] = {
      {kLitt, 1, 5},   {kLitt, 2, 6},   {kLitt, 4, 9},   {kLitt, 5, 12},  {kLitt, 8, 22},
      {kLitt, 10, 36}, {kSans, 1, 19},  {kSans, 2, 21},  {kSans, 3, 24},  {kSans, 4, 32},
      {kSans, 6, 53},  {kSans, 10, 128}, {kGoth, 4, 32}, {kGoth, 6, 53},  {kGoth, 8, 80},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextHeight(c.font, c.size), c.height) << "font " << c.font << " size " << c.size;
  }
}

TEST(StrokeMetrics, CapitalHStandsOnTheBaselineOneTextHeightDown) {
  struct Case {
    int font, size, top, bottom;  // ink rows relative to the text's top
  };
  const Case cases[] = {
      {kSans, 4, 11, 32}, {kGoth, 4, 11, 32}, {kLitt, 4, 3, 9},
      {kSans, 2, 7, 21},  {kGoth, 6, 18, 53}, {kLitt, 5, 4, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.font << " size " << c.size);
    const InkBox ink = FindInk(Drawn(c.font, 0, c.size, 100, 100, "H"));
    EXPECT_EQ(ink.top, 100 + c.top);
    EXPECT_EQ(ink.bottom, 100 + c.bottom);
    EXPECT_EQ(ink.bottom, 100 + TextHeight(c.font, c.size)) << "baseline";
  }
}

TEST(StrokeMetrics, AdvancesMatchTheClassicFonts) {
  // LITT: most letters move the pen 6 px at size 4.
  std::map<int, int> littAdvances;
  for (char ch = 'a'; ch <= 'z'; ++ch) ++littAdvances[TextWidth(kLitt, 4, std::string(1, ch))];
  for (char ch = 'A'; ch <= 'Z'; ++ch) ++littAdvances[TextWidth(kLitt, 4, std::string(1, ch))];
  auto mostCommon = std::max_element(littAdvances.begin(), littAdvances.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_EQ(mostCommon->first, 6);
  // SANS and GOTH: about 17.5 px on average over the printable characters.
  std::string printable;
  for (int ch = 0x20; ch < 0x7F; ++ch) printable += static_cast<char>(ch);
  for (int font : {kSans, kGoth}) {
    const double average = TextWidth(font, 4, printable) / double(printable.size());
    EXPECT_NEAR(average, 17.5, 1.75) << "font " << font;
  }
}

TEST(StrokeMetrics, WidthIsTheWholeTextScaledOnce) {
  // Scaling the sum of the advances, not each one, keeps long texts true.
  const std::string text = "Das Gerippel ist Gl\x81" "cklich, weil alle Lichter an sind.";
  const int num[] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
  const int den[] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};
  for (int font : {kLitt, kSans, kGoth}) {
    const int units = TextWidth(font, 4, text);
    for (int size = 1; size <= 10; ++size) {
      EXPECT_EQ(TextWidth(font, size, text), units * num[size - 1] / den[size - 1])
          << "font " << font << " size " << size;
    }
  }
}

TEST(StrokeMetrics, SizesOutsideOneToTenTakeTheNearest) {
  EXPECT_EQ(TextHeight(kSans, 0), TextHeight(kSans, 1));
  EXPECT_EQ(TextHeight(kSans, 11), TextHeight(kSans, 10));
  EXPECT_EQ(TextWidth(kGoth, -3, "Das"), TextWidth(kGoth, 1, "Das"));
}

}  // namespace
}  // namespace pc::fonts
