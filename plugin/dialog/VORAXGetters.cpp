// The values the expression functions give the export template: the period
// table by period, the element layers and node layers, the heat-conduction
// nodes and the well tables by row.
#include <algorithm>
#include <string>

#include "plugin/dialog/VORAXTables.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {

using namespace tables;

namespace {

// The cell of a period; a period the table does not have is an error, so
// that the export never takes an empty cell or another period's value.
std::string PeriodCell(const TStringGrid& solver, std::int32_t period, int row) {
  // Periods run from 1 to ColCount() - 1, because column 0 is not a period. A table of 5 columns
  // accepts periods 1 to 4, and both 0 and 5 throw.
  if (period < 1 || period >= solver.ColCount())
    throw Exception("The project has no time period " + IntToStr(period) + "; it has " +
                    IntToStr(solver.ColCount() - 1) + ".");
  return solver.Cells(period, row);
}

// Rows outside the table give the nearest data row: 0 becomes 1, and 9 in a grid of 5 rows becomes
// 4. The grid needs at least one row below row 0, because std::clamp requires a lower bound that
// does not exceed the upper.
int ClampRow(const TStringGrid& grid, std::int32_t row) {
  return std::clamp<std::int32_t>(row, 1, grid.RowCount() - 1);
}

// Turns a cell into one digit of the code GetIprptc builds. With two set, a text that is neither
// "No" nor one gives 2; without it, whatever is not "No" gives 1.
int PrintDigit(const std::string& text, std::string_view one, bool two) {
  if (text == "No") return 0;
  return text == one || !two ? 1 : 2;
}

}  // namespace

// Only the exact text "Yes" is true, so a cell with other text reads as false without an error. A
// period outside the table still throws in PeriodCell.
#define VORAX_PERIOD_BOOLEAN(name, row)                                        \
  bool TVORAXForm::name(std::int32_t Period) {                                 \
    return PeriodCell(Control<TStringGrid>("sgSolver"), Period, row) == "Yes"; \
  }
#define VORAX_PERIOD_REAL(name, row)                                                           \
  double TVORAXForm::name(std::int32_t Period) {                                               \
    return InternationalStrToFloat(PeriodCell(Control<TStringGrid>("sgSolver"), Period, row)); \
  }
#define VORAX_PERIOD_INTEGER(name, row)                                            \
  std::int32_t TVORAXForm::name(std::int32_t Period) {                             \
    return WholeNumber(PeriodCell(Control<TStringGrid>("sgSolver"), Period, row)); \
  }

// The numbers are rows of sgSolver and must follow its layout. Rows 18 to 20 are skipped here
// because GetIprptc packs them into one number.
VORAX_PERIOD_BOOLEAN(GetAutots, 3)
VORAX_PERIOD_REAL(GetDeltim, 4)
VORAX_PERIOD_REAL(GetDptas, 5)
VORAX_PERIOD_REAL(GetDttas, 6)
VORAX_PERIOD_REAL(GetDctas, 7)
VORAX_PERIOD_REAL(GetDtimmn, 8)
VORAX_PERIOD_REAL(GetDtimmx, 9)
VORAX_PERIOD_INTEGER(GetPrislm, 10)
VORAX_PERIOD_INTEGER(GetPrikd, 11)
VORAX_PERIOD_INTEGER(GetPriptc, 12)
VORAX_PERIOD_INTEGER(GetPridv, 13)
VORAX_PERIOD_INTEGER(GetPrivel, 14)
VORAX_PERIOD_INTEGER(GetPrigfb, 15)
VORAX_PERIOD_INTEGER(GetPribcf, 16)
VORAX_PERIOD_INTEGER(GetPriwel, 17)
VORAX_PERIOD_BOOLEAN(GetChkptd, 21)
VORAX_PERIOD_INTEGER(GetPricpd, 22)
VORAX_PERIOD_BOOLEAN(GetSavldo, 23)
VORAX_PERIOD_BOOLEAN(GetCntmap, 24)
VORAX_PERIOD_BOOLEAN(GetVecmap, 25)
VORAX_PERIOD_INTEGER(GetPrimap, 26)

#undef VORAX_PERIOD_BOOLEAN
#undef VORAX_PERIOD_REAL
#undef VORAX_PERIOD_INTEGER

std::int32_t TVORAXForm::GetIprptc(std::int32_t Period) {
  const auto& solver = Control<TStringGrid>("sgSolver");
  // Each row supplies one decimal digit. "Pressure", "No" and "Yes" give 100 + 0 + 1 = 101. The
  // last digit is only 0 or 1, since its call passes false for two.
  return 100 * PrintDigit(PeriodCell(solver, Period, 18), "Pressure", true) +
         10 * PrintDigit(PeriodCell(solver, Period, 19), "Temp.", true) +
         PrintDigit(PeriodCell(solver, Period, 20), "", false);
}

// Accepts one period more than the table holds. With 4 periods ColCount() is 5, so period 5 reads
// the end of column 4, while period 6 throws in PeriodCell.
double TVORAXForm::GetTimchg(std::int32_t Period) {
  const auto& solver = Control<TStringGrid>("sgSolver");
  // The period after the last starts where the last ends.
  if (Period == solver.ColCount()) return InternationalStrToFloat(PeriodCell(solver, Period - 1, kEndRow));
  return InternationalStrToFloat(PeriodCell(solver, Period, kStartRow));
}

// Counts the periods before the first one of zero duration. Durations 10, 5, 0, 7 give 2: the last
// period is not counted although its own duration is not zero.
std::int32_t TVORAXForm::GetMaxSolverTimes() {
  const auto& solver = Control<TStringGrid>("sgSolver");
  for (int col = 1; col < solver.ColCount(); ++col)
    if (InternationalStrToFloat(solver.Cells(col, kDurationRow)) == 0) return col - 1;
  return solver.ColCount() - 1;
}

// The row is clamped, so unit 0 gives the top of the first layer. GetCellTop relies on this for
// node layer 1.
double TVORAXForm::GetUnitTop(std::int32_t Unit) {
  const auto& geology = Control<TStringGrid>("sgGeology");
  return InternationalStrToFloat(geology.Cells(kTopCol, ClampRow(geology, Unit)));
}

double TVORAXForm::GetUnitBottom(std::int32_t Unit) {
  const auto& geology = Control<TStringGrid>("sgGeology");
  return InternationalStrToFloat(geology.Cells(kBottomCol, ClampRow(geology, Unit)));
}

// A node's cell reaches from the middle of the layer above the node to the middle of the layer
// below it. With layers 100 to 80 and 80 to 50, the cell tops of nodes 1 to 3 are 100, 90 and 65.
// For node 1 the clamp makes both terms 100, so its cell starts at the node itself.
double TVORAXForm::GetCellTop(std::int32_t NodeLayer) {
  const int last = Control<TStringGrid>("sgGeology").RowCount() - 1;
  if (NodeLayer > last) return (GetUnitTop(last) + GetUnitBottom(last)) / 2;
  return (GetUnitTop(NodeLayer - 1) + GetUnitTop(NodeLayer)) / 2;
}

// For the same two layers the cell bottoms are 90, 65 and 50. Each equals the next cell's top from
// GetCellTop as long as a layer's bottom is the top of the layer below.
double TVORAXForm::GetCellBottom(std::int32_t NodeLayer) {
  const int last = Control<TStringGrid>("sgGeology").RowCount() - 1;
  if (NodeLayer > last) return GetUnitBottom(last);
  return (GetUnitTop(NodeLayer) + GetUnitBottom(NodeLayer)) / 2;
}

// Node layer k lies on top of element layer k, the last one at the bottom of the last.
double TVORAXForm::GetZ(std::int32_t NodeLayer) {
  const auto& geology = Control<TStringGrid>("sgGeology");
  // The row is not clamped here, so NodeLayer must lie between 1 and RowCount(). With 3 layers
  // RowCount() is 4, and node layer 4 reads the bottom of row 3.
  if (NodeLayer < geology.RowCount()) return InternationalStrToFloat(geology.Cells(kTopCol, NodeLayer));
  return InternationalStrToFloat(geology.Cells(kBottomCol, NodeLayer - 1));
}

// A node number past the end repeats the last location instead of failing.
double TVORAXForm::GetHeatNodeLoc(std::int32_t Node) {
  const auto& grid = Control<TStringGrid>("sgHeatCondBoundNodeSpacing");
  return InternationalStrToFloat(grid.Cells(1, ClampRow(grid, Node)));
}

double TVORAXForm::GetInitHeatNodeLoc(std::int32_t Node) {
  const auto& grid = Control<TStringGrid>("sgHeatCondBoundInitialCond");
  return InternationalStrToFloat(grid.Cells(1, ClampRow(grid, Node)));
}

// Column 2 holds the temperature of the node whose location GetInitHeatNodeLoc reads from column 1
// of the same row.
double TVORAXForm::GetInitHeatNodeTemp(std::int32_t Node) {
  const auto& grid = Control<TStringGrid>("sgHeatCondBoundInitialCond");
  return InternationalStrToFloat(grid.Cells(2, ClampRow(grid, Node)));
}

// The well tables by (column, row); a cell outside them reads "" and fails.
#define VORAX_WELL_CELL(name, grid, col)                                        \
  double TVORAXForm::name(std::int32_t Row) {                                   \
    return InternationalStrToFloat(Control<TStringGrid>(grid).Cells(col, Row)); \
  }

VORAX_WELL_CELL(GetWellCompletion, "sgWellCompletion", 2)
VORAX_WELL_CELL(GetWellSkinFactor, "sgWellCompletion", 3)
VORAX_WELL_CELL(GetWellTime, "sgWellTime", 0)
VORAX_WELL_CELL(GetWellFlow, "sgWellTime", 1)
VORAX_WELL_CELL(GetWellSurfPres, "sgWellTime", 2)
VORAX_WELL_CELL(GetWellDatumPres, "sgWellTime", 3)
VORAX_WELL_CELL(GetWellTemperature, "sgWellTime", 4)
VORAX_WELL_CELL(GetWellMassFrac, "sgWellTime", 5)

#undef VORAX_WELL_CELL

std::int32_t TVORAXForm::GetWellTimeCount() {
  // The scan starts at row 2, so a first time of 0 still counts. Times 0, 10, 20, 0 stop at row 4
  // and give 3.
  const auto& well_time = Control<TStringGrid>("sgWellTime");
  // A time of 0 after the first row ends the well times.
  for (int row = 2; row < well_time.RowCount(); ++row)
    if (InternationalStrToFloat(well_time.Cells(0, row)) == 0) return row - 1;
  return well_time.RowCount() - 1;
}

// Counts the rows below the heading, whether or not their cells are filled.
std::int32_t TVORAXForm::GetWellElementCount() {
  return Control<TStringGrid>("sgWellCompletion").RowCount() - 1;
}

}  // namespace vorax_gui
