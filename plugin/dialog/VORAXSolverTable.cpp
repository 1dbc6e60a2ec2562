// The period table sgSolver: one column per period, kept consistent while
// typed; its count edMaxTimes, which also has the time-varying host layers
// follow with their period lists, and the buttons that add, insert and delete periods.
#include <algorithm>
#include <iterator>
#include <string>

#include "plugin/dialog/VORAXTables.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

using namespace tables;

namespace {

// The last row counted from 0, so loops over a column include it.
constexpr int kLastRow = kLastSolverRow;

// Appended to the status text of each row marked as an interval.
constexpr std::string_view kIntervalNote =
    "; 0: no printout; +n: printout every n'th time step; -n: printout every n time units";

// Rows holding Yes or No, which change by being selected and not by typing.
bool IsToggleRow(int row) { return row == 3 || row == 21 || row == 23 || row == 24 || row == 25; }
// Rows that take a whole number, negative ones included. They must agree with the rows flagged as
// interval in kRowStatus.
bool IsIntervalRow(int row) { return (row >= 10 && row <= 17) || row == 22 || row == 26; }

// The status-bar text of each row; the interval rows add the note.
struct RowStatus {
  std::string_view text;
  bool interval = false;
};
// Indexed by the grid's row, so the order of the entries is the order of the rows.
constexpr RowStatus kRowStatus[] = {
    {"3.8.4, TIMCHG"},
    {" controls 3.8.4, TIMCHG"},
    {"3.8.4, TIMCHG"},
    {"3.8.2, AUTOTS"},
    {"3.8.3A, DELTIM"},
    {"3.8.3B, DPTAS"},
    {"3.8.3B, DTTAS"},
    {"3.8.3B, DCTAS"},
    {"3.8.3B, DTIMMN"},
    {"3.8.3B, DTIMMX"},
    {"3.9.1, PRISLM", true},
    {"3.9.1, PRIKD", true},
    {"3.9.1, PRIPTC", true},
    {"3.9.1, PRIDV", true},
    {"3.9.1, PRIVEL", true},
    {"3.9.1, PRIGFB", true},
    {"3.9.1, PRIBCF", true},
    {"3.9.1, PRIWEL", true},
    {"3.9.2, IPRPTC, first digit"},
    {"3.9.2, IPRPTC, second digit"},
    {"3.9.2, IPRPTC, third digit"},
    {"3.9.3, CHKPTD"},
    {"3.9.3, PRICPD", true},
    {"3.9.3, SAVLDO"},
    {"3.10.1, CNTMAP"},
    {"3.10.1, VECMAP"},
    {"3.10.1, PRIMAP", true},
};
// sgSolverMouseMove indexes the texts up to kLastRow; a row added without its text stops the build
// here.
static_assert(std::size(kRowStatus) == kLastRow + 1);

// The three print cycles of rows 18 to 20.
constexpr std::string_view kPressureCycle[] = {"No", "Pressure", "Pres & Head"};
constexpr std::string_view kTemperatureCycle[] = {"No", "Temp.", "Temp. & Enthalpy"};
constexpr std::string_view kMassFractionCycle[] = {"No", "Yes"};

// Steps to the following text and wraps around, so "Pres & Head" leads to "No". A text outside the
// cycle, such as an empty cell, starts it at the first entry.
template <size_t N>
std::string NextInCycle(const std::string_view (&cycle)[N], const std::string& text) {
  for (size_t i = 0; i < N; ++i)
    if (cycle[i] == text) return std::string(cycle[(i + 1) % N]);
  return std::string(cycle[0]);
}

// A duration that ends the periods that count: "0", empty, "-" or zero.
bool IsZeroDuration(const std::string& text) {
  // The plain comparisons catch texts that need not parse as numbers; the conversion below adds
  // other spellings of zero, such as "0.0".
  if (text.empty() || text == "0" || text == "-") return true;
  double value = 0;
  return TryCellReal(text, value) && value == 0;
}

bool IsNonZeroWholeNumber(const std::string& text) {
  std::int32_t value = 0;
  return TryWholeNumber(text, value) && value != 0;
}

// Whether a period column's cell can be used at all, before its row's rule.
bool PeriodUsable(const TStringGrid& grid, int col, int row) {
  // The first period has none before it that could end the table.
  if (col <= 1) return true;
  if (IsZeroDuration(grid.Cells(col - 1, kDurationRow))) return false;
  // The duration cell stays usable at zero, as typing there is what brings the period into use. If
  // period 2 lasts 5 and period 3 lasts 0, only the duration of period 3 can be edited, and period
  // 4 not at all.
  return row == kDurationRow || !IsZeroDuration(grid.Cells(col, kDurationRow));
}

bool CellUsable(const TStringGrid& grid, int col, int row) {
  if (!PeriodUsable(grid, col, row)) return false;
  // The end is computed by ChainSolverPeriods and so is never typed.
  if (row == kEndRow) return false;
  // AUTOTS decides between the fixed step and the automatic rows, so at most one of the two groups
  // is usable.
  if (row == kDeltimRow) return grid.Cells(col, kAutotsRow) == "No";
  if (row >= kFirstAutomaticRow && row <= kLastAutomaticRow) return grid.Cells(col, kAutotsRow) == "Yes";
  // The print digits count only when PRIPTC asks for a printout, that is, holds a whole number
  // other than 0.
  if (row >= kFirstPrintRow && row <= kLastPrintRow) return IsNonZeroWholeNumber(grid.Cells(col, kPriptcRow));
  return true;
}

}  // namespace

// Recomputes each period's end and hands it on as the next one's start. With a start of 10 and a
// duration of 5, the end and the next start become 15. A change can affect only later periods, so
// callers pass the first column they touched.
void TVORAXForm::ChainSolverPeriods(int First) {
  auto& solver = Control<TStringGrid>("sgSolver");
  const int last = solver.ColCount() - 1;
  for (int col = std::max(First, 1); col <= last; ++col) {
    std::string duration_text = solver.Cells(col, kDurationRow);
    double duration = 0;
    // An empty duration counts as the 0 that leaving its cell makes of it.
    if (!duration_text.empty() && !TryCellReal(duration_text, duration)) {
      solver.SetCells(col, kDurationRow, "0");
      duration = 0;
    }
    double start = 0;
    // Without a readable start no end can be computed; this column's end and the next start keep
    // their texts.
    if (!TryCellReal(solver.Cells(col, kStartRow), start)) continue;
    const std::string end = NumberText(start + duration);
    solver.SetCells(col, kEndRow, end);
    if (col < last) solver.SetCells(col + 1, kStartRow, end);
  }
}

// Rows above FirstRow keep their contents. A caller that copies from the duration row on must run
// ChainSolverPeriods afterwards to bring the times back in line.
void TVORAXForm::CopySolverColumn(int From, int To, int FirstRow) {
  auto& solver = Control<TStringGrid>("sgSolver");
  for (int row = FirstRow; row <= kLastRow; ++row) solver.SetCells(To, row, solver.Cells(From, row));
}

void TVORAXForm::sgSolverSelectCell(TObject* /*Sender*/, int ACol, int ARow, bool& /*CanSelect*/) {
  auto& solver = Control<TStringGrid>("sgSolver");
  // Completes the cell being left, where typing may have stopped at nothing or a lone minus sign,
  // before the position moves to the new cell.
  const std::string last = solver.Cells(LastSolverCol, LastSolverRow);
  if (last.empty() || last == "-" || last == "-0") solver.SetCells(LastSolverCol, LastSolverRow, "0");
  LastSolverCol = ACol;
  LastSolverRow = ARow;
  // The text to return to if sgSolverSetEditText refuses what is typed next.
  SolverCellText = solver.Cells(ACol, ARow);

  if (!PeriodUsable(solver, ACol, ARow)) {
    SetCellEditable(solver, false);
  } else if (IsToggleRow(ARow)) {
    SetCellEditable(solver, false);
    // Selecting the cell is the click that toggles it. The flag keeps a selection made by
    // btnDelTimeClick from changing a value. Any text but "Yes" becomes "Yes".
    if (!moving_solver_col_) solver.SetCells(ACol, ARow, solver.Cells(ACol, ARow) == "Yes" ? "No" : "Yes");
  } else if (ARow >= kFirstPrintRow && ARow <= kLastPrintRow) {
    SetCellEditable(solver, false);
    if (!moving_solver_col_ && IsNonZeroWholeNumber(solver.Cells(ACol, kPriptcRow))) {
      const std::string text = solver.Cells(ACol, ARow);
      solver.SetCells(ACol, ARow,
                      ARow == 18   ? NextInCycle(kPressureCycle, text)
                      : ARow == 19 ? NextInCycle(kTemperatureCycle, text)
                                   : NextInCycle(kMassFractionCycle, text));
    }
  } else {
    SetCellEditable(solver, CellUsable(solver, ACol, ARow));
  }
  SetSolverRowLabels();
  // The highlighted column and the usability of other cells may both have changed, so the whole
  // grid is redrawn.
  solver.Invalidate();
}

void TVORAXForm::sgSolverSetEditText(TObject* /*Sender*/, int ACol, int ARow, const std::string& Value) {
  auto& solver = Control<TStringGrid>("sgSolver");
  if (ARow == kDurationRow) {
    double duration = 0;
    std::string text = !Value.empty() && !TryCellReal(Value, duration) ? std::string("0") : Value;
    // Typing 5 behind the initial 0 gives "05", which becomes "5", while "0.5" keeps its zero
    // because a decimal mark follows.
    if (text.size() > 1 && text[0] == '0' && !IsDecimalMark(text[1])) text.erase(0, 1);
    if (TryCellReal(text, duration)) {
      if (duration < 0) {
        Beep(platform());
        // A negative duration would make the period end before it starts, so the last accepted
        // text comes back.
        text = SolverCellText;
      } else {
        SolverCellText = text;
      }
    }
    if (text != Value) solver.SetCells(ACol, ARow, text);
    // The chain follows the duration the cell keeps, a refused one included.
    ChainSolverPeriods(ACol);
    return;
  }
  // An empty cell is let through while the user retypes it; sgSolverSelectCell turns it into "0"
  // on leaving.
  if (Value.empty()) return;
  bool valid = true;
  if (ARow >= kDeltimRow && ARow <= kLastAutomaticRow) {
    double value = 0;
    valid = TryCellReal(Value, value);
  } else if (IsIntervalRow(ARow)) {
    std::int32_t value = 0;
    // A lone minus sign is accepted as the beginning of a negative interval.
    valid = Value == "-" || TryWholeNumber(Value, value);
  } else {
    return;
  }
  if (valid) {
    SolverCellText = Value;
  } else {
    Beep(platform());
    solver.SetCells(ACol, ARow, SolverCellText);
  }
}

void TVORAXForm::sgSolverDrawCell(TObject* /*Sender*/, int ACol, int ARow, TRect Rect,
                                  TGridDrawState /*State*/) {
  auto& solver = Control<TStringGrid>("sgSolver");
  if (ACol < solver.FixedCols() || ARow < solver.FixedRows()) return;
  // Usability goes before selection, so a cell that cannot be used stays grey even in the current
  // column.
  const TColor background = !CellUsable(solver, ACol, ARow) ? clBtnFace
                            : ACol == solver.Col()          ? clAqua
                                                            : clWindow;
  DrawTableCell(solver.Canvas(), Rect, background, solver.Cells(ACol, ARow));
}

void TVORAXForm::sgSolverExit(TObject* /*Sender*/) {
  auto& solver = Control<TStringGrid>("sgSolver");
  for (int col = 1; col < solver.ColCount(); ++col) {
    for (int row = 0; row <= kLastRow; ++row) {
      // Leaving the grid selects no other cell, so unfinished interval entries in all periods are
      // completed here.
      if (!IsIntervalRow(row)) continue;
      const std::string text = solver.Cells(col, row);
      std::int32_t value = 0;
      if (text.empty() || text == "-" || (TryWholeNumber(text, value) && value == 0))
        solver.SetCells(col, row, "0");
    }
  }
}

void TVORAXForm::sgSolverMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y) {
  const int row = Control<TStringGrid>("sgSolver").MouseCoord(X, Y).Y;
  std::string text;
  // Outside the known rows the text stays empty, which clears the status bar.
  if (row >= 0 && row <= kLastRow) {
    text = std::string(kRowStatus[row].text);
    if (kRowStatus[row].interval) text += kIntervalNote;
  }
  Control<TStatusBar>("StatusBar1").SimpleText = text;
}

// Keeps the count that edMaxTimesExit restores on bad input and measures the change against.
void TVORAXForm::edMaxTimesEnter(TObject* /*Sender*/) {
  SavedMaxTimesText = Control<TEdit>("edMaxTimes").Text();
}

void TVORAXForm::edMaxTimesExit(TObject* /*Sender*/) {
  auto& edit = Control<TEdit>("edMaxTimes");
  auto& solver = Control<TStringGrid>("sgSolver");
  std::int32_t count = 0;
  if (!TryWholeNumber(edit.Text(), count) || count < 1) {
    Beep(platform());
    edit.SetText(SavedMaxTimesText);
    return;
  }
  std::int32_t old = 0;
  // If the saved text is no usable count, the grid's own columns tell the old number of periods.
  if (!TryWholeNumber(SavedMaxTimesText, old) || old < 1) old = solver.ColCount() - 1;
  // One column more than periods, as column 0 holds none.
  solver.SetColCount(count + 1);
  Control<TButton>("btnDelTime").SetEnabled(count > 1);
  if (count > old) {
    for (int col = old + 1; col <= count; ++col) {
      // A new period starts where the one before it ends and lasts 0, so it does not count until a
      // duration is typed. Going from 3 to 5 periods gives columns 4 and 5 the end of period 3 as
      // both start and end.
      const std::string start = solver.Cells(col - 1, kEndRow);
      double value = 0;
      solver.SetCells(col, kStartRow, start);
      solver.SetCells(col, kDurationRow, "0");
      solver.SetCells(col, kEndRow, TryCellReal(start, value) ? NumberText(value + 0) : start);
      // The remaining settings are taken over from the period before, from the AUTOTS row down, so
      // the times just set are not overwritten.
      CopySolverColumn(col - 1, col, kAutotsRow);
    }
    solver.Invalidate();
    if (TableLayerLists) TableLayerLists->AddPeriodLists(count - old);
  } else if (count < old) {
    if (TableLayerLists) TableLayerLists->DeletePeriodLists(old - count);
  }
  // A second leaving without entering must not add or remove the lists again.
  SavedMaxTimesText = edit.Text();
}

void TVORAXForm::btnAddTimeClick(TObject* Sender) {
  auto& edit = Control<TEdit>("edMaxTimes");
  // Saves the old count before the text changes; edMaxTimesExit needs it to see that one period
  // was added.
  edMaxTimesEnter(Sender);
  std::int32_t count = 0;
  if (!TryWholeNumber(edit.Text(), count)) count = Control<TStringGrid>("sgSolver").ColCount() - 1;
  edit.SetText(IntToStr(count + 1));
  edMaxTimesExit(Sender);
}

void TVORAXForm::btnInsertTimeClick(TObject* Sender) {
  auto& solver = Control<TStringGrid>("sgSolver");
  const int current = solver.Col();
  // The shift below overwrites the last column, so a period is appended first unless the last one
  // has duration "0" and can be given up.
  if (solver.Cells(solver.ColCount() - 1, kDurationRow) != "0") btnAddTimeClick(Sender);
  const int last = solver.ColCount() - 1;
  // Runs from right to left so that each column is copied before it is overwritten. With period 2
  // current and 4 columns of periods, 3 goes to 4 and 2 to 3, leaving 2 and 3 alike for the user
  // to edit.
  for (int col = last - 1; col >= current; --col) CopySolverColumn(col, col + 1, kDurationRow);
  ChainSolverPeriods(current);
  solver.Invalidate();
}

void TVORAXForm::btnDelTimeClick(TObject* /*Sender*/) {
  auto& solver = Control<TStringGrid>("sgSolver");
  const int current = solver.Col();
  const int last = solver.ColCount() - 1;
  if (MessageDlg(platform(), "Are you sure you want to delete this time period?", TMsgDlgType::mtConfirmation,
                 mbYesNoCancel) == mrYes) {
    // Closes the gap from left to right, the reverse of inserting. The number of columns and
    // edMaxTimes stay as they are.
    for (int col = current; col < last; ++col) CopySolverColumn(col + 1, col, kDurationRow);
    // The vacated last period ends where it starts, so that it is no longer
    // exported and no period appears twice.
    solver.SetCells(last, kDurationRow, "0");
    ChainSolverPeriods(current);
  }
  if (current > 1) {
    // Moving the selection runs sgSolverSelectCell, which would otherwise toggle or cycle the cell
    // it lands on.
    moving_solver_col_ = true;
    struct Reset {
      bool& flag;
      // Lowers the flag on every way out, also when SetCol throws, so that later clicks toggle
      // again.
      ~Reset() { flag = false; }
    } reset{moving_solver_col_};
    solver.SetCol(current - 1);
  }
  solver.Invalidate();
}

}  // namespace vorax_gui
