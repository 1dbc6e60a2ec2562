/*
 * Runs init1 on state set by hand and checks the node counts, array bounds, unit labels and
 * conversion factors it leaves. run_init1 copies a Group1 into a new TestSim, calls init1 and
 * returns the whole simulator, so tests share no state. Most factors are compared exactly with
 * EXPECT_EQ, so even a regrouped product or quotient in init1 can fail a test in its last bit. One
 * test goes on to error1, to check that both routines agree on which time units exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

// A fresh state holding only what group 1 gives.
struct Group1 {
  // The default grid has 3 * 2 * 4 = 24 nodes, a number the print-array test relies on.
  int4 nx = 3, ny = 2, nz = 4;
  // Designated initializers must follow the declaration order, so moving a field breaks calls such
  // as {.heat = true, .nfbc = 3}.
  bool cylind = false, eeunit = false, solute = false, scalmf = false, heat = false;
  int4 tmunit = 1;
  int4 nfbc = 0, nlbc = 0, netbc = 0;
};

// The caller owns the simulator; references taken from t->s are valid only while t holds it.
std::unique_ptr<test::TestSim> run_init1(const Group1& g) {
  auto t = std::make_unique<test::TestSim>();
  auto& s = t->s;
  s.mcg.nx = g.nx;
  s.mcg.ny = g.ny;
  s.mcg.nz = g.nz;
  s.mcc.cylind = g.cylind;
  s.mcc.eeunit = g.eeunit;
  s.mcc.solute = g.solute;
  s.mcc.scalmf = g.scalmf;
  s.mcc.tmunit = g.tmunit;
  s.mcc.heat = g.heat;
  s.mcb.nfbc = g.nfbc;
  s.mcb.nlbc = g.nlbc;
  s.mcb.netbc = g.netbc;
  init1(s);
  return t;
}

TEST(Init1, Counts) {
  auto t = run_init1({.nx = 7, .ny = 1, .nz = 1});
  EXPECT_EQ(t->s.mcg.nxy, 7);
  EXPECT_EQ(t->s.mcg.nxyz, 7);
  // Half the node count, rounded up: 7 nodes give 4, and so do 8.
  EXPECT_EQ(t->s.mcg.nxyzh, 4);
  t = run_init1({.nx = 2, .ny = 2, .nz = 2});
  EXPECT_EQ(t->s.mcg.nxyz, 8);
  EXPECT_EQ(t->s.mcg.nxyzh, 4);
}

TEST(Init1, CylindricalGridHasOneJPlane) {
  // The ny of 5 is replaced by 1 before the products are formed, hence 4 * 1 = 4 and 4 * 1 * 3 =
  // 12.
  auto t = run_init1({.nx = 4, .ny = 5, .nz = 3, .cylind = true});
  EXPECT_EQ(t->s.mcg.ny, 1);
  EXPECT_EQ(t->s.mcg.nxy, 4);
  EXPECT_EQ(t->s.mcg.nxyz, 12);
  EXPECT_EQ(t->s.mcn.y.size(), 1);
}

// The second to fifth print work arrays exist for the listings that fill
// them: heat and the inflow mass fractions of flux cells (the second),
// solute and the parameters of flux, leakage and evapotranspiration cells
// (the third), leakage, evapotranspiration and the inflow temperatures of
// flux cells (the fourth), leakage (the fifth).
TEST(Init1, PrintWorkArraysOnlyForTheListingsThatUseThem) {
  // Each row states which of the four optional arrays must exist. The last two rows combine
  // options because flux cells need the second array only with heat or solute, and the fourth only
  // with heat.
  const struct {
    const char* what;
    Group1 g;
    bool second, third, fourth, fifth;
  } cases[] = {
      {"flow, no such cells", {}, false, false, false, false},
      {"heat, no such cells", {.heat = true}, true, false, false, false},
      {"solute, no such cells", {.solute = true}, false, true, false, false},
      {"leakage", {.nlbc = 2}, false, true, true, true},
      {"evapotranspiration", {.netbc = 1}, false, true, true, false},
      {"flux cells", {.nfbc = 3}, false, true, false, false},
      {"flux cells with heat", {.heat = true, .nfbc = 3}, true, true, true, false},
      {"flux cells with solute", {.solute = true, .nfbc = 3}, true, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = run_init1(c.g);
    const auto& p = t->s.mct;
    // ASSERT ends the test here if the array is missing, before its bound is read.
    ASSERT_TRUE(p.aprnt1.allocated());
    EXPECT_EQ(p.aprnt1.ubound(), 24);
    EXPECT_EQ(p.aprnt2.allocated(), c.second);
    EXPECT_EQ(p.aprnt3.allocated(), c.third);
    EXPECT_EQ(p.aprnt4.allocated(), c.fourth);
    EXPECT_EQ(p.aprnt5.allocated(), c.fifth);
  }
}

TEST(Init1, FirstArrays) {
  // Solute is on because aprnt3 is among the arrays below and, with no boundary cells, would
  // otherwise not be allocated.
  auto t = run_init1({.nx = 3, .ny = 2, .nz = 4, .solute = true});
  const Sim& s = t->s;
  const int4 n = 24;
  for (const auto* a : {&s.mcc.lprnt1, &s.mcc.lprnt2, &s.mcc.lprnt3, &s.mcb.ibc}) {
    EXPECT_EQ(a->lbound(), 1);
    EXPECT_EQ(a->ubound(), n);
  }
  for (const auto* a : {&s.mct.aprnt1, &s.mct.aprnt3, &s.mcv.sxx, &s.mcv.vzz, &s.mcm.rf, &s.mcm.rs1,
                        &s.mcv.c, &s.mcv.den, &s.mcv.eh, &s.mcv.frac, &s.mcv.p, &s.mcv.t, &s.mcv.vis}) {
    EXPECT_EQ(a->lbound(), 1);
    EXPECT_EQ(a->ubound(), n);
  }
  // These three have an extra element 0, so they hold n + 1 values and keep one element even when
  // the node count is 0.
  for (const auto* a : {&s.mcv.dc, &s.mcv.dp, &s.mcv.dt}) {
    EXPECT_EQ(a->lbound(), 0);
    EXPECT_EQ(a->ubound(), n);
  }
  EXPECT_EQ(s.mcn.x.ubound(), 3);
  EXPECT_EQ(s.mcn.y.ubound(), 2);
  EXPECT_EQ(s.mcn.z.ubound(), 4);
  EXPECT_EQ(s.mcn.rm.ubound(), 3);
  for (int4 m = 1; m <= n; ++m) {
    EXPECT_EQ(s.mcb.ibc(m), 0);
    EXPECT_EQ(s.mcv.c(m), 0.0);
    EXPECT_EQ(s.mcv.eh(m), 0.0);
    EXPECT_EQ(s.mcv.t(m), 0.0);
  }
  for (int4 i = 1; i <= 3; ++i) EXPECT_EQ(s.mcn.rm(i), 0.0);
}

// A node count that does not fit 32 bits sizes nothing from a wrapped count.
TEST(Init1, OverflowingNodeCountAllocatesNoNodeArrays) {
  // 2000 * 2000 = 4,000,000 fits, but times 2000 it is 8e9, above the limit of 2,147,483,647. The
  // total and its half become 0 while the plane count stays.
  auto t = run_init1({.nx = 2000, .ny = 2000, .nz = 2000});
  const Sim& s = t->s;
  EXPECT_EQ(s.mcg.nxy, 4000000);
  EXPECT_EQ(s.mcg.nxyz, 0);
  EXPECT_EQ(s.mcg.nxyzh, 0);
  // Allocated with size 0 is not the same as unallocated: the array exists but has no elements.
  EXPECT_TRUE(s.mcb.ibc.allocated());
  EXPECT_EQ(s.mcb.ibc.size(), 0);
  EXPECT_EQ(s.mcv.dp.size(), 1);  // (0:0)
  EXPECT_EQ(s.mcn.x.size(), 2000);

  // Here the plane count itself overflows at 1e10, so both products are 0.
  t = run_init1({.nx = 100000, .ny = 100000, .nz = 2});
  EXPECT_EQ(t->s.mcg.nxy, 0);
  EXPECT_EQ(t->s.mcg.nxyz, 0);
}

TEST(Init1, NegativeCountsAllocateEmptyArrays) {
  auto t = run_init1({.nx = -3, .ny = 2, .nz = 2});
  // Only overflow is replaced by 0; a negative product, -3 * 2 * 2, is kept as it is.
  EXPECT_EQ(t->s.mcg.nxyz, -12);
  EXPECT_EQ(t->s.mcb.ibc.size(), 0);
  EXPECT_EQ(t->s.mcn.x.size(), 0);
}

struct TimeCase {
  int4 tmunit;
  // Both labels are blank-padded, to 3 and 8 characters, and the comparison includes the blanks.
  std::string unittm, utulbl;
  real8 cnvtm;
};

class Init1TimeUnits : public ::testing::TestWithParam<TimeCase> {};

TEST_P(Init1TimeUnits, LabelsAndFactor) {
  const TimeCase& c = GetParam();
  auto t = run_init1({.tmunit = c.tmunit});
  EXPECT_EQ(t->s.mcch.unittm.str(), c.unittm);
  EXPECT_EQ(t->s.mcch.utulbl.str(), c.utulbl);
  EXPECT_EQ(t->s.mcp.cnvtm, c.cnvtm);
  EXPECT_EQ(t->s.mcp.cnvtmi, 1 / c.cnvtm);
}

// Codes below 1 act as seconds, like code 1. Code 5 is left out because it has no unit. The year
// is 31558150 s, about 365.256 days.
INSTANTIATE_TEST_SUITE_P(Table, Init1TimeUnits,
                         ::testing::Values(TimeCase{-2, "s  ", "seconds ", 1}, TimeCase{0, "s  ", "seconds ", 1},
                                           TimeCase{1, "s  ", "seconds ", 1}, TimeCase{2, "min", "minutes ", 60},
                                           TimeCase{3, "h  ", "hours   ", 3600}, TimeCase{4, "d  ", "days    ", 86400},
                                           TimeCase{6, "yr ", "years   ", 31558150}));

// A code without a unit leaves the labels blank and every factor finite; error1
// flags exactly these codes.
TEST(Init1, TimeUnitWithoutFactor) {
  for (int4 tmunit = -1; tmunit <= 9; ++tmunit) {
    auto t = run_init1({.tmunit = tmunit});
    Sim& s = t->s;
    // Within the loop's range this leaves 5, 7, 8 and 9 as the codes without a unit.
    const bool known = tmunit <= 4 || tmunit == 6;
    EXPECT_EQ(s.mcch.unittm.str() != "   ", known) << tmunit;
    if (!known) {
      EXPECT_EQ(s.mcch.utulbl.str(), std::string(8, ' ')) << tmunit;
    }
    for (real8 f : {s.mcp.cnvtmi, s.mcp.cnvvf, s.mcp.cnvff, s.mcp.cnvmf, s.mcp.cnvdf, s.mcp.cnvvl, s.mcp.cnvcn,
                    s.mcp.cnvvfi, s.mcp.cnvffi, s.mcp.cnvsfi, s.mcp.cnvdfi, s.mcp.cnvvli, s.mcp.cnvcni, s.mcp.cnvmfi})
      EXPECT_TRUE(std::isfinite(f) && f != 0) << tmunit;

    // run_init1 sets up neither this unit nor slmeth, so both are supplied before error1 runs.
    s.io.open_memory(Unit::Clog);
    s.mcc.slmeth = 1;
    error1(s);
    EXPECT_EQ(s.mcc.ierr(kFlagTimeUnit), !known) << tmunit;
  }
}

TEST(Init1, MetricSeconds) {
  auto t = run_init1({.eeunit = false, .tmunit = 1});
  const Mcp& p = t->s.mcp;
  for (real8 f : {p.cnvtm, p.cnvl, p.cnvl2, p.cnvl3, p.cnvm, p.cnvp, p.cnvd, p.cnvvs, p.cnvvf, p.cnvff, p.cnvmf,
                  p.cnvsf, p.cnvdf, p.cnvvl, p.cnvcn, p.cnvhe, p.cnvhc, p.cnvme, p.cnvt1, p.cnvthc, p.cnvhtc, p.cnvhf,
                  p.cnvtmi, p.cnvli, p.cnvl2i, p.cnvl3i, p.cnvmi, p.cnvpi, p.cnvdi, p.cnvvsi, p.cnvvfi, p.cnvffi,
                  p.cnvmfi, p.cnvsfi, p.cnvdfi, p.cnvvli, p.cnvcni, p.cnvhei, p.cnvhci, p.cnvmei, p.cnvt1i, p.cnvthci,
                  p.cnvhtci, p.cnvhfi})
    EXPECT_EQ(f, 1.0);
  // These two are temperature offsets, added or subtracted rather than multiplied, so their
  // neutral value is 0, not 1.
  EXPECT_EQ(p.cnvt2, 0.0);
  EXPECT_EQ(p.cnvt2i, 0.0);
}

TEST(Init1, MetricHours) {
  auto t = run_init1({.eeunit = false, .tmunit = 3});
  const Mcp& p = t->s.mcp;
  // A rate per hour is 1/3600 of the same rate per second; the factors in the next loop contain no
  // time and stay 1.
  for (real8 f : {p.cnvvf, p.cnvff, p.cnvmf, p.cnvsf, p.cnvdf, p.cnvvl, p.cnvcn}) EXPECT_EQ(f, 1.0 / 3600);
  for (real8 f : {p.cnvl, p.cnvl2, p.cnvl3, p.cnvm, p.cnvd, p.cnvhc, p.cnvt1}) EXPECT_EQ(f, 1.0);
  EXPECT_EQ(p.cnvmfi, 3600.0);  // rates per hour; the same as the flux inverse in metric runs
}

TEST(Init1, UsCustomaryDays) {
  auto t = run_init1({.eeunit = true, .tmunit = 4});
  const Mcp& p = t->s.mcp;
  EXPECT_EQ(p.cnvl, 0.3048);
  EXPECT_EQ(p.cnvm, 0.4535924);
  EXPECT_EQ(p.cnvp, 6894.757);
  EXPECT_EQ(p.cnvvs, 0.001);
  EXPECT_EQ(p.cnvhe, 1055.056);
  EXPECT_EQ(p.cnvme, 0.09290304);
  EXPECT_EQ(p.cnvt1, 0.5555556);
  EXPECT_EQ(p.cnvt2, 32.0);
  EXPECT_EQ(p.cnvthc, 1.7307347696777011);
  EXPECT_EQ(p.cnvhtc, 5.678263680044951);
  EXPECT_EQ(p.cnvhf, 3.154591185725581);

  EXPECT_EQ(p.cnvl2, 0.09290304);
  EXPECT_EQ(p.cnvl3, 0.028316846592000004);
  // Pounds per cubic foot to kg/m^3: 0.4535924 / 0.028316846592 is about 16.018.
  EXPECT_EQ(p.cnvd, 16.01846443340014);
  EXPECT_EQ(p.cnvhc, 4186.799972997669);
  EXPECT_EQ(p.cnvvl, 0.3048 / 86400);
  EXPECT_EQ(p.cnvcn, 4633.056 * (0.3048 / 86400));
  EXPECT_EQ(p.cnvvf, 0.028316846592000004 / 86400);
  EXPECT_EQ(p.cnvff, (0.028316846592000004 / 86400) / 0.09290304);
  // Divides by the product of time and area, whereas cnvff divides by them one after the other;
  // the grouping can change the last bit.
  EXPECT_EQ(p.cnvmf, 0.4535924 / (86400 * 0.09290304));
  EXPECT_EQ(p.cnvsf, p.cnvmf);
  EXPECT_EQ(p.cnvdf, 0.09290304 / 86400);

  // The reciprocal of the rounded 0.5555556, so not exactly 1.8. The offset below is 32 in both
  // directions, since it is in Fahrenheit degrees either way.
  EXPECT_EQ(p.cnvt1i, 1.7999998560000114);
  EXPECT_EQ(p.cnvt2i, 32.0);
  EXPECT_EQ(p.cnvtmi, 1.0 / 86400);
  EXPECT_EQ(p.cnvl3i, 1 / 0.028316846592000004);
  EXPECT_EQ(p.cnvdi, 1 / 16.01846443340014);
  EXPECT_EQ(p.cnvcni, 1 / (4633.056 * (0.3048 / 86400)));
  EXPECT_EQ(p.cnvhci, 1 / 4186.799972997669);
  // Mass flow rates in kg/s become lb per day.
  EXPECT_EQ(p.cnvmfi, 86400 / 0.4535924);
}

TEST(Init1, UnitLabels) {
  // Each label has the same width in both unit systems, such as "cp  " and "Pa-s", and the shorter
  // one is padded with blanks.
  auto us = run_init1({.eeunit = true});
  const Mcch& u = us->s.mcch;
  EXPECT_EQ(u.unitm.str(), "lb");
  EXPECT_EQ(u.unitl.str(), "ft");
  EXPECT_EQ(u.unitt.str(), "F");
  EXPECT_EQ(u.unith.str(), "BTU");
  EXPECT_EQ(u.unithf.str(), "BTU/d");
  EXPECT_EQ(u.unitp.str(), "psi");
  EXPECT_EQ(u.unitep.str(), "ft-lbf/lbm");
  EXPECT_EQ(u.unitvs.str(), "cp  ");

  auto si = run_init1({.eeunit = false});
  const Mcch& m = si->s.mcch;
  EXPECT_EQ(m.unitm.str(), "kg");
  EXPECT_EQ(m.unitl.str(), "m ");
  EXPECT_EQ(m.unitt.str(), "C");
  EXPECT_EQ(m.unith.str(), "J  ");
  EXPECT_EQ(m.unithf.str(), "W    ");
  EXPECT_EQ(m.unitp.str(), "Pa ");
  EXPECT_EQ(m.unitep.str(), "J/kg      ");
  EXPECT_EQ(m.unitvs.str(), "Pa-s");
}

TEST(Init1, ScaledMassFractionOnlyWithSolute) {
  // init1 clears the flag when there is no solute, whatever the input asked for.
  EXPECT_FALSE(run_init1({.solute = false, .scalmf = true})->s.mcc.scalmf);
  EXPECT_TRUE(run_init1({.solute = true, .scalmf = true})->s.mcc.scalmf);
}

}  // namespace
}  // namespace vorax
