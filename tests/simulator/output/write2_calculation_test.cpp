/*
 * Checks the section on the numerical method that write2 writes both to the listing, Unit::Out,
 * and to the calculation log, Unit::Clog. A test sets the solver and differencing fields, runs
 * write2 and compares the lines from the section heading on. The differencing factors, the
 * transport flags and the solver code decide which lines appear, so the tests vary these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

std::string sp(std::size_t n) { return std::string(n, ' '); }
std::string with_dots(const std::string& caption, std::size_t width) {
  // Pads with dots and cuts at the width, so the field is exactly that long whatever the caption's
  // length.
  std::string s = caption + std::string(width, '.');
  s.resize(width);
  return s;
}

const std::string kRuler = " " + std::string(120, '-');

struct Calculation : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Calculation() {
    open_memory_units(s);
    s.mcc.prtslm = true;
  }
  // The lines from the heading on.
  static Lines from_heading(const Lines& l) {
    // Starts one line before the heading, as the blank line there belongs to the section. Gives no
    // lines if the heading is absent, which the test without the option relies on.
    const auto at = std::find(l.begin(), l.end(), sp(40) + "*** Calculation Information ***");
    if (at == l.end()) return {};
    return Lines(at - 1, l.end());
  }
};

TEST_F(Calculation, HeatRunWithTheRedBlackSolver) {
  auto& mcc = s.mcc;
  mcc.heat = true;
  mcc.slmeth = 3;
  mcc.tolden = 0.001;
  mcc.maxitn = 5;
  s.mcs.idir = 2;
  s.mcs.milu = true;
  s.mcs.nsdr = 10;
  s.mcs.epsslv = 1e-8;
  write2(s);
  const Lines want = {
      "",
      sp(40) + "*** Calculation Information ***",
      "",
      sp(10) + with_dots("Tolerance for P,T,C iteration (fractional density change) ", 80) + " TOLDEN 0.0010",
      sp(10) + with_dots("Maximum number of iterations allowed on sequential solution of P,T,C equations ", 80) +
          " MAXITN      5",
      sp(10) + "Backwards-in-time (implicit) differencing for temporal derivative",
      sp(10) + "Backwards-in-space (upstream) differencing for advective terms",
      sp(10) + "The cross-derivative heat and solute flux terms will be calculated explicitly",
      "",
      sp(10) + with_dots("Direction index for red-black renumbering ", 65) + " IDIR..    2",
      sp(10) + with_dots("Incomplete LU [f] or modified ILU [t] factorization ", 65) + " MILU..     T",
      sp(10) + with_dots("Number of search directions before restart ", 65) + " NSDR..   10",
      sp(10) + with_dots("Tolerance on iterative solution ", 65) + " EPSSLV 1.0E-08",
  };
  Lines out_want = want;
  // The listing closes with a blank line and the ruler after the section; the log does not.
  out_want.insert(out_want.end(), {"", kRuler});
  EXPECT_EQ(from_heading(memory_lines(s, Unit::Out)), out_want);
  // The calculation log ends with the same lines.
  EXPECT_EQ(from_heading(memory_lines(s, Unit::Clog)), want);
  // One dot fits after the longest caption.
  EXPECT_EQ(want[4].substr(10, 80).back(), '.');
  EXPECT_NE(want[4].substr(10, 80)[78], '.');
}

TEST_F(Calculation, IsothermalRunWithTheDirectSolverHasNoTransportOrSolverLines) {
  s.mcp.fdtmth = 0.5;
  // Would ask for centered differencing in space, but without heat or solute there are no
  // advective terms, and the line must stay away.
  s.mcp.fdsmth = 0.5;
  write2(s);
  EXPECT_EQ(from_heading(memory_lines(s, Unit::Clog)),
            (Lines{"", sp(40) + "*** Calculation Information ***",
                   sp(10) + "Centered-in-time (Crank-Nicholson) differencing for temporal derivative"}));
}

TEST_F(Calculation, CenteredInSpaceAndTheZigZagSolver) {
  // Solute alone is enough to bring the transport lines.
  s.mcc.solute = true;
  s.mcc.slmeth = 5;
  s.mcp.fdsmth = 0.5;
  s.mcs.idir = 6;
  write2(s);
  const Lines got = from_heading(memory_lines(s, Unit::Clog));
  EXPECT_NE(std::find(got.begin(), got.end(), sp(10) + "Centered-in-space differencing for advective terms"),
            got.end());
  EXPECT_NE(std::find(got.begin(), got.end(),
                      sp(10) + with_dots("Direction index for d4 zig-zag renumbering ", 65) + " IDIR..    6"),
            got.end());
}

TEST_F(Calculation, NothingWithoutTheOption) {
  s.mcc.prtslm = false;
  write2(s);
  EXPECT_TRUE(from_heading(memory_lines(s, Unit::Out)).empty());
  // Without the section, the ruler is what the log ends with.
  EXPECT_EQ(memory_lines(s, Unit::Clog).back(), kRuler);
}

}  // namespace
}  // namespace vorax::test
