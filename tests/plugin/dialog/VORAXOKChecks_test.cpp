// The warnings of the project dialog's OK.
#include "plugin/dialog/VORAXOKChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

// Fills the dialog's fields and tables, presses OK and compares the warnings that come up with the
// expected ones.
class OKChecksTest : public ::testing::Test {
 protected:
  testdesk::TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  void SetColumn(std::string_view grid, int col, const std::vector<std::string>& texts) {
    // Row 0 is the heading, so texts[0] lands in row 1. The row count is left alone and has to fit
    // beforehand.
    for (size_t i = 0; i < texts.size(); ++i) C<TStringGrid>(grid).SetCells(col, static_cast<int>(i) + 1, texts[i]);
  }
  // The dialog as the user closes it, and what it said.
  std::vector<std::string> OK() {
    desk_.driver.ClearLog();
    // The message list keeps growing over a test, so only entries from this index on belong to the
    // present click; the cleared log does the same for Beeps.
    const size_t before = desk_.driver.Messages().size();
    user::Click(C<TBitBtn>("BitBtnOK"));
    // Holds for the cases with a warning too: a warning informs the user but does not keep the
    // dialog open.
    EXPECT_EQ(form_->ModalResult(), mrOk);
    std::vector<std::string> texts;
    for (size_t i = before; i < desk_.driver.Messages().size(); ++i) texts.push_back(desk_.driver.Messages()[i].text);
    return texts;
  }
  int Beeps() const { return static_cast<int>(desk_.driver.Log({"beep"}).size()); }
};

TEST_F(OKChecksTest, ANewDialogPasses) { EXPECT_TRUE(OK().empty()); }

TEST_F(OKChecksTest, W1MustLieAboveW0WhileSoluteTransportIsOn) {
  C<TArgusDataEntry>("adeRefMassFrac").SetText("0.1");
  // Equal values are the boundary case: 0.1 against 0.1 is refused once solute transport is on,
  // while 0.2 passes.
  C<TArgusDataEntry>("adeMaxMassFrac").SetText("0.1");
  EXPECT_TRUE(OK().empty());  // W1 disabled
  C<TCheckBox>("cbSolute").SetChecked(true);
  EXPECT_EQ(OK(), std::vector<std::string>{std::string(kMaxMassFractionWarning)});
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(desk_.driver.Messages().back().type, TMsgDlgType::mtWarning);
  // A text the field takes while being typed into but that is no number yet.
  C<TArgusDataEntry>("adeMaxMassFrac").SetText(".");
  // Makes sure the field really kept the lone point; otherwise the next check would not exercise
  // an unreadable number.
  ASSERT_EQ(C<TArgusDataEntry>("adeMaxMassFrac").Text(), ".");
  EXPECT_TRUE(OK().empty());
  C<TArgusDataEntry>("adeMaxMassFrac").SetText("0.2");
  EXPECT_TRUE(OK().empty());
}

TEST_F(OKChecksTest, NodeLocationsMustNotDescend) {
  struct Case {
    std::vector<std::string> locations;
    bool valid;
  };
  // Equal neighbours pass, as 0 and 0.0 do, so the order need not be strict. An empty cell fails
  // even between 0 and 2.
  const Case cases[] = {
      {{"0", "2", "1"}, false}, {{"0", "0.0", "1"}, true}, {{"0", "1", "2"}, true}, {{"0", "", "2"}, false},
      {{"2", "1", "0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locations[0] + " " + c.locations[1] + " " + c.locations[2]);
    // A fresh form for each case starts with heat conduction off again, which the first OK below
    // relies on.
    form_ = CreateOwned<TVORAXForm>();
    SetColumn("sgHeatCondBoundNodeSpacing", 1, c.locations);
    EXPECT_TRUE(OK().empty());  // heat conduction off
    C<TCheckBox>("cbHeat").SetChecked(true);
    C<TCheckBox>("cbHeatCond").SetChecked(true);
    const std::vector<std::string> expected =
        c.valid ? std::vector<std::string>{} : std::vector<std::string>{std::string(kHeatBoundLocationsWarning)};
    EXPECT_EQ(OK(), expected);
    // The first table is put back in order, so that a warning can only come from the
    // initial-condition table.
    SetColumn("sgHeatCondBoundNodeSpacing", 1, {"0", "1", "2"});
    SetColumn("sgHeatCondBoundInitialCond", 1, c.locations);
    const std::vector<std::string> initial =
        c.valid ? std::vector<std::string>{}
                : std::vector<std::string>{std::string(kInitialHeatBoundLocationsWarning)};
    EXPECT_EQ(OK(), initial);
  }
}

TEST_F(OKChecksTest, ElementLayersMustBeThickAndJoined) {
  struct Case {
    std::vector<std::string> tops, bottoms;
    bool valid;
  };
  // Two layers per case, top above bottom. Bottom 4 under a next top of 5 leaves a gap, and 5 over
  // 5 has no thickness. 5.0 joins 5 because values are compared, and a text that is no number
  // counts as wrong.
  const Case cases[] = {
      {{"10", "5"}, {"5", "0"}, true},  {{"10", "5"}, {"4", "0"}, false}, {{"10", "5"}, {"5", "5"}, false},
      {{"10", "5"}, {"5.0", "0"}, true}, {{"10", "x"}, {"5", "0"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tops[1] + " " + c.bottoms[0] + " " + c.bottoms[1]);
    // The heading and two layers, matching the two texts written to each column.
    C<TStringGrid>("sgGeology").SetRowCount(3);
    SetColumn("sgGeology", 2, c.tops);
    SetColumn("sgGeology", 3, c.bottoms);
    const std::vector<std::string> expected =
        c.valid ? std::vector<std::string>{} : std::vector<std::string>{std::string(kElevationsWarning)};
    EXPECT_EQ(OK(), expected);
  }
}

TEST_F(OKChecksTest, LocationsCompareByValue) {
  EXPECT_EQ(CompareHeatBoundLocations({"0", 0}, {"0.0", 0}), 0);
  EXPECT_EQ(CompareHeatBoundLocations({"1", 1}, {"2", 2}), -1);
  // As texts, 10 would sort before 9; the result 1 shows that the numbers decide.
  EXPECT_EQ(CompareHeatBoundLocations({"10", 10}, {"9", 9}), 1);
}

}  // namespace
}  // namespace vorax_gui
