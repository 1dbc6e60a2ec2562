#include "plugin/dialog/VORAXOKChecks.h"

#include <optional>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {
namespace {

constexpr int kGeologyTop = 2;
constexpr int kGeologyBottom = 3;

// The value of a cell, none when it holds no number (or lies outside the grid).
std::optional<double> CellValue(const TStringGrid& grid, int col, int row) {
  if (col < 0 || col >= grid.ColCount() || row < 0 || row >= grid.RowCount()) return std::nullopt;
  try {
    return InternationalStrToFloat(grid.Cells(col, row));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// Rows 1 to the count in Count of column 1 must not descend; a row that
// holds no number, or a count that is none, makes them invalid.
bool LocationsValid(const TVORAXForm& form, std::string_view count, std::string_view grid_name) {
  int32_t n = 0;
  if (!TryStrToInt(Trim(form.Control<TEdit>(count).Text()), n)) return false;
  const auto& grid = form.Control<TStringGrid>(grid_name);
  std::vector<THeatBoundLocation> locations;
  for (int row = 1; row <= n; ++row) {
    const std::optional<double> value = CellValue(grid, 1, row);
    if (!value) return false;
    locations.push_back({grid.Cells(1, row), *value});
  }
  for (size_t i = 1; i < locations.size(); ++i)
    if (CompareHeatBoundLocations(locations[i - 1], locations[i]) > 0) return false;
  return true;
}

// Every element layer thicker than 0, each one's top the bottom of the one above.
bool ElevationsValid(const TVORAXForm& form) {
  const auto& geology = form.Control<TStringGrid>("sgGeology");
  for (int row = 1; row < geology.RowCount(); ++row) {
    const std::optional<double> top = CellValue(geology, kGeologyTop, row);
    const std::optional<double> bottom = CellValue(geology, kGeologyBottom, row);
    if (!top || !bottom || !(*top > *bottom)) return false;
    if (row + 1 < geology.RowCount()) {
      const std::optional<double> next_top = CellValue(geology, kGeologyTop, row + 1);
      if (!next_top || *next_top != *bottom) return false;
    }
  }
  return true;
}

}  // namespace

int CompareHeatBoundLocations(const THeatBoundLocation& Left, const THeatBoundLocation& Right) {
  if (Left.Value < Right.Value) return -1;
  if (Left.Value > Right.Value) return 1;
  return 0;
}

void TVORAXForm::CheckMaxMassFraction() {
  const auto& w0 = Control<TArgusDataEntry>("adeRefMassFrac");
  const auto& w1 = Control<TArgusDataEntry>("adeMaxMassFrac");
  if (!w0.Enabled() || !w1.Enabled()) return;
  // The user's decimal mark only, as the simulator's input will be written.
  const char mark = platform().settings().DecimalSeparator();
  double min = 0, max = 0;
  if (!TryStrToFloat(w0.Text(), mark, min) || !TryStrToFloat(w1.Text(), mark, max)) return;
  if (max > min) return;
  Beep(platform());
  MessageDlg(platform(), kMaxMassFractionWarning, TMsgDlgType::mtWarning, mbOK);
}

void TVORAXForm::BitBtnOKClick(TObject* /*Sender*/) {
  CheckMaxMassFraction();
  const bool locations = LocationsValid(*this, "edHeatCondBoundNodeN", "sgHeatCondBoundNodeSpacing");
  const bool initial_locations =
      LocationsValid(*this, "edInitialHeatCondBoundNodeN", "sgHeatCondBoundInitialCond");
  const bool elevations = ElevationsValid(*this);
  const bool heat_conduction = Control<TCheckBox>("cbHeatCond").Checked();
  auto warn = [this](std::string_view text) { MessageDlg(platform(), text, TMsgDlgType::mtWarning, mbOK); };
  if (!locations && heat_conduction) warn(kHeatBoundLocationsWarning);
  if (!initial_locations && heat_conduction) warn(kInitialHeatBoundLocationsWarning);
  if (!elevations) warn(kElevationsWarning);
  if (LayerSetUpdates) LayerSetUpdates->MarkGridValuesChanged();
}

}  // namespace vorax_gui
