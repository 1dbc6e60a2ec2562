/*
 * Runs etom1, the in-place conversion of a run's static input to SI units, and compares the
 * converted fields with values worked out by hand. Most tests start from one shared input whose
 * numbers are 3 or 7 and whose factors differ, then change a flag, a code or an option and look at
 * which fields changed. Two tests enter through init2_setup instead, to check when the conversion
 * is run at all. The last two call the array helpers directly, for entries marked as not given and
 * for counts larger than the array. Because the conversion overwrites its input, a second call on
 * the same simulator would scale the values twice, so the tests with several rows build a new one
 * for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "simulator/init/etom.h"
#include "simulator/init/init2.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"

namespace vorax {
namespace {

// Every factor a different power of two, so that a value converted with the
// wrong factor (or twice, or not at all) shows, and every product is exact.
void set_distinct_factors(Mcp& mcp) {
  // The area and volume factors are the square and the cube of cnvl, as 2, 4 and 8, so a quantity
  // scaled with the wrong power of length gives a different number.
  mcp.cnvl = 2;
  mcp.cnvl2 = 4;
  mcp.cnvl3 = 8;
  mcp.cnvp = 16;
  mcp.cnvd = 32;
  mcp.cnvvs = 64;
  mcp.cnvme = 128;
  mcp.cnvhc = 256;
  mcp.cnvthc = 512;
  mcp.cnvhtc = 1024;
  mcp.cnvhf = 2048;
  mcp.cnvff = 4096;
  mcp.cnvsf = 8192;
  mcp.cnvvf = 0.5;
  mcp.cnvdf = 0.25;
  mcp.cnvtm = 0.125;
  mcp.cnvt1 = 0.0625;
  // This is an offset, not a factor: it is subtracted before cnvt1 scales the difference. A
  // temperature converted without it would give 7 * 0.0625 = 0.4375 instead of 0.25.
  mcp.cnvt2 = 3;
}

// A U.S.-unit heat and solute run on the 3x3x3 box with one well with a
// riser, a heat-conduction boundary, and every per-cell input array; every
// value 3 and every temperature 7, so that a length becomes 6, a pressure 48
// and a temperature (7 - 3) / 16 = 0.25.
std::unique_ptr<test::TestSim> make_etom_input() {
  auto t = test::make_box_input();
  Sim& s = t->s;
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcb = s.mcb;
  auto& mcw = s.mcw;
  auto& mg2 = s.mg2;
  const int4 n = s.mcg.nxyz;
  mcc.eeunit = true;
  mcc.heat = true;
  mcc.solute = true;
  set_distinct_factors(mcp);

  // Only element 1 of these arrays is set here, so the checks on them read index 1.
  for (Array1<real8>* a : {&mcp.kxx, &mcp.kyy, &mcp.kzz, &mcp.abpm, &mcp.alphl, &mcp.alpht, &mcp.kthxpm,
                           &mcp.kthypm, &mcp.kthzpm, &mcp.rcppm, &mcp.poros, &mcp.dbkd})
    (*a)(1) = 3;
  for (real8* v : {&mcp.cpf, &mcp.kthf, &mcp.dm, &mcp.bt, &mcp.bp, &mcp.declam, &mcp.denf0, &mcp.p0, &mcp.denf1,
                   &mcp.paatm, &mcp.p0h, &mcp.pinit, &mcp.zpinit, &mcp.w0, &mcp.w1})
    *v = 3;
  // The sign carries meaning: a negative value is a constant viscosity and takes the viscosity
  // factor, -3 * 64 = -192, while zero or a positive value is left as it is.
  mcp.visfac = -3;
  mcp.t0 = 7;
  mcp.t0h = 7;

  mcw.nwel = 1;
  mcw.wrcalc = true;
  for (Array1<real8>* a : {&mcw.xw, &mcw.yw, &mcw.zwb, &mcw.zwt, &mcw.wbod, &mcw.wrisl, &mcw.wrid, &mcw.wrruf,
                           &mcw.htcwr, &mcw.kthwr, &mcw.kthawr, &mcw.dthawr})
    a->allocate(1, 3.0);
  mcw.tabwr.allocate(1, 7.0);
  mcw.tatwr.allocate(1, 7.0);
  mcw.toldpw = 3;
  mcw.tolqw = 3;
  mcw.dzmin = 3;

  mcb.nhcbc = 1;
  mcb.nhcn = 2;
  // Two entries are in use while zthc and tvzhc hold ten. The spare ones show whether the
  // conversion stops at the count: zthc(2) becomes 6 and zthc(3) must stay 3.
  mcb.nztphc = 2;
  mcb.zhcbc.allocate(2, 3.0);
  mcb.zthc.allocate(10, 3.0);
  mcb.tvzhc.allocate(10, 7.0);
  // These arrays hold one value per cell of the box, 27 in all, so a check at index 27 shows that
  // the loop reaches the last cell.
  for (Array1<real8>* a : {&mg2.ukhcbc, &mg2.udthhc, &mg2.uklb, &mg2.ubblb, &mg2.uzelb, &mg2.ubetb, &mg2.ulsetb,
                           &mg2.uvaifc, &mg2.hwt})
    a->allocate(n, 3.0);
  s.mcv.p.fill(3);
  s.mcv.t.fill(7);
  s.mcv.c.fill(3);
  return t;
}

// One expected result. The getter runs after the conversion and reads the field from the simulator
// then, so the table can mix scalars and array elements.
struct Expect {
  const char* what;
  std::function<real8(const Sim&)> get;
  real8 value;
};

// Some quantities are divided by their factor: the compressibility abpm becomes 3 / 16 = 0.1875,
// the decay rate declam 3 / 0.125 = 24 and the thermal expansion bt 3 / 0.0625 = 48. Others are
// multiplied, such as kxx, 3 * 4 = 12, and tolqw, 3 * 0.5 = 1.5. Fractions such as poros, w0 and c
// have no unit and stay 3.
TEST(Etom1, ConvertsEveryStaticQuantityWithItsOwnFactor) {
  auto t = make_etom_input();
  Sim& s = t->s;
  etom1(s);
  const Expect cases[] = {
      {"zhcbc", [](const Sim& r) { return r.mcb.zhcbc(2); }, 6},
      {"ukhcbc", [](const Sim& r) { return r.mg2.ukhcbc(27); }, 1536},
      {"udthhc", [](const Sim& r) { return r.mg2.udthhc(1); }, 0.75},
      {"kxx", [](const Sim& r) { return r.mcp.kxx(1); }, 12},
      {"kyy", [](const Sim& r) { return r.mcp.kyy(1); }, 12},
      {"kzz", [](const Sim& r) { return r.mcp.kzz(1); }, 12},
      {"abpm", [](const Sim& r) { return r.mcp.abpm(1); }, 0.1875},
      {"alphl", [](const Sim& r) { return r.mcp.alphl(1); }, 6},
      {"alpht", [](const Sim& r) { return r.mcp.alpht(1); }, 6},
      {"kthxpm", [](const Sim& r) { return r.mcp.kthxpm(1); }, 1536},
      {"kthypm", [](const Sim& r) { return r.mcp.kthypm(1); }, 1536},
      {"kthzpm", [](const Sim& r) { return r.mcp.kthzpm(1); }, 1536},
      {"rcppm", [](const Sim& r) { return r.mcp.rcppm(1); }, 24576},
      {"poros", [](const Sim& r) { return r.mcp.poros(1); }, 3},
      {"dbkd", [](const Sim& r) { return r.mcp.dbkd(1); }, 3},
      {"cpf", [](const Sim& r) { return r.mcp.cpf; }, 768},
      {"kthf", [](const Sim& r) { return r.mcp.kthf; }, 1536},
      {"dm", [](const Sim& r) { return r.mcp.dm; }, 0.75},
      {"bt", [](const Sim& r) { return r.mcp.bt; }, 48},
      {"bp", [](const Sim& r) { return r.mcp.bp; }, 0.1875},
      {"declam", [](const Sim& r) { return r.mcp.declam; }, 24},
      {"denf0", [](const Sim& r) { return r.mcp.denf0; }, 96},
      {"p0", [](const Sim& r) { return r.mcp.p0; }, 48},
      {"t0", [](const Sim& r) { return r.mcp.t0; }, 0.25},
      {"denf1", [](const Sim& r) { return r.mcp.denf1; }, 96},
      {"visfac", [](const Sim& r) { return r.mcp.visfac; }, -192},
      {"w0", [](const Sim& r) { return r.mcp.w0; }, 3},
      {"xw", [](const Sim& r) { return r.mcw.xw(1); }, 6},
      {"yw", [](const Sim& r) { return r.mcw.yw(1); }, 6},
      {"zwb", [](const Sim& r) { return r.mcw.zwb(1); }, 6},
      {"zwt", [](const Sim& r) { return r.mcw.zwt(1); }, 6},
      {"wbod", [](const Sim& r) { return r.mcw.wbod(1); }, 6},
      {"wrisl", [](const Sim& r) { return r.mcw.wrisl(1); }, 6},
      {"wrid", [](const Sim& r) { return r.mcw.wrid(1); }, 6},
      {"wrruf", [](const Sim& r) { return r.mcw.wrruf(1); }, 6},
      {"htcwr", [](const Sim& r) { return r.mcw.htcwr(1); }, 3072},
      {"kthwr", [](const Sim& r) { return r.mcw.kthwr(1); }, 1536},
      {"kthawr", [](const Sim& r) { return r.mcw.kthawr(1); }, 1536},
      {"dthawr", [](const Sim& r) { return r.mcw.dthawr(1); }, 0.75},
      {"tabwr", [](const Sim& r) { return r.mcw.tabwr(1); }, 0.25},
      {"tatwr", [](const Sim& r) { return r.mcw.tatwr(1); }, 0.25},
      {"toldpw", [](const Sim& r) { return r.mcw.toldpw; }, 48},
      {"tolqw", [](const Sim& r) { return r.mcw.tolqw; }, 1.5},
      {"dzmin", [](const Sim& r) { return r.mcw.dzmin; }, 6},
      {"paatm", [](const Sim& r) { return r.mcp.paatm; }, 48},
      {"p0h", [](const Sim& r) { return r.mcp.p0h; }, 48},
      {"t0h", [](const Sim& r) { return r.mcp.t0h; }, 0.25},
      {"p", [](const Sim& r) { return r.mcv.p(14); }, 48},
      {"pinit (not the option)", [](const Sim& r) { return r.mcp.pinit; }, 3},
      {"hwt (not the option)", [](const Sim& r) { return r.mg2.hwt(1); }, 3},
      {"zthc", [](const Sim& r) { return r.mcb.zthc(2); }, 6},
      {"zthc beyond nztphc", [](const Sim& r) { return r.mcb.zthc(3); }, 3},
      {"tvzhc", [](const Sim& r) { return r.mcb.tvzhc(1); }, 0.25},
      {"t", [](const Sim& r) { return r.mcv.t(27); }, 0.25},
      {"c", [](const Sim& r) { return r.mcv.c(1); }, 3},
      // Codes are all 0: no leakage or evapotranspiration cell.
      {"uklb", [](const Sim& r) { return r.mg2.uklb(1); }, 3},
      {"ubetb", [](const Sim& r) { return r.mg2.ubetb(27); }, 3},
  };
  // Exact comparison is sound here, because scaling 3 by a power of two, or 7 - 3 by 1/16,
  // involves no rounding.
  for (const Expect& c : cases) EXPECT_EQ(c.get(s), c.value) << c.what;
}

// The shared input would turn kyy into 12 on a Cartesian grid; with cylind set, only kxx and kzz
// are scaled by cnvl2.
TEST(Etom1, CylindricalGridLeavesKyyAlone) {
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcc.cylind = true;
  etom1(s);
  EXPECT_EQ(s.mcp.kxx(1), 12);
  EXPECT_EQ(s.mcp.kyy(1), 3);
  EXPECT_EQ(s.mcp.kzz(1), 12);
}

TEST(Etom1, ViscosityFactorIsNotConvertedButConstantViscosityIs) {
  // Zero belongs with the positive values: only a value below zero is converted, which the shared
  // input's -3 covers in the table test.
  for (real8 visfac : {0.0, 1.5}) {
    auto t = make_etom_input();
    t->s.mcp.visfac = visfac;
    etom1(t->s);
    EXPECT_EQ(t->s.mcp.visfac, visfac);
  }
}

// Both flags are cleared together, so this fixes what stays as read when neither process is
// simulated, not which of the two flags governs a given field.
TEST(Etom1, IsothermalRunWithoutSoluteLeavesHeatAndDispersionData) {
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcc.heat = false;
  s.mcc.solute = false;
  etom1(s);
  EXPECT_EQ(s.mcp.alphl(1), 3);
  EXPECT_EQ(s.mcp.kthxpm(1), 3);
  EXPECT_EQ(s.mcp.rcppm(1), 3);
  EXPECT_EQ(s.mcp.denf1, 3);
  EXPECT_EQ(s.mcb.zhcbc(1), 3);
  EXPECT_EQ(s.mg2.ukhcbc(1), 3);
  EXPECT_EQ(s.mcw.htcwr(1), 3);
  EXPECT_EQ(s.mcw.tabwr(1), 7);
  EXPECT_EQ(s.mcw.wrisl(1), 6);  // riser lengths are not heat data
  EXPECT_EQ(s.mcv.t(1), 7);
  EXPECT_EQ(s.mcp.t0, 0.25);     // the reference temperature always converts
}

TEST(Etom1, LeakageParametersOnlyWhereTheFlowTripletHasThreeOrFive) {
  struct Case {
    int4 code;
    bool converted;
  };
  // A code is read as nine decimal digits, and the flow triplet is the first three. 3000000 has
  // its 3 in the third position and converts; 300000 has it in the fourth and does not. A 2 in the
  // triplet is another kind of cell, and the negative code must not be taken apart into digits.
  const Case cases[] = {
      {300000000, true},  {30000000, true}, {3000000, true}, {500000000, true}, {5000000, true},
      {300000, false},    {5, false},       {3, false},      {-1, false},       {200000000, false},
  };
  auto t = make_etom_input();
  Sim& s = t->s;
  // The count is 1 although five cells below carry a leakage code, so it does not limit how many
  // cells are converted.
  s.mcb.nlbc = 1;
  for (int4 m = 1; m <= 10; ++m) s.mcb.ibc(m) = cases[m - 1].code;
  etom1(s);
  for (int4 m = 1; m <= 10; ++m) {
    // uklb scales with an area, 3 * 4 = 12, while ubblb and uzelb are lengths, 3 * 2 = 6.
    const bool c = cases[m - 1].converted;
    EXPECT_EQ(s.mg2.uklb(m), c ? 12 : 3) << cases[m - 1].code;
    EXPECT_EQ(s.mg2.ubblb(m), c ? 6 : 3) << cases[m - 1].code;
    EXPECT_EQ(s.mg2.uzelb(m), c ? 6 : 3) << cases[m - 1].code;
  }
}

TEST(Etom1, EvapotranspirationParametersWhereverPositionThreeIsSeven) {
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcb.netbc = 1;
  // One cell in each of the three layers gets the same code, because the conversion must not
  // depend on the cell being in the top layer.
  const int4 bottom = s.mcg.cellno(2, 2, 1), middle = s.mcg.cellno(2, 2, 2), top = s.mcg.cellno(2, 2, 3);
  const int4 heat_place = s.mcg.cellno(1, 1, 3), none = s.mcg.cellno(3, 3, 3);
  s.mcb.ibc(bottom) = 7000000;
  s.mcb.ibc(middle) = 7000000;
  s.mcb.ibc(top) = 7000000;
  // Here the 7 stands in the sixth of the nine positions, not the third, so the cell must be
  // treated like one without any code.
  s.mcb.ibc(heat_place) = 7000;
  etom1(s);
  for (int4 m : {bottom, middle, top}) {
    EXPECT_EQ(s.mg2.ubetb(m), 6) << m;
    EXPECT_EQ(s.mg2.ulsetb(m), 6) << m;
  }
  for (int4 m : {heat_place, none}) {
    EXPECT_EQ(s.mg2.ubetb(m), 3) << m;
    EXPECT_EQ(s.mg2.ulsetb(m), 3) << m;
  }
}

TEST(Etom1, OuterAquiferConstantsOfBothFunctionTypes) {
  struct Case {
    int4 iaif;
    real8 koar, visoar, voar, aboar, boar, rioar, uvaifc;
  };
  // The pot aquifer's capacity (poroar bp + aboar) voar takes aboar and voar
  // in SI too; its apportionment factors scale by cnvl3 / cnvp = 0.5.
  const Case cases[] = {
      {1, 3, 3, 24, 0.1875, 3, 3, 1.5},
      {2, 12, 192, 24, 0.1875, 6, 6, 3},
      {0, 3, 3, 3, 3, 3, 3, 3},
  };
  // Type 1 changes only voar, aboar and the factors uvaifc. Type 2 also converts koar, visoar,
  // boar and rioar but leaves uvaifc alone. Type 0 changes nothing, even with naifc set to 1.
  for (const Case& c : cases) {
    auto t = make_etom_input();
    Sim& s = t->s;
    auto& mcb = s.mcb;
    mcb.naifc = 1;
    mcb.iaif = c.iaif;
    mcb.koar = mcb.visoar = mcb.voar = mcb.aboar = mcb.boar = mcb.rioar = mcb.poroar = 3;
    etom1(s);
    EXPECT_EQ(mcb.koar, c.koar) << c.iaif;
    EXPECT_EQ(mcb.visoar, c.visoar) << c.iaif;
    EXPECT_EQ(mcb.voar, c.voar) << c.iaif;
    EXPECT_EQ(mcb.aboar, c.aboar) << c.iaif;
    EXPECT_EQ(mcb.boar, c.boar) << c.iaif;
    EXPECT_EQ(mcb.rioar, c.rioar) << c.iaif;
    EXPECT_EQ(mcb.poroar, 3) << c.iaif;
    EXPECT_EQ(s.mg2.uvaifc(5), c.uvaifc) << c.iaif;
  }
}

TEST(Etom1, InitialConditionOptionDecidesWhatConverts) {
  struct Case {
    bool ichwt, fresur, ichydp;
    real8 hwt, pinit, zpinit, p;
  };
  // hwt converts only when ichwt and fresur are both set. Otherwise ichydp selects pinit, 3 * 16 =
  // 48, and zpinit, 3 * 2 = 6. With neither option in force, the pressure array p itself is
  // converted. The fields of the options not taken must stay 3.
  const Case cases[] = {
      {true, true, false, 6, 3, 3, 3},
      {false, false, true, 3, 48, 6, 3},
      {true, false, true, 3, 48, 6, 3},  // a water table without free surface falls through
      {true, false, false, 3, 3, 3, 48},
      {false, false, false, 3, 3, 3, 48},
  };
  for (const Case& c : cases) {
    auto t = make_etom_input();
    Sim& s = t->s;
    s.mcc.ichwt = c.ichwt;
    s.mcb.fresur = c.fresur;
    s.mcc.ichydp = c.ichydp;
    etom1(s);
    EXPECT_EQ(s.mg2.hwt(27), c.hwt);
    EXPECT_EQ(s.mcp.pinit, c.pinit);
    EXPECT_EQ(s.mcp.zpinit, c.zpinit);
    EXPECT_EQ(s.mcv.p(27), c.p);
  }
}

// The factors of a metric run with days as the time unit.
void set_metric_days(Mcp& mcp) {
  for (real8* f : {&mcp.cnvl, &mcp.cnvl2, &mcp.cnvl3, &mcp.cnvp, &mcp.cnvd, &mcp.cnvvs, &mcp.cnvme, &mcp.cnvhc,
                   &mcp.cnvthc, &mcp.cnvhtc, &mcp.cnvhf, &mcp.cnvt1})
    *f = 1;
  mcp.cnvt2 = 0;
  mcp.cnvtm = 86400;
  // These are the factors for quantities given per unit of time, so they are the reciprocal of
  // cnvtm.
  for (real8* f : {&mcp.cnvvf, &mcp.cnvff, &mcp.cnvsf, &mcp.cnvdf}) *f = 1.0 / 86400;
}

TEST(Etom1, MetricDaysDividesRatesAndDiffusivitiesOnly) {
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcc.eeunit = false;
  s.mcc.tmunit = 4;
  set_metric_days(s.mcp);
  s.mcp.t0 = 12.34;
  s.mcv.t.fill(56.78);
  etom1(s);
  // Multiplying by a rounded 1 / 86400 can differ in the last bit from dividing 3 by 86400, so the
  // factor-scaled values are compared with a tolerance of a few units in the last place. declam is
  // divided by cnvtm directly and can be compared exactly.
  EXPECT_DOUBLE_EQ(s.mcp.dm, 3.0 / 86400);
  EXPECT_EQ(s.mcp.declam, 3.0 / 86400);
  EXPECT_DOUBLE_EQ(s.mcw.dthawr(1), 3.0 / 86400);
  EXPECT_DOUBLE_EQ(s.mg2.udthhc(1), 3.0 / 86400);
  EXPECT_DOUBLE_EQ(s.mcw.tolqw, 3.0 / 86400);
  // Lengths, pressures, temperatures and the rest as read.
  EXPECT_EQ(s.mcp.kxx(1), 3);
  EXPECT_EQ(s.mcw.xw(1), 3);
  EXPECT_EQ(s.mcv.p(1), 3);
  EXPECT_EQ(s.mcp.p0, 3);
  EXPECT_EQ(s.mcp.t0, 12.34);
  EXPECT_EQ(s.mcv.t(1), 56.78);
  EXPECT_EQ(s.mcp.visfac, -3);
}

TEST(Etom1, UsTemperatureAndThermalExpansion) {
  auto t = make_etom_input();
  Sim& s = t->s;
  // The stored factor is a rounded 5/9, so boiling water gives (212 - 32) * 0.5555556 = 100.000008
  // and not 100. The expected values below include that excess; a more precise factor would make
  // these exact checks fail.
  s.mcp.cnvt1 = 0.5555556;  // F to C as init1 stores it
  s.mcp.cnvt2 = 32;
  s.mcp.t0 = 212;
  s.mcv.t.fill(212);
  s.mcp.bt = 1;  // per deg F
  etom1(s);
  EXPECT_EQ(s.mcp.t0, 100.00000800000001);
  EXPECT_EQ(s.mcv.t(13), 100.00000800000001);
  EXPECT_EQ(s.mcp.bt, 1.7999998560000114);  // per deg C, about 1.8 times larger
}

TEST(Etom1, MetricSecondsRunIsNotConverted) {
  // Factors that would change everything: none may be applied.
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcc.eeunit = false;
  s.mcc.tmunit = 1;
  s.mcp.t0 = 12.34;
  s.mcp.dm = 1.2345678901234567e-9;
  s.mcv.p.fill(98765.4321);
  // Either a successful set-up or one that ends with errexe set is accepted; the checks that
  // follow concern only the input values, which must be unchanged in both cases.
  ASSERT_TRUE(init2_setup(s) || s.mcc.errexe);
  EXPECT_EQ(s.mcp.t0, 12.34);
  EXPECT_EQ(s.mcp.dm, 1.2345678901234567e-9);
  EXPECT_EQ(s.mcp.kxx(1), 3);
  EXPECT_EQ(s.mcp.bt, 3);
  EXPECT_EQ(s.mcp.visfac, -3);
  EXPECT_EQ(s.mcv.p(27), 98765.4321);
  EXPECT_EQ(s.mcw.xw(1), 3);
  EXPECT_EQ(s.mg2.udthhc(1), 3);
}

TEST(Etom1, MetricMinutesAloneRunsTheConversion) {
  auto t = make_etom_input();
  Sim& s = t->s;
  s.mcc.eeunit = false;
  s.mcc.tmunit = 2;
  // A time unit other than seconds is enough to start the whole conversion, even with eeunit
  // false. The length factors are then applied too, so kxx becomes 12 here; a metric run keeps its
  // lengths because those factors are 1.
  init2_setup(s);
  EXPECT_EQ(s.mcp.declam, 24);
  EXPECT_EQ(s.mcp.kxx(1), 12);
}

TEST(Etom1, GivenEntriesOnlyKeepTheNotGivenMarkerExact) {
  constexpr real8 kMarker = machine_constants::kNotGiven;
  Mcp mcp;
  mcp.cnvt1 = 0.5555556;
  mcp.cnvt2 = 32;
  Array1<real8> a;
  a.allocate(3);
  a(1) = 212;
  a(2) = kMarker;
  // Twice the marker must count as not given as well, so the test for a given entry cannot be
  // plain equality with the marker.
  a(3) = 2 * kMarker;
  temperatures_to_si(a, 3, mcp, Entries::Given);
  EXPECT_EQ(a(1), 100.00000800000001);
  EXPECT_EQ(a(2), kMarker);
  EXPECT_EQ(a(3), 2 * kMarker);
  multiply(a, 3, 1.0 / 86400, Entries::Given);
  EXPECT_EQ(a(2), kMarker);
  // Dividing by 1e-300 would change the entry enormously if it were touched, so an unchanged value
  // shows that it was skipped.
  divide(a, 3, 1e-300, Entries::Given);
  EXPECT_EQ(a(3), 2 * kMarker);
  // All entries: the marker converts like any value.
  multiply(a, 2, 0.5);
  EXPECT_EQ(a(2), kMarker * 0.5);
}

TEST(Etom1, ConversionStopsAtTheEndOfTheArray) {
  Array1<real8> a;
  a.allocate(2, 1.0);
  multiply(a, 5, 2);  // a count beyond the array reaches only what exists
  EXPECT_EQ(a(1), 2);
  EXPECT_EQ(a(2), 2);
  // An array that was never allocated must be accepted whatever the count, and the call must not
  // allocate it.
  Array1<real8> none;
  multiply(none, 5, 2);
  EXPECT_FALSE(none.allocated());
}

}  // namespace
}  // namespace vorax
