/*
 * Checks how TTimeDataList reads a text file: two header lines are skipped and the numbers after
 * them are taken in pairs of time and value. The fixture keeps one list, so a second read in a
 * test meets the items of the first.
 */
#include "plugin/host/TimeDataUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "plugin/platform/exceptions.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using vorax::testing::write_file;

class ReadTemporalTest : public vorax::testing::TempDirTest {
 protected:
  void read(const std::string& text) {
    write_file("temporal.txt", text);
    list.ReadFile("temporal.txt");
  }
  testdesk::TestDesk desk;
  TTimeDataList list;
};

TEST_F(ReadTemporalTest, PairsInFileOrderAndALoneTimeDropped) {
  read("Temporal data\nTime Value\n0 5\n10\t6\n20\n");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0).Time, 0);
  EXPECT_EQ(list.Items(0).Value, 5);
  EXPECT_EQ(list.Items(1).Time, 10);
  EXPECT_EQ(list.Items(1).Value, 6);
  EXPECT_THROW((void)list.Items(2), EListError);
}

TEST_F(ReadTemporalTest, TrailingBlanksAndHeadersOnly) {
  read("h1\r\nh2\r\n1.5e2 -3.25   \r\n\r\n   ");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0).Time, 150);
  EXPECT_EQ(list.Items(0).Value, -3.25);
  // Nothing follows the headers, so no pair is added, and the item from the first read is still
  // there.
  read("h1\nh2\n");
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ReadTemporalTest, AWordAmongTheNumbersRaisesWithoutAMessage) {
  EXPECT_THROW(read("h1\nh2\n0 5 ten 6\n"), EConvertError);
  EXPECT_TRUE(desk.driver.Messages().empty());
}

}  // namespace
}  // namespace vorax_gui
