// The two heat-conduction node tables: the node locations and the initial
// temperature profile, which end at the same depth, their counts, and the
// link between T0 and the first initial temperature.
#include <string>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/VORAXTables.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

using namespace tables;

namespace {

constexpr int kLocationCol = 1;
constexpr int kTemperatureCol = 2;
// The minimum is enforced only when the field is left. The change handler accepts 1, so that 10
// can be typed one digit at a time.
constexpr int kMinCount = 2;
constexpr int kMaxCount = 10;

constexpr std::string_view kMatchFirstTemperature =
    "Do you wish to change the temperature associated with the first heat-conduction boundary node for "
    "initial conditions to match reference temperature for density?";
constexpr std::string_view kMatchReferenceTemperature =
    "Do you wish to change the reference temperature for density (T0) to match the temperature associated "
    "with the first heat-conduction boundary node for initial conditions?";

// Row 0 is the heading and keeps its text. This runs after a change of the row count, so that
// added rows get their label too.
void LabelNodes(TStringGrid& grid) {
  for (int row = 1; row < grid.RowCount(); ++row) grid.SetCells(0, row, "Node " + IntToStr(row));
}

// Keeps the two tables ending at the same depth. The last rows may have different numbers: with 3
// nodes in one table and 5 in the other, row 3 is copied to row 5.
void CopyLastLocation(const TStringGrid& from, TStringGrid& to) {
  to.SetCells(kLocationCol, to.RowCount() - 1, from.Cells(kLocationCol, from.RowCount() - 1));
}

// Fixed cells are left alone. The first location gets the button colour because HeatNodeSelectCell
// makes that cell read-only.
void DrawNodeCell(TStringGrid& grid, int col, int row, const TRect& rect) {
  if (col < grid.FixedCols() || row < grid.FixedRows()) return;
  const bool first_location = col == kLocationCol && row == 1;
  DrawTableCell(grid.Canvas(), rect, first_location ? clBtnFace : clWindow, grid.Cells(col, row));
}

}  // namespace

void TVORAXForm::HeatNodeSelectCell(TStringGrid& Grid, int ACol, int ARow) {
  SetCellEditable(Grid, !(ACol == kLocationCol && ARow == 1));
  // Remembers the text that HeatNodeSetEditText puts back after a bad entry. Both tables share
  // this one field, so it must be set for the current cell before editing begins.
  HeatGridCellText = Grid.Cells(ACol, ARow);
}

void TVORAXForm::HeatNodeSetEditText(TStringGrid& Grid, TStringGrid& Other, int ACol, int ARow,
                                     const std::string& Value) {
  // An empty text is let through so that a cell can be cleared and typed anew. A location must not
  // be negative, but a temperature may be.
  if (!Value.empty()) {
    double value = 0;
    if (!TryCellReal(Value, value) || (ACol == kLocationCol && value < 0)) {
      Beep(platform());
      Grid.SetCells(ACol, ARow, HeatGridCellText);
    }
  }
  // Runs after the check, so a rejected entry has already been replaced and the other table
  // receives the restored text.
  if (ACol == kLocationCol && ARow == Grid.RowCount() - 1) CopyLastLocation(Grid, Other);
}

// Runs on a change of the count field and resizes the table at once. Saved is only read here;
// HeatNodeCountExit updates it, so a rejected count falls back to the last one accepted on leaving
// the field.
void TVORAXForm::HeatNodeCountChange(TEdit& Count, TStringGrid& Grid, TStringGrid& Other, int FilledCols,
                                     const std::string& Saved) {
  std::int32_t count = 0;
  if (!TryWholeNumber(Count.Text(), count) || count < 1 || count > kMaxCount) {
    Beep(platform());
    // The comparison avoids setting a text that is already there, which could otherwise repeat
    // without end if setting it raises another change.
    if (Count.Text() != Saved) Count.SetText(Saved);
    return;
  }
  Grid.SetRowCount(count + 1);
  LabelNodes(Grid);
  // Empty cells take the value above them, working downwards so that several new rows fill in one
  // pass. Growing from 3 nodes at 0, 5, 8 to 5 nodes gives 0, 5, 8, 8, 8. Row 1 is left out
  // because only the heading is above it.
  for (int row = 2; row < Grid.RowCount(); ++row)
    for (int col = kLocationCol; col <= FilledCols; ++col)
      if (Grid.Cells(col, row).empty()) Grid.SetCells(col, row, Grid.Cells(col, row - 1));
  // Must follow the filling, since it replaces the last location with the other table's. If 0, 5,
  // 8, 12 is cut to 3 nodes and the other table ends at 12, the result is 0, 5, 12.
  CopyLastLocation(Other, Grid);
}

// The stricter check on leaving the field: a count of 1 is refused here, the saved text returns
// and the focus goes back to the field.
void TVORAXForm::HeatNodeCountExit(TEdit& Count, TStringGrid& Grid, std::string& Saved) {
  std::int32_t count = 0;
  if (!TryWholeNumber(Count.Text(), count) || count < kMinCount || count > kMaxCount) {
    Beep(platform());
    Count.SetText(Saved);
    Count.SetFocus();
    return;
  }
  Grid.SetRowCount(count + 1);
  // From here on this is the count that HeatNodeCountChange and a later exit restore.
  Saved = Count.Text();
  LabelNodes(Grid);
  // Cells that are still empty, such as ones the user cleared, become "0". Unlike the filling in
  // HeatNodeCountChange, this covers row 1 and the columns up to the last.
  for (int row = 1; row < Grid.RowCount(); ++row)
    for (int col = kLocationCol; col < Grid.ColCount(); ++col)
      if (Grid.Cells(col, row).empty()) Grid.SetCells(col, row, "0");
}

// Repeats the selection step for the current cell when a table gets the focus, because the
// remembered text may still belong to the other table.
void TVORAXForm::HeatNodeTableEnter(TObject* Sender) {
  if (auto* grid = dynamic_cast<TStringGrid*>(Sender)) HeatNodeSelectCell(*grid, grid->Col(), grid->Row());
}

void TVORAXForm::sgHeatCondBoundNodeSpacingSelectCell(TObject* /*Sender*/, int ACol, int ARow,
                                                      bool& /*CanSelect*/) {
  HeatNodeSelectCell(Control<TStringGrid>("sgHeatCondBoundNodeSpacing"), ACol, ARow);
}

void TVORAXForm::sgHeatCondBoundInitialCondSelectCell(TObject* /*Sender*/, int ACol, int ARow,
                                                      bool& /*CanSelect*/) {
  HeatNodeSelectCell(Control<TStringGrid>("sgHeatCondBoundInitialCond"), ACol, ARow);
}

void TVORAXForm::sgHeatCondBoundNodeSpacingSetEditText(TObject* /*Sender*/, int ACol, int ARow,
                                                       const std::string& Value) {
  // The edited table comes first and the one that follows its last location second; the handler of
  // the initial table passes them the other way round.
  HeatNodeSetEditText(Control<TStringGrid>("sgHeatCondBoundNodeSpacing"),
                      Control<TStringGrid>("sgHeatCondBoundInitialCond"), ACol, ARow, Value);
}

void TVORAXForm::sgHeatCondBoundInitialCondSetEditText(TObject* /*Sender*/, int ACol, int ARow,
                                                       const std::string& Value) {
  HeatNodeSetEditText(Control<TStringGrid>("sgHeatCondBoundInitialCond"),
                      Control<TStringGrid>("sgHeatCondBoundNodeSpacing"), ACol, ARow, Value);
}

void TVORAXForm::sgHeatCondBoundNodeSpacingDrawCell(TObject* /*Sender*/, int ACol, int ARow, TRect Rect,
                                                    TGridDrawState /*State*/) {
  DrawNodeCell(Control<TStringGrid>("sgHeatCondBoundNodeSpacing"), ACol, ARow, Rect);
}

void TVORAXForm::sgHeatCondBoundInitialCondDrawCell(TObject* /*Sender*/, int ACol, int ARow, TRect Rect,
                                                    TGridDrawState /*State*/) {
  DrawNodeCell(Control<TStringGrid>("sgHeatCondBoundInitialCond"), ACol, ARow, Rect);
}

void TVORAXForm::edHeatCondBoundNodeNChange(TObject* /*Sender*/) {
  // Only locations are filled down in this table. The initial table passes kTemperatureCol, so its
  // new rows take over the temperature as well.
  HeatNodeCountChange(Control<TEdit>("edHeatCondBoundNodeN"),
                      Control<TStringGrid>("sgHeatCondBoundNodeSpacing"),
                      Control<TStringGrid>("sgHeatCondBoundInitialCond"), kLocationCol, SavedNodeCountText);
}

void TVORAXForm::edInitialHeatCondBoundNodeNChange(TObject* /*Sender*/) {
  HeatNodeCountChange(
      Control<TEdit>("edInitialHeatCondBoundNodeN"), Control<TStringGrid>("sgHeatCondBoundInitialCond"),
      Control<TStringGrid>("sgHeatCondBoundNodeSpacing"), kTemperatureCol, SavedInitNodeCountText);
}

void TVORAXForm::edHeatCondBoundNodeNExit(TObject* /*Sender*/) {
  HeatNodeCountExit(Control<TEdit>("edHeatCondBoundNodeN"),
                    Control<TStringGrid>("sgHeatCondBoundNodeSpacing"), SavedNodeCountText);
}

void TVORAXForm::edInitialHeatCondBoundNodeNExit(TObject* /*Sender*/) {
  HeatNodeCountExit(Control<TEdit>("edInitialHeatCondBoundNodeN"),
                    Control<TStringGrid>("sgHeatCondBoundInitialCond"), SavedInitNodeCountText);
}

// The link acts only while the user edits the dialog, not while a stored text is read.
void TVORAXForm::adeRefTempExit(TObject* /*Sender*/) {
  if (!Visible()) return;
  auto& initial = Control<TStringGrid>("sgHeatCondBoundInitialCond");
  const std::string t0 = Control<TArgusDataEntry>("adeRefTemp").Text();
  // Equal texts end the matter without a question, so a value the other handler has just copied is
  // not asked about again.
  if (t0 == initial.Cells(kTemperatureCol, 1)) return;
  // The question appears only while cbHeatCond is checked; otherwise the temperature is copied
  // silently. An answer other than yes leaves both values as they are.
  if (Control<TCheckBox>("cbHeatCond").Checked() &&
      MessageDlg(platform(), kMatchFirstTemperature, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  initial.SetCells(kTemperatureCol, 1, t0);
}

// The reverse of adeRefTempExit: leaving the table offers its first temperature to T0, with the
// same conditions.
void TVORAXForm::sgHeatCondBoundInitialCondExit(TObject* /*Sender*/) {
  if (!Visible()) return;
  auto& t0 = Control<TArgusDataEntry>("adeRefTemp");
  const std::string first = Control<TStringGrid>("sgHeatCondBoundInitialCond").Cells(kTemperatureCol, 1);
  if (first == t0.Text()) return;
  if (Control<TCheckBox>("cbHeatCond").Checked() &&
      MessageDlg(platform(), kMatchReferenceTemperature, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return;
  t0.SetText(first);
}

}  // namespace vorax_gui
