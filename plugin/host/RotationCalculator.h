// The calculator of the menu command "Calculate Coordinate": a point given in
// the simulator's grid coordinates becomes the nearest grid lines and the
// host's map coordinates of their crossing.
#ifndef VORAX_PLUGIN_HOST_ROTATIONCALCULATOR_H
#define VORAX_PLUGIN_HOST_ROTATIONCALCULATOR_H

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TfrmRotation : public TForm {
 public:
  explicit TfrmRotation(TComponent* owner);
  std::string_view ClassName() const override { return "TfrmRotation"; }

  TLabel* lblVORAXCoordinate;
  TLabel* lblArgusCoordinates;
  TLabel* lblX;
  TLabel* lblY;
  TLabel* lblColumn;
  TLabel* lblRow;
  TArgusDataEntry* adeVORAXX;
  TArgusDataEntry* adeVORAXY;
  TArgusDataEntry* adeArgusX;
  TArgusDataEntry* adeArgusY;
  TArgusDataEntry* adeColumn;
  TArgusDataEntry* adeRow;
  TButton* btnCalc;
  TBitBtn* btnClose;

  // The host model whose grid layer the calculation asks.
  ANE_HANDLE Host = 0;

  // The results: nearest column and row lines and their crossing in map
  // coordinates. A coordinate that is no number raises EConvertError.
  void btnCalcClick(TObject* Sender);
};

}  // namespace vorax_gui

#endif
