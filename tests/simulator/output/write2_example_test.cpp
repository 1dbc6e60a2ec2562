/*
 * Runs the simulator on a complete example input, from reading to the static listing, and checks
 * what write2 leaves on the units. SetUp repeats the order of reading, initialising, checking and
 * writing for each test, since later stages use what earlier ones put into the shared Sim. The
 * tests look at the listing for its headings, feed the boundary-condition file to the
 * post-processor's reader, and check the start of the map files. They look for pieces of text and
 * compare stored data, leaving exact layout mostly to the tests on the tiny grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "postprocessor/talven.h"
#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/output/output.h"
#include "tests/postprocessor/fixture.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// A file that cannot be opened gives an empty string, not an error; SetUp turns that into a
// failure.
std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks for a piece anywhere in a line, so indentation and the values beside a heading do not
// matter.
bool has_line_with(const Lines& l, const std::string& piece) {
  return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.find(piece) != std::string::npos; });
}

// Example 2 (heat and solute, a well, a cell of every boundary-condition type)
// through the driver's stages up to and with the static-data listing; its
// group 3 ends the run there.
struct ExampleTwo : ::testing::Test {
  std::unique_ptr<TestSim> t = std::make_unique<TestSim>();
  Sim& s = t->s;
  void SetUp() override {
    const std::string input = file_text(std::string(VORAX_EXAMPLES_DIR) + "/ex2.dat");
    ASSERT_FALSE(input.empty());
    open_memory_units(s);
    // The input has to be in place before read1, and read2 goes on with the same unit.
    s.io.open_memory(Unit::Input, "ex2.dat", input);
    read1(s);
    init1(s);
    error1(s);
    write1(s);
    read2(s);
    error2(s);
    init2(s);
    error4(s);
    // Stops before write2 if the error flag is set, and shows the last log line as the reason. A
    // fatal failure in SetUp keeps the test body from running.
    ASSERT_FALSE(s.mcc.errexi) << memory_lines(s, Unit::Clog).back();
    write2(s);
  }
};

TEST_F(ExampleTwo, TheWholeStaticListing) {
  const Lines out = memory_lines(s, Unit::Out);
  for (const char* piece :
       {"***  Static Data ***", "*** Porous Media Properties ***", "*** Fluid Properties ***", "*** Well Data ***",
        "Specified Flow Rate", "*** Well Riser", "Index Numbers For Specified P,T or C Nodes",
        "Index Numbers For Specified Flux Nodes", "Index Numbers for Aquifer or River Leakage B.C. Cells",
        "Index Numbers for Evapotranspiration B.C. Cells", "*** Data For Pot Aquifer Influence Function ***",
        "Aquifer Influence Function Apportionment Coefficients", "*** Heat Conduction B.C. Data ***",
        "Thermal Conductivity (W/m-Deg.C)", "*** Initial Conditions ***", "Initial Pressure Distribution  (Pa)",
        "Initial Temperature Profile for Heat Conduction B.C.", "Initial Temperatures (Deg.C)",
        "Initial mass Fractions ( - )", "Initial Fluid Density in Cell", "Initial solute in region ",
        "*** Calculation Information ***"}) {
    // The one entry that must be absent. The std::string makes this a comparison of text; two char
    // pointers would compare addresses.
    if (std::string(piece) == "*** Well Riser") {
      EXPECT_FALSE(has_line_with(out, piece)) << "a well of method 10 has no riser";
      continue;
    }
    EXPECT_TRUE(has_line_with(out, piece)) << piece;
  }
  EXPECT_EQ(out.back(), " " + std::string(120, '-'));
  EXPECT_TRUE(has_line_with(memory_lines(s, Unit::Owel), "*** Well Data ***"));
  // The input arrays that only the listing needed are gone.
  EXPECT_FALSE(s.mg2.udthhc.allocated());
  EXPECT_FALSE(s.mg2.ukhcbc.allocated());
  EXPECT_FALSE(s.mcb.zthc.allocated());
  EXPECT_FALSE(s.mcb.tvzhc.allocated());
}

// The post-processor's reader takes the simulator's static records.
TEST_F(ExampleTwo, BcnfrReadBackByThePostProcessor) {
  talven::testing::MemoryRun r;
  // The six ones switch on all the boundary-condition types, so every list in the file is read.
  r.open_inputs("Zones of example 2\n\n1,1,1,1,1,1\n", s.io.memory_bytes(Unit::Bcnfr));
  talven::read1(*r.s);
  const auto& p = r.s->mcb;
  const auto& b = s.mcb;
  EXPECT_EQ(r.s->mcg.nxyz, 45);
  for (int4 m = 1; m <= 45; ++m) EXPECT_EQ(p.ibc(m), b.ibc(m)) << m;
  // Holds the lists by reference, so the entries stay valid only while both states exist.
  struct Pair {
    int4 file_count;
    const Array1<int4>& file_list;
    int4 count;
    const Array1<int4>& list;
  };
  const Pair pairs[] = {{p.nsbc, p.msbc, b.nsbc, b.msbc},     {p.nfbc, p.mfbc, b.nfbc, b.mfbc},
                        {p.nlbc, p.mlbc, b.nlbc, b.mlbc},     {p.netbc, p.metbc, b.netbc, b.metbc},
                        {p.naifbc, p.maifbc, b.naifc, b.maifc}, {p.nhcbc, p.mhcbc, b.nhcbc, b.mhcbc}};
  for (const Pair& x : pairs) {
    // A count of zero would make the comparison below pass without testing anything.
    ASSERT_GT(x.count, 0);
    // Must hold before the loop, which indexes the list read from the file up to the simulator's
    // count.
    ASSERT_EQ(x.file_count, x.count);
    for (int4 l = 1; l <= x.count; ++l) EXPECT_EQ(x.file_list(l), x.list(l)) << l;
  }
  talven::read3(*r.s);
  EXPECT_TRUE(r.s->mcc.end_file);
}

TEST_F(ExampleTwo, MapFilesHoldTheGridAndTheInitialFields) {
  const Lines pmap = memory_lines(s, Unit::Pmap);
  // Guards the fixed indexes below.
  ASSERT_GT(pmap.size(), 4u);
  EXPECT_EQ(pmap[2], "    T    T    F    F");
  // The grid counts 5, 3 and 3 are followed by their products, 5*3 = 15 and 15*3 = 45.
  EXPECT_EQ(pmap[3], "       5       3       3      15      45");
  const std::string label = " Initial Conditions;  Time     0.00     (d)";
  const auto at = std::find(pmap.begin(), pmap.end(), label);
  ASSERT_NE(at, pmap.end());
  // The name of the field stands directly under the time label, starting after 66 blanks. That is
  // 80 - 14, so a name of 14 characters such as "Mass Fractions" ends at column 80.
  EXPECT_EQ(*(at + 1), std::string(66, ' ') + "Pressures");
  for (const char* name : {"Temperatures", "Mass Fractions"})
    EXPECT_NE(std::find(at, pmap.end(), std::string(80 - 14, ' ') + std::string(name)), pmap.end()) << name;
  // No free surface: the second contour file holds the grid block only.
  const Lines pmap2 = memory_lines(s, Unit::Pmap2);
  EXPECT_FALSE(has_line_with(pmap2, "Time"));
  // The first four lines, up to the counts, must be the same in both contour files.
  EXPECT_EQ(std::vector<std::string>(pmap2.begin(), pmap2.begin() + 4), std::vector<std::string>(pmap.begin(), pmap.begin() + 4));
}

}  // namespace
}  // namespace vorax::test
