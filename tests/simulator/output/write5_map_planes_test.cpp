#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

constexpr real8 kNoChange = 1e30;
constexpr real8 kDay = 86400;

// 3 x 2 x 3 cells: 18 values, so that each block of values breaks its lines.
struct MapPlanes : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim(TinyGrid{3, 2, 3});
  Sim& s = t->s;
  Write5Due due;
  MapPlanes() {
    open_memory_units(s);
    s.mcch.unittm = "d";
    s.mcp.cnvtmi = 1 / kDay;
    s.mcv.itime = 3;
    s.mcv.deltim = kDay;
    s.mcv.time = 2.5 * kDay;
    s.mcc.timchg = kNoChange;
    s.mcc.timprpmap = kNoChange;
    s.mcc.cntmap = true;
    s.mcc.primap = -1;
    for (int4 m = 1; m <= 18; ++m) {
      s.mcv.p(m) = 1000.0 * m;
      s.mcv.den(m) = 1000 + m;
    }
    s.mcv.p(2) = -2.5e-120;
    due.tu = s.mcv.time * s.mcp.cnvtmi * kPrintTimeFactor;
    due.tc = kNoChange;
  }
  void run() { write5_map_planes(s, due); }
  Lines pmap() { return memory_lines(s, Unit::Pmap); }
  Lines pmap2() { return memory_lines(s, Unit::Pmap2); }
};

const std::string kTimeLine = " Time Step No.     3 Time   2.50000     (d)";
const Lines kPressures = {
    std::string(66, ' ') + "Pressures",
    "   1000.00     -2.500000-120   3000.00       4000.00       5000.00       6000.00       7000.00       8000.00"
    "       9000.00",
    "   10000.0       11000.0       12000.0       13000.0       14000.0       15000.0       16000.0       17000.0"
    "       18000.0",
};
const Lines kDensities = {
    std::string(73, ' ') + "Density",
    "   1001.00       1002.00       1003.00       1004.00       1005.00       1006.00       1007.00       1008.00"
    "       1009.00",
    "   1010.00       1011.00       1012.00       1013.00       1014.00       1015.00       1016.00       1017.00"
    "       1018.00",
};

Lines joined(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Without heat, solute, free surface and heads: the time line and pressures,
// and the time line and densities.
TEST_F(MapPlanes, IsothermalRunWritesPressuresAndDensitiesOnly) {
  s.mcc.iprptc = 111;
  run();
  EXPECT_EQ(pmap(), joined({{kTimeLine}, kPressures}));
  // The label is right-justified in 80 columns; the lines above are read without trailing blanks.
  const std::string label = std::string(66, ' ') + "Pressures" + std::string(5, ' ');
  EXPECT_EQ(s.io.memory_text(Unit::Pmap).substr(kTimeLine.size() + 1, 81), label + "\n");
  EXPECT_EQ(pmap2(), joined({{kTimeLine}, kDensities}));
}

TEST_F(MapPlanes, TemperaturesSixteenToALineAndScaledMassFractions) {
  auto& mcp = s.mcp;
  s.mcc.heat = s.mcc.solute = s.mcc.scalmf = true;
  mcp.w0 = 0.01;
  mcp.w1 = 0.05;
  mcp.cnvt1i = 1.8;
  mcp.cnvt2i = 32;
  for (int4 m = 1; m <= 18; ++m) {
    s.mcv.t(m) = 10 + 0.5 * m;
    s.mcv.c(m) = 0.01 + 0.002 * m;
  }
  s.mcv.c(1) = mcp.w1;
  s.mcv.c(2) = mcp.w0;
  run();
  const Lines got = pmap();
  ASSERT_EQ(got.size(), 10u);
  const Lines tail(got.begin() + 4, got.end());
  EXPECT_EQ(tail, (Lines{
                      std::string(66, ' ') + "Temperatures",
                      "   50.90   51.80   52.70   53.60   54.50   55.40   56.30   57.20   58.10   59.00   59.90"
                      "   60.80   61.70   62.60   63.50   64.40",
                      "   65.30   66.20",
                      std::string(66, ' ') + "Mass Fractions",
                      "  1.0000000  0.0000000  0.1500000  0.2000000  0.2500000  0.3000000  0.3500000  0.4000000"
                      "  0.4500000  0.5000000  0.5500000",
                      "  0.6000000  0.6500000  0.7000000  0.7500000  0.8000000  0.8500000  0.9000000",
                  }));
  // The density file does not depend on heat or solute.
  EXPECT_EQ(pmap2(), joined({{kTimeLine}, kDensities}));
}

TEST_F(MapPlanes, UnscaledMassFractionsAsTheyAre) {
  s.mcc.solute = true;
  s.mcp.w0 = 0.01;
  s.mcp.w1 = 0.05;
  s.mcv.c.fill(0.0123456);
  run();
  const Lines got = pmap();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[4], std::string(66, ' ') + "Mass Fractions");
  EXPECT_EQ(got[5].substr(0, 22), "  0.0123456  0.0123456");
}

struct FreeSurfaceRow {
  int4 iprptc;
  bool head;
};

class MapPlanesFreeSurface : public MapPlanes, public ::testing::WithParamInterface<FreeSurfaceRow> {};

// The free-surface index of every column, then heads when the selector asks
// for them, then densities.
TEST_P(MapPlanesFreeSurface, IndexBlockHeadsAndDensities) {
  s.mcb.fresur = true;
  s.mcc.iprptc = GetParam().iprptc;
  for (int4 c = 1; c <= 6; ++c) s.mcb.mfsbc(c) = c + 12;
  s.mcb.mfsbc(5) = 0;
  for (int4 m = 1; m <= 18; ++m) s.mg2.hdprnt(m) = 0.5 * m;
  run();
  Lines want = {kTimeLine, std::string(56, ' ') + "Free surface index array",
                "        13        14        15        16         0        18"};
  if (GetParam().head)
    want = joined({want,
                   {std::string(60, ' ') + "Head (local density)",
                    "  0.500000       1.00000       1.50000       2.00000       2.50000       3.00000       3.50000"
                    "       4.00000       4.50000",
                    "   5.00000       5.50000       6.00000       6.50000       7.00000       7.50000       8.00000"
                    "       8.50000       9.00000"}});
  EXPECT_EQ(pmap2(), joined({want, kDensities}));
}

INSTANTIATE_TEST_SUITE_P(Selectors, MapPlanesFreeSurface,
                         ::testing::Values(FreeSurfaceRow{111, false}, FreeSurfaceRow{199, false},
                                           FreeSurfaceRow{200, true}, FreeSurfaceRow{211, true}));

// The map category still keeps its next time when the contour maps are off,
// so that the earliest due time never holds a passed time.
TEST_F(MapPlanes, WithoutContourMapsNothingIsAppended) {
  s.mcc.cntmap = false;
  s.mcc.primap = 2;
  s.mcc.timprpmap = 2.5;
  run();
  EXPECT_TRUE(pmap().empty());
  EXPECT_TRUE(pmap2().empty());
  EXPECT_EQ(s.mcc.timprpmap, 4);
}

// Due by step count, by time within 1 % of the step of the next time, at
// the change time; never with a zero interval.
TEST_F(MapPlanes, DueDecision) {
  struct Row {
    real8 primap;
    int4 itime;
    real8 days;        // time of the step's end
    real8 next;        // next map time before the pass, days
    real8 change;      // change time, days
    bool due;
    real8 next_after;  // next map time after the pass
  };
  const Row rows[] = {
      {-3, 6, 6, kNoChange, 100, true, kNoChange},
      {-3, 7, 7, kNoChange, 100, false, kNoChange},
      {-3, 7, 7, kNoChange, 7, true, kNoChange},  // every category is due at a change time
      {5, 10, 10, 10, 100, true, 15},
      {5, 10, 10.005, 10, 100, true, 15},  // 0.005 d off: within 1 % of a one-day step
      {5, 10, 9.98, 10, 100, false, 10},
      {5, 10, 12, 15, 12, true, 15},
      {0, 10, 10, kNoChange, 10, false, kNoChange},  // a zero interval is silent at a change time too
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "primap " << r.primap << " step " << r.itime << " day " << r.days);
    auto t2 = make_tiny_sim();
    Sim& s2 = t2->s;
    open_memory_units(s2);
    s2.mcp.cnvtmi = 1 / kDay;
    s2.mcv.deltim = kDay;
    s2.mcc.cntmap = true;
    s2.mcc.primap = r.primap;
    s2.mcc.timprpmap = r.next;
    s2.mcv.itime = r.itime;
    s2.mcv.time = r.days * kDay;
    s2.mcc.timchg = r.change * kDay;
    Write5Due d;
    d.tu = r.days * kPrintTimeFactor;
    d.tc = r.change;
    write5_map_planes(s2, d);
    EXPECT_EQ(memory_lines(s2, Unit::Pmap).size(), r.due ? 4u : 0u);
    EXPECT_EQ(memory_lines(s2, Unit::Pmap2).size(), r.due ? 4u : 0u);
    EXPECT_DOUBLE_EQ(s2.mcc.timprpmap, r.next_after);
  }
}

// The whole pass: after an execution error the step is not finished, so no
// plane is written and the next map time stays; without it the plane follows.
TEST_F(MapPlanes, ThePassWritesNoPlaneAfterAnExecutionError) {
  s.mcc.primap = 5;
  s.mcc.timprpmap = 2.5;
  s.mcc.timchg = kNoChange;
  for (real8* next : {&s.mcc.timprslm, &s.mcc.timprptc, &s.mcc.timprdv, &s.mcc.timprgfb, &s.mcc.timprbcf,
                      &s.mcc.timprwel, &s.mcc.timprkd, &s.mcc.timprvel, &s.mcc.timprvmap, &s.mcc.timprcpd})
    *next = kNoChange;
  s.mcch.mflbl = "mass";
  s.mcch.rxlbl = "X";
  s.mcc.orenpr = 2;
  s.mcc.lprnt1.fill(1);
  s.mcc.errexe = true;
  write5(s);
  EXPECT_TRUE(pmap().empty());
  EXPECT_TRUE(pmap2().empty());
  EXPECT_EQ(s.mcc.timprpmap, 2.5);

  s.mcc.errexe = false;
  write5(s);
  EXPECT_EQ(pmap().size(), 4u);
  EXPECT_EQ(pmap().front(), kTimeLine);
  EXPECT_EQ(s.mcc.timprpmap, 5);
  EXPECT_EQ(s.mcc.timprtnxt, 5);
}

}  // namespace
}  // namespace vorax::test
