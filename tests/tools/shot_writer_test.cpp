/*
 * Checks ShotWriter by the files it leaves in a temporary folder. Prepare comes first and returns
 * an error text, empty on success. The tests read no result from the Write calls, so a failed
 * picture shows up in Error() afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "apps/headless/png_writer.h"
#include "apps/headless/shot_writer.h"
#include "tests/tools/scratch_dir.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// A set, because a directory_iterator gives its entries in no fixed order.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(ShotWriter, NamesPicturesByCountTimeAndEnd) {
  clitest::ScratchDir dir;
  ShotWriter shots;
  ASSERT_EQ(shots.Prepare(dir / "shots"), "");  // made, one level
  pc::Screen first;
  pc::Screen second;
  second.Set(10, 10, 14);
  shots.WriteIdle(first);
  // The time is in microseconds and the name in milliseconds, hence at-1500.png. It uses up no
  // idle number: the next idle picture is 0002.
  shots.WriteAt(1'500'000, second);
  shots.WriteIdle(second);
  shots.WriteFinal(first);
  EXPECT_EQ(shots.Error(), "");
  EXPECT_EQ(FilesIn(dir / "shots"),
            (std::set<std::string>{"0001.png", "0002.png", "at-1500.png", "final.png"}));
  std::vector<uint8_t> png = EncodePng(second);
  // The pixel set above tells `second` from `first`, so this shows that the right screen went into
  // the file.
  EXPECT_EQ(clitest::ReadFile(dir / "shots/0002.png"), std::string(png.begin(), png.end()));
}

TEST(ShotWriter, UsesAnExistingDirectoryAndLeavesItsOtherFiles) {
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "notes.txt", "mine");
  ShotWriter shots;
  ASSERT_EQ(shots.Prepare(dir.Path().string()), "");
  shots.WriteFinal(pc::Screen());
  EXPECT_EQ(FilesIn(dir.Path()), (std::set<std::string>{"final.png", "notes.txt"}));
}

TEST(ShotWriter, RefusesWhatCannotHoldPictures) {
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "file", "");
  ShotWriter shots;
  EXPECT_NE(shots.Prepare(dir / "a/b").find("cannot create directory " + dir / "a/b"),
            std::string::npos);
  // Prepare makes one level at most, and must not leave "a" behind when it refuses "a/b".
  EXPECT_FALSE(fs::exists(dir / "a"));
  EXPECT_NE(shots.Prepare(dir / "file").find("not a directory"), std::string::npos)
      << shots.Prepare(dir / "file");
}

TEST(ShotWriter, KeepsTheFirstFailure) {
  clitest::ScratchDir dir;
  ShotWriter shots;
  ASSERT_EQ(shots.Prepare(dir / "shots"), "");
  // The folder is still empty, so a plain remove works, and both writes below then fail.
  fs::remove(dir / "shots");
  shots.WriteIdle(pc::Screen());
  shots.WriteFinal(pc::Screen());
  // WriteFinal fails too, but the text still names the first picture.
  EXPECT_EQ(shots.Error(), "cannot write " + dir / "shots/0001.png" + ": No such file or directory");
}

}  // namespace
}  // namespace cli
