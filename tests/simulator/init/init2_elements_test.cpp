#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/init2_sections.h"

namespace vorax {
namespace {

using test::make_box_input;
using test::run_to_faces;
using test::set_zones;

// Uniform 3x3x3 box of 1 m spacing, one zone with porosity 0.2 and
// permeability 1e-12 m^2: an element is 1 m^3, a face quarter 0.25 m^2, an
// octant 0.125 m^3.
TEST(Init2Elements, UniformBoxInteriorAndCornerNodes) {
  auto t = make_box_input();
  Sim& s = t->s;
  auto w = run_to_faces(s);
  const int4 interior = s.mcg.cellno(2, 2, 2);
  EXPECT_EQ(s.mcb.isd(interior), 8);
  EXPECT_DOUBLE_EQ(s.mcp.pv(interior), 0.2);
  EXPECT_DOUBLE_EQ(s.mcp.tx(interior), 1e-12);
  EXPECT_DOUBLE_EQ(s.mcp.ty(interior), 1e-12);
  EXPECT_DOUBLE_EQ(s.mcp.tz(interior), 1e-12);
  EXPECT_DOUBLE_EQ(s.mcg.arx(interior), 0.2);
  EXPECT_DOUBLE_EQ(s.mcg.ary(interior), 0.2);
  EXPECT_DOUBLE_EQ(s.mcg.arz(interior), 0.2);
  EXPECT_EQ(w->arxsum(interior), 1);
  EXPECT_EQ(w->arysum(interior), 1);
  EXPECT_EQ(w->arzsum(interior), 1);
  EXPECT_DOUBLE_EQ(s.mcp.pmcv(interior), 1e-9);  // abpm times the cell's 1 m^3

  const int4 corner = s.mcg.cellno(1, 1, 1);
  EXPECT_EQ(s.mcb.isd(corner), 1);
  EXPECT_EQ(s.mcp.pv(corner), 0.025);
  EXPECT_EQ(s.mcp.tx(corner), 0.25e-12);
  EXPECT_EQ(w->arxsum(corner), 0.25);

  EXPECT_EQ(s.mcb.isd(s.mcg.cellno(1, 2, 2)), 4);  // middle of a face
  EXPECT_EQ(s.mcb.isd(s.mcg.cellno(1, 1, 2)), 2);  // middle of an edge
  // No element lies beyond the last plane: its own +x face has nothing.
  EXPECT_EQ(s.mcp.tx(s.mcg.cellno(3, 2, 2)), 0.0);
  EXPECT_EQ(w->arxsum(s.mcg.cellno(3, 2, 2)), 0.0);
}

TEST(Init2Elements, StorageOfHeatAndSoluteOnlyWhenSimulated) {
  for (bool on : {false, true}) {
    auto t = make_box_input();
    Sim& s = t->s;
    s.mcc.heat = on;
    s.mcc.solute = on;
    s.mcp.w1 = 1;
    s.mcp.t0h = 20;
    s.mcp.rcppm(1) = 2e6;
    s.mcp.dbkd(1) = 0.5;
    run_to_faces(s);
    const int4 m = s.mcg.cellno(2, 2, 2);
    EXPECT_DOUBLE_EQ(s.mcp.pmhv(m), on ? 0.8 * 2e6 : 0.0);
    EXPECT_DOUBLE_EQ(s.mcp.pmchv(m), on ? 1e-9 * 2e6 : 0.0);
    EXPECT_DOUBLE_EQ(s.mcp.pvk(m), on ? 0.5 : 0.0);
  }
}

TEST(Init2Elements, NodeOnThePlaneBetweenTwoZonesTakesBothShares) {
  auto t = make_box_input();
  Sim& s = t->s;
  set_zones(s, {{1, 2, 1, 3, 1, 3, 0.2, 1e-12}, {2, 3, 1, 3, 1, 3, 0.4, 3e-12}});
  run_to_faces(s);
  const int4 m = s.mcg.cellno(2, 2, 2);
  EXPECT_EQ(s.mcb.isd(m), 8);
  // Four octants of 0.125 m^3 in each zone.
  EXPECT_DOUBLE_EQ(s.mcp.pv(m), 4 * 0.125 * 0.2 + 4 * 0.125 * 0.4);
  // The +y face in the plane: two quarters from each zone.
  EXPECT_DOUBLE_EQ(s.mcp.ty(m), 2 * 0.25 * 1e-12 + 2 * 0.25 * 3e-12);
  EXPECT_DOUBLE_EQ(s.mcg.ary(m), 2 * 0.25 * 0.2 + 2 * 0.25 * 0.4);
  // The +x face lies wholly in zone 2.
  EXPECT_DOUBLE_EQ(s.mcp.tx(m), 3e-12);
}

TEST(Init2Elements, ZoneThatIsOnlyAPlaneHasNoElements) {
  auto t = make_box_input();
  Sim& s = t->s;
  set_zones(s, {{2, 2, 1, 3, 1, 3}});
  run_to_faces(s);
  const int4 m = s.mcg.cellno(2, 2, 2);
  EXPECT_NE(s.mcb.ibc(m), -1);
  EXPECT_EQ(s.mcb.isd(m), 0);
  EXPECT_EQ(s.mcp.pv(m), 0.0);
  EXPECT_EQ(s.mcp.ty(m), 0.0);
}

TEST(Init2Elements, CylindricalQuartersAndRadialConductance) {
  // Radii 0.1 and 1.0, heights 0, 1, 2: two annular elements.
  auto t = make_box_input({.nx = 2, .ny = 1, .nz = 3, .cylind = true});
  Sim& s = t->s;
  s.mcn.x(1) = 0.1;
  s.mcn.x(2) = 1.0;
  auto w = run_to_faces(s);
  const int4 inner_mid = s.mcg.cellno(1, 1, 2), inner_low = s.mcg.cellno(1, 1, 1);
  const int4 outer_mid = s.mcg.cellno(2, 1, 2);
  EXPECT_EQ(s.mcb.isd(inner_mid), 2);
  EXPECT_EQ(s.mcb.isd(inner_low), 1);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    EXPECT_LE(s.mcb.isd(m), 4);
    EXPECT_EQ(s.mcp.ty(m), 0.0);
    EXPECT_EQ(s.mcg.ary(m), 0.0);
    EXPECT_EQ(w->arysum(m), 0.0);
  }
  // k (2 pi) (dz / 2) / ln(x2 / x1) with 2 pi stored as 6.2831853071796.
  const real8 per_element = 1e-12 * 6.2831853071796 * 0.5 / std::log(10.0);
  EXPECT_NEAR(s.mcp.tx(inner_low), per_element, 1e-15 * per_element);
  EXPECT_NEAR(s.mcp.tx(inner_mid), 2 * per_element, 2e-15 * per_element);
  // Area sums at the node radius, not at rm: pi x(1) dz from each element.
  EXPECT_NEAR(w->arxsum(inner_mid), 2 * 3.1415926535898 * 0.1, 1e-15);
  EXPECT_EQ(w->arxsum(outer_mid), 0.0);  // nothing lies outside the last radius
  // Inner annulus pi (rm^2 - x1^2) to the inner node, the rest to the outer one.
  const real8 rm = 0.39086503371292664;
  EXPECT_NEAR(w->arzsum(inner_low), 3.1415926535898 * (rm * rm - 0.01), 1e-15);
  EXPECT_NEAR(w->arzsum(s.mcg.cellno(2, 1, 1)), 3.1415926535898 * (1 - rm * rm), 1e-15);
  EXPECT_NEAR(s.mcp.pv(inner_mid), 0.2 * 3.1415926535898 * (rm * rm - 0.01), 1e-15);
}

TEST(Init2Elements, CylindricalAxisAtZeroRadiusStaysFinite) {
  auto t = make_box_input({.nx = 3, .ny = 1, .nz = 2, .cylind = true});  // x = 0, 1, 2
  Sim& s = t->s;
  run_to_faces(s);
  const int4 axis = s.mcg.cellno(1, 1, 1);
  EXPECT_EQ(s.mcp.tx(axis), 0.0);  // rm(1) = 0: no radial face
  EXPECT_EQ(s.mcp.tz(axis), 0.0);
  EXPECT_EQ(s.mcp.pv(axis), 0.0);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    EXPECT_TRUE(std::isfinite(s.mcp.tx(m))) << m;
    EXPECT_TRUE(std::isfinite(s.mcp.tz(m))) << m;
    EXPECT_TRUE(std::isfinite(s.mcp.pv(m))) << m;
  }
}

TEST(Init2Elements, CoincidentPlanesGiveNoInfiniteConductance) {
  auto t = make_box_input();
  Sim& s = t->s;
  s.mcn.x(2) = s.mcn.x(1);
  run_to_faces(s);
  EXPECT_TRUE(s.mcc.ierr(kFlagCoincidentNodes));
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    for (const Array1<real8>* a : {&s.mcp.tx, &s.mcp.ty, &s.mcp.tz, &s.mcp.pv, &s.mcg.arx})
      EXPECT_TRUE(std::isfinite((*a)(m))) << m;
  }
  // The elements of the second x layer (2 m wide now) are sound and still count.
  EXPECT_DOUBLE_EQ(s.mcp.tx(s.mcg.cellno(2, 2, 2)), 4 * 1e-12 * 0.25 / 2);
}

// The dispersive conductances of heat and of solute only in runs of them,
// the specified-flux rates only in runs with flux cells (one per cell, as
// their checkpoint record holds them).
TEST(Init2Elements, AllocatesGroupTwoOverTheGrid) {
  for (const bool heat : {false, true}) {
    for (const bool solute : {false, true}) {
      const bool fluxes = heat != solute;
      SCOPED_TRACE(std::to_string(heat) + std::to_string(solute));
      auto t = make_box_input();
      Sim& s = t->s;
      s.mcc.heat = heat;
      s.mcc.solute = solute;
      s.mcb.nfbc = fluxes ? 2 : 0;
      run_to_faces(s);
      for (const Array1<real8>* a :
           {&s.mcp.tx,   &s.mcp.ty,   &s.mcp.tz,    &s.mcg.arx, &s.mcg.ary, &s.mcg.arz, &s.mcp.pv,
            &s.mcp.pmcv, &s.mcp.pmhv, &s.mcp.pmchv, &s.mcp.pvk, &s.mcp.tfx, &s.mcp.tfy, &s.mcp.tfz}) {
        ASSERT_TRUE(a->allocated());
        EXPECT_EQ(a->lbound(), 1);
        EXPECT_EQ(a->ubound(), 27);
      }
      ASSERT_EQ(s.mg2.qfbcv.allocated(), fluxes);
      if (fluxes) {
        EXPECT_EQ(s.mg2.qfbcv.ubound(), 27);
      }
      for (const Array1<real8>* a : {&s.mcp.thx, &s.mcp.thy, &s.mcp.thz, &s.mcp.thxy, &s.mcp.thxz, &s.mcp.thyx,
                                     &s.mcp.thyz, &s.mcp.thzx, &s.mcp.thzy}) {
        ASSERT_EQ(a->allocated(), heat);
        if (heat) {
          EXPECT_EQ(a->ubound(), 27);
        }
      }
      for (const Array1<real8>* a : {&s.mcp.tsx, &s.mcp.tsy, &s.mcp.tsz, &s.mcp.tsxy, &s.mcp.tsxz, &s.mcp.tsyx,
                                     &s.mcp.tsyz, &s.mcp.tszx, &s.mcp.tszy}) {
        ASSERT_EQ(a->allocated(), solute);
        if (solute) {
          EXPECT_EQ(a->ubound(), 27);
        }
      }
      EXPECT_EQ(s.mcb.isd.ubound(), 27);
    }
  }
}

}  // namespace
}  // namespace vorax
