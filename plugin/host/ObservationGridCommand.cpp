/*
 * Builds a grid in the node layer whose cell centres lie on the element grid's lines. Build reads
 * the element grid's counts, angle, origin and spacings through host expressions, NodeGridText
 * turns them into import text, and the imported grid is read back and compared by means of
 * SameGridLine. Expected refusals show their own box and return false, while a failed evaluation
 * throws and ends in the catch-all of CreateObservationGrid. Nothing is kept between calls; the
 * result lives in the host's node layer.
 */
#include "plugin/host/ObservationGridCommand.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/VORAXLayers.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {
namespace {

// An angle the host reports as NA counts as 0, an unrotated grid.
constexpr char kAngleExpression[] = "If(IsNA(GridAngle()), 0.0, GridAngle())";
constexpr char kUnknownException[] = "Unknown Exception";
constexpr double kRelativeTolerance = 1e-8;
constexpr double kAbsoluteTolerance = 1e-16;

void ShowError(const std::string& Text) { MessageDlg(Text, TMsgDlgType::mtError, mbOK); }

// A failing evaluation is an error of the command, not an answer.
std::int32_t Integer(ANE_HANDLE Host, ANE_HANDLE Layer, const std::string& Expression) {
  const std::optional<std::int32_t> value = ane::evaluate_integer_at_layer(Host, Layer, Expression);
  if (!value) throw Exception("The host cannot evaluate " + Expression);
  return *value;
}

double Real(ANE_HANDLE Host, ANE_HANDLE Layer, const std::string& Expression) {
  const std::optional<double> value = ane::evaluate_real_at_layer(Host, Layer, Expression);
  if (!value) throw Exception("The host cannot evaluate " + Expression);
  return *value;
}

// Call("NthRowHeight", 2) gives "NthRowHeight(2)".
std::string Call(const char* Function, long long Index) {
  return std::string(Function) + "(" + IntToStr(Index) + ")";
}

bool Build(ANE_HANDLE Host) {
  const std::string element_name(TVORAXGridLayer.LayerName());
  const std::string node_name(TVORAXNodeGridLayer.LayerName());
  const ANE_HANDLE element = ane::layer_get_handle_by_name(Host, element_name);
  const ANE_HANDLE node = ane::layer_get_handle_by_name(Host, node_name);
  if (element == 0) {
    ShowError(element_name + " layer not found");
    return false;
  }
  if (node == 0) {
    ShowError(node_name + " layer not found");
    return false;
  }
  // The element grid's size is checked before the node layer is cleared, so a missing element grid
  // leaves the old node grid in place.
  const std::int32_t rows = Integer(Host, element, "NumRows()");
  const std::int32_t columns = Integer(Host, element, "NumColumns()");
  if (rows <= 0 || columns <= 0) {
    ShowError("No Grid on " + element_name + " layer.");
    return false;
  }
  ane::layer_clear(Host, node, 0);

  const double angle = Real(Host, element, kAngleExpression);
  const double y0 = Real(Host, element, "NthRowPos(0)");
  const double x0 = Real(Host, element, "NthColumnPos(0)");
  std::vector<double> heights, widths;
  for (std::int32_t i = 0; i < rows; ++i) heights.push_back(Real(Host, element, Call("NthRowHeight", i)));
  for (std::int32_t i = 0; i < columns; ++i)
    widths.push_back(Real(Host, element, Call("NthColumnWidth", i)));
  ane::import_text_to_layer_by_handle(Host, node, NodeGridText(angle, x0, y0, heights, widths));

  auto misfit = [&] {
    ShowError(node_name + " must be a Grid-Centered Grid.");
    ane::layer_clear(Host, node, 0);
    return false;
  };
  // An element grid of 2 rows and 3 columns must come back as 3 by 4. Counts are compared first,
  // so positions are asked for only when the sizes fit.
  if (Integer(Host, node, "NumRows()") != rows + 1 ||
      Integer(Host, node, "NumColumns()") != columns + 1)
    return misfit();
  // The first lines by index 0 on both grids, the outermost as the host numbers them.
  const std::string checks[][2] = {
      {"NthColumnPos(0)", "NthColumnPos(0)"},
      {"NthRowPos(0)", "NthRowPos(0)"},
      {Call("NthColumnPos", columns), Call("NthColumnPos", columns + 1LL)},
      {Call("NthRowPos", rows), Call("NthRowPos", rows + 1LL)},
  };
  for (const auto& [at_node, at_element] : checks)
    if (!SameGridLine(Real(Host, node, at_node), Real(Host, element, at_element))) return misfit();
  return true;
}

}  // namespace

std::string NodeGridText(double Angle, double X0, double Y0, const std::vector<double>& RowHeights,
                         const std::vector<double>& ColumnWidths) {
  // The origin is rotated in polar form: its distance stays the same and Angle is added to its
  // direction.
  const double r = std::sqrt(X0 * X0 + Y0 * Y0);
  double theta;
  // An X0 of 0 is handled apart to avoid dividing by it. The arctangent covers only the right half
  // plane, so pi is added for a negative X0: (-1, 1) gives -pi/4 + pi = 3pi/4.
  if (X0 == 0) theta = Y0 >= 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
  else theta = std::atan(Y0 / X0) + (X0 < 0 ? std::numbers::pi : 0.0);
  const double x = r * std::cos(theta + Angle);
  const double y = r * std::sin(theta + Angle);

  std::string text = IntToStr(static_cast<long long>(RowHeights.size()) + 1) + " " +
                     IntToStr(static_cast<long long>(ColumnWidths.size()) + 1) + " 0 " +
                     FloatToStr(Angle * 180 / std::numbers::pi) + "\n";
  // The y origin goes with the row heights, then the x origin with the column widths. Spacings lie
  // between neighbouring centres, so 2 heights serve the 3 rows announced in the first line.
  text += FloatToStr(y) + "\n";
  for (const double height : RowHeights) text += FloatToStr(height) + "\n";
  text += FloatToStr(x) + "\n";
  for (const double width : ColumnWidths) text += FloatToStr(width) + "\n";
  return text;
}

bool SameGridLine(double A, double B) {
  const double sum = A + B;
  // With a sum of 0 the relative bound would be 0 too, so the absolute one decides. Otherwise the
  // bound scales with the sum, about twice the position: lines near 1000 may differ by about 2e-5.
  if (sum == 0) return std::fabs(B - A) <= kAbsoluteTolerance;
  return std::fabs(B - A) <= kRelativeTolerance * std::fabs(sum);
}

bool CreateObservationGrid(ANE_HANDLE Host) {
  try {
    return Build(Host);
  } catch (...) {
    try {
      ShowError(kUnknownException);
    } catch (...) {
      // The host gets control back even when no box can be shown.
    }
    return false;
  }
}

void CreateObservationGridCommand(ANE_HANDLE Host, void*, ANE_HANDLE) {
  // The menu entry hands nothing back; the result matters to the command only.
  (void)CreateObservationGrid(Host);
}

}  // namespace vorax_gui
