#include <gtest/gtest.h>

#include "simulator/model/fluid_properties.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

constexpr real8 kPatm = 101325;

struct ViscosTest : ::testing::Test {
  void SetUp() override {
    auto& mcp = t.s.mcp;
    mcp.paatm = kPatm;
    mcp.visfac = 1;
    mcp.cnvt1i = 1;
    mcp.cnvt2i = 0;
    t.s.mcc.solute = false;
  }
  bool flag(int4 n) const { return t.s.mcc.ierr(n); }
  void clear_flags() {
    t.s.mcc.ierr(67) = false;
    t.s.mcc.ierr(68) = false;
  }
  real8 mu(real8 p, real8 temp, real8 c) { return viscos(t.s, p, temp, c); }
  test::TestSim t;
};

TEST_F(ViscosTest, PureWaterValues) {
  struct Case {
    real8 temp, mu;
  };
  // Reference values of the correlation at one atmosphere.
  const Case cases[] = {{20, 1.009123e-3}, {50, 5.481817e-4}};
  for (const Case& c : cases) {
    EXPECT_NEAR(mu(0, c.temp, 0) / c.mu, 1.0, 1e-7) << c.temp;
  }
  EXPECT_FALSE(flag(67));
  EXPECT_FALSE(flag(68));
}

TEST_F(ViscosTest, WaterAtTwentyDegreesIsAboutOneMillipascalSecond) {
  // Measured: 1.002e-3 Pa s; the correlation is good to about 1 %.
  EXPECT_NEAR(mu(0, 20, 0), 1.002e-3, 0.01e-3);
  // 100 C: measured 2.82e-4 Pa s.
  EXPECT_NEAR(mu(0, 100, 0), 2.82e-4, 0.03e-4);
}

TEST_F(ViscosTest, SaturationPressureOfTheRangeTestIsPhysical) {
  // Flag 67 marks absolute pressures below the saturation pressure; pa is
  // set through the atmosphere with zero gauge pressure. Saturation: 2.339 kPa
  // at 20 C, 101.42 kPa at 100 C, 1.5549 MPa at 200 C, 8.5879 MPa at 300 C.
  struct Case {
    real8 temp, below, above;
  };
  const Case cases[] = {{20, 2.30e3, 2.38e3}, {100, 100.8e3, 101.9e3}, {200, 1.53e6, 1.58e6}, {300, 8.50e6, 8.65e6}};
  for (const Case& c : cases) {
    clear_flags();
    t.s.mcp.paatm = c.below;
    mu(0, c.temp, 0);
    EXPECT_TRUE(flag(67)) << c.temp << " C, " << c.below << " Pa";
    clear_flags();
    t.s.mcp.paatm = c.above;
    mu(0, c.temp, 0);
    EXPECT_FALSE(flag(67)) << c.temp << " C, " << c.above << " Pa";
  }
}

TEST_F(ViscosTest, RangeFlagAtTheCorrelationLimits) {
  struct Case {
    real8 p, temp;
    bool flagged;
  };
  const Case cases[] = {
      {0, 0, false},           {0, -5, true},   {1e7, 300, false},          {1e7, 300.5, true},
      {8e7 - kPatm, 50, false}, {8e7 - kPatm + 1, 50, true},
  };
  for (const Case& c : cases) {
    clear_flags();
    mu(c.p, c.temp, 0);
    EXPECT_EQ(flag(67), c.flagged) << c.p << " Pa, " << c.temp << " C";
    EXPECT_FALSE(flag(68));
  }
}

TEST_F(ViscosTest, BelowZeroIsEvaluatedAtZero) {
  const real8 at0 = mu(0, 0, 0);
  EXPECT_FALSE(flag(67));
  EXPECT_EQ(mu(0, -5, 0), at0);
  EXPECT_TRUE(flag(67));
  // A negative gauge pressure counts as zero.
  EXPECT_EQ(mu(-5e4, 20, 0), mu(0, 20, 0));
}

TEST_F(ViscosTest, ConstantViscosityIgnoresEverythingElse) {
  t.s.mcp.visfac = -0.001;
  t.s.mcc.solute = true;
  EXPECT_EQ(mu(0, 20, 0), 0.001);
  EXPECT_EQ(mu(9e7, -5, 0.3), 0.001);
  EXPECT_FALSE(flag(67));
  EXPECT_FALSE(flag(68));
}

TEST_F(ViscosTest, FactorScalesTheWaterValue) {
  const real8 one = mu(1e6, 60, 0);
  t.s.mcp.visfac = 2.5;
  EXPECT_DOUBLE_EQ(mu(1e6, 60, 0), 2.5 * one);
}

TEST_F(ViscosTest, SalinityFactor) {
  t.s.mcc.solute = true;
  // 10 % NaCl at 20 C: measured 1.193e-3 Pa s.
  EXPECT_NEAR(mu(0, 20, 0.1), 1.193e-3, 0.015e-3);
  EXPECT_FALSE(flag(68));
  // Above 25 % the flag is set and the factor is taken at 25 %.
  const real8 at25 = mu(0, 20, 0.25);
  EXPECT_FALSE(flag(68));
  EXPECT_EQ(mu(0, 20, 0.3), at25);
  EXPECT_TRUE(flag(68));
  EXPECT_FALSE(flag(67));
  // A negative mass fraction is no solute.
  EXPECT_EQ(mu(0, 20, -0.01), mu(0, 20, 0));
}

TEST_F(ViscosTest, SalinityIgnoredWithoutSoluteTransport) {
  EXPECT_EQ(mu(0, 20, 0.3), mu(0, 20, 0));
  EXPECT_FALSE(flag(68));
}

TEST_F(ViscosTest, OutputTemperatureUnitDoesNotChangeTheValue) {
  t.s.mcc.solute = true;
  const real8 metric = mu(2e5, 45, 0.05);
  t.s.mcp.cnvt1i = 1.8;
  t.s.mcp.cnvt2i = 32;
  EXPECT_EQ(mu(2e5, 45, 0.05), metric);
}

}  // namespace
}  // namespace vorax
