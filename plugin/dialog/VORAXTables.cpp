/*
 * Turns cell text into numbers, paints a cell, switches cell editing, and maps the names of
 * per-cell events to member functions of the form. The two Try functions report bad text through
 * their result, while WholeNumber turns the same refusal into an exception.
 * TVORAXForm::BindCellEvents searches the handler table by name and takes the one pointer that
 * fits the event it is binding.
 */
#include "plugin/dialog/VORAXTables.h"

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {

namespace tables {

// Value keeps its old content on failure, because the conversion throws before the assignment.
// Exceptions other than EConvertError pass through to the caller.
bool TryCellReal(std::string_view Text, double& Value) {
  try {
    Value = InternationalStrToFloat(Text);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

bool TryWholeNumber(std::string_view Text, std::int32_t& Value) {
  size_t i = 0;
  // The characters are checked before the conversion, so "1.5", " 7" and "$1F" are refused
  // whatever TryStrToInt itself accepts. A lone sign and empty text both stop at the length test.
  if (i < Text.size() && (Text[i] == '-' || Text[i] == '+')) ++i;
  if (i == Text.size()) return false;
  for (size_t j = i; j < Text.size(); ++j)
    if (Text[j] < '0' || Text[j] > '9') return false;
  // Only the range is left to decide: 2147483648 is all digits but does not fit.
  return TryStrToInt(Text, Value);
}

std::int32_t WholeNumber(std::string_view Text) {
  std::int32_t value = 0;
  if (!TryWholeNumber(Text, value))
    throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
  return value;
}

bool IsDecimalMark(char c) { return c == '.' || c == LocaleDecimalSeparator(); }

std::string NumberText(double Value) { return FloatToStr(Value); }

void DrawTableCell(TCanvas& Canvas, const TRect& Rect, TColor Background, const std::string& Text) {
  Canvas.Brush.Color = Background;
  Canvas.Brush.Style = TBrushStyle::bsSolid;
  Canvas.FillRect(Rect);
  Canvas.Font.Color = clBlack;
  Canvas.Font.Style &= ~fsBold;
  Canvas.TextRect(Rect, Rect.Left + 2, Rect.Top + 2, Text);
  // Right and Bottom lie just outside the rectangle, hence the - 1. LineTo leaves out its end
  // point, so the corner pixel comes from the second line.
  Canvas.Pen.Color = clBlack;
  Canvas.MoveTo(Rect.Right - 1, Rect.Top);
  Canvas.LineTo(Rect.Right - 1, Rect.Bottom - 1);
  Canvas.MoveTo(Rect.Left, Rect.Bottom - 1);
  Canvas.LineTo(Rect.Right, Rect.Bottom - 1);
}

void SetCellEditable(TCustomGrid& Grid, bool Editable) {
  const TGridOptions options = Grid.Options();
  const TGridOptions wanted = Editable ? options | goEditing : options & ~goEditing;
  // The options are written only when the flag really changes, which spares the grid a needless
  // update.
  if (wanted != options) Grid.SetOptions(wanted);
}

}  // namespace tables

std::span<const TVORAXForm::CellHandlerSpec> TVORAXForm::CellHandlers() {
  using F = TVORAXForm;
  // A row fills one pointer and leaves the others null, which BindCellEvents tests for. Static
  // storage keeps the returned span valid.
  static constexpr CellHandlerSpec kHandlers[] = {
      {.name = "sgSolverSelectCell", .select_cell = &F::sgSolverSelectCell},
      {.name = "sgSolverSetEditText", .set_edit_text = &F::sgSolverSetEditText},
      {.name = "sgSolverDrawCell", .draw_cell = &F::sgSolverDrawCell},
      {.name = "sgSolverMouseMove", .mouse_move = &F::sgSolverMouseMove},
      {.name = "sgGeologySelectCell", .select_cell = &F::sgGeologySelectCell},
      {.name = "sgGeologySetEditText", .set_edit_text = &F::sgGeologySetEditText},
      {.name = "sgGeologyDrawCell", .draw_cell = &F::sgGeologyDrawCell},
      {.name = "sgHeatCondBoundNodeSpacingSelectCell",
       .select_cell = &F::sgHeatCondBoundNodeSpacingSelectCell},
      {.name = "sgHeatCondBoundNodeSpacingSetEditText",
       .set_edit_text = &F::sgHeatCondBoundNodeSpacingSetEditText},
      {.name = "sgHeatCondBoundNodeSpacingDrawCell", .draw_cell = &F::sgHeatCondBoundNodeSpacingDrawCell},
      {.name = "sgHeatCondBoundInitialCondSelectCell",
       .select_cell = &F::sgHeatCondBoundInitialCondSelectCell},
      {.name = "sgHeatCondBoundInitialCondSetEditText",
       .set_edit_text = &F::sgHeatCondBoundInitialCondSetEditText},
      {.name = "sgHeatCondBoundInitialCondDrawCell", .draw_cell = &F::sgHeatCondBoundInitialCondDrawCell},
  };
  return kHandlers;
}

}  // namespace vorax_gui
