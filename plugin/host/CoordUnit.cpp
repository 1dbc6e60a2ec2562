/*
 * Asks for the coordinate system with two radio buttons and, when OK is clicked, copies the choice
 * to the project dialog's radio group, provided DialogCoord was set before.
 */
#include "plugin/host/CoordUnit.h"

#include "plugin/host/FormParts.h"
#include "plugin/platform/dialogs.h"

namespace vorax_gui {

namespace {
constexpr int kCartesian = 0;
constexpr int kCylindrical = 1;
}  // namespace

TCoordForm::TCoordForm(TComponent* owner) : TForm(owner) {
  SetName("CoordForm");
  SetCaption("Coordinate System");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  SetClientWidth(233);
  SetClientHeight(105);

  rgCoord = AddControl<TRadioGroup>(this, this, "rgCoord");
  rgCoord->SetCaption("Coordinate System");
  rgCoord->SetBounds(8, 8, 217, 49);
  rgCoord->Columns = 2;
  rgCoord->Items().Add("Cartesian");
  rgCoord->Items().Add("Cylindrical");
  rgCoord->SetItemIndex(kCartesian);
  rgCoord->OnClick = [this](TObject* sender) { rgCoordClick(sender); };

  BitBtn1 = AddControl<TBitBtn>(this, this, "BitBtn1");
  BitBtn1->SetKind(TBitBtnKind::bkOK);
  BitBtn1->SetBounds(80, 68, 75, 25);
  BitBtn1->OnClick = [this](TObject* sender) { BitBtn1Click(sender); };
}

void TCoordForm::rgCoordClick(TObject*) {
  if (rgCoord->ItemIndex() != kCylindrical) return;
  // Put back before the message, so the form already shows Cartesian while the box is open. A
  // click event raised by this change would end at the test above.
  rgCoord->SetItemIndex(kCartesian);
  ShowMessage(platform(), "Sorry, cylindrical coordinates aren't supported yet.");
}

void TCoordForm::BitBtn1Click(TObject*) {
  if (DialogCoord != nullptr) DialogCoord->SetItemIndex(rgCoord->ItemIndex());
}

}  // namespace vorax_gui
