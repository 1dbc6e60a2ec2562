/*
 * Checks that the dialog's tables and the layer structure change together when the period count is
 * edited or an element-layer button is clicked. Both fixtures connect the form to the layer lists
 * with BindTableLayerLists, then drive the controls and read back both sides. A list dropped from
 * a structure the host already holds stays in its container with the status kMarkedForRemoval, so
 * the tests count live lists apart from Count(). Check boxes and table rows are set before
 * NewLayerStructure builds the structure from the form.
 */
#include "plugin/host/VORAXTableLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/FormLayerOptions.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/dialog/table_test_support.h"

namespace vorax_gui {
namespace {

// ---- the period count and its layer lists

int LivePeriodLists(const T_ANE_Layer& layer) {
  // Each comparison adds 0 or 1, so lists that are marked but still in the container are left out:
  // three lists with two marked give 1.
  int live = 0;
  for (int i = 0; i < layer.TimeParamLists().Count(); ++i)
    live += layer.TimeParamLists().GetItem(i)->Status != kMarkedForRemoval;
  return live;
}

// The boxes are checked before the structure is built because Wells, River Leakage and the
// specified-state layer are looked up in it by name afterwards.
class PeriodCountTest : public SolverTableTest {
 protected:
  PeriodCountTest() {
    for (const char* box : {"cbWells", "cbRiver", "cbSpecPres"}) C<TCheckBox>(box).SetChecked(true);
    form_->LayerStructure = NewLayerStructure(*form_);
    BindTableLayerLists(*form_);
  }
  T_ANE_Layer& PreLayer(std::string_view name) {
    auto* layer = dynamic_cast<T_ANE_Layer*>(form_->LayerStructure->PreUnitLayers().GetLayerByName(name));
    EXPECT_NE(layer, nullptr) << name;
    return *layer;
  }
  // Looks in the first unit layer list only; the period tests take that one as the sample for
  // layers that repeat down the model.
  T_ANE_Layer& SpecifiedState() {
    return dynamic_cast<T_ANE_Layer&>(*form_->LayerStructure->UnitLayerLists().GetItem(0)->GetLayerByName(
        TSpecifiedStateLayer.LayerName()));
  }
};

TEST_F(PeriodCountTest, MorePeriodsContinueTheLastAndGiveEachTimeVaryingLayerItsLists) {
  Put("sgSolver", 1, 1, "10");
  Put("sgSolver", 1, 10, "4");
  ASSERT_EQ(LivePeriodLists(PreLayer("Wells")), 1);
  // The grid layer's time lists do not follow the periods, so their number is kept here and must
  // be the same after the change.
  const int node_lists = LivePeriodLists(PreLayer("VORAX Grid"));
  SetPeriods(3);
  // One leading column comes before the periods, so three periods make four columns.
  EXPECT_EQ(solver().ColCount(), 4);
  // The first period reads 0, 10, 10. Each added one reads 10, 0, 10: it begins where the last one
  // ended and adds no time.
  EXPECT_EQ(Periods(), (P{{"0", "10", "10"}, {"10", "0", "10"}, {"10", "0", "10"}}));
  // Rows from 3 on are copied from the earlier period. The edited 4 in row 10 shows that the
  // current value is carried over.
  for (int row = 3; row <= 26; ++row) EXPECT_EQ(solver().Cells(3, row), solver().Cells(1, row)) << row;
  EXPECT_EQ(solver().Cells(3, 10), "4");
  EXPECT_TRUE(C<TButton>("btnDelTime").Enabled());
  EXPECT_EQ(LivePeriodLists(PreLayer("Wells")), 3);
  EXPECT_EQ(LivePeriodLists(PreLayer("River Leakage")), 3);
  EXPECT_EQ(LivePeriodLists(SpecifiedState()), 3);
  EXPECT_EQ(LivePeriodLists(PreLayer("VORAX Grid")), node_lists);
}

TEST_F(PeriodCountTest, FewerPeriodsDeleteTheLastListsAndKeepTheNodeLayers) {
  SetPeriods(3);
  // Lists that are already present have to stay in place, marked, when periods are dropped, which
  // is why Count() is still 3 below.
  form_->LayerStructure->SetStatus(kPresent);  // the host holds them now
  const int node_lists = PreLayer("VORAX Grid").TimeParamLists().Count();
  SetPeriods(1);
  EXPECT_EQ(solver().ColCount(), 2);
  EXPECT_FALSE(C<TButton>("btnDelTime").Enabled());
  for (T_ANE_Layer* layer : {&PreLayer("Wells"), &SpecifiedState()}) {
    ASSERT_EQ(layer->TimeParamLists().Count(), 3);
    EXPECT_EQ(layer->TimeParamLists().GetItem(0)->Status, kPresent);
    EXPECT_EQ(layer->TimeParamLists().GetItem(1)->Status, kMarkedForRemoval);
    EXPECT_EQ(layer->TimeParamLists().GetItem(2)->Status, kMarkedForRemoval);
  }
  // Going from 3 periods to 1 must mark none of the grid layer's time lists, since they stand for
  // node layers.
  T_ANE_Layer& grid = PreLayer("VORAX Grid");
  ASSERT_EQ(grid.TimeParamLists().Count(), node_lists);
  for (int i = 0; i < node_lists; ++i) EXPECT_EQ(grid.TimeParamLists().GetItem(i)->Status, kPresent);
  // Leaving the count again changes nothing more.
  form_->edMaxTimesExit(nullptr);
  EXPECT_EQ(LivePeriodLists(PreLayer("Wells")), 1);
}

TEST_F(PeriodCountTest, AnInvalidCountBeepsAndShowsThePreviousOne) {
  SetPeriods(2);
  for (const char* text : {"0", "abc", "-1", ""}) {
    SCOPED_TRACE(text);
    // Clearing the log for each text makes the expected single beep belong to this entry alone.
    desk_.driver.ClearLog();
    SetPeriods(text);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(C<TEdit>("edMaxTimes").Text(), "2");
  }
  EXPECT_EQ(solver().ColCount(), 3);
  EXPECT_EQ(LivePeriodLists(PreLayer("Wells")), 2);
}

// ---- the element-layer buttons and their lists

int LiveLists(const T_ANE_ListOfIndexedParameterLists& lists) {
  // Works on either kind of indexed list, so the same count serves the unit lists and the time
  // lists.
  int live = 0;
  for (int i = 0; i < lists.Count(); ++i) live += lists.GetItem(i)->Status != kMarkedForRemoval;
  return live;
}

// The structure is left to each test, so that rows and boxes can be set first and MakeStructure
// then builds from them. Binding happens earlier, in the constructor.
class ElementLayerButtonsTest : public GeologyTableTest {
 protected:
  ElementLayerButtonsTest() { BindTableLayerLists(*form_); }
  void MakeStructure() { form_->LayerStructure = NewLayerStructure(*form_); }
  TLayerStructure& structure() { return *form_->LayerStructure; }
  T_ANE_Layer& PreLayer(std::string_view name) {
    return dynamic_cast<T_ANE_Layer&>(*structure().PreUnitLayers().GetLayerByName(name));
  }
  void Click(std::string_view button) { user::Click(C<TButton>(button)); }
};

TEST_F(ElementLayerButtonsTest, AddAppendsARowAndTheElementLayersLists) {
  MakeStructure();
  // Keeping the pointer shows that the new list goes in before the bottom one, which must still be
  // last after the click.
  T_ANE_IndexedLayerList* bottom = structure().UnitLayerLists().Last();
  T_ANE_Layer& grid = PreLayer("VORAX Grid");
  Click("btnAddLayer");
  // The new row continues downward with the same thickness: below 1 to 0 comes 0 to -1.
  EXPECT_EQ(Layers(), (Rows{{"1", "Element Layer1", "1", "0"}, {"2", "Element Layer2", "0", "-1"}}));
  EXPECT_EQ(C<TEdit>("edNumLayers").Text(), "2");
  ASSERT_EQ(structure().UnitLayerLists().Count(), 3);
  EXPECT_EQ(structure().UnitLayerLists().Last(), bottom);
  EXPECT_EQ(structure().UnitLayerLists().GetItem(1)->Status, kNew);
  // Two element layers have two unit lists but three time lists, one for each node layer,
  // including the one at the bottom.
  EXPECT_EQ(grid.UnitParamLists().Count(), 2);
  EXPECT_EQ(grid.TimeParamLists().Count(), 3);
  EXPECT_TRUE(C<TButton>("btnDeleteLayer").Enabled());
}

TEST_F(ElementLayerButtonsTest, InsertCopiesTheRowAboveAndPutsItsListsFirst) {
  MakeStructure();
  T_ANE_IndexedLayerList* old_first = structure().UnitLayerLists().GetItem(0);
  user::SelectCell(geology(), 1, 1);
  Click("btnInsertLayer");
  // Both rows have the elevations 1 and 0; the second name is the first with a 1 appended, so the
  // names still differ.
  EXPECT_EQ(Layers(), (Rows{{"1", "Element Layer1", "1", "0"}, {"2", "Element Layer11", "1", "0"}}));
  ASSERT_EQ(structure().UnitLayerLists().Count(), 3);
  EXPECT_EQ(structure().UnitLayerLists().GetItem(1), old_first);
  EXPECT_EQ(structure().UnitLayerLists().GetItem(0)->Status, kNew);
  EXPECT_EQ(PreLayer("VORAX Grid").UnitParamLists().GetItem(0)->Status, kNew);
  EXPECT_EQ(geology().Row(), 1);
}

// Row 2 of the table matches index 1 in the lists. Three element layers start with 3 unit and 4
// time lists in the grid layer, so one deletion leaves 2 and 3 live.
TEST_F(ElementLayerButtonsTest, DeleteAnsweredYesMarksTheElementLayersLists) {
  C<TCheckBox>("cbWells").SetChecked(true);
  SetLayers({{"A", "3", "2"}, {"B", "2", "1"}, {"C", "1", "0"}});
  MakeStructure();
  structure().SetStatus(kPresent);
  T_ANE_IndexedLayerList* second = structure().UnitLayerLists().GetItem(1);
  T_ANE_Layer& grid = PreLayer("VORAX Grid");
  T_ANE_Layer& wells = PreLayer("Wells");
  user::SelectCell(geology(), 2, 2);
  // The answer must be queued before the click, because the question is asked while the click is
  // being handled.
  desk_.driver.AnswerMessage(mrYes);
  Click("btnDeleteLayer");
  ASSERT_EQ(desk_.driver.Messages().size(), 1u);
  EXPECT_EQ(desk_.driver.Messages()[0].text, "Are you sure you wish to delete this layer?");
  // The remaining rows are renumbered: C moves from 3 to 2 and keeps its elevations.
  EXPECT_EQ(Layers(), (Rows{{"1", "A", "3", "2"}, {"2", "C", "1", "0"}}));
  EXPECT_EQ(second->Status, kMarkedForRemoval);
  EXPECT_EQ(grid.UnitParamLists().GetItem(1)->Status, kMarkedForRemoval);
  EXPECT_EQ(grid.TimeParamLists().GetItem(1)->Status, kMarkedForRemoval);
  EXPECT_EQ(wells.UnitParamLists().GetItem(1)->Status, kMarkedForRemoval);
  EXPECT_EQ(LiveLists(grid.UnitParamLists()), 2);
  EXPECT_EQ(LiveLists(grid.TimeParamLists()), 3);
  EXPECT_EQ(geology().Row(), 1);
}

TEST_F(ElementLayerButtonsTest, DeleteAnsweredNoChangesNothing) {
  SetLayers({{"A", "3", "2"}, {"B", "2", "1"}});
  MakeStructure();
  user::SelectCell(geology(), 1, 2);
  desk_.driver.AnswerMessage(mrNo);
  Click("btnDeleteLayer");
  EXPECT_EQ(Layers(), (Rows{{"1", "A", "3", "2"}, {"2", "B", "2", "1"}}));
  EXPECT_EQ(LiveLists(PreLayer("VORAX Grid").UnitParamLists()), 2);
  EXPECT_EQ(structure().UnitLayerLists().GetItem(1)->Status, kNew);
}

// MakeStructure is not called, so this looks at the table alone. With one row left the delete
// button must be disabled.
TEST_F(ElementLayerButtonsTest, DeletingTheLastRowLeavesTheRowAboveCurrent) {
  SetLayers({{"A", "3", "2"}, {"B", "2", "1"}});
  user::SelectCell(geology(), 1, 2);
  desk_.driver.AnswerMessage(mrYes);
  Click("btnDeleteLayer");
  EXPECT_EQ(Layers(), (Rows{{"1", "A", "3", "2"}}));
  EXPECT_EQ(geology().Row(), 1);
  EXPECT_FALSE(C<TButton>("btnDeleteLayer").Enabled());
}

TEST_F(ElementLayerButtonsTest, WithoutAWellLayerOnlyTheGridLayerGetsLists) {
  C<TCheckBox>("cbWells").SetChecked(true);
  // Choosing this item before the structure is built leaves out the Wells layer although its box
  // is checked, so Add has to manage without it.
  C<TRadioGroup>("rgCoord").SetItemIndex(1);
  MakeStructure();
  EXPECT_EQ(structure().PreUnitLayers().GetLayerByName("Wells"), nullptr);
  Click("btnAddLayer");
  EXPECT_EQ(PreLayer("VORAX Grid").UnitParamLists().Count(), 2);
}

}  // namespace
}  // namespace vorax_gui
