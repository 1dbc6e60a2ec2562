// Error flags: the helpers that set them, the fixed texts of the report and the
// report itself. error1, the check that clears the table, is declared with the
// other stages in driver.h.
#pragma once

#include <cassert>
#include <span>
#include <string_view>

#include "common/array/types.h"
#include "simulator/model/flags.h"
#include "simulator/model/mcc.h"

namespace vorax {

struct Sim;

inline constexpr int4 kNumFlags = 200;

// Codes that group 1 accepts, also in a checkpoint: time units 1 or less
// (seconds), 2, 3, 4 and 6; solver methods 1, 3 and 5.
inline bool time_unit_code_known(int4 tmunit) { return tmunit <= 4 || tmunit == 6; }
inline bool solver_method_known(int4 slmeth) { return slmeth == 1 || slmeth == 3 || slmeth == 5; }

// The most nodes of the heat-conduction grid outside the region (flag 5 above
// it), and the fewest that give a conduction gradient (flag 6 below it).
inline constexpr int4 kMostHeatConductionNodes = 10;
inline constexpr int4 kFewestHeatConductionNodes = 2;

// An input fault: flag n and the input-error summary flag.
inline void flag_input_error(Mcc& mcc, int4 n) {
  assert(n >= 1 && n <= kNumFlags);
  mcc.ierr(n) = true;
  mcc.errexi = true;
}

// An execution fault: flag n and the execution-error summary flag.
inline void flag_execution_error(Mcc& mcc, int4 n) {
  assert(n >= 1 && n <= kNumFlags);
  mcc.ierr(n) = true;
  mcc.errexe = true;
}

// A block cut short by a river segment off the grid: the rest of it was never
// read, so it is neither installed nor checked; the run ends after its echo.
inline bool period_cut_short(const Mcc& mcc) { return mcc.errexe && mcc.ierr(kFlagRiverLocation); }

// Warnings, not input faults: viscosity outside its correlation, excess bore residual flow.
inline bool warning_flag(int4 n) {
  return n == kFlagViscosityRange || n == kFlagSalinityRange || n == kFlagPoorProfile;
}

// A fault that a check finds: flag n alone. The checks (error1 to error4) set
// the input-error summary flag once they have looked at everything, from the
// flags that are not warnings; a fault init2 finds in a well waits for error4.
inline void flag_check(Mcc& mcc, int4 n) {
  assert(n >= 1 && n <= kNumFlags);
  mcc.ierr(n) = true;
}

// A warning: flag n alone, no summary flag.
inline void flag_warning(Mcc& mcc, int4 n) {
  assert(warning_flag(n));
  mcc.ierr(n) = true;
}

// Whether any of the 200 flags is set.
inline bool any_error_flag(const Mcc& mcc) {
  for (int4 n = 1; n <= kNumFlags; ++n)
    if (mcc.ierr(n)) return true;
  return false;
}

// One line of a flag's text: `indent` blanks, then the text. An empty text marks
// an absent second line.
struct FlagLine {
  int indent = 0;
  std::string_view text;
};

struct FlagText {
  int4 flag = 0;
  FlagLine lines[2];
};

// Every flag that has a text, in ascending flag order. Flags set by the program
// without a text (161 to 165) are not in it.
std::span<const FlagText> flag_texts();
// The text of flag n, or nullptr when it has none.
const FlagText* flag_text(int4 n);

// The error report: nothing unless some flag i1..i2 is set; then the header on
// the calculation log and, in ascending order, the text of every set flag (in
// the range or not), each to the calculation log and then to the terminal.
void errprt(Sim& s, int4 i1, int4 i2);

}  // namespace vorax
