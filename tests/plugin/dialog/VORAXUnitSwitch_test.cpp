// The unit switch of the project dialog: every dimensional value it holds
// converted, the others kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

// Members are built in the order they are declared and destroyed in reverse, so the scripted desk
// is there before the form and outlasts it.
class UnitSwitchTest : public ::testing::Test {
 protected:
  testdesk::TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  TArgusDataEntry& Entry(std::string_view name) { return form_->Control<TArgusDataEntry>(name); }
  TStringGrid& Grid(std::string_view name) { return form_->Control<TStringGrid>(name); }
  // Chooses as a user does, so the group's own handling converts the values. 0 is the choice a new
  // dialog starts with, 1 the US units.
  void Switch(int units) { user::ChooseItem(form_->Control<TRadioGroup>("rgUnits"), units); }
};

TEST_F(UnitSwitchTest, ANewDialogInUSUnitsAndBack) {
  Entry("adeFluidThermCond").SetText("2.6");
  Entry("adeInitPres").SetText("100000");
  Entry("adeCompress").SetText("0");
  Switch(1);
  // Worked from the values before the switch: a temperature of 20 gives 20 * 9/5 + 32 = 68, and a
  // pressure of 100000 times 1.450377e-4 gives 14.50377.
  const std::pair<std::string_view, std::string_view> us[] = {
      {"adeRefTemp", "68"},
      {"adeFluidDensity", "62.317445508296"},
      {"adeViscosity", "1.002"},
      {"adeFluidHeatCap", "0.9988535538"},
      {"adeFluidThermCond", "1.50225213334344"},
      {"adeInitPres", "14.50377"},
      {"adeCompress", "0"},
      // Mass fractions and riser lengths are no dimensional values of the switch.
      {"adeRefMassFrac", "0"},
      {"adeWellLength", "0"},
      {"adeVisMultFact", "1"},
  };
  for (const auto& [name, text] : us) EXPECT_EQ(Entry(name).Text(), text) << name;
  EXPECT_EQ(Grid("sgGeology").Cells(2, 1), "3.28083989501312");
  EXPECT_EQ(Grid("sgGeology").Cells(3, 1), "0");
  EXPECT_EQ(Grid("sgSolver").Cells(1, 5), "0.7251885");
  // The 5 in this row becomes 5 * 9/5 = 9, without the offset of 32 that a temperature such as 20
  // gets.
  EXPECT_EQ(Grid("sgSolver").Cells(1, 6), "9");
  EXPECT_EQ(Grid("sgSolver").Cells(1, 4), "1");
  // The header is taken from the table itself, so the check is on the nodes 0, 1 and 2. Lengths
  // are divided by 0.3048 and written with 15 digits.
  for (std::string_view table : {"sgHeatCondBoundNodeSpacing", "sgHeatCondBoundInitialCond"})
    EXPECT_EQ(Grid(table).Cols(1),
              (std::vector<std::string>{Grid(table).Cells(1, 0), "0", "3.28083989501312", "6.56167979002625"}))
        << table;
  EXPECT_EQ(Grid("sgHeatCondBoundInitialCond").Cells(2, 3), "68");

  Switch(0);
  EXPECT_EQ(Entry("adeCompress").Text(), "0");
  Entry("adeCompress").SetText("4.4e-10");
  Switch(1);
  // A compressibility is an inverse pressure, so it is divided by the pressure factor: 4.4e-10 /
  // 1.450377e-4 = 3.0337e-6.
  EXPECT_EQ(Entry("adeCompress").Text(), "3.03369399818116E-6");
  Switch(0);
  for (const auto& [name, text] : {std::pair<std::string_view, std::string_view>{"adeRefTemp", "20"},
                                   {"adeFluidDensity", "998.23"},
                                   {"adeInitPres", "100000"}})
    EXPECT_EQ(Entry(name).Text(), text) << name;
  // Back up to the rounding of the 15-digit text in between.
  EXPECT_NEAR(StrToFloat(Grid("sgGeology").Cells(2, 1)), 1, 2e-15);
  // The switch writes the number anew, so the typed e comes back as E.
  EXPECT_EQ(Entry("adeCompress").Text(), "4.4E-10");
  EXPECT_EQ(Grid("sgSolver").Cells(1, 6), "5");
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

// A period whose DPTAS cell is empty keeps it; everything else is converted
// and one error names the text that could not be read.
TEST_F(UnitSwitchTest, AValueThatIsNoNumberKeepsItsTextAndTheOthersAreConverted) {
  auto& solver = Grid("sgSolver");
  solver.SetColCount(3);
  // The second period starts as a copy of the first, so its row 5, emptied next, is the one cell
  // of this table that cannot be read.
  for (int row = 0; row < solver.RowCount(); ++row) solver.SetCells(2, row, solver.Cells(1, row));
  solver.SetCells(2, 5, "");
  Grid("sgHeatCondBoundInitialCond").SetCells(2, 1, "warm");
  Switch(1);
  EXPECT_EQ(solver.Cells(2, 5), "");
  EXPECT_EQ(solver.Cells(2, 6), "9");
  EXPECT_EQ(solver.Cells(1, 5), "0.7251885");
  EXPECT_EQ(Grid("sgHeatCondBoundInitialCond").Cells(2, 1), "warm");
  EXPECT_EQ(Grid("sgHeatCondBoundInitialCond").Cells(2, 2), "68");
  EXPECT_EQ(Entry("adeMinStepWell").Text(), "0");
  // This is 0.006 times 1.450377e-4, so an entry outside the tables is still converted.
  EXPECT_EQ(Entry("adeTolWell").Text(), "8.702262E-7");
  // Two texts cannot be read, the empty cell and "warm", yet one message comes and it quotes the
  // empty one.
  ASSERT_EQ(desk_.driver.Messages().size(), 1u);
  EXPECT_EQ(desk_.driver.Messages()[0].type, TMsgDlgType::mtError);
  EXPECT_EQ(desk_.driver.Messages()[0].text, "'' is not a valid floating point value");
  // The error does not take the choice of units back.
  EXPECT_EQ(form_->Control<TRadioGroup>("rgUnits").ItemIndex(), 1);
}

}  // namespace
}  // namespace vorax_gui
