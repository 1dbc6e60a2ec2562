/*
 * Checks which fluid-property records read2_fluid takes from the input, where their values go and
 * how they are echoed. The coordinate system, heat and solute switches decide which records are
 * due, so they are set on the Sim before the reader runs. The TILT value decides, during reading,
 * whether the angle record follows. One suite compares the echoed labels for four combinations of
 * switches, and two single tests look at the stored values and the exact echo text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/driver/read2.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::lines_of;
using test::set_flags;
using test::sim_reading;

// The label lines of the echo: five blanks, then a label ending in a record number.
std::vector<std::string> labels(const Sim& s) {
  // A label is told from a value line by its closing bracket, and the size test keeps substr
  // within the line.
  std::vector<std::string> out;
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.back() == ']') out.push_back(l.substr(5));
  return out;
}

// The input holds just the records due for the switches, so it must be changed together with the
// labels.
struct PresenceCase {
  const char* name;
  bool cylind, heat, solute;
  const char* input;
  std::vector<std::string> labels;
};

class Read2FluidPresence : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(Read2FluidPresence, ReadsExactlyTheRecordsDue) {
  const PresenceCase& c = GetParam();
  auto t = sim_reading(c.input);
  Sim& s = t->s;
  s.mcc.cylind = c.cylind;
  s.mcc.heat = c.heat;
  s.mcc.solute = c.solute;
  read2_fluid(s);
  EXPECT_EQ(labels(s), c.labels);
  // Catches a record that was due but skipped: its line would still be waiting in the scratch
  // input.
  EXPECT_TRUE(s.scratch.at_end());
  EXPECT_TRUE(set_flags(s).empty());
}

// TILT belongs to Cartesian grids, so the cylindrical inputs start directly with BP. Heat adds
// record 2.6; solute adds both 2.4.3, in the middle of the sequence, and 2.7 at its end. The
// tilted row has heat, solute and TILT set and so reads all ten records.
INSTANTIATE_TEST_SUITE_P(
    Cases, Read2FluidPresence,
    ::testing::Values(
        PresenceCase{"flow_only",
                     false,
                     false,
                     false,
                     "F\n4.4e-10\n0 15 0 1000\n-0.001\n101325\n0 15\n",
                     {"TILT,[2.3.1]", "BP,[2.4.1]", "P0,T0,W0,DENF0,[2.4.2]", "VISFAC,[2.4.4]", "PAATM,[2.5.1]",
                      "P0H,T0H,[2.5.2]"}},
        PresenceCase{"tilted_heat_solute",
                     false,
                     true,
                     true,
                     "T\n80 90 10\n4.4e-10\n0 15 0 1000\n0.1 1100\n1\n101325\n0 15\n4180 0.6 2e-4\n1e-9 0\n",
                     {"TILT,[2.3.1]", "THETXZ,THETYZ,THETZZ,[2.3.2]", "BP,[2.4.1]", "P0,T0,W0,DENF0,[2.4.2]",
                      "W1,DENF1,[2.4.3]", "VISFAC,[2.4.4]", "PAATM,[2.5.1]", "P0H,T0H,[2.5.2]",
                      "CPF,KTHF,BT,[2.6]", "DM,DECLAM,[2.7]"}},
        PresenceCase{"cylindrical_heat",
                     true,
                     true,
                     false,
                     "4.4e-10\n0 15 0 1000\n-0.001\n101325\n0 15\n4180 0.6 2e-4\n",
                     {"BP,[2.4.1]", "P0,T0,W0,DENF0,[2.4.2]", "VISFAC,[2.4.4]", "PAATM,[2.5.1]",
                      "P0H,T0H,[2.5.2]", "CPF,KTHF,BT,[2.6]"}},
        PresenceCase{"cylindrical_solute",
                     true,
                     false,
                     true,
                     "4.4e-10\n0 15 0 1000\n0.1 1100\n-0.001\n101325\n0 15\n1e-9 0\n",
                     {"BP,[2.4.1]", "P0,T0,W0,DENF0,[2.4.2]", "W1,DENF1,[2.4.3]", "VISFAC,[2.4.4]",
                      "PAATM,[2.5.1]", "P0H,T0H,[2.5.2]", "DM,DECLAM,[2.7]"}}),
    [](const ::testing::TestParamInfo<PresenceCase>& i) { return std::string(i.param.name); });

TEST(Read2Fluid, ValuesAreStoredAsReadAndUnreadOnesKeepTheirDefaults) {
  auto t = sim_reading("F\n4.4e-10\n1 15 0 1000\n-0.001\n101325\n2 20\n");
  Sim& s = t->s;
  // Preset to the opposite of the input, so that the F must really be stored.
  s.mcg.tilt = true;
  read2_fluid(s);
  EXPECT_FALSE(s.mcg.tilt);
  // TILT is F, so no angles are read and 90, 90 and 0 are the defaults.
  EXPECT_EQ(s.mcg.thetxz, 90);
  EXPECT_EQ(s.mcg.thetyz, 90);
  EXPECT_EQ(s.mcg.thetzz, 0);
  EXPECT_EQ(s.mcp.bp, 4.4e-10);
  // P0 and P0H are given different values, 1 and 2, so that storing one in place of the other
  // would fail.
  EXPECT_EQ(s.mcp.p0, 1);
  EXPECT_EQ(s.mcp.denf0, 1000);
  EXPECT_EQ(s.mcp.visfac, -0.001);  // negative: constant viscosity
  EXPECT_EQ(s.mcp.paatm, 101325);
  EXPECT_EQ(s.mcp.p0h, 2);
  EXPECT_EQ(s.mcp.t0h, 20);
  // W1, CPF and DM belong to the solute and heat records, which are not due here, and so stay at
  // zero.
  EXPECT_EQ(s.mcp.w1, 0);
  EXPECT_EQ(s.mcp.cpf, 0);
  EXPECT_EQ(s.mcp.dm, 0);
}

TEST(Read2Fluid, EchoLayouts) {
  auto t = sim_reading("T\n80 90 10\n4.4e-10\n0 15 0 1000\n-0.001\n101325\n0 15\n");
  Sim& s = t->s;
  read2_fluid(s);
  // The layout depends on the record: most values show five significant digits, as in 15.000 and
  // 1000.0, BP and PAATM have an exponent, and VISFAC has its own narrower form with three
  // decimals. Blanks count, at the end of a line too, because the lines are compared whole.
  const std::vector<std::string> want = {
      "     TILT,[2.3.1]",
      "         T",
      "     THETXZ,THETYZ,THETZZ,[2.3.2]",
      "    80.000      90.000      10.000    ",
      "     BP,[2.4.1]",
      "   4.40000E-10",
      "     P0,T0,W0,DENF0,[2.4.2]",
      "    0.0000      15.000      0.0000      1000.0    ",
      "     VISFAC,[2.4.4]",
      "     -1.000E-03",
      "     PAATM,[2.5.1]",
      "   1.01325E+05",
      "     P0H,T0H,[2.5.2]",
      "    0.0000      15.000    ",
  };
  EXPECT_EQ(lines_of(s, Unit::Rde), want);
  EXPECT_TRUE(s.mcg.tilt);
  EXPECT_EQ(s.mcg.thetzz, 10);
}

}  // namespace
}  // namespace vorax
