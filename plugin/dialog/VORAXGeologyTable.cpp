// The element-layer table sgGeology: names and elevations kept consistent
// while typed, and the buttons that add, insert and delete element layers
// together with their lists in the layer structure.
#include <algorithm>
#include <string>

#include "plugin/dialog/VORAXTables.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/dialog/TableLayerLists.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

using namespace tables;

namespace {

constexpr std::string_view kDefaultName = "Element Layer";
// Not allowed in a name after its first character.
constexpr std::string_view kRefusedInName = "()[]+-*=/\\.&|'\",;~:<>?";

bool NameAllowed(const std::string& name) {
  if (name.empty()) return true;
  if (name[0] >= '0' && name[0] <= '9') return false;
  return name.find_first_of(kRefusedInName, 1) == std::string::npos;
}

// A leading "0" before anything but a decimal mark goes ("05" is 5).
void DropLeadingZero(std::string& text) {
  if (text.size() > 1 && text[0] == '0' && !IsDecimalMark(text[1])) text.erase(0, 1);
}

bool SameElevation(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  if (TryCellReal(a, x) && TryCellReal(b, y)) return x == y;
  return a == b;
}

bool RowElevationsValid(const TStringGrid& grid, int row) {
  double top = 0, bottom = 0;
  return TryCellReal(grid.Cells(kTopCol, row), top) && TryCellReal(grid.Cells(kBottomCol, row), bottom) &&
         top > bottom;
}

}  // namespace

void TVORAXForm::sgGeologySelectCell(TObject* /*Sender*/, int ACol, int ARow, bool& /*CanSelect*/) {
  auto& geology = Control<TStringGrid>("sgGeology");
  GeologyCellText = geology.Cells(ACol, ARow);
  geology.Invalidate();
}

void TVORAXForm::sgGeologySetEditText(TObject* /*Sender*/, int ACol, int ARow, const std::string& Value) {
  auto& geology = Control<TStringGrid>("sgGeology");
  std::string text = Value;
  if (ACol == kNameCol) {
    if (NameAllowed(text)) {
      GeologyCellText = text;
    } else {
      Beep(platform());
      text = GeologyCellText;
    }
    if (text != Value) geology.SetCells(ACol, ARow, text);
    return;
  }
  if (ACol != kTopCol && ACol != kBottomCol) return;
  double value = 0;
  if (!TryCellReal(text, value)) {
    DropLeadingZero(text);
    if (!text.empty() && text != "-") {
      Beep(platform());
      text = GeologyCellText;
    }
    DropLeadingZero(text);
  } else {
    DropLeadingZero(text);
    GeologyCellText = text;
  }
  if (text != Value) geology.SetCells(ACol, ARow, text);
  const int last = geology.RowCount() - 1;
  if (ACol == kTopCol && ARow > 1) geology.SetCells(kBottomCol, ARow - 1, text);
  if (ACol == kBottomCol && ARow < last) geology.SetCells(kTopCol, ARow + 1, text);
  geology.Invalidate();
}

void TVORAXForm::sgGeologyDrawCell(TObject* /*Sender*/, int ACol, int ARow, TRect Rect,
                                   TGridDrawState /*State*/) {
  auto& geology = Control<TStringGrid>("sgGeology");
  if (ACol < geology.FixedCols() || ARow < geology.FixedRows()) return;
  const int last = geology.RowCount() - 1;
  bool broken = false;
  if (ACol == kTopCol || ACol == kBottomCol) {
    broken = !RowElevationsValid(geology, ARow);
    if (ACol == kTopCol && ARow > 1)
      broken = broken || !SameElevation(geology.Cells(kTopCol, ARow), geology.Cells(kBottomCol, ARow - 1));
    if (ACol == kBottomCol && ARow < last)
      broken = broken || !SameElevation(geology.Cells(kBottomCol, ARow), geology.Cells(kTopCol, ARow + 1));
  }
  const TColor background = broken ? clRed : ARow == geology.Row() ? clAqua : clWindow;
  DrawTableCell(geology.Canvas(), Rect, background, geology.Cells(ACol, ARow));
}

void TVORAXForm::sgGeologyExit(TObject* /*Sender*/) {
  auto& geology = Control<TStringGrid>("sgGeology");
  for (int row = 1; row < geology.RowCount(); ++row) {
    if (Trim(geology.Cells(kNameCol, row)).empty())
      geology.SetCells(kNameCol, row, std::string(kDefaultName) + IntToStr(row));
    for (int col : {kTopCol, kBottomCol}) {
      double value = 0;
      if (!TryCellReal(geology.Cells(col, row), value)) geology.SetCells(col, row, "0");
    }
  }
  MakeLayerNamesUnique();
}

void TVORAXForm::MakeLayerNamesUnique() {
  auto& geology = Control<TStringGrid>("sgGeology");
  bool changed = true;
  while (changed) {
    changed = false;
    for (int i = 1; i < geology.RowCount(); ++i)
      for (int j = i + 1; j < geology.RowCount(); ++j)
        if (geology.Cells(kNameCol, i) == geology.Cells(kNameCol, j)) {
          geology.SetCells(kNameCol, j, geology.Cells(kNameCol, j) + "1");
          changed = true;
        }
  }
}

void TVORAXForm::edNumLayersChange(TObject* /*Sender*/) {
  auto& edit = Control<TEdit>("edNumLayers");
  auto& geology = Control<TStringGrid>("sgGeology");
  std::int32_t count = 0;
  if (!TryWholeNumber(edit.Text(), count) || count < 1) {
    Beep(platform());
    if (edit.Text() != SavedLayerCountText) edit.SetText(SavedLayerCountText);
    return;
  }
  const int old_rows = geology.RowCount();
  geology.SetRowCount(count + 1);
  for (int row = old_rows; row <= count; ++row) {
    const std::string top = geology.Cells(kBottomCol, row - 1);
    geology.SetCells(0, row, IntToStr(row));
    geology.SetCells(kNameCol, row, std::string(kDefaultName) + IntToStr(row));
    geology.SetCells(kTopCol, row, top);
    double value = 0;
    geology.SetCells(kBottomCol, row, TryCellReal(top, value) ? NumberText(value - 1) : std::string());
  }
  MakeLayerNamesUnique();
  Control<TButton>("btnDeleteLayer").SetEnabled(count > 1);
  geology.Invalidate();
}

void TVORAXForm::btnAddLayerClick(TObject* Sender) {
  auto& geology = Control<TStringGrid>("sgGeology");
  const int current = geology.Row();
  Control<TEdit>("edNumLayers").SetText(IntToStr(geology.RowCount()));
  geology.FocusCell(kNameCol, current);
  if (TableLayerLists) TableLayerLists->AddElementLayerLists(Sender == &Control<TButton>("btnInsertLayer"), current);
}

void TVORAXForm::btnInsertLayerClick(TObject* /*Sender*/) {
  auto& geology = Control<TStringGrid>("sgGeology");
  const int current = geology.Row();
  const int old_last = geology.RowCount() - 1;
  btnAddLayerClick(&Control<TButton>("btnInsertLayer"));
  for (int row = 1; row < geology.RowCount(); ++row) geology.SetCells(0, row, IntToStr(row));
  for (int row = old_last; row >= std::max(current - 1, 1); --row)
    for (int col = kNameCol; col <= kBottomCol; ++col)
      geology.SetCells(col, row + 1, geology.Cells(col, row));
  geology.SetCells(kNameCol, current, std::string(kDefaultName) + IntToStr(current));
  MakeLayerNamesUnique();
  geology.FocusCell(kNameCol, current);
  geology.Invalidate();
}

void TVORAXForm::btnDeleteLayerClick(TObject* /*Sender*/) {
  auto& geology = Control<TStringGrid>("sgGeology");
  const int current = geology.Row();
  const int last = geology.RowCount() - 1;
  if (last <= 1) return;
  geology.FocusCell(kNameCol, current);
  if (MessageDlg(platform(), "Are you sure you wish to delete this layer?", TMsgDlgType::mtConfirmation,
                 mbYesNoCancel) != mrYes)
    return;
  for (int row = current; row < last; ++row)
    for (int col = kNameCol; col <= kBottomCol; ++col)
      geology.SetCells(col, row, geology.Cells(col, row + 1));
  geology.SetCells(kNameCol, last, "");
  // The current row goes to the one above (the first stays), also when the
  // last row was the current one and is gone.
  geology.FocusCell(kNameCol, current == 1 ? 1 : current - 1);
  Control<TEdit>("edNumLayers").SetText(IntToStr(last - 1));
  geology.Invalidate();
  if (TableLayerLists) TableLayerLists->DeleteElementLayerLists(current);
}

}  // namespace vorax_gui
