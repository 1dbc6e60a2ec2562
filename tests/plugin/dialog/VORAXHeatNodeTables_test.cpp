/*
 * Drives the two heat-conduction node tables of the project dialog and compares their cells, row
 * counts, beeps and focus with what a user should see. Both tables keep a header in row 0 and one
 * node in each row below it, with locations in column 1; the initial-condition table adds
 * temperatures in column 2. They share the location of the last node, and the first initial
 * temperature is linked to the reference temperature T0. The second fixture builds on the first
 * and shows the form, since that link works only in a visible dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/ArgusDataEntry.h"
#include "tests/plugin/dialog/table_test_support.h"

namespace vorax_gui {
namespace {

class HeatNodeTablesTest : public TableTest {
 protected:
  // The tab shows while heat conduction is simulated.
  HeatNodeTablesTest() { C<TTabSheet>("tabHeat").SetTabVisible(true); }
  TStringGrid& spacing() { return Grid("sgHeatCondBoundNodeSpacing"); }
  TStringGrid& initial() { return Grid("sgHeatCondBoundInitialCond"); }
  std::vector<std::string> Column(TStringGrid& grid, int col) {
    // Row 0 holds the heading, so it is dropped and index 0 of the result is node 1.
    std::vector<std::string> cells = grid.Cols(col);
    cells.erase(cells.begin());
    return cells;
  }
  using V = std::vector<std::string>;
};

TEST_F(HeatNodeTablesTest, ACountTypedGrowsTheTableAndMatchesTheOtherTablesLastLocation) {
  // Only the initial table gets the 4, because SetCells writes the cell without the copying that
  // an edit brings. The new last row of the other table must then pick it up.
  initial().SetCells(1, 3, "4");
  C<TEdit>("edHeatCondBoundNodeN").SetText("5");
  EXPECT_EQ(Column(spacing(), 0), (V{"Node 1", "Node 2", "Node 3", "Node 4", "Node 5"}));
  // Three nodes at 0, 1, 2 grow to five: row 4 repeats the old last location 2, and row 5 takes
  // the 4 from the initial table.
  EXPECT_EQ(Column(spacing(), 1), (V{"0", "1", "2", "2", "4"}));
  C<TEdit>("edInitialHeatCondBoundNodeN").SetText("4");
  EXPECT_EQ(Column(initial(), 1), (V{"0", "1", "4", "4"}));
  EXPECT_EQ(Column(initial(), 2), (V{"20", "20", "20", "20"}));
}

TEST_F(HeatNodeTablesTest, ACountIsCheckedWhileTypedAndWhenLeft) {
  auto& count = C<TEdit>("edHeatCondBoundNodeN");
  count.SetText("1");
  // A lone 1 passes while typing and leaves the header plus one node; the same text is refused
  // further down, when the field is left.
  EXPECT_EQ(spacing().RowCount(), 2);
  EXPECT_EQ(Beeps(), 0);
  desk_.driver.ClearLog();
  count.SetText("11");
  EXPECT_EQ(Beeps(), 1);
  // The refused 11 brings back the saved count 3, not the 1 typed just before, and the table
  // returns to three nodes.
  EXPECT_EQ(count.Text(), "3");
  EXPECT_EQ(spacing().RowCount(), 4);

  // Refused when left: the saved count comes back and the focus stays.
  form_->Show();
  user::Focus(count);
  count.SetText("1");
  // The beep for 11 is still in the log and would be counted again.
  desk_.driver.ClearLog();
  user::Focus(C<TEdit>("edInitialHeatCondBoundNodeN"));
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(count.Text(), "3");
  EXPECT_EQ(form_->ActiveControl(), &count);
  form_->Hide();
}

TEST_F(HeatNodeTablesTest, ACountAcceptedWhenLeftFillsEmptyCellsWithZero) {
  // The row count is put out of step with the count field on purpose, so that leaving the field
  // has to bring it back.
  initial().SetRowCount(6);
  form_->edInitialHeatCondBoundNodeNExit(nullptr);  // "3": back to three nodes
  EXPECT_EQ(initial().RowCount(), 4);
  C<TEdit>("edInitialHeatCondBoundNodeN").SetText("4");
  // One gap is a temperature in the last row, the other a location in the middle, so both columns
  // are covered.
  initial().SetCells(2, 4, "");
  initial().SetCells(1, 2, "");
  form_->edInitialHeatCondBoundNodeNExit(nullptr);
  EXPECT_EQ(form_->SavedInitNodeCountText, "4");
  EXPECT_EQ(Column(initial(), 1), (V{"0", "0", "2", "2"}));
  EXPECT_EQ(Column(initial(), 2), (V{"20", "20", "20", "0"}));
}

TEST_F(HeatNodeTablesTest, TheLastLocationIsSharedBothWays) {
  // Row 3 is the last node of both tables at the default count of three, which is why this edit
  // crosses over.
  Put("sgHeatCondBoundNodeSpacing", 1, 3, "50");
  EXPECT_EQ(initial().Cells(1, 3), "50");
  Put("sgHeatCondBoundInitialCond", 1, 3, "60");
  EXPECT_EQ(spacing().Cells(1, 3), "60");
  // Neither a temperature nor a location before the last row is copied: the other table keeps its
  // 60 and its 1.
  Put("sgHeatCondBoundInitialCond", 2, 3, "70");
  Put("sgHeatCondBoundNodeSpacing", 1, 2, "5");
  EXPECT_EQ(spacing().Cells(1, 3), "60");
  EXPECT_EQ(initial().Cells(1, 2), "1");
}

TEST_F(HeatNodeTablesTest, LocationsAreNotNegativeTemperaturesMayBe) {
  Put("sgHeatCondBoundNodeSpacing", 1, 2, "-1");
  EXPECT_EQ(spacing().Cells(1, 2), "1");
  EXPECT_EQ(Beeps(), 1);
  Put("sgHeatCondBoundInitialCond", 2, 2, "-5");
  EXPECT_EQ(initial().Cells(2, 2), "-5");
  Put("sgHeatCondBoundInitialCond", 2, 2, "warm");
  // The refused word leaves 20 in the cell, not the -5 entered just before.
  EXPECT_EQ(initial().Cells(2, 2), "20");
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(HeatNodeTablesTest, TheFirstLocationIsFixed) {
  EXPECT_FALSE(Editable("sgHeatCondBoundNodeSpacing", 1, 1));
  EXPECT_TRUE(Editable("sgHeatCondBoundNodeSpacing", 1, 2));
  // In row 1 only the location is locked; the temperature beside it stays open, and the cell
  // colours below follow the same split.
  EXPECT_FALSE(Editable("sgHeatCondBoundInitialCond", 1, 1));
  EXPECT_TRUE(Editable("sgHeatCondBoundInitialCond", 2, 1));
  EXPECT_EQ(Background("sgHeatCondBoundInitialCond", 1, 1), clBtnFace);
  EXPECT_EQ(Background("sgHeatCondBoundInitialCond", 2, 1), clWindow);
}

// ---- T0 and the first initial temperature

class ReferenceTemperatureTest : public HeatNodeTablesTest {
 protected:
  ReferenceTemperatureTest() { form_->Show(); }
  // Runs before the base class is torn down, so the form still exists when it is hidden.
  ~ReferenceTemperatureTest() override { form_->Hide(); }
  TArgusDataEntry& t0() { return C<TArgusDataEntry>("adeRefTemp"); }
  std::vector<std::string> Questions() {
    std::vector<std::string> texts;
    for (const auto& m : desk_.driver.Messages()) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(ReferenceTemperatureTest, WithoutHeatConductionT0IsCopiedWithoutAQuestion) {
  t0().SetText("25");
  form_->adeRefTempExit(nullptr);
  EXPECT_EQ(initial().Cells(2, 1), "25");
  // The way back: leaving the table copies its first temperature into T0.
  initial().SetCells(2, 1, "30");
  form_->sgHeatCondBoundInitialCondExit(nullptr);
  EXPECT_EQ(t0().Text(), "30");
  EXPECT_TRUE(Questions().empty());
}

TEST_F(ReferenceTemperatureTest, WithHeatConductionTheUserIsAsked) {
  C<TCheckBox>("cbHeatCond").SetChecked(true);
  t0().SetText("20.0");  // differs from "20" as a text
  // The answer has to be queued before the handler runs, because the question comes up inside it.
  desk_.driver.AnswerMessage(mrNo);
  form_->adeRefTempExit(nullptr);
  EXPECT_EQ(initial().Cells(2, 1), "20");
  // After a No the texts still differ, so leaving the field again asks the same question again.
  desk_.driver.AnswerMessage(mrYes);
  form_->adeRefTempExit(nullptr);
  EXPECT_EQ(initial().Cells(2, 1), "20.0");
  initial().SetCells(2, 1, "22");
  desk_.driver.AnswerMessage(mrYes);
  form_->sgHeatCondBoundInitialCondExit(nullptr);
  EXPECT_EQ(t0().Text(), "22");
  EXPECT_EQ(Questions(),
            (std::vector<std::string>{
                "Do you wish to change the temperature associated with the first heat-conduction "
                "boundary node for initial conditions to match reference temperature for density?",
                "Do you wish to change the temperature associated with the first heat-conduction "
                "boundary node for initial conditions to match reference temperature for density?",
                "Do you wish to change the reference temperature for density (T0) to match the "
                "temperature associated with the first heat-conduction boundary node for initial "
                "conditions?"}));
  // Equal texts ask nothing.
  form_->adeRefTempExit(nullptr);
  // T0 and the cell both read 22 now, so the count stays at the three questions above.
  EXPECT_EQ(Questions().size(), 3u);
}

TEST_F(ReferenceTemperatureTest, NothingIsLinkedWhileTheDialogIsHidden) {
  form_->Hide();
  t0().SetText("25");
  form_->adeRefTempExit(nullptr);
  EXPECT_EQ(initial().Cells(2, 1), "20");
  // Shown again so that the fixture's destructor finds the form as its constructor left it.
  form_->Show();
}

}  // namespace
}  // namespace vorax_gui
