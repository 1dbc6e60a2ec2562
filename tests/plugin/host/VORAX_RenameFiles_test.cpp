/*
 * Calls VORAX_RenameFiles as a host does, through an argument array, a model handle and a raw
 * result buffer, then checks the files on disk, the result word and the message boxes. The fixture
 * puts a fresh temporary directory into the host's model, and the names passed to the call are
 * relative to it. Success reads as -1; failure reads as 0 and leaves one message box on the
 * scripted desk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

namespace fs = std::filesystem;
using vorax::testing::read_file;
using vorax::testing::write_file;

// The host's current directory is a fresh one, given with a closing "/".
class RenameFilesTest : public vorax::testing::TempDirTest {
 protected:
  // The closing "/" matters because directory and name are joined as plain text: "<dir>/" and
  // "a.txt" give "<dir>/a.txt".
  RenameFilesTest() { set_directory(dir() + "/"); }
  std::string dir() const { return dir_.path().string(); }
  void set_directory(const std::string& text) { host_.host.model(host_.model)->directory = text; }

  // The 4 bytes written and whether anything else of the result was touched.
  std::int32_t rename(const char* from, const char* to) {
    // Twice the size of the result, so a write past the fourth byte shows up. If the call wrote
    // nothing, the word would be 0xA5A5A5A5, which is neither -1 nor 0.
    std::array<unsigned char, 8> result;
    result.fill(0xA5);
    const void* args[] = {from, to};
    VORAX_RenameFiles(nullptr, nullptr, nullptr, args, host_.model, result.data());
    for (size_t i = 4; i < result.size(); ++i) EXPECT_EQ(result[i], 0xA5) << "byte " << i;
    std::int32_t word;
    std::memcpy(&word, result.data(), sizeof word);
    return word;
  }

  testdesk::TestDesk desk_;
  RecordingHostFixture host_;
};

TEST_F(RenameFilesTest, RenamesWithinTheHostsDirectory) {
  write_file(dir_.path() / "a.txt", "first");
  EXPECT_EQ(rename("a.txt", "b.txt"), -1);
  EXPECT_FALSE(fs::exists(dir_.path() / "a.txt"));
  EXPECT_EQ(read_file(dir_.path() / "b.txt"), "first");
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(RenameFilesTest, AnExistingTargetIsReplaced) {
  write_file(dir_.path() / "a.txt", "new");
  write_file(dir_.path() / "b.txt", "old");
  EXPECT_EQ(rename("a.txt", "b.txt"), -1);
  EXPECT_FALSE(fs::exists(dir_.path() / "a.txt"));
  EXPECT_EQ(read_file(dir_.path() / "b.txt"), "new");
}

TEST_F(RenameFilesTest, AMissingSourceFailsAndLeavesTheTarget) {
  write_file(dir_.path() / "b.txt", "kept");
  EXPECT_EQ(rename("a.txt", "b.txt"), 0);
  EXPECT_EQ(read_file(dir_.path() / "b.txt"), "kept");
  // The box names both full paths. The "/" before each name is the one that closes the host's
  // directory, since dir() has none.
  EXPECT_EQ(box_texts(desk_), std::vector<std::string>{"Unable to rename " + dir() + "/a.txt to " +
                                                       dir() + "/b.txt."});
  EXPECT_EQ(desk_.driver.Messages().at(0).type, TMsgDlgType::mtError);
}

TEST_F(RenameFilesTest, AFailedRenameKeepsTheSource) {
  write_file(dir_.path() / "a.txt", "kept");
  fs::create_directories(dir_.path() / "b.txt" / "inside");  // a folder cannot be replaced
  EXPECT_EQ(rename("a.txt", "b.txt"), 0);
  EXPECT_EQ(read_file(dir_.path() / "a.txt"), "kept");
  EXPECT_EQ(box_texts(desk_).size(), 1u);
}

TEST_F(RenameFilesTest, TheDirectoryIsTrimmedOfBlanksAndControls) {
  set_directory("\t " + dir() + "/   \n");
  write_file(dir_.path() / "a.txt", "x");
  EXPECT_EQ(rename("a.txt", "c.txt"), -1);
  EXPECT_TRUE(fs::exists(dir_.path() / "c.txt"));
}

TEST_F(RenameFilesTest, NamesAreJoinedWithoutASeparator) {
  // "<dir>/pre" and "_a.txt" join to "<dir>/pre_a.txt". With a separator put in, the call would
  // look in a folder "pre" that does not exist.
  set_directory(dir() + "/pre");
  write_file(dir_.path() / "pre_a.txt", "x");
  EXPECT_EQ(rename("_a.txt", "_b.txt"), -1);
  EXPECT_TRUE(fs::exists(dir_.path() / "pre_b.txt"));
}

TEST_F(RenameFilesTest, AMissingArgumentIsAnUnknownErrorAndFalse) {
  // Starts at 7 so that the 0 expected below can only come from the call.
  std::int32_t word = 7;
  const void* args[] = {"a.txt", nullptr};
  VORAX_RenameFiles(nullptr, nullptr, nullptr, args, host_.model, &word);
  EXPECT_EQ(word, 0);
  EXPECT_EQ(box_texts(desk_),
            std::vector<std::string>{"Unknown Error while renaming file in VORAX GUI PIE."});
}

}  // namespace
}  // namespace vorax_gui
