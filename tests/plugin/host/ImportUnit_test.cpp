/*
 * Runs the monthly and temporal import commands against a test host and compares the text that
 * comes back to the selected layer, or the error boxes shown instead. A test first queues its
 * answers to the import form, together with the data file, and then runs the command, which meets
 * those answers as it opens the form. The results are read per contour and parameter, where "old"
 * marks a value left alone and "$N/A" one that was blanked. A command that fails must import
 * nothing.
 */
#include "plugin/host/ImportUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "tests/plugin/host/import_test_support.h"

namespace vorax_gui {
namespace {

// Two headers and the records 2000 and 2001: month m of year y has the value 100 y + m.
std::string TwoYears() {
  std::string text = "Monthly values\nYear Jan ... Dec\n";
  for (int year : {2000, 2001}) {
    text += std::to_string(year);
    for (int m = 1; m <= 12; ++m) text += " " + std::to_string(100 * year + m);
    text += "\n";
  }
  return text;
}

// The inverse of the file's layout: period 13 is year 2001 and month (13 - 1) % 12 + 1 = 1, so
// 200101; period 24 is 200112.
std::string MonthValue(int period) {
  const int year = period <= 12 ? 2000 : 2001, m = (period - 1) % 12 + 1;
  return std::to_string(100 * year + m);
}

constexpr char kMonthlyInternal[] = "Internal error in Monthly Data PIE";
constexpr char kTemporalInternal[] = "Internal error in Temporal Data PIE";

class ImportMonthlyTest : public ImportTest {
 protected:
  void run() { ImportMonthlyCommand(host.model, nullptr, layer); }
};

// A period's time is the number of days before its month begins: 31 + 29 = 60 for March 2000, 366
// for January 2001 and 366 + 334 = 700 for December 2001.
TEST_F(ImportMonthlyTest, InDaysTheMonthsFollowTheCalendarInBothContours) {
  answer("Specified Pressure", file("monthly.txt", TwoYears()));
  run();
  EXPECT_TRUE(boxes().empty());
  ASSERT_EQ(imported().size(), 1u);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(value(c, "Time1"), "0");
    EXPECT_EQ(value(c, "Time2"), "31");
    EXPECT_EQ(value(c, "Time3"), "60");  // 2000 is a leap year
    EXPECT_EQ(value(c, "Time13"), "366");
    EXPECT_EQ(value(c, "Time24"), "700");
    for (int p = 1; p <= 24; ++p)
      EXPECT_EQ(value(c, "Specified Pressure" + std::to_string(p)), MonthValue(p)) << p;
    // Beyond the data the times are blanked, which ends the series, while the values of those
    // periods stay as they were.
    for (int p = 25; p <= 30; ++p) {
      EXPECT_EQ(value(c, "Time" + std::to_string(p)), "$N/A") << p;
      EXPECT_EQ(value(c, "Specified Pressure" + std::to_string(p)), "old") << p;
    }
  }
  // The text goes back to the layer selected, as the host imports it.
  const auto calls = host.log({"ImportTextToLayerByHandle"});
  ASSERT_EQ(calls.size(), 1u);
  // A search that may match at position 0 alone, so this tests how the call begins. The handle
  // shows that the text goes to the layer the command was given.
  EXPECT_EQ(calls[0].rfind("ImportTextToLayerByHandle(1, " + std::to_string(layer) + ", ", 0), 0u);
  const std::string& text = imported()[0];
  EXPECT_EQ(text.find('\r'), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), "\n\n\n");
  EXPECT_NE(text.find("## Name: B\n## Icon: 0\n"), std::string::npos);
  // Times and values alternate from the second field on: 0 with 200001, then 31 with 200002.
  EXPECT_NE(text.find("\n1\t0\t200001\t31\t200002\t"), std::string::npos);
}

// The expected times are 31, 366 and 397 days in each unit: 31 * 86400 = 2678400 for unit 0, 31 *
// 1440 = 44640 for unit 1 and 31 * 24 = 744 for unit 2. Unit 4 counts years, each by its own
// length: 31 / 366 for February 2000, but 1 + 31 / 365 for February 2001.
TEST_F(ImportMonthlyTest, TimeUnitsScaleTheDays) {
  struct Case {
    int unit;
    const char* time2;
    const char* time13;
    const char* time14;
  } cases[] = {
      {0, "2678400", "31622400", "34300800"},
      {1, "44640", "527040", "571680"},
      {2, "744", "8784", "9528"},
      {4, "0.0846994535519126", "1", "1.08493150684932"},
  };
  const std::string path = file("monthly.txt", TwoYears());
  for (const Case& c : cases) {
    dialog().Control<TRadioGroup>("rgTimeUnits").SetItemIndex(c.unit);
    // Removes the previous unit's import, so that value() reads the one made in this round.
    host.host.layer(host.model, layer)->imported.clear();
    answer("Specified Pressure", path);
    run();
    EXPECT_EQ(value(0, "Time2"), c.time2) << c.unit;
    EXPECT_EQ(value(0, "Time13"), c.time13) << c.unit;
    EXPECT_EQ(value(1, "Time14"), c.time14) << c.unit;
  }
}

TEST_F(ImportMonthlyTest, ABadFileImportsNothingAndSaysWhy) {
  struct Case {
    const char* records;
    std::vector<std::string> messages;
  } cases[] = {
      {"1581 1 2 3 4 5 6 7 8 9 10 11 12\n",
       {"Improperly formatted Monthly data file", kMonthlyInternal}},
      {"2000 1 2 3 4 5 6 7 8 9 10 11 12\nabc\n",
       {"Error reading year on line 4", "Improperly formatted Monthly data file", kMonthlyInternal}},
      {"2000 1 2 x\n",
       {"Error reading monthly data for the year 2000 for month number 3",
        "Improperly formatted Monthly data file", kMonthlyInternal}},
  };
  for (const Case& c : cases) {
    desk.driver.ClearLog();
    // The boxes pile up over the cases, so the ones before this run are counted and left out of
    // the comparison.
    const size_t before = desk.driver.Messages().size();
    answer("Specified Pressure", file("monthly.txt", std::string("h1\nh2\n") + c.records));
    run();
    const std::vector<std::string> all = boxes();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.messages)
        << c.records;
    EXPECT_TRUE(imported().empty());
  }
  EXPECT_TRUE(host.log({"ImportTextToLayerByHandle"}).empty());
  // The flag must be cleared on the failing paths too, or every later command would be turned away
  // as busy.
  EXPECT_FALSE(Plugin().PIEBusy);
}

TEST_F(ImportMonthlyTest, AMissingFileIsImproperlyFormatted) {
  answer("Specified Pressure", (dir_.path() / "none.txt").string());
  run();
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Improperly formatted Monthly data file", kMonthlyInternal}));
}

// The missing months read as 0 instead of failing the file. Time12 is 334, the days before
// December in a year of 365, and the blank Time13 shows that a single year was taken.
TEST_F(ImportMonthlyTest, AFileEndingAfterAYearGivesTwelveZeros) {
  answer("Specified Pressure", file("monthly.txt", "h1\nh2\n0\n2001"));
  run();
  EXPECT_EQ(value(0, "Specified Pressure1"), "0");
  EXPECT_EQ(value(0, "Specified Pressure12"), "0");
  EXPECT_EQ(value(0, "Time12"), "334");
  EXPECT_EQ(value(0, "Time13"), "$N/A");
}

TEST_F(ImportMonthlyTest, TooFewPeriodsImportNothing) {
  // One fewer than the 24 months in the file, so this is the nearest count that must be refused.
  dialog().Control<TEdit>("edMaxTimes").SetText("23");
  answer("Specified Pressure", file("monthly.txt", TwoYears()));
  run();
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "The current number of time periods in the model is too small. Open "
                         "\"PIEs|Edit Project Info...\", change to the \"Time\" tab and increase the "
                         "number of time periods to at least 24."});
  EXPECT_TRUE(imported().empty());
}

TEST_F(ImportMonthlyTest, APeriodCountThatIsNoNumberIsAnInternalError) {
  // The last character is a capital letter O, not a zero, so the text can't be converted.
  dialog().Control<TEdit>("edMaxTimes").SetText("3O");
  answer("Specified Pressure", file("monthly.txt", TwoYears()));
  run();
  EXPECT_EQ(boxes(), std::vector<std::string>{kMonthlyInternal});
  EXPECT_TRUE(imported().empty());
}

// No records means no periods to fill, yet the import still takes place: every time is blanked, as
// beyond the end of any data, and the values stay.
TEST_F(ImportMonthlyTest, AHeadersOnlyFileBlanksEveryTimeAndNothingElse) {
  answer("Specified Pressure", file("monthly.txt", "h1\nh2\n"));
  run();
  for (int c = 0; c < 2; ++c) {
    for (int p = 1; p <= 30; ++p) {
      EXPECT_EQ(value(c, "Time" + std::to_string(p)), "$N/A");
      EXPECT_EQ(value(c, "Specified Pressure" + std::to_string(p)), "old");
    }
  }
}

// Cancelling is silent. OK without a data set is told, and the file is supplied there so that the
// choice is the one thing missing.
TEST_F(ImportMonthlyTest, TheFormEndsTheCommandUnlessOKWithAChoice) {
  desk.driver.AnswerModal("TfrmImport", "click btnCancel");
  run();
  EXPECT_TRUE(boxes().empty());
  // OK without a choice of data set.
  desk.driver.AnswerModal("TfrmImport", "click btnOK");
  desk.driver.AnswerDialog(CommonDialogKind::Open, file("monthly.txt", TwoYears()));
  run();
  EXPECT_EQ(boxes(), std::vector<std::string>{"No Data set selected."});
  EXPECT_TRUE(imported().empty());
}

// Covers text that holds no contours and a clipboard with no text at all. Two boxes after two runs
// mean one box per run.
TEST_F(ImportMonthlyTest, AClipboardWithoutContours) {
  for (const std::optional<std::string>& clipboard : {std::optional<std::string>("some text\n"),
                                                      std::optional<std::string>()}) {
    desk.driver.SetClipboard(clipboard);
    answer("Specified Pressure", file("monthly.txt", TwoYears()));
    run();
    EXPECT_EQ(boxes().back(), "Unable to read contours from clipboard");
  }
  EXPECT_EQ(boxes().size(), 2u);
  EXPECT_TRUE(imported().empty());
}

TEST_F(ImportMonthlyTest, BusyNothingHappens) {
  Plugin().PIEBusy = true;
  // Drops what the setup logged, so that anything found afterwards comes from the command.
  host.host.clear_log();
  run();
  EXPECT_TRUE(host.host.log().empty());
  EXPECT_TRUE(desk.driver.Log().empty());
  // Still set, because a command that did not take the flag must not release it.
  EXPECT_TRUE(Plugin().PIEBusy);
}

// A failure this early, before the form is shown, must also give the busy flag back.
TEST_F(ImportMonthlyTest, WithoutAProjectAnInternalError) {
  host.host.model(host.model)->project = nullptr;
  run();
  EXPECT_EQ(boxes(), std::vector<std::string>{kMonthlyInternal});
  EXPECT_FALSE(Plugin().PIEBusy);
}

// The data set without a period's parameter is told; a period's time is not.
struct Dropped {
  const char* parameter;
  std::vector<std::string> messages;
};

// ImportMonthlyTest already derives from gtest's Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class DroppedParameterTest : public ImportMonthlyTest, public ::testing::WithParamInterface<Dropped> {};

TEST_P(DroppedParameterTest, EndsTheCommandBeforeTheImport) {
  drop(GetParam().parameter);
  answer("Specified Pressure", file("monthly.txt", TwoYears()));
  run();
  EXPECT_EQ(boxes(), GetParam().messages);
  EXPECT_TRUE(imported().empty());
}

// Time27 matters although the data ends at period 24, because the times after the data have to be
// blanked and so must exist.
INSTANTIATE_TEST_SUITE_P(Parameters, DroppedParameterTest,
                         ::testing::Values(Dropped{"Specified Pressure5", {"Error", kMonthlyInternal}},
                                           Dropped{"Time27", {kMonthlyInternal}}));

class ImportWithHeatTest : public ImportTest {
 protected:
  // The flag gives the layer temperature parameters beside the pressures, the data sets that the
  // form's reset list can then tick.
  ImportWithHeatTest() : ImportTest(true) {}
};

// A ticked data set is blanked for the 24 periods that get data and keeps its old values after
// them. The times do the opposite: they are filled for those 24 and blanked from there on.
TEST_F(ImportWithHeatTest, TickedDataSetsBlankOnlyTheImportedPeriods) {
  answer("Specified Pressure", file("monthly.txt", TwoYears()), "set clbReset[1] 1; ");
  ImportMonthlyCommand(host.model, nullptr, layer);
  EXPECT_TRUE(boxes().empty());
  for (int p = 1; p <= 24; ++p) EXPECT_EQ(value(1, "Temp at Spec Pres" + std::to_string(p)), "$N/A");
  for (int p = 25; p <= 30; ++p) EXPECT_EQ(value(1, "Temp at Spec Pres" + std::to_string(p)), "old");
  EXPECT_EQ(value(0, "Specified Pressure24"), "200112");
}

// One missing period is enough to stop the import, even in a data set that was merely to be
// blanked.
TEST_F(ImportWithHeatTest, ATickedNameTheLayerLacksIsAnError) {
  drop("Temp at Spec Pres2");
  answer("Specified Pressure", file("monthly.txt", TwoYears()), "set clbReset[1] 1; ");
  ImportMonthlyCommand(host.model, nullptr, layer);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Error", kMonthlyInternal}));
  EXPECT_TRUE(imported().empty());
}

class ImportTemporalTest : public ImportTest {
 protected:
  void run() { ImportTemporalCommand(host.model, nullptr, layer); }
};

// The numbers are read as pairs of time and value: (0, 5) and (10, 6). The 20 has no partner, so
// Time3 is blank instead of 20.
TEST_F(ImportTemporalTest, PairsGiveTimeAndValueAndALoneTimeIsDropped) {
  answer("Specified Pressure", file("temporal.txt", "h1\nh2\n0 5 10 6 20\n"));
  run();
  EXPECT_TRUE(boxes().empty());
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(value(c, "Time1"), "0");
    EXPECT_EQ(value(c, "Time2"), "10");
    EXPECT_EQ(value(c, "Specified Pressure1"), "5");
    EXPECT_EQ(value(c, "Specified Pressure2"), "6");
    EXPECT_EQ(value(c, "Time3"), "$N/A");
    EXPECT_EQ(value(c, "Specified Pressure3"), "old");
  }
}

// The monthly import names the line or month it could not read; here the internal error is the
// single box.
TEST_F(ImportTemporalTest, AWordAmongTheNumbersIsOnlyAnInternalError) {
  answer("Specified Pressure", file("temporal.txt", "h1\nh2\n0 5 ten 6\n"));
  run();
  EXPECT_EQ(boxes(), std::vector<std::string>{kTemporalInternal});
  EXPECT_TRUE(imported().empty());
}

// The file uses a decimal point whatever the user's setting, while the text for the host is
// written with the user's mark, so 0.5 becomes 0,5.
TEST_F(ImportTemporalTest, RealsInTheUsersMark) {
  desk.driver.SetSetting("decimal-separator", ",");
  answer("Specified Pressure", file("temporal.txt", "h1\nh2\n0.5 1.25\n"));
  run();
  EXPECT_EQ(value(0, "Time1"), "0,5");
  EXPECT_EQ(value(0, "Specified Pressure1"), "1,25");
}

}  // namespace
}  // namespace vorax_gui
