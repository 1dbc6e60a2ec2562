/*
 * Fills the dialog's tables and reads them back through the form's getters, which turn cell texts
 * into the numbers and flags for the export. Time periods are columns of the solver table and its
 * rows are the settings, while layers and wells have a row each. Getters differ in what they do
 * with an index outside the table: period getters raise an error that names the period, layer and
 * heat node getters use the nearest row, and well getters fail on the text they find.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "tests/plugin/dialog/table_test_support.h"

namespace vorax_gui {
namespace {

class GettersTest : public TableTest {
 protected:
  TStringGrid& solver() { return Grid("sgSolver"); }
  // Periods with these durations from 0 on, ends and starts chained.
  void Durations(const std::vector<std::string>& durations) {
    // The enter and exit handlers are called by hand around the change of the count, in the order
    // in which a user would set them off. The durations go in afterwards, when the table has a
    // column for each period.
    form_->edMaxTimesEnter(nullptr);
    C<TEdit>("edMaxTimes").SetText(std::to_string(durations.size()));
    form_->edMaxTimesExit(nullptr);
    for (size_t i = 0; i < durations.size(); ++i) Put("sgSolver", static_cast<int>(i) + 1, 1, durations[i]);
  }
  // Returns the message of the exception, or "no error" if the call succeeds, so that a missing
  // error fails the comparison with a readable text. Exceptions not derived from Exception pass
  // through.
  template <class Fn>
  std::string ErrorOf(Fn fn) {
    try {
      fn();
    } catch (const Exception& e) {
      return e.Message();
    }
    return "no error";
  }
};

TEST_F(GettersTest, TheExportedPeriodsEndAtTheFirstZeroDuration) {
  Durations({"10", "20", "5", "5"});
  // Period 4 still lasts 5, but it lies behind the zero and is not counted.
  Put("sgSolver", 3, 1, "0");
  EXPECT_EQ(form_->GetMaxSolverTimes(), 2);
  Durations({"10", "20"});
  EXPECT_EQ(form_->GetMaxSolverTimes(), 2);
  Durations({"0"});
  EXPECT_EQ(form_->GetMaxSolverTimes(), 0);
}

TEST_F(GettersTest, ChangeTimesAreTheStartsAndThenTheLastEnd) {
  Durations({"10", "20", "0"});
  // The periods run 0 to 10, 10 to 30 and 30 to 30. Numbers 1 to 3 give the starts and number 4
  // the last end, so the valid range is one longer than the table, and 5 is the first error.
  EXPECT_EQ(form_->GetTimchg(1), 0);
  EXPECT_EQ(form_->GetTimchg(2), 10);
  EXPECT_EQ(form_->GetTimchg(3), 30);
  EXPECT_EQ(form_->GetTimchg(4), 30);
  EXPECT_EQ(ErrorOf([&] { form_->GetTimchg(5); }), "The project has no time period 5; it has 3.");
  EXPECT_EQ(ErrorOf([&] { form_->GetTimchg(0); }), "The project has no time period 0; it has 3.");
}

TEST_F(GettersTest, APeriodOutsideTheTableIsAnErrorForEveryGetter) {
  Durations({"10", "20"});
  const std::string message = "The project has no time period 3; it has 2.";
  EXPECT_EQ(ErrorOf([&] { form_->GetAutots(3); }), message);
  EXPECT_EQ(ErrorOf([&] { form_->GetCntmap(3); }), message);
  EXPECT_EQ(ErrorOf([&] { form_->GetDeltim(3); }), message);
  EXPECT_EQ(ErrorOf([&] { form_->GetPrimap(3); }), message);
  EXPECT_EQ(ErrorOf([&] { form_->GetIprptc(3); }), message);
  EXPECT_EQ(ErrorOf([&] { form_->GetSavldo(-1); }), "The project has no time period -1; it has 2.");
}

TEST_F(GettersTest, PeriodValuesComeFromTheirRows) {
  Durations({"10", "20"});
  // Each cell holds its own row number, so a getter's result shows which row it read. The rows for
  // flags are overwritten below.
  for (int row = 4; row <= 26; ++row) solver().SetCells(2, row, std::to_string(row));
  solver().SetCells(2, 3, "Yes");
  // Two of the five flags hold "Yes" and two getters return true: the lower-case word counts as
  // false, just like "No" and an empty cell.
  solver().SetCells(2, 21, "yes");
  solver().SetCells(2, 23, "No");
  solver().SetCells(2, 24, "Yes");
  solver().SetCells(2, 25, "");
  EXPECT_TRUE(form_->GetAutots(2));
  EXPECT_FALSE(form_->GetChkptd(2));
  EXPECT_FALSE(form_->GetSavldo(2));
  EXPECT_TRUE(form_->GetCntmap(2));
  EXPECT_FALSE(form_->GetVecmap(2));
  const std::vector<double> reals = {form_->GetDeltim(2), form_->GetDptas(2),  form_->GetDttas(2),
                                     form_->GetDctas(2),  form_->GetDtimmn(2), form_->GetDtimmx(2)};
  EXPECT_EQ(reals, (std::vector<double>{4, 5, 6, 7, 8, 9}));
  const std::vector<std::int32_t> integers = {form_->GetPrislm(2), form_->GetPrikd(2),  form_->GetPriptc(2),
                                              form_->GetPridv(2),  form_->GetPrivel(2), form_->GetPrigfb(2),
                                              form_->GetPribcf(2), form_->GetPriwel(2), form_->GetPricpd(2),
                                              form_->GetPrimap(2)};
  // The gap from 17 to 22 is where the three print code rows and a flag row lie.
  EXPECT_EQ(integers, (std::vector<std::int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 22, 26}));
}

TEST_F(GettersTest, ThePrintCodeHasOneDigitPerRow) {
  const struct {
    std::string pressure, temperature, mass_fraction;
    std::int32_t code;
  } cases[] = {
      {"Pres & Head", "Temp.", "No", 210},
      {"Pressure", "No", "Yes", 101},
      {"No", "Temp. & Enthalpy", "No", 20},
      {"No", "No", "No", 0},
  };
  // Pressure gives the hundreds, temperature the tens and mass fraction the units. "Pres & Head"
  // is 2, "Temp." is 1 and "No" is 0, which makes 210.
  for (const auto& c : cases) {
    solver().SetCells(1, 18, c.pressure);
    solver().SetCells(1, 19, c.temperature);
    solver().SetCells(1, 20, c.mass_fraction);
    EXPECT_EQ(form_->GetIprptc(1), c.code) << c.pressure << ", " << c.temperature << ", " << c.mass_fraction;
  }
}

TEST_F(GettersTest, CellsAreReadUnderEitherDecimalMark) {
  desk_.platform.settings().SetDecimalSeparator(',');
  solver().SetCells(1, 5, "2,5");
  EXPECT_EQ(form_->GetDptas(1), 2.5);
  // A point is still read while the user's mark is a comma, so tables filled under another setting
  // keep their values.
  solver().SetCells(1, 5, "2.5");
  EXPECT_EQ(form_->GetDptas(1), 2.5);
  solver().SetCells(1, 5, "two");
  EXPECT_EQ(ErrorOf([&] { form_->GetDptas(1); }), "'two' is not a valid floating point value");
  // Pascal reads a dollar sign as the start of a hexadecimal number, but here only plain digits
  // count as an integer.
  solver().SetCells(1, 10, "$1F");
  EXPECT_EQ(ErrorOf([&] { form_->GetPrislm(1); }), "'$1F' is not a valid integer value");
}

TEST_F(GettersTest, ElevationsOfElementAndNodeLayers) {
  C<TEdit>("edNumLayers").SetText("2");
  auto& geology = Grid("sgGeology");
  geology.SetCells(2, 1, "10");
  geology.SetCells(3, 1, "5");
  geology.SetCells(2, 2, "5");
  geology.SetCells(3, 2, "0");
  EXPECT_EQ(form_->GetUnitTop(0), 10);
  // Layers are numbered from 1, and a number outside the table is held to the nearest layer: 0
  // reads the first and 9 the last.
  EXPECT_EQ(form_->GetUnitTop(2), 5);
  EXPECT_EQ(form_->GetUnitBottom(1), 5);
  EXPECT_EQ(form_->GetUnitBottom(9), 0);
  // Two element layers have three node layers, at 10, 5 and 0. Cells meet halfway between nodes,
  // at 7.5 and 2.5, and the outermost cells end at the top and bottom of the stack.
  const std::vector<double> cell_tops = {form_->GetCellTop(1), form_->GetCellTop(2), form_->GetCellTop(3)};
  const std::vector<double> cell_bottoms = {form_->GetCellBottom(1), form_->GetCellBottom(2),
                                            form_->GetCellBottom(3)};
  const std::vector<double> z = {form_->GetZ(1), form_->GetZ(2), form_->GetZ(3)};
  EXPECT_EQ(cell_tops, (std::vector<double>{10, 7.5, 2.5}));
  EXPECT_EQ(cell_bottoms, (std::vector<double>{7.5, 2.5, 0}));
  EXPECT_EQ(z, (std::vector<double>{10, 5, 0}));
}

TEST_F(GettersTest, HeatNodeRowsAreHeldToTheTable) {
  auto& spacing = Grid("sgHeatCondBoundNodeSpacing");
  spacing.SetCells(1, 3, "7");
  EXPECT_EQ(form_->GetHeatNodeLoc(0), 0);
  EXPECT_EQ(form_->GetHeatNodeLoc(2), 1);
  // A number past the end reads the last row, which is row 3, where the 7 was put. A negative one
  // further down reads the first row.
  EXPECT_EQ(form_->GetHeatNodeLoc(99), 7);
  auto& initial = Grid("sgHeatCondBoundInitialCond");
  initial.SetCells(1, 3, "9");
  initial.SetCells(2, 3, "31");
  EXPECT_EQ(form_->GetInitHeatNodeLoc(99), 9);
  EXPECT_EQ(form_->GetInitHeatNodeTemp(1), 20);
  EXPECT_EQ(form_->GetInitHeatNodeTemp(-4), 20);
  EXPECT_EQ(form_->GetInitHeatNodeTemp(3), 31);
}

// The first time may be zero without ending the list, so the search starts at the second row. In
// 0, 0, 7 the second zero ends it after one time, and the 7 is not reached.
TEST_F(GettersTest, WellTimesEndAtTheFirstZeroAfterTheFirstRow) {
  auto& well_time = Grid("sgWellTime");
  const struct {
    std::vector<std::string> times;
    std::int32_t count;
  } cases[] = {
      {{"0", "10", "20", "0"}, 3},
      {{"0", "5"}, 2},
      {{"0"}, 1},
      {{"0", "0", "7"}, 1},
  };
  for (const auto& c : cases) {
    // One row more than there are times, for the heading in row 0.
    well_time.SetRowCount(static_cast<int>(c.times.size()) + 1);
    for (size_t i = 0; i < c.times.size(); ++i) well_time.SetCells(0, static_cast<int>(i) + 1, c.times[i]);
    EXPECT_EQ(form_->GetWellTimeCount(), c.count) << c.times.size();
  }
}

TEST_F(GettersTest, WellValuesComeFromTheirColumns) {
  auto& well_time = Grid("sgWellTime");
  // Every column holds its number plus one, so two getters reading the same or swapped columns
  // would show.
  for (int col = 0; col < 6; ++col) well_time.SetCells(col, 1, std::to_string(col + 1));
  const std::vector<double> values = {form_->GetWellTime(1),        form_->GetWellFlow(1),
                                      form_->GetWellSurfPres(1),    form_->GetWellDatumPres(1),
                                      form_->GetWellTemperature(1), form_->GetWellMassFrac(1)};
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  auto& completion = Grid("sgWellCompletion");
  completion.SetCells(2, 1, "0.5");
  completion.SetCells(3, 1, "-2");
  EXPECT_EQ(form_->GetWellCompletion(1), 0.5);
  EXPECT_EQ(form_->GetWellSkinFactor(1), -2);
  EXPECT_EQ(form_->GetWellElementCount(), 1);
  // A row the table does not have reads as an empty text.
  EXPECT_EQ(ErrorOf([&] { form_->GetWellFlow(9); }), "'' is not a valid floating point value");
  // Row 0 is not held to the first data row: the getter reads the heading, and its text turns up
  // in the message.
  EXPECT_EQ(ErrorOf([&] { form_->GetWellCompletion(0); }),
            "'Well Completion' is not a valid floating point value");
}

}  // namespace
}  // namespace vorax_gui
