// The post-processing command: the form that reads a map file of the
// simulator ("Pmap.", "Pmap2." or "Vmap." and the run's name), shows its cell
// codes, coordinates and data sets and lets the user choose data sets, a
// slice and a plot type; and the menu command that makes of the choice a
// data layer and a chart layer of the host.
#ifndef VORAX_PLUGIN_HOST_POSTPROCESSINGUNIT_H
#define VORAX_PLUGIN_HOST_POSTPROCESSINGUNIT_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/StringGrid3d.h"
#include "plugin/host/RealListUnit.h"
#include "plugin/host/ThreeDGriddedDataStorageUnit.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/comctrls.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

// The first "." of Text becomes the user's decimal mark, then Text must be a
// number in the user's form (EConvertError otherwise).
double LocaleStrToFloat(std::string_view Text);

class TfrmPostProcessingForm : public TForm {
 public:
  explicit TfrmPostProcessingForm(TComponent* owner);
  ~TfrmPostProcessingForm() override;
  std::string_view ClassName() const override { return "TfrmPostProcessingForm"; }

  // Node counts of the file read; 256, 16384 and 256 before one is read.
  int NX = 256;
  int NY = 16384;
  int NZ = 256;
  std::unique_ptr<T3DIntegerList> BoundaryCodes;
  std::unique_ptr<TRealList> XCoordinates;
  std::unique_ptr<TRealList> YCoordinates;
  std::unique_ptr<TRealList> ZCoordinates;
  std::unique_ptr<T3DGridStorage> GridStorage;
  std::unique_ptr<TIntegerList> SelectedDataSets;
  // The first file's coordinates are kept; later files' are read and dropped.
  bool KeepCoordinates = true;

  // Asks for a map file and reads it: the codes, the coordinates and one
  // data set per block of values. Nothing happens when the dialog is
  // cancelled. A file that ends inside a data set keeps the sets before it
  // and warns; a fault in the file stops the reading with an exception, and
  // what was read until then stays.
  void ReadMapFile(TObject* Sender);

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void btnReadDataClick(TObject* Sender);
  void rgDataSetClick(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void FormResize(TObject* Sender);
  void rgPlotDirectionClick(TObject* Sender);
  void btnSaveClick(TObject* Sender);
  void btnOKClick(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void adeWhichExceededBounds(TObject* Sender);
  void LabelGrids();

  TPanel* Panel1;
  TPageControl* PageControl1;
  TTabSheet* tabDataChoice;
  TTabSheet* tabBoundary;
  TTabSheet* tabGrid;
  TTabSheet* tabData;
  TScrollBox* ScrollBox1;
  TRadioGroup* rgDataSet;
  TLabel* Label1;
  TCheckListBox* clbDataSet;
  TQVNStringGrid3d* sg3dBoundary;
  TQVNStringGrid3d* sg3dData;
  TStringGrid* sgGrid;
  TPanel* Panel2;
  TButton* btnReadData;
  TButton* btnSave;
  TRadioGroup* rgPlotDirection;
  TLabel* lblWhich;
  TArgusDataEntry* adeWhich;
  TRadioGroup* rgPlotType;
  TBitBtn* btnOK;
  TBitBtn* BitBtn2;
  TBitBtn* BitBtn1;
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;

 private:
  class MapFile;
  void ReadFile(MapFile& File);
  // The next number of the map file being read.
  double ReadMapValue(MapFile& File);
  void SizeGrids();
  TStringGrid* VisibleGrid() const;
};

// The form while the post-processing command (or the time series) runs.
extern TfrmPostProcessingForm* frmPostProcessingForm;

// Whether the cell code of node (X, Y, Z) in the form's codes marks an
// active cell (not -1).
bool IsActiveNode(int X, int Y, int Z, double Value);

}  // namespace vorax_gui

#endif
