/*
 * Runs the coordinate-system form against a scripted desk. OK copies the form's choice into the
 * radio group that DialogCoord points to; a cylindrical choice is first set back to Cartesian with
 * a message. The answer must be scripted before ShowModal, and DialogCoord set before OK is
 * clicked.
 */
#include "plugin/host/CoordUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/stdctrls.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

class CoordFormTest : public ::testing::Test {
 protected:
  CoordFormTest() {
    dialog_coord_ = new TRadioGroup(dialog_.get());
    dialog_coord_->Items().Add("Cartesian");
    dialog_coord_->Items().Add("Cylindrical");
    form_->DialogCoord = dialog_coord_;
  }
  testdesk::TestDesk desk_;
  // Members are destroyed in reverse order, so form_ goes before dialog_, the owner given to the
  // group it points to.
  Owned<TForm> dialog_ = CreateOwned<TForm>();
  TRadioGroup* dialog_coord_;
  Owned<TCoordForm> form_ = CreateOwned<TCoordForm>();
};

TEST_F(CoordFormTest, OpensOnCartesian) {
  EXPECT_EQ(form_->Caption(), "Coordinate System");
  EXPECT_EQ(form_->rgCoord->Caption(), "Coordinate System");
  EXPECT_EQ(form_->rgCoord->Items(), (TStringList{"Cartesian", "Cylindrical"}));
  EXPECT_EQ(form_->rgCoord->Columns, 2);
  EXPECT_EQ(form_->rgCoord->ItemIndex(), 0);
}

TEST_F(CoordFormTest, OkCopiesTheChoiceIntoTheDialog) {
  desk_.driver.AnswerModal("TCoordForm", "click BitBtn1");
  EXPECT_EQ(form_->ShowModal(), mrOk);
  EXPECT_EQ(dialog_coord_->ItemIndex(), 0);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(CoordFormTest, CylindricalIsRefusedWithTheMessageAndCartesianKept) {
  desk_.driver.AnswerModal("TCoordForm", "set rgCoord 1; click BitBtn1");
  EXPECT_EQ(form_->ShowModal(), mrOk);
  EXPECT_EQ(form_->rgCoord->ItemIndex(), 0);
  EXPECT_EQ(dialog_coord_->ItemIndex(), 0);
  EXPECT_EQ(box_texts(desk_),
            std::vector<std::string>{"Sorry, cylindrical coordinates aren't supported yet."});
}

TEST_F(CoordFormTest, ClosingWithoutOkLeavesTheDialogAlone) {
  desk_.driver.AnswerModal("TCoordForm", "result Cancel");
  EXPECT_EQ(form_->ShowModal(), mrCancel);
  // The group had no choice before, shown as -1, so Cancel wrote nothing.
  EXPECT_EQ(dialog_coord_->ItemIndex(), -1);
}

}  // namespace
}  // namespace vorax_gui
