/*
 * Drives a tabbed control that holds one string grid per page and checks that the grids follow it.
 * SetGridCount adds or frees pages at the end, and settings and event handlers put on the control
 * must reach the grids that exist as well as those made later. The tests therefore set values both
 * before and after changing the count. A small listener component records the order in which pages
 * and grids are freed.
 */
#include "plugin/dialog/StringGrid3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// Tells which of the watched components were freed, in order.
class FreeWatch : public TComponent {
 public:
  // It has no owner, so the watch lives and ends with the test's local variable.
  FreeWatch() : TComponent(nullptr) {}
  void Watch(TComponent* component, std::string label) {
    // FreeNotification makes the watched component call this object's Notification when it is
    // destroyed; without it the freeing of components owned by others would go unseen.
    component->FreeNotification(this);
    labels_.push_back({component, std::move(label)});
  }
  std::vector<std::string> freed;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    if (operation != TOperation::opRemove) return;
    // Only the pointers are compared. The component is already being destroyed here, so its name
    // or other members should not be read; the label stored beforehand stands for it.
    for (const auto& [watched, label] : labels_) {
      if (watched == component) freed.push_back(label);
    }
  }

 private:
  std::vector<std::pair<TComponent*, std::string>> labels_;
};

class Grid3dTest : public ::testing::Test {
 protected:
  TestDesk desk_;
  // Declared after the desk, so it is destroyed first and the desk is still there while the pages
  // and grids are freed.
  Owned<TQVNStringGrid3d> grids_ = CreateOwned<TQVNStringGrid3d>();
};

TEST_F(Grid3dTest, GridCountMakesOnePageWithAGridPerLayer) {
  EXPECT_EQ(grids_->PageCount(), 0);
  grids_->SetGridCount(3);
  ASSERT_EQ(grids_->PageCount(), 3);
  ASSERT_EQ(grids_->GetGridCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TStringGrid* grid = grids_->GetGrid(i);
    EXPECT_EQ(grid->Parent(), grids_->Pages(i));
    // The grid sits on its page but is owned by the whole control, as the page is. Parent and
    // owner differ, and both links matter when a page is freed.
    EXPECT_EQ(grid->Owner(), grids_.get());
    EXPECT_EQ(grids_->Pages(i)->Owner(), grids_.get());
    EXPECT_EQ(grid->Align(), TAlign::alClient);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->DefaultColWidth(), 64);
    EXPECT_EQ(grid->DefaultRowHeight(), 24);
    EXPECT_EQ(grid->Options(), kDefaultGridOptions);
  }
}

TEST_F(Grid3dTest, FewerGridsFreeTheLastPagesFirst) {
  grids_->SetGridCount(3);
  FreeWatch watch;
  for (int i = 0; i < 3; ++i) {
    watch.Watch(grids_->Pages(i), "page " + std::to_string(i));
    watch.Watch(grids_->GetGrid(i), "grid " + std::to_string(i));
  }
  grids_->SetGridCount(1);
  // Going from three grids to one frees page 2 and then page 1, and each grid goes before the page
  // it sits on. Page 0 and its grid must not appear in the list.
  EXPECT_EQ(watch.freed, (std::vector<std::string>{"grid 2", "page 2", "grid 1", "page 1"}));
  EXPECT_EQ(grids_->PageCount(), 1);
  EXPECT_EQ(grids_->GetGridCount(), 1);
  grids_->SetGridCount(0);
  EXPECT_EQ(grids_->PageCount(), 0);
}

TEST_F(Grid3dTest, EventsReachGridsMadeBeforeAndAfter) {
  std::vector<std::string> calls;
  // This handler is set while there are no grids, so it arrives only if the control keeps it and
  // hands it to new grids. The select handler below is set afterwards and must reach the two grids
  // already made.
  grids_->SetOnSetEditText([&](TObject*, int col, int row, const std::string& value) {
    calls.push_back("before " + std::to_string(col) + "," + std::to_string(row) + " " + value);
  });
  grids_->SetGridCount(2);
  grids_->GetGrid(1)->SetEditText(2, 3, "x");
  grids_->SetOnSelectCell([&](TObject*, int col, int row, bool&) {
    calls.push_back("select " + std::to_string(col) + "," + std::to_string(row));
  });
  grids_->GetGrid(0)->FocusCell(2, 2);
  grids_->GetGrid(1)->FocusCell(3, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"before 2,3 x", "select 2,2", "select 3,1"}));
}

TEST_F(Grid3dTest, SettingsChangedLaterReachEveryGrid) {
  grids_->SetGridCount(2);
  grids_->SetGridColCount(7);
  grids_->SetGridRowCount(3);
  grids_->SetDefaultColWidth(40);
  grids_->SetFixedRow(0);
  grids_->SetOptions(kDefaultGridOptions | goEditing);
  // The third grid is made after all the changes, so it shows that the control remembers the
  // settings and does not merely pass them on once.
  grids_->SetGridCount(3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(grids_->GetGrid(i)->ColCount(), 7);
    EXPECT_EQ(grids_->GetGrid(i)->RowCount(), 3);
    EXPECT_EQ(grids_->GetGrid(i)->DefaultColWidth(), 40);
    EXPECT_EQ(grids_->GetGrid(i)->FixedRows(), 0);
    EXPECT_EQ(grids_->GetGrid(i)->Options(), kDefaultGridOptions | goEditing);
  }
}

TEST_F(Grid3dTest, ASingleColumnKeepsNoFixedColumn) {
  grids_->SetGridCount(2);
  grids_->SetGridColCount(1);
  // The control still reports the wanted count of 1, while the grids hold 0 because their one
  // column cannot be fixed. Keeping the two apart lets the fixed column return when there are four
  // columns.
  EXPECT_EQ(grids_->FixedCol(), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(grids_->GetGrid(i)->ColCount(), 1);
    EXPECT_EQ(grids_->GetGrid(i)->FixedCols(), 0);
  }
  // A grid added now, and the columns coming back, follow FixedCol again.
  grids_->SetGridCount(3);
  EXPECT_EQ(grids_->GetGrid(2)->FixedCols(), 0);
  grids_->SetGridColCount(4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(grids_->GetGrid(i)->FixedCols(), 1);
}

TEST_F(Grid3dTest, NoFixedColumnThenASingleColumnRaisesNothing) {
  grids_->SetGridCount(2);
  grids_->SetFixedCol(0);
  grids_->SetFixedRow(0);
  EXPECT_NO_THROW(grids_->SetGridColCount(1));
  EXPECT_NO_THROW(grids_->SetGridRowCount(1));
  // Shrinking to a single column and row leaves the control reporting 1 for both, though 0 was set
  // before; the grids themselves stay at 0.
  EXPECT_EQ(grids_->FixedCol(), 1);
  EXPECT_EQ(grids_->FixedRow(), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(grids_->GetGrid(i)->FixedCols(), 0);
    EXPECT_EQ(grids_->GetGrid(i)->FixedRows(), 0);
  }
}

TEST_F(Grid3dTest, PagesAndGridsTakeTheHelpContext) {
  // Set before any page exists, so the value has to be handed on when the page and grid are made.
  grids_->HelpContext = 42;
  grids_->SetGridCount(1);
  EXPECT_EQ(grids_->Pages(0)->HelpContext, 42);
  EXPECT_EQ(grids_->GetGrid(0)->HelpContext, 42);
}

}  // namespace
}  // namespace vorax_gui
