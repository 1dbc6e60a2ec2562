#include "plugin/host/RotationCalculator.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "plugin/host/CommandGuard.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/FormParts.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

namespace {

constexpr char kGridLayerName[] = "VORAX Grid";
constexpr char kFormName[] = "frmRotation";

// The position of line i of the grid's columns or rows; a missing position counts as 0.
double LinePosition(ANE_HANDLE Host, ANE_HANDLE Layer, const char* Function, std::int32_t I) {
  const std::string call = std::string(Function) + "(" + IntToStr(I) + ")";
  return ane::evaluate_real_at_layer(Host, Layer, "If(IsNA(" + call + "), 0.0, " + call + ")")
      .value_or(0.0);
}

struct NearestLine {
  std::int32_t number = 0;
  double position = 0;
};

// From line 0 on while the lines come closer: the nearest line when the
// positions increase; on a tie the earlier line wins.
NearestLine FindNearestLine(ANE_HANDLE Host, ANE_HANDLE Layer, const char* Function,
                            std::int32_t Count, double Coordinate) {
  NearestLine best{0, LinePosition(Host, Layer, Function, 0)};
  double distance = std::fabs(Coordinate - best.position);
  for (std::int32_t i = 1; i <= Count; ++i) {
    const double position = LinePosition(Host, Layer, Function, i);
    const double d = std::fabs(Coordinate - position);
    if (!(d < distance)) break;
    best = {i, position};
    distance = d;
  }
  return best;
}

TArgusDataEntry* AddEntry(TfrmRotation* form, const char* name, TDataType type, int left,
                          int top) {
  auto* entry = AddControl<TArgusDataEntry>(form, form, name);
  entry->SetDataType(type);
  entry->SetText("0");
  entry->SetBounds(left, top, 121, 21);
  return entry;
}

TLabel* AddLabel(TfrmRotation* form, const char* name, const char* caption, int left, int top) {
  auto* label = AddControl<TLabel>(form, form, name);
  label->SetCaption(caption);
  label->SetBounds(left, top, 100, 13);
  return label;
}

// Clears the busy flag on every way out of a command that set it.
struct BusyScope {
  BusyScope() { Plugin().PIEBusy = true; }
  ~BusyScope() { Plugin().PIEBusy = false; }
};

}  // namespace

TfrmRotation::TfrmRotation(TComponent* owner) : TForm(owner) {
  SetName(kFormName);
  SetCaption("Calculate Rotated Coordinates");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  SetClientWidth(400);
  SetClientHeight(177);

  lblX = AddLabel(this, "lblX", "X Coordinate", 144, 8);
  lblY = AddLabel(this, "lblY", "Y Coordinate", 272, 8);
  lblVORAXCoordinate = AddLabel(this, "lblVORAXCoordinate", "VORAX Coordinate", 8, 28);
  lblArgusCoordinates = AddLabel(this, "lblArgusCoordinates", "Argus Coordinates", 8, 60);
  lblColumn = AddLabel(this, "lblColumn", "Column", 144, 84);
  lblRow = AddLabel(this, "lblRow", "Row", 272, 84);
  adeVORAXX = AddEntry(this, "adeVORAXX", TDataType::dtReal, 144, 24);
  adeVORAXY = AddEntry(this, "adeVORAXY", TDataType::dtReal, 272, 24);
  adeArgusX = AddEntry(this, "adeArgusX", TDataType::dtReal, 144, 56);
  adeArgusY = AddEntry(this, "adeArgusY", TDataType::dtReal, 272, 56);
  adeColumn = AddEntry(this, "adeColumn", TDataType::dtInteger, 144, 100);
  adeRow = AddEntry(this, "adeRow", TDataType::dtInteger, 272, 100);
  for (TArgusDataEntry* result : {adeArgusX, adeArgusY, adeColumn, adeRow}) result->SetEnabled(false);

  btnCalc = AddControl<TButton>(this, this, "btnCalc");
  btnCalc->SetCaption("Calculate Argus Coordinates");
  btnCalc->SetBounds(8, 140, 185, 25);
  btnCalc->OnClick = [this](TObject* sender) { btnCalcClick(sender); };
  btnClose = AddControl<TBitBtn>(this, this, "btnClose");
  btnClose->SetKind(TBitBtnKind::bkClose);
  btnClose->SetBounds(312, 140, 75, 25);
}

void TfrmRotation::btnCalcClick(TObject*) {
  for (TArgusDataEntry* result : {adeArgusX, adeArgusY, adeColumn, adeRow}) result->SetEnabled(true);
  const ANE_HANDLE layer = ane::layer_get_handle_by_name(Host, kGridLayerName);
  const double angle =
      ane::evaluate_real_at_layer(Host, layer, "If(IsNA(GridAngle()), 0.0, GridAngle())")
          .value_or(0.0);
  const std::int32_t rows = ane::evaluate_integer_at_layer(Host, layer, "NumRows()").value_or(0);
  const std::int32_t columns =
      ane::evaluate_integer_at_layer(Host, layer, "NumColumns()").value_or(0);
  const double x = InternationalStrToFloat(adeVORAXX->Text());
  const double y = InternationalStrToFloat(adeVORAXY->Text());

  const NearestLine column = FindNearestLine(Host, layer, "NthColumnPos", columns, x);
  const NearestLine row = FindNearestLine(Host, layer, "NthRowPos", rows, y);
  const double c = column.position;
  const double r = row.position;
  double map_x = c;
  double map_y = r;
  if (angle != 0) {
    map_x = c * std::cos(angle) - r * std::sin(angle);
    map_y = c * std::sin(angle) + r * std::cos(angle);
  }
  adeArgusX->SetText(FloatToStr(map_x));
  adeArgusY->SetText(FloatToStr(map_y));
  adeColumn->SetText(IntToStr(column.number));
  adeRow->SetText(IntToStr(row.number));
}

void CalculateCoordinateCommand(ANE_HANDLE host, void*, ANE_HANDLE) {
  if (Plugin().PIEBusy) return;
  GuardCommand([host] {
    BusyScope busy;
    TPIE_Data& project = BindProjectOfModel(host);
    auto* dialog = dynamic_cast<TComponent*>(&project.VORAXForm());
    if (dialog == nullptr) return;
    // The dialog keeps the one calculator, so the last point stays for the next use.
    auto* form = dialog->Find<TfrmRotation>(kFormName);
    if (form == nullptr) form = Create<TfrmRotation>(dialog);
    form->Host = host;
    try {
      form->ShowModal();
    } catch (...) {
      // Whatever went wrong inside the form has been shown there.
    }
  });
}

}  // namespace vorax_gui
