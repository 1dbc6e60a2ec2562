/*
 * Checks the calendar rules, the record of twelve monthly values for a year, and the reader that
 * turns a text file into a list of such records. The reader takes two header lines and then a
 * stream of numbers, a year followed by its months, in which line ends count only for error
 * messages. A bad number is both shown in a message and raised, so the fault cases check the two
 * together. Months are counted from 0 in calls but from 1 in messages.
 */
#include "plugin/host/MonthlyDataUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using vorax::testing::write_file;

TEST(DaysInMonth, GregorianLeapYearsAndTheMonthRange) {
  const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(DaysInMonth(2001, m), common[m]) << m;
  // Month 1 is February, and 11 is the last month, so 12 is already out of range.
  EXPECT_EQ(DaysInMonth(2000, 1), 29);  // divisible by 400
  EXPECT_EQ(DaysInMonth(1900, 1), 28);  // by 100 only
  EXPECT_EQ(DaysInMonth(2004, 1), 29);
  EXPECT_THROW(DaysInMonth(2000, 12), ERangeError);
  EXPECT_THROW(DaysInMonth(2000, -1), ERangeError);
}

TEST(TAnnualData, YearsFrom1582AndMonthsInRange) {
  TAnnualData record;
  // A fresh record holds year 0, below the smallest year the setter accepts.
  EXPECT_EQ(record.Year(), 0);
  try {
    record.SetYear(1581);
    ADD_FAILURE() << "1581 taken";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "Invalid Year. All years must be 1582 or larger");
  }
  record.SetYear(2000);
  EXPECT_EQ(record.DaysInYear(), 366);
  EXPECT_EQ(record.DaysInMonth(1), 29);
  record.SetYear(2001);
  EXPECT_EQ(record.DaysInYear(), 365);
  record.SetValue(11, 2.5);
  EXPECT_EQ(record.GetValue(11), 2.5);
  EXPECT_EQ(record.GetValue(0), 0);
  EXPECT_THROW(record.SetValue(12, 1), ERangeError);
  EXPECT_THROW((void)record.GetValue(-1), ERangeError);
}

class ReadMonthlyTest : public vorax::testing::TempDirTest {
 protected:
  // Reads a file of this text; the messages shown meanwhile are kept.
  void read(const std::string& text) {
    // The file is written and read by the same bare name, so both calls must resolve it against
    // the same folder.
    write_file("monthly.txt", text);
    list.ReadFile("monthly.txt");
  }
  std::vector<std::string> messages() const { return box_texts(desk); }

  testdesk::TestDesk desk;
  TAnnualDataList list;
};

constexpr char kHeaders[] = "Monthly data\r\nYear Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec\r\n";

// Tabs, spaces and either kind of line end separate numbers alike. The twelfth value of 2001
// stands on a line of its own, and the blank lines after it start no further record.
TEST_F(ReadMonthlyTest, RecordsInFileOrderWhateverTheLines) {
  read(std::string(kHeaders) +
       "2000 1 2 3 4 5 6 7 8 9 10 11 12\r\n"
       "2001\t1.5e1 -2 .5 4. 5 6 7 8 9 10 11\n12\n\n  ");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0).Year(), 2000);
  EXPECT_EQ(list.Items(0).GetValue(0), 1);
  EXPECT_EQ(list.Items(0).GetValue(11), 12);
  EXPECT_EQ(list.Items(1).Year(), 2001);
  EXPECT_EQ(list.Items(1).GetValue(0), 15);
  EXPECT_EQ(list.Items(1).GetValue(1), -2);
  EXPECT_EQ(list.Items(1).GetValue(2), 0.5);
  EXPECT_EQ(list.Items(1).GetValue(11), 12);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ReadMonthlyTest, HeadersOnlyAndShortFiles) {
  read("only a header");
  EXPECT_EQ(list.Count(), 0);
  read("");
  EXPECT_EQ(list.Count(), 0);
  // A year 0 is passed over; a file that ends after a year gives twelve zeros.
  read(std::string(kHeaders) + "0\n2003");
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0).Year(), 2003);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(list.Items(0).GetValue(m), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ReadMonthlyTest, ADecimalCommaIsNoNumberInAnyLocale) {
  // The reader accepts only a point, even when the user's setting is a comma; "1,5" fails as the
  // value of month 1.
  desk.driver.SetSetting("decimal-separator", ",");
  EXPECT_THROW(read(std::string(kHeaders) + "2000 1,5"), EConvertError);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Error reading monthly data for the year 2000 for month number 1"});
}

struct Fault {
  const char* records;
  const char* message;  // "" for none of the reader's own
};

// Each case gets a fresh list and desk, so the messages compared are those of one read.
class MonthlyFaultTest : public ReadMonthlyTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(MonthlyFaultTest, ToldAndRaised) {
  EXPECT_ANY_THROW(read(std::string(kHeaders) + GetParam().records));
  const std::string message = GetParam().message;
  EXPECT_EQ(messages(), message.empty() ? std::vector<std::string>{}
                                        : std::vector<std::string>{message});
}

INSTANTIATE_TEST_SUITE_P(
    Files, MonthlyFaultTest,
    ::testing::Values(
        Fault{"1581 1 2 3 4 5 6 7 8 9 10 11 12", ""},
        Fault{"2000 1 2 3 4 5 6 7 8 9 10 11 12\nabc 1 2 3", "Error reading year on line 4"},
        Fault{"0\n2000 1 2 3 4 5 6 7 8 9 10 11 12\n2001.5", "Error reading year on line 5"},
        Fault{"4294967296 1", "Error reading year on line 3"},
        Fault{"2000 1 2 x 4", "Error reading monthly data for the year 2000 for month number 3"},
        Fault{"2000 1 2 3 4 5 6 7 8 9 10 11 1e", "Error reading monthly data for the year 2000 for month number 12"}));

TEST_F(ReadMonthlyTest, AMissingFileCannotBeOpened) {
  EXPECT_THROW(list.ReadFile("missing.txt"), EFOpenError);
}

}  // namespace
}  // namespace vorax_gui
