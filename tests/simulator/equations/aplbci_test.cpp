#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "simulator/equations/assembly.h"
#include "simulator/equations/equations.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/unit.h"
#include "tests/simulator/equations/assembly_fixture.h"
#include "tests/simulator/support/bc_lists.h"

namespace vorax {
namespace {

using test::make_assembly_sim;

struct Row {
  real8 va[8] = {};
  real8 rhs = 0;
};

Row row_of(const Sim& s, int4 m) {
  Row r;
  const int4 q = s.mcs.mrno(m);
  for (int d = 1; d <= 7; ++d) r.va[d] = s.mcm.va(d, q);
  r.rhs = s.mcm.rhs(q);
  return r;
}

void assemble(Sim& s, int4 ieq) {
  s.mcc.ieq = ieq;
  asembl(s);
}

TEST(Aplbci, SpecifiedPressureCellBecomesIdentityAfterSavingItsRow) {
  auto t = make_assembly_sim({});
  Sim& s = t->s;
  test::set_specified_cells(s, {{4, 100000000}});
  s.mcb.psbc(1) = s.mcv.p(4) + 500;
  test::set_conductances(s, 2e-9, 3e-9, 5e-9);
  s.mcm.rf(4) = 0.125;
  s.mcv.dp(5) = 40;
  assemble(s, 1);
  const Row assembled = row_of(s, 4);
  aplbci(s);
  const Row after = row_of(s, 4);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(after.va[d], 0);
  EXPECT_EQ(after.va[7], 1);
  EXPECT_EQ(after.rhs, 500);
  for (int d = 1; d <= 7; ++d) EXPECT_EQ(s.mcm.vafsbc(d, 1), assembled.va[d]) << d;
  EXPECT_EQ(s.mcm.rhfsbc(1), assembled.rhs);
  EXPECT_NE(assembled.va[4], 0);
}

// The heat equation of a specified-pressure cell with free temperature:
// outflow takes the cell's enthalpy implicitly, inflow brings the enthalpy of
// the boundary temperature; both right-hand-side terms without theta.
TEST(Aplbci, HeatAtSpecifiedPressureCellFollowsItsFlow) {
  for (real8 q : {-2.0, 2.0}) {
    SCOPED_TRACE(q);
    auto t = make_assembly_sim({.g = {}, .heat = true});
    Sim& s = t->s;
    s.mcp.fdtmth = 0.5;
    test::set_specified_cells(s, {{4, 100000000}});
    s.mcb.tsbc(1) = 60;
    s.mcb.qfsbc(1) = q;
    assemble(s, 1);
    assemble(s, 2);
    const Row before = row_of(s, 4);
    aplbci(s);
    const Row after = row_of(s, 4);
    if (q < 0) {
      EXPECT_DOUBLE_EQ(after.va[7], before.va[7] - 0.5 * s.mcp.cpf * q);
      EXPECT_DOUBLE_EQ(after.rhs, before.rhs + s.mcv.eh(4) * q);
    } else {
      bool flag = false;
      const real8 h = ehoftp(s, 60.0, s.mcv.p(4), flag);
      EXPECT_EQ(after.va[7], before.va[7]);
      EXPECT_DOUBLE_EQ(after.rhs, before.rhs + h * q);
    }
  }
}

// Evapotranspiration enters the flow equation with the rate the balance
// books: the linearised rate between none and its largest value, and at
// either bound that bound without a pressure slope.
TEST(Aplbci, EvapotranspirationAtItsBoundsHasNoSlope) {
  struct Case {
    real8 dp;
    real8 rate;  // m^3/s at this dp
    bool slope;
  };
  const real8 a1 = -1e-4;
  const real8 a2 = -1e-6;
  const real8 qmax = -3e-4;
  const Case cases[] = {
      {-200, 0, false},           // linearised rate positive: none
      {50, a1 + a2 * 50, true},   // in between
      {500, qmax, false},         // beyond the largest rate
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dp);
    auto t = make_assembly_sim({});
    Sim& s = t->s;
    auto& mcb = s.mcb;
    const int4 m = 8;
    mcb.netbc = 1;
    mcb.metbc.allocate(1, m);
    mcb.mfsbc(2) = m;
    mcb.a1etbc.allocate(1, a1);
    mcb.a2etbc.allocate(1, a2);
    mcb.qetbc.allocate(1, qmax);
    s.mcp.fdtmth = 0.8;
    s.mcv.dp(m) = k.dp;
    assemble(s, 1);
    const Row before = row_of(s, m);
    aplbci(s);
    const Row after = row_of(s, m);
    const real8 rho = s.mcv.den(m);
    // The row says theta (q + q' dp) with q' = -(change of diagonal) / theta.
    const real8 dq = -(after.va[7] - before.va[7]) / 0.8;
    const real8 q = (after.rhs - before.rhs) / 0.8;
    EXPECT_NEAR(q + dq * k.dp, rho * k.rate, 1e-12);
    EXPECT_DOUBLE_EQ(dq, k.slope ? a2 * rho : 0.0);
  }
}

// A river cannot deliver more than with the aquifer at the bottom of its
// bed: capped, it gives the cap and no pressure derivative. An ordinary
// leakage entry is never capped.
TEST(Aplbci, RiverInflowBeyondItsCapGivesTheCap) {
  for (bool river : {true, false}) {
    SCOPED_TRACE(river);
    auto t = make_assembly_sim({});
    Sim& s = t->s;
    auto& mcb = s.mcb;
    const int4 m = 9;
    mcb.nlbc = 1;
    mcb.lnz3 = river ? 1 : 2;
    mcb.mlbc.allocate(1, m);
    const real8 blbc = 1e-8;
    const real8 ze = 12;
    const real8 bed = 2;
    mcb.albc.allocate(1, 1e-3);
    mcb.blbc.allocate(1, blbc);
    mcb.zelbc.allocate(1, ze);
    mcb.bblbc.allocate(1, bed);
    mcb.philbc.allocate(1, s.mcp.gz * (ze - bed) + 50);
    mcb.denlbc.allocate(1, 1010);
    mcb.tlbc.allocate(1, 15);
    mcb.clbc.allocate(1, 0);
    assemble(s, 1);
    const Row before = row_of(s, m);
    aplbci(s);
    const Row after = row_of(s, m);
    const real8 cap = blbc * s.mcv.den(m) * 50;
    ASSERT_LT(cap, 1e-3);
    if (river) {
      EXPECT_NEAR(after.rhs - before.rhs, cap * 1010, 1e-12 * cap * 1010);
      EXPECT_EQ(after.va[7], before.va[7]);
    } else {
      EXPECT_DOUBLE_EQ(after.rhs - before.rhs, 1e-3 * 1010);
      EXPECT_DOUBLE_EQ(after.va[7] - before.va[7], blbc * 1010);
    }
  }
}

// The conducted heat of the temperature change is on the heat diagonal; the
// flow equation, which carries the heat terms through the elimination, gets
// it at the latest change of temperature.
TEST(Aplbci, HeatConductionInTheHeatDiagonalAndThroughTheEliminationInTheFlowRow) {
  auto t = make_assembly_sim({.g = {}, .heat = true});
  Sim& s = t->s;
  s.mcc.gausel = true;
  s.mcp.dent = -0.2;
  s.mcp.fdtmth = 0.5;
  s.mcv.dt(3) = 2;
  s.mcb.nhcbc = 1;
  s.mcb.mhcbc.allocate(1, 3);
  s.mcb.dqhcdt.allocate(1, -3.0);
  for (int4 ieq = 1; ieq <= 2; ++ieq) {
    SCOPED_TRACE(ieq);
    assemble(s, ieq);
    const Row before = row_of(s, 3);
    aplbci(s);
    const Row after = row_of(s, 3);
    EXPECT_DOUBLE_EQ(after.va[7], before.va[7] + (ieq == 2 ? 0.5 * 3.0 : 0.0));
    if (ieq == 1) {
      ASSERT_NE(s.mcm.cc35(3), 0);
      EXPECT_DOUBLE_EQ(after.rhs - before.rhs, 0.5 * s.mcm.cc35(3) * -3.0 * 2);
    } else {
      EXPECT_EQ(after.rhs, before.rhs);
    }
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(after.va[d], before.va[d]);
  }
}

// Dry cells hold their change at 0 in the flow and solute equations and drop
// out of their neighbours' rows; a dry specified-pressure cell keeps its value.
TEST(Aplbci, DryCellsUnderAFreeSurface) {
  auto t = make_assembly_sim({.g = {}, .solute = true});
  Sim& s = t->s;
  s.mcb.fresur = true;
  s.mcc.gausel = false;
  test::set_specified_cells(s, {{9, 100000000}});
  s.mcb.psbc(1) = s.mcv.p(9) + 10;
  test::set_conductances(s, 2e-9, 3e-9, 5e-9, 0, 1e-7);
  const int4 dry = 8;  // (2, 1, 2): neighbours 2 below, 7 and 9 beside, 11 behind
  s.mcv.frac(dry) = 0;
  s.mcv.frac(9) = 0;
  for (int4 ieq : {1, 3}) {
    SCOPED_TRACE(ieq);
    assemble(s, ieq);
    const Row assembled = row_of(s, dry);
    for (int d = 1; d <= 7; ++d) EXPECT_EQ(assembled.va[d], 0);
    aplbci(s);
    const Row r = row_of(s, dry);
    EXPECT_EQ(r.va[7], 1);
    EXPECT_EQ(r.rhs, 0);
    EXPECT_EQ(s.mcm.va(6, s.mcs.mrno(2)), 0);
    EXPECT_EQ(s.mcm.va(4, s.mcs.mrno(7)), 0);
    EXPECT_EQ(s.mcm.va(2, s.mcs.mrno(11)), 0);
    EXPECT_NE(s.mcm.va(3, s.mcs.mrno(2)), 0);  // other couplings stay
    const Row sbc = row_of(s, 9);
    EXPECT_EQ(sbc.va[7], 1);
    EXPECT_EQ(sbc.rhs, ieq == 1 ? 10 : 0);
  }
}

// An enthalpy lookup that fails in the leakage phase ends the call there:
// flag 134, the execution error, one line in the calculation log, and the
// later phases (here heat conduction) not applied.
TEST(Aplbci, EnthalpyFailureEndsTheCallAfterItsPhase) {
  auto t = make_assembly_sim({.g = {}, .heat = true});
  Sim& s = t->s;
  auto& mcb = s.mcb;
  mcb.nlbc = 1;
  mcb.lnz3 = 2;
  mcb.mlbc.allocate(1, 2);
  mcb.albc.allocate(1, 1e-3);
  mcb.blbc.allocate(1, 0.0);
  for (Array1<real8>* a : {&mcb.zelbc, &mcb.bblbc, &mcb.philbc, &mcb.clbc}) a->allocate(1, 0.0);
  mcb.denlbc.allocate(1, 1000);
  mcb.tlbc.allocate(1, 400);  // beyond the enthalpy table
  mcb.nhcbc = 1;
  mcb.mhcbc.allocate(1, 3);
  mcb.dqhcdt.allocate(1, -3.0);
  assemble(s, 1);
  assemble(s, 2);
  const real8 diag = s.mcm.va(7, s.mcs.mrno(3));
  aplbci(s);
  EXPECT_TRUE(s.mcc.ierr(134));
  EXPECT_TRUE(s.mcc.errexe);
  EXPECT_EQ(s.mcm.va(7, s.mcs.mrno(3)), diag);
  const std::string clog = s.io.memory_text(Unit::Clog);
  EXPECT_EQ(test::count_lines(clog, "          EHOFTP interpolation error in APLBCI Associated heat flux: Leakage b.c."),
            1);
}

// What aplbci adds to the diagonal and the right-hand side of cell m in
// equation ieq, on top of the assembled row.
struct Added {
  real8 diag = 0;
  real8 rhs = 0;
};

Added added_by_aplbci(Sim& s, int4 ieq, int4 m) {
  assemble(s, ieq);
  const Row before = row_of(s, m);
  aplbci(s);
  const Row after = row_of(s, m);
  for (int d = 1; d <= 6; ++d) EXPECT_EQ(after.va[d], before.va[d]) << d;
  return {after.va[7] - before.va[7], after.rhs - before.rhs};
}

// A cell of a heat and solute run with elimination, at a latest iterate with
// changes of all three variables, so that the coupling coefficients of the
// flow and heat rows are not 0.
std::unique_ptr<test::TestSim> coupled_cell_sim(int4 m) {
  auto t = make_assembly_sim({.g = {}, .heat = true, .solute = true});
  Sim& s = t->s;
  s.mcp.fdtmth = 0.7;
  s.mcp.dent = -0.3;
  s.mcp.denc = 700;
  s.mcv.c(m) = 0.05;
  s.mcv.dp(m) = 150;
  s.mcv.dt(m) = 0.8;
  s.mcv.dc(m) = 0.003;
  return t;
}

// The additions are read back as differences of larger row entries.
void expect_added(const Added& got, real8 diag, real8 rhs) {
  EXPECT_NEAR(got.diag, diag, 1e-10 * std::abs(diag));
  EXPECT_NEAR(got.rhs, rhs, 1e-10 * std::abs(rhs));
}

// Leakage (rate albc - blbc dp) and aquifer influence (aaif + baif dp), both
// a + slope dp: outflow carries the cell's fluid at the iterate, inflow the
// outer fluid (density, enthalpy of its temperature, mass fraction), in each
// of the three equations.
TEST(Aplbci, LinearisedBoundaryFlowsInEachEquation) {
  enum class Type { kLeakage, kAquifer };
  const int4 m = 8;
  const real8 rho_out = 1012;
  const real8 t_out = 45;
  const real8 c_out = 0.02;
  for (Type type : {Type::kLeakage, Type::kAquifer}) {
    for (real8 a : {-2e-5, 3e-5}) {
      SCOPED_TRACE(std::string(type == Type::kLeakage ? "leakage " : "aquifer ") + std::to_string(a));
      auto t = coupled_cell_sim(m);
      Sim& s = t->s;
      auto& b = s.mcb;
      real8 slope = 0;
      if (type == Type::kLeakage) {
        test::set_leakage_cells(s, {m});
        b.albc(1) = a;
        b.blbc(1) = 4e-9;
        slope = -4e-9;
        b.denlbc(1) = rho_out;
        b.tlbc(1) = t_out;
        b.clbc(1) = c_out;
      } else {
        test::set_aquifer_cells(s, {m});
        b.aaif(1) = a;
        b.baif(1) = -4e-9;
        slope = -4e-9;
        b.denoar(1) = rho_out;
        b.taif(1) = t_out;
        b.caif(1) = c_out;
      }
      const real8 th = s.mcp.fdtmth;
      const real8 cpf = s.mcp.cpf;
      const auto& v = s.mcv;
      const real8 rho = v.den(m);
      const real8 L = a + slope * v.dp(m);
      const bool out = L <= 0;
      bool flag = false;
      const real8 ho = ehoftp(s, t_out, v.p(m), flag);
      ASSERT_FALSE(flag);
      // Fluid, enthalpy and mass fraction the flow carries.
      const real8 rf = out ? rho : rho_out;
      const real8 hf = out ? cpf * v.dt(m) + v.eh(m) : ho;
      const real8 cf = out ? v.c(m) + v.dc(m) : c_out;

      const Added flow = added_by_aplbci(s, 1, m);
      const real8 cc34 = s.mcm.cc34(m);
      const real8 cc35 = s.mcm.cc35(m);
      ASSERT_NE(cc34, 0);
      ASSERT_NE(cc35, 0);
      const real8 carry = 1 + cf * cc34 + hf * cc35;
      expect_added(flow, -th * slope * rf * carry, th * a * rf * carry);

      const Added heat = added_by_aplbci(s, 2, m);
      const real8 cc24 = s.mcm.cc24(m);
      ASSERT_NE(cc24, 0);
      if (out) {
        expect_added(heat, -th * cpf * L * rho, th * (v.eh(m) * L * rho + (v.c(m) + v.dc(m)) * L * rho * cc24));
      } else {
        expect_added(heat, 0, th * (ho * L * rho_out + c_out * L * rho_out * cc24));
      }

      const Added solute = added_by_aplbci(s, 3, m);
      if (out) {
        expect_added(solute, -th * L * rho, th * v.c(m) * L * rho);
      } else {
        expect_added(solute, 0, th * c_out * L * rho_out);
      }
    }
  }
}

// The explicit flux terms are all in the level-n right-hand sides; here only
// an outflow corrects for the changes of the fluid it takes, and only at a
// listed cell whose code has a fluid flux (2, or 5 flux with leakage).
TEST(Aplbci, FluxOutflowCorrectsForTheChangesOfTheCellsFluid) {
  struct Case {
    const char* name;
    int4 code;
    real8 qfbcv;
    bool corrected;
  };
  const Case cases[] = {
      {"outflow", 2000000, -3e-4, true},
      {"outflow_with_leakage", 5000000, -3e-4, true},
      {"inflow", 2000000, 3e-4, false},
      {"no_fluid_flux_in_the_code", 0, -3e-4, false},
  };
  const int4 m = 8;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto t = coupled_cell_sim(m);
    Sim& s = t->s;
    test::set_flux_cells(s, {m});
    s.mcb.ibc(m) = k.code;
    s.mcv.frac(m) = 0.75;
    s.mg2.qfbcv(1) = k.qfbcv;
    const real8 th = s.mcp.fdtmth;
    const real8 cpf = s.mcp.cpf;
    const auto& v = s.mcv;
    const real8 mass = k.corrected ? 0.75 * k.qfbcv * v.den(m) : 0;

    const Added flow = added_by_aplbci(s, 1, m);
    expect_added(flow, 0,
                 th * (v.dc(m) * mass * s.mcm.cc34(m) + cpf * v.dt(m) * mass * s.mcm.cc35(m)));
    const Added heat = added_by_aplbci(s, 2, m);
    expect_added(heat, -th * cpf * mass, th * v.dc(m) * mass * s.mcm.cc24(m));
    const Added solute = added_by_aplbci(s, 3, m);
    expect_added(solute, -th * mass, 0);
    if (k.corrected) {
      EXPECT_NE(flow.rhs, 0);
    }
  }
}

// Cartesian well layers: the rate at the iterate, qwlyr + dqwdpl (dp - dpwkt),
// decides the fluid: the cell's for production, the bore's for injection.
TEST(Aplbci, CartesianWellLayerInTheFlowEquation) {
  struct Case {
    real8 qwlyr;
    bool production;
  };
  for (const Case& k : {Case{-1e-3, true}, Case{1e-3, false}}) {
    SCOPED_TRACE(k.production);
    auto t = make_assembly_sim({});
    Sim& s = t->s;
    test::allocate_wells(s, 1);
    auto& mcw = s.mcw;
    mcw.qwm(1) = k.production ? -1 : 1;
    mcw.lctw(1) = 1;
    mcw.qwlyr(1) = k.qwlyr;
    mcw.dqwdpl(1) = -1e-9;
    mcw.dpwkt(1) = 100;
    mcw.denwk(1) = 990;
    s.mcv.dp(1) = 50;
    s.mcp.fdtmth = 0.5;
    assemble(s, 1);
    const Row before = row_of(s, 1);
    aplbci(s);
    const Row after = row_of(s, 1);
    const real8 rho = k.production ? s.mcv.den(1) : 990;
    EXPECT_DOUBLE_EQ(after.rhs - before.rhs, 0.5 * rho * (k.qwlyr + 1e-9 * 100));
    EXPECT_DOUBLE_EQ(after.va[7] - before.va[7], 0.5 * rho * 1e-9);
    EXPECT_EQ(row_of(s, 7).rhs, 0);  // layer 2 is not completed
  }
}

// The axis well of an r-z grid couples its completion layers through the bore
// conductances, in full whatever the time weight (the bore stores nothing);
// methods 30 and 50 hold the top layer at the datum pressure.
TEST(Aplbci, CylindricalWellBoreAndDatumRow) {
  auto t = make_assembly_sim({.g = {3, 1, 3}});
  Sim& s = t->s;
  s.mcc.cylind = true;
  test::allocate_wells(s, 1);
  auto& mcw = s.mcw;
  mcw.wqmeth(1) = 30;
  mcw.qwm(1) = 1;
  mcw.tfw(1) = 2e-8;
  mcw.tfw(2) = 3e-8;
  mcw.pwkt(1) = s.mcv.p(7) + 250;
  s.mcp.fdtmth = 0.5;
  assemble(s, 1);
  const Row mid = row_of(s, 4);
  aplbci(s);
  const Row after = row_of(s, 4);
  EXPECT_NEAR(after.va[1] - mid.va[1], -2e-8, 1e-20);
  EXPECT_NEAR(after.va[6] - mid.va[6], -3e-8, 1e-20);
  EXPECT_NEAR(after.va[7] - mid.va[7], 5e-8, 1e-20);
  const Row top = row_of(s, 7);
  EXPECT_EQ(top.va[1], 0);
  EXPECT_EQ(top.va[7], 1);
  EXPECT_DOUBLE_EQ(top.rhs, 250);
}

// The axis well's layers in the heat and solute equations: a layer that
// takes formation fluid (flow <= 0) loses its cell's level-n enthalpy and
// mass fraction with the changes the solve gives them, once; the layer flows
// of the flow solve, which already hold the changes of the last iterate, do
// not count them again. A layer that takes bore fluid gets its heat and
// solute flows as they are.
TEST(Aplbci, CylindricalWellLayersInTheHeatAndSoluteEquations) {
  auto t = make_assembly_sim({.g = {3, 1, 2}, .heat = true, .solute = true});
  Sim& s = t->s;
  s.mcc.cylind = true;
  s.mcp.fdtmth = 0.5;
  test::allocate_wells(s, 1);
  auto& mcw = s.mcw;
  auto& v = s.mcv;
  mcw.wqmeth(1) = 10;
  const int4 producing = 1;  // layer 1, cell 1
  const int4 taking = 4;     // layer 2, cell 4
  v.dt(producing) = 3;
  v.dc(producing) = 0.01;
  v.c(producing) = 0.05;
  mcw.qflyr(1) = -2;
  mcw.qhlyr(1) = (v.eh(producing) + s.mcp.cpf * v.dt(producing)) * -2;
  mcw.qslyr(1) = (v.c(producing) + v.dc(producing)) * -2;
  mcw.qflyr(2) = 0.5;
  mcw.qhlyr(2) = 1.5e5;
  mcw.qslyr(2) = 0.02;
  for (int4 ieq = 2; ieq <= 3; ++ieq) {
    SCOPED_TRACE(ieq);
    assemble(s, ieq);
    const Row p0 = row_of(s, producing);
    const Row t0 = row_of(s, taking);
    aplbci(s);
    const Row p1 = row_of(s, producing);
    const Row t1 = row_of(s, taking);
    const real8 cc24 = ieq == 2 ? s.mcm.cc24(producing) : 0;
    if (ieq == 2) {
      EXPECT_DOUBLE_EQ(p1.va[7] - p0.va[7], 0.5 * s.mcp.cpf * 2);
      EXPECT_DOUBLE_EQ(p1.rhs - p0.rhs, 0.5 * (v.eh(producing) * -2 + mcw.qslyr(1) * cc24));
      EXPECT_DOUBLE_EQ(t1.rhs - t0.rhs, 0.5 * (1.5e5 + 0.02 * s.mcm.cc24(taking)));
    } else {
      EXPECT_DOUBLE_EQ(p1.va[7] - p0.va[7], 0.5 * 2);
      EXPECT_DOUBLE_EQ(p1.rhs - p0.rhs, 0.5 * v.c(producing) * -2);
      EXPECT_DOUBLE_EQ(t1.rhs - t0.rhs, 0.5 * 0.02);
    }
    EXPECT_EQ(t1.va[7], t0.va[7]);
  }
}

// A 1-D steady column between two specified pressures: the flows the two
// boundary cells supply are Darcy's law over the column, in and out. Nodes
// unevenly spaced; each face conductance rho k A / (mu dx).
class DarcyColumn : public ::testing::TestWithParam<int4> {};

TEST_P(DarcyColumn, SpecifiedPressureFlowsAreDarcysLaw) {
  const int4 n = 6;
  auto t = make_assembly_sim({.g = {n, 1, 1}, .slmeth = GetParam()});
  Sim& s = t->s;
  for (Array1<real8>* a : {&s.mcp.pv, &s.mcp.pmcv}) a->fill(0);
  test::set_specified_cells(s, {{1, 100000000}, {n, 100000000}});
  const real8 rho = s.mcv.den(1);
  const real8 k = 2e-12;
  const real8 area = 20;
  const real8 mu = 1e-3;
  const real8 x[n + 1] = {0, 0, 3, 10, 12, 20, 31};
  for (int4 i = 1; i < n; ++i) s.mcp.tfx(i) = rho * k * area / (mu * (x[i + 1] - x[i]));
  const real8 dp = 2e5;
  s.mcb.psbc(1) = s.mcv.p(1) + dp;
  iter(s);
  ASSERT_FALSE(s.mcc.errexe);
  const real8 darcy = rho * k * area * dp / (mu * (x[n] - x[1]));
  EXPECT_NEAR(s.mcb.qfsbc(1), darcy, 1e-10 * darcy);
  EXPECT_NEAR(s.mcb.qfsbc(2), -darcy, 1e-10 * darcy);
}

INSTANTIATE_TEST_SUITE_P(Solvers, DarcyColumn, ::testing::Values(1, 3, 5));

}  // namespace
}  // namespace vorax
