#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "simulator/init/etom.h"
#include "simulator/model/sim.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::kMarker;

// The tiny grid, 12 nodes, the top layer 7..12. Every factor a different
// power of two, so that a value converted with the wrong factor (or twice, or
// not at all) shows, and every product is exact.
std::unique_ptr<test::TestSim> make_period() {
  auto t = test::make_tiny_sim();
  Sim& s = t->s;
  auto& mcp = s.mcp;
  auto& mcc = s.mcc;
  mcc.eeunit = mcc.heat = mcc.solute = true;
  mcp.cnvp = 16;
  mcp.cnvd = 32;
  mcp.cnvvs = 64;
  mcp.cnvme = 128;
  mcp.cnvhf = 2048;
  mcp.cnvff = 4096;
  mcp.cnvsf = 8192;
  mcp.cnvt1 = 0.0625;
  mcp.cnvt2 = 3;
  auto& mcb = s.mcb;
  mcb.nsbc = mcb.nfbc = mcb.nlbc = mcb.netbc = 1;
  mcc.rdspbc = mcc.rdflxq = mcc.rdflxh = mcc.rdflxs = mcc.rdlbc = mcc.rdetbc = true;
  auto& mg3 = s.mg3;
  test::allocate_period(s, {&mg3.pnp, &mg3.qffx, &mg3.qffy, &mg3.qffz, &mg3.qhfx, &mg3.qhfy, &mg3.qhfz, &mg3.qsfx,
                            &mg3.qsfy, &mg3.qsfz, &mg3.uphilb, &mg3.udenlb, &mg3.uvislb, &mg3.uqetb});
  return t;
}

struct ArrayCase {
  const char* name;
  Array1<real8> Mg3::*array;
  real8 given;      // value given at node 9
  real8 converted;  // what it becomes
};

const ArrayCase kArrays[] = {
    {"udenbc", &Mg3::udenbc, 3, 96},   {"utbc", &Mg3::utbc, 7, 0.25},    {"ucbc", &Mg3::ucbc, 0.5, 0.5},
    {"pnp", &Mg3::pnp, 3, 48},         {"qffx", &Mg3::qffx, 3, 12288},   {"qffy", &Mg3::qffy, -3, -12288},
    {"qffz", &Mg3::qffz, 3, 12288},    {"qhfx", &Mg3::qhfx, 3, 6144},    {"qhfy", &Mg3::qhfy, 3, 6144},
    {"qhfz", &Mg3::qhfz, 3, 6144},     {"qsfx", &Mg3::qsfx, 3, 24576},   {"qsfy", &Mg3::qsfy, 3, 24576},
    {"qsfz", &Mg3::qsfz, 3, 24576},    {"uvislb", &Mg3::uvislb, 3, 192}, {"uphilb", &Mg3::uphilb, 3, 384},
    {"udenlb", &Mg3::udenlb, 3, 96},   {"uqetb", &Mg3::uqetb, 3, 12288},
};

bool same_bits(real8 a, real8 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Given values take their own factor; every other entry keeps the marker bit
// for bit, the temperature conversion included, whose scale 1/16 would make
// a marker look given.
TEST(Etom2, ConvertsGivenValuesOnlyEachWithItsFactor) {
  auto t = make_period();
  Sim& s = t->s;
  for (const ArrayCase& c : kArrays) (s.mg3.*c.array)(9) = c.given;
  s.mg3.qffx(8) = -kMarker;  // not given on the other side
  etom2(s);
  for (const ArrayCase& c : kArrays) {
    const Array1<real8>& a = s.mg3.*c.array;
    EXPECT_EQ(a(9), c.converted) << c.name;
    for (int4 m = 1; m <= 12; ++m) {
      if (m != 9 && !(c.array == &Mg3::qffx && m == 8)) {
        EXPECT_TRUE(same_bits(a(m), kMarker)) << c.name << " " << m;
      }
    }
  }
  EXPECT_TRUE(same_bits(s.mg3.qffx(8), -kMarker));
}

TEST(Etom2, EvapotranspirationFluxesOfTheTopLayerOnly) {
  auto t = make_period();
  Sim& s = t->s;
  s.mg3.uqetb(3) = 1;
  s.mg3.uqetb(7) = 1;
  etom2(s);
  EXPECT_EQ(s.mg3.uqetb(3), 1);
  EXPECT_EQ(s.mg3.uqetb(7), 4096);
}

// An array whose type is absent or whose flag is clear is left alone.
TEST(Etom2, ArraysOfTypesNotReadThisPeriodAreLeftAlone) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  mcc.rdspbc = mcc.rdflxq = mcc.rdlbc = mcc.rdetbc = false;
  s.mcb.nfbc = 0;  // flux arrays left alone whatever their flags say
  mcc.heat = false;
  for (const ArrayCase& c : kArrays) (s.mg3.*c.array)(9) = c.given;
  etom2(s);
  for (const ArrayCase& c : kArrays) {
    const bool converted = c.array == &Mg3::udenbc;
    EXPECT_EQ((s.mg3.*c.array)(9), converted ? c.converted : c.given) << c.name;
  }
}

TEST(Etom2, AutomaticStepTargetsOfPressureAndTemperatureChange) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  mcc.dptas = 3;
  mcc.dttas = 9;
  mcc.dctas = 0.5;
  mcc.dtimmn = 3;
  for (bool rdcalc : {false, true})
    for (bool autots : {false, true}) {
      mcc.rdcalc = rdcalc;
      mcc.autots = autots;
      const real8 p = mcc.dptas, d = mcc.dttas;
      etom2(s);
      const bool conv = rdcalc && autots;
      EXPECT_EQ(mcc.dptas, conv ? p * 16 : p);
      EXPECT_EQ(mcc.dttas, conv ? d * 0.0625 : d);  // a difference: no offset
      EXPECT_EQ(mcc.dctas, 0.5);
      EXPECT_EQ(mcc.dtimmn, 3);  // the installation converts times
    }
}

// With metric input only the time unit matters: rates per day become rates
// per second, everything else stays as read.
TEST(Etom2, MetricDays) {
  auto t = make_period();
  Sim& s = t->s;
  auto& mcp = s.mcp;
  s.mcc.eeunit = false;
  s.mcc.tmunit = 4;
  mcp.cnvp = mcp.cnvd = mcp.cnvvs = mcp.cnvme = mcp.cnvt1 = 1;
  mcp.cnvt2 = 0;
  mcp.cnvff = mcp.cnvhf = mcp.cnvsf = 1 / 86400.0;
  for (const ArrayCase& c : kArrays) (s.mg3.*c.array)(9) = c.given;
  etom2(s);
  for (const ArrayCase& c : kArrays) {
    const bool rate = std::string(c.name).substr(0, 2) == "qf" || std::string(c.name).substr(0, 2) == "qh" ||
                      std::string(c.name).substr(0, 2) == "qs" || std::string(c.name) == "uqetb";
    EXPECT_EQ((s.mg3.*c.array)(9), rate ? c.given / 86400.0 : c.given) << c.name;
  }
}

}  // namespace
}  // namespace vorax
