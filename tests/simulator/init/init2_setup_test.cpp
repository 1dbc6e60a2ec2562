/*
 * Checks init2_setup, which derives gravity, log-mean radii, the zone mask, inactive cells, top
 * active layers and fluid constants from the input, and reports faulty input. Each test alters a
 * small box grid in Sim, runs the setup once and reads the results from the same Sim. Input errors
 * raise a flag and errexi and write a log line, yet the setup still returns true, so the tests
 * look at the flags and the log as well. The digit lookup for cell codes is tested separately at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simulator/init/init2.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"

namespace vorax {
namespace {

using test::Box;
using test::make_box_input;
using test::set_zones;

TEST(Init2Setup, TiltedAxesAtRightAnglesLeaveTheRoundedTwoPiInGravity) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcg.tilt = true;
  s.mcg.thetxz = 90;
  s.mcg.thetyz = 90;
  s.mcg.thetzz = 0;
  ASSERT_TRUE(init2_setup(s));
  // A quarter of the rounded two pi lies slightly above pi / 2, so the cosine is about -3.5e-15
  // instead of 0; times 9.80665 it gives this value. A more precise constant would change the
  // result and fail the exact comparison.
  EXPECT_EQ(s.mcp.gx, -3.4239735471566015e-14);
  EXPECT_EQ(s.mcp.gy, -3.4239735471566015e-14);
  EXPECT_EQ(s.mcp.gz, 9.80665);
}

TEST(Init2Setup, UntiltedGridHasExactlyVerticalGravity) {
  for (bool cylind : {false, true}) {
    auto t = make_box_input({.ny = cylind ? 1 : 3, .cylind = cylind});
    Sim& s = t->s;
    s.mcg.thetxz = 45;  // ignored without tilt
    ASSERT_TRUE(init2_setup(s));
    // Exactly 0 is required here; the small cosine remainder of the tilted case must not appear.
    EXPECT_EQ(s.mcp.gx, 0.0);
    EXPECT_EQ(s.mcp.gy, 0.0);
    EXPECT_EQ(s.mcp.gz, 9.80665);
  }
}

TEST(Init2Setup, CylindricalGridTakesVerticalAnglesAndLogMeanRadii) {
  auto t = make_box_input({.nx = 2, .ny = 1, .nz = 2, .cylind = true});
  Sim& s = t->s;
  s.mcn.x(1) = 0.1;
  s.mcn.x(2) = 1.0;
  s.mcn.y(1) = 5;
  s.mcg.thetxz = 10;
  s.mcg.thetyz = 20;
  s.mcg.thetzz = 30;
  // With tilt on, gravity still goes through the cosines, but of the replaced angles 90, 90 and 0
  // and not of those set above. That is why gx again carries the small remainder.
  s.mcg.tilt = true;
  ASSERT_TRUE(init2_setup(s));
  EXPECT_EQ(s.mcn.rm(1), 0.39086503371292664);  // 0.9 / ln 10
  EXPECT_EQ(s.mcn.rm(2), 0.0);                   // not set
  EXPECT_EQ(s.mcn.y(1), 0.0);
  EXPECT_EQ(s.mcg.thetxz, 90);
  EXPECT_EQ(s.mcg.thetyz, 90);
  EXPECT_EQ(s.mcg.thetzz, 0);
  EXPECT_EQ(s.mcp.gz, 9.80665);
  EXPECT_EQ(s.mcp.gx, -3.4239735471566015e-14);
}

TEST(Init2Setup, FirstRadiusZeroGivesZeroLogMeanRadius) {
  auto t = make_box_input({.nx = 3, .ny = 1, .nz = 2, .cylind = true});
  Sim& s = t->s;  // x = 0, 1, 2
  ASSERT_TRUE(init2_setup(s));
  // The ratio of the radii is 1 / 0, its logarithm is infinite, and 1 / inf ends as exactly 0.
  EXPECT_EQ(s.mcn.rm(1), 0.0);
  EXPECT_FALSE(std::isnan(s.mcn.rm(1)));
  EXPECT_DOUBLE_EQ(s.mcn.rm(2), 1 / std::log(2.0));
}

TEST(Init2Setup, NodesOfNoZoneBecomeInactiveWhateverTheirCode) {
  auto t = make_box_input();
  Sim& s = t->s;
  // The bounds run in pairs for i, j and k. The first zone takes i = 1 to 2 in full; at i = 3 the
  // second adds only node (3, 1, 1), so the other eight nodes there belong to no zone.
  set_zones(s, {{1, 2, 1, 3, 1, 3}, {1, 3, 1, 1, 1, 1}});
  s.mcb.ibc.fill(100000000);
  const int4 marked = s.mcg.cellno(1, 2, 2);
  s.mcb.ibc(marked) = -1;  // marked by the input inside a zone: stays
  ASSERT_TRUE(init2_setup(s));
  for (int4 k = 1; k <= 3; ++k)
    for (int4 j = 1; j <= 3; ++j)
      for (int4 i = 1; i <= 3; ++i) {
        const int4 m = s.mcg.cellno(i, j, k);
        const bool in_zone = i <= 2 || (j == 1 && k == 1);
        const int4 want = m == marked ? -1 : in_zone ? 100000000 : -1;
        EXPECT_EQ(s.mcb.ibc(m), want) << i << j << k;
        // The mask follows the zones alone: the marked cell is true here although its code is -1.
        EXPECT_EQ(s.mcg.xd_mask(i, j, k), in_zone) << i << j << k;
      }
}

TEST(Init2Setup, ZoneMaskBorderStaysFalseEvenForZoneIndicesOutsideTheGrid) {
  auto t = make_box_input();
  Sim& s = t->s;
  // A zone read with faulty indices (0 and beyond the grid) covers the grid
  // and nothing beyond it.
  set_zones(s, {{0, 9, -2, 3, 1, 4}});
  ASSERT_TRUE(init2_setup(s));
  const auto& mask = s.mcg.xd_mask;
  // The mask has one more plane on each side of the 3 nodes, 0 and 4, so the neighbours i - 1 and
  // i + 1 of an edge node are valid indices that read false.
  EXPECT_EQ(mask.lbound(1), 0);
  EXPECT_EQ(mask.ubound(1), 4);
  EXPECT_EQ(mask.lbound(3), 0);
  EXPECT_EQ(mask.ubound(3), 4);
  for (int4 k = 0; k <= 4; ++k)
    for (int4 j = 0; j <= 4; ++j)
      for (int4 i = 0; i <= 4; ++i) {
        const bool border = i == 0 || i == 4 || j == 0 || j == 4 || k == 0 || k == 4;
        EXPECT_EQ(mask(i, j, k), !border) << i << j << k;
      }
}

TEST(Init2Setup, ReversedZoneIsEmpty) {
  auto t = make_box_input();
  Sim& s = t->s;
  // The i range runs from 3 down to 1 and covers no node, so all 27 cells turn inactive and no
  // column has a top layer.
  set_zones(s, {{3, 1, 1, 3, 1, 3}});
  ASSERT_TRUE(init2_setup(s));
  for (int4 m = 1; m <= 27; ++m) EXPECT_EQ(s.mcb.ibc(m), -1) << m;
  for (int4 c = 1; c <= 9; ++c) EXPECT_EQ(s.mcg.ktr(c), 0) << c;
}

TEST(Init2Setup, TopActiveLayerPerColumn) {
  auto t = make_box_input();
  Sim& s = t->s;
  set_zones(s, {{1, 3, 1, 3, 1, 3}});
  for (int4 k = 1; k <= 3; ++k) s.mcb.ibc(s.mcg.cellno(1, 1, k)) = -1;  // empty column
  s.mcb.ibc(s.mcg.cellno(2, 1, 3)) = -1;                                  // inactive top cell
  s.mcb.ibc(s.mcg.cellno(3, 1, 3)) = -1;
  s.mcb.ibc(s.mcg.cellno(3, 1, 2)) = -1;
  ASSERT_TRUE(init2_setup(s));
  // There is one entry per column, numbered with i running fastest, so entries 1 to 3 are the
  // columns of row j = 1 changed above. A column without an active cell holds 0, which is not a
  // valid layer.
  EXPECT_EQ(s.mcg.ktr.ubound(), 9);
  EXPECT_EQ(s.mcg.ktr(1), 0);
  EXPECT_EQ(s.mcg.ktr(2), 2);
  EXPECT_EQ(s.mcg.ktr(3), 1);
  for (int4 c = 4; c <= 9; ++c) EXPECT_EQ(s.mcg.ktr(c), 3) << c;
}

TEST(Init2Setup, ScaledMassFractionRescalesEveryCellActiveOrNot) {
  auto t = make_box_input();
  Sim& s = t->s;
  set_zones(s, {{1, 2, 1, 3, 1, 3}});
  s.mcc.solute = true;
  s.mcc.scalmf = true;
  s.mcp.w0 = 0.01;
  s.mcp.w1 = 0.05;
  s.mcp.denf1 = s.mcp.denf0;
  s.mcv.c.fill(0.5);
  ASSERT_TRUE(init2_setup(s));
  // Cell 3 is node (3, 1, 1), outside the zone; it is inactive and still rescaled below.
  EXPECT_EQ(s.mcb.ibc(3), -1);
  // The scaled value 0.5 becomes w0 + 0.5 * (w1 - w0) = 0.01 + 0.5 * 0.04 = 0.03.
  for (int4 m = 1; m <= 27; ++m) EXPECT_EQ(s.mcv.c(m), 0.03) << m;
}

TEST(Init2Setup, ConstantsOfTheEquationOfState) {
  auto t = make_box_input();
  Sim& s = t->s;
  auto& mcp = s.mcp;
  s.mcc.solute = true;
  mcp.denf0 = 1000;
  mcp.denf1 = 1025;
  mcp.w0 = 0;
  mcp.w1 = 0.25;
  mcp.bp = 4e-10;
  mcp.bt = 2e-4;
  mcp.eh0 = 123;
  ASSERT_TRUE(init2_setup(s));
  EXPECT_EQ(mcp.den0, 1000);
  // The slope over pressure is the reference density times bp: 1000 * 4e-10.
  EXPECT_DOUBLE_EQ(mcp.denp, 4e-7);
  EXPECT_EQ(mcp.dent, 0.0);  // no heat
  EXPECT_EQ(mcp.eh0, 123);   // untouched without heat
  EXPECT_EQ(mcp.denc, 100);  // 25 / 0.25

  auto h = make_box_input();
  h->s.mcc.heat = true;
  h->s.mcp.denf0 = 1000;
  h->s.mcp.bt = 2e-4;
  h->s.mcp.t0h = 20;
  h->s.mcp.p0h = 0;
  ASSERT_TRUE(init2_setup(h->s));
  // The slope over temperature is negative, as water gets lighter when heated: -1000 * 2e-4 =
  // -0.2.
  EXPECT_EQ(h->s.mcp.dent, -0.2);
  EXPECT_EQ(h->s.mcp.denc, 0.0);  // no solute
  EXPECT_TRUE(std::isfinite(h->s.mcp.eh0));
}

TEST(Init2Setup, EqualReferenceMassFractionsGiveNoMassFractionSlope) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcc.solute = true;
  // The slope divides by w1 - w0, which is 0 here; the result has to be 0 and not infinite.
  s.mcp.w0 = s.mcp.w1 = 0.1;
  s.mcp.denf1 = 1100;
  ASSERT_TRUE(init2_setup(s));
  EXPECT_EQ(s.mcp.denc, 0.0);
}

TEST(Init2Setup, AtmosphericPressureDefault) {
  // Zero and negative values count as not given and become one standard atmosphere in Pa; a
  // positive value is kept.
  const struct {
    real8 in, out;
  } cases[] = {{0, 101325}, {-5, 101325}, {90000, 90000}};
  for (const auto& c : cases) {
    auto t = make_box_input();
    t->s.mcp.paatm = c.in;
    ASSERT_TRUE(init2_setup(t->s));
    EXPECT_EQ(t->s.mcp.paatm, c.out) << c.in;
  }
}

TEST(Init2Setup, CrossDispersionOnlyForSoluteWithUnequalDispersivities) {
  const struct {
    bool solute;
    real8 alphl, alpht;
    // Differences up to 5e-7 count as equal and 2e-6 does not, so the tolerance lies between them.
    // The third case differs clearly but has no solute.
    bool crosd;
  } cases[] = {{true, 10, 1, true}, {true, 1, 1 + 5e-7, false}, {false, 10, 1, false}, {true, 1, 1 + 2e-6, true}};
  for (const auto& c : cases) {
    auto t = make_box_input();
    Sim& s = t->s;
    s.mcc.solute = c.solute;
    // Cross-dispersion is requested in every case, so a false result shows that the setup switched
    // it off.
    s.mcc.crosd = true;
    s.mcp.w1 = 1;
    s.mcp.alphl(1) = c.alphl;
    s.mcp.alpht(1) = c.alpht;
    ASSERT_TRUE(init2_setup(s));
    EXPECT_EQ(s.mcc.crosd, c.crosd) << c.alphl << " " << c.alpht;
  }
}

TEST(Init2Setup, PorosityZeroOrLessIsAnInputError) {
  auto t = make_box_input();
  Sim& s = t->s;
  // The seventh value is the porosity. Zone 1 passes; zones 2 and 3 each give one log line, so the
  // check goes on after the first fault.
  set_zones(s, {{1, 2, 1, 3, 1, 3, 0.2}, {2, 3, 1, 3, 1, 3, 0.0}, {1, 3, 1, 1, 1, 1, -0.1}});
  ASSERT_TRUE(init2_setup(s));
  EXPECT_TRUE(s.mcc.ierr(kFlagPorosity));
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_FALSE(s.mcc.errexe);
  const auto lines = test::clog_lines(s);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "          INIT2 - Porosity of porous-media zone     2 is zero or less:  0.000000E+00");
  EXPECT_EQ(lines[1], "          INIT2 - Porosity of porous-media zone     3 is zero or less: -1.000000E-01");
}

TEST(Init2Setup, CoincidentNodePlanesAreAnInputError) {
  auto t = make_box_input();
  Sim& s = t->s;
  // Z is altered before y, but the log lists y first: the messages follow the order of the axes.
  s.mcn.z(3) = s.mcn.z(2);
  s.mcn.y(1) = s.mcn.y(2);
  ASSERT_TRUE(init2_setup(s));
  EXPECT_TRUE(s.mcc.ierr(kFlagCoincidentNodes));
  EXPECT_TRUE(s.mcc.errexi);
  const auto lines = test::clog_lines(s);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "          INIT2 - Y node coordinates      1 and      2 coincide at  1.000000E+00 m; "
            "the cells between them have no width");
  EXPECT_EQ(lines[1],
            "          INIT2 - Z node coordinates      2 and      3 coincide at  1.000000E+00 m; "
            "the cells between them have no width");
}

TEST(Init2Setup, CoincidentRadiiGiveAFiniteRadius) {
  auto t = make_box_input({.nx = 3, .ny = 1, .nz = 2, .cylind = true});
  Sim& s = t->s;
  s.mcn.x(2) = s.mcn.x(1);  // 0 and 0
  s.mcn.x(3) = 2;
  ASSERT_TRUE(init2_setup(s));
  EXPECT_TRUE(s.mcc.ierr(kFlagCoincidentNodes));
  // Both radii are 0, and 0 / 0 would carry NaN into the logarithm; the expected radius is 0.
  EXPECT_EQ(s.mcn.rm(1), 0.0);
  EXPECT_EQ(s.mcn.rm(2), 0.0);  // (2 - 0) / ln(inf)
}

TEST(Init2Setup, SoundGridWritesNothing) {
  auto t = make_box_input();
  ASSERT_TRUE(init2_setup(t->s));
  // The unchanged box has to pass every check, otherwise the tests that count log lines would also
  // count messages of its own.
  EXPECT_EQ(t->s.io.memory_text(Unit::Clog), "");
  EXPECT_FALSE(t->s.mcc.errexi);
  EXPECT_FALSE(t->s.mcc.errexe);
}

TEST(BcCode, DigitsOfTheNineDigitForm) {
  // Position 1 is the leftmost of nine digits, with leading zeros implied: 7000000 reads as
  // 007000000, so its 7 is at position 3. An inactive cell's -1 and a number of ten digits have no
  // such form and give -1, which matches no digit.
  EXPECT_EQ(bc_digit(123456789, 1), 1);
  EXPECT_EQ(bc_digit(123456789, 9), 9);
  EXPECT_EQ(bc_digit(7000000, 3), 7);
  EXPECT_EQ(bc_digit(7000000, 2), 0);
  EXPECT_EQ(bc_digit(0, 5), 0);
  EXPECT_EQ(bc_digit(-1, 9), -1);
  EXPECT_EQ(bc_digit(1000000000, 1), -1);
}

}  // namespace
}  // namespace vorax
