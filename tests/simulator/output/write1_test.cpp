/*
 * Runs write1 on a tiny state with its units open in memory and compares what reaches the listing,
 * the log, the map and zone headers and the boundary flow file. The fixture opens the units and
 * sets the title, a test then changes the switches or counts it is about, and only after that
 * calls write1. Expected blocks are whole runs of lines, so a missing or extra blank line fails as
 * well. Where a test needs a second, unchanged state, it builds and opens one of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/binary/records.h"
#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Indents of the listing: 36 blanks put the banner frame in column 37, 26 precede a title, 20 an
// information line and 10 the solver line.
const std::string k36(36, ' ');
const std::string k26(26, ' ');
const std::string k20(20, ' ');
const std::string k10(10, ' ');

struct Write1 : ::testing::Test {
  // t must stay declared before s: members are initialized in declaration order, and s refers into
  // the object t owns.
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  Write1() {
    open_memory_units(s);
    s.mcch.version_name = "v2_2_16";
    // The replacement keeps the first part at 80 characters, so "Title 2" starts at character 81
    // and must come out as the second title line.
    s.mcch.title = std::string(80, 'a').replace(0, 7, "Title 1") + "Title 2";
  }
  Lines out() { return memory_lines(s, Unit::Out); }
};

std::string title_line(const std::string& text) { return k26 + text; }

TEST_F(Write1, BannerIsFiftyCharactersFramedFromColumn37) {
  write1(s);
  const Lines got = out();
  const Lines want = {
      k36 + std::string(50, '*'),
      k36 + "*" + std::string(48, ' ') + "*",
      k36 + "*    Three Dimensional Flow, Heat and Solute     *",
      k36 + "*     Transport Simulator - (VORAX)              *",
      k36 + "*         Version:v2_2_16                        *",
      k36 + "*" + std::string(48, ' ') + "*",
      k36 + std::string(50, '*'),
      "",
      "",
      "",
      "",
      "",
      "",
      title_line(std::string(80, 'a').replace(0, 7, "Title 1")),
      title_line("Title 2"),
  };
  ASSERT_GE(got.size(), want.size());
  // Only the start is compared, because the information blocks follow. The size check before it
  // keeps the range inside got.
  EXPECT_EQ(Lines(got.begin(), got.begin() + want.size()), want);
  EXPECT_EQ(got[4].size(), 36u + 50u);
}

TEST_F(Write1, FundamentalAndDimensionInformationOfAPlainRun) {
  write1(s);
  const Lines got = out();
  const Lines want = {
      "",
      "                         *** Fundamental Information ***",
      k20 + "Isothermal simulation",
      k20 + "No solute transport simulaton",
      k20 + "Cartesian coordinates",
      k20 + "Data is in metric units",
      k20 + "Time unit selected is seconds",
      "",
      k10 + "Direct D4 solver is selected",
      "",
      "                         *** Problem Dimension Information ***",
      "          Number of nodes in x-direction .................................. NX ...      3",
      "          Number of nodes in y-direction .................................. NY ...      2",
      "          Number of nodes in z-direction .................................. NZ ...      2",
      "          Total number of nodes ........................................... NXYZ .     12",
  };
  // The block follows the two title lines.
  ASSERT_EQ(got.size(), 15u + want.size());
  // Index 15 is the first line after the banner: 7 framed lines, 6 empty ones and 2 title lines.
  EXPECT_EQ(Lines(got.begin() + 15, got.end()), want);
  // The calculation log gets the same dimension block after its titles.
  const Lines log = memory_lines(s, Unit::Clog);
  ASSERT_EQ(log.size(), 4u + 6u);
  // The log starts with two empty lines and two title lines. From want, the part from index 9 on
  // is expected: an empty line, the heading and the four counts.
  EXPECT_EQ(Lines(log.begin() + 4, log.end()), Lines(want.begin() + 9, want.end()));
}

TEST_F(Write1, FundamentalInformationOfARestartedHeatAndSoluteRun) {
  auto& mcc = s.mcc;
  mcc.heat = mcc.solute = mcc.scalmf = mcc.cylind = mcc.eeunit = mcc.restrt = true;
  mcc.slmeth = 5;
  // The restart time is held in seconds and printed through cnvtmi: 86400 / 86400 gives the 1.000
  // expected below, with the unit label padded to three characters.
  mcc.timrst = 86400;
  s.mcp.cnvtmi = 1.0 / 86400;
  s.mcch.unittm = "d";
  s.mcch.utulbl = "days";
  s.mcch.titleo = "Old title";
  write1(s);
  const Lines got = out();
  // The block is searched for by its heading, since the old title of a restart moves it further
  // down than in a new run.
  const auto at = std::find(got.begin(), got.end(), "                         *** Fundamental Information ***");
  ASSERT_NE(at, got.end());
  const Lines want = {
      "                         *** Fundamental Information ***",
      k20 + "Heat transport simulation",
      k20 + "Solute transport simulation",
      k20 + "A restart to continue a previous simulation from time  1.000      (d  )",
      k20 + "Cylindrical coordinates",
      k20 + "Data is in  U.S. customary units",
      k20 + "Time unit selected is days",
      k20 + "Solute concentration is expressed as scaled mass fraction with range (0-1)",
      "",
      k10 + "Iterative generalized conjugate gradient solver with d4 zig-zag reduction is selected",
      "",
  };
  EXPECT_EQ(Lines(at, at + want.size()), want);
}

TEST_F(Write1, UnscaledSoluteAndTheOtherSolvers) {
  s.mcc.solute = true;
  s.mcc.slmeth = 3;
  write1(s);
  Lines got = out();
  EXPECT_NE(std::find(got.begin(), got.end(), k20 + "Solute concentration is expressed as mass fraction"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(),
                      k10 + "Iterative generalized conjugate gradient solver with red-black reduction is selected"),
            got.end());

  // Any other method: no solver line and no empty line for it.
  auto t2 = make_tiny_sim();
  open_memory_units(t2->s);
  t2->s.mcc.slmeth = 2;
  write1(t2->s);
  got = memory_lines(t2->s, Unit::Out);
  const auto time_unit = std::find(got.begin(), got.end(), k20 + "Time unit selected is seconds");
  ASSERT_NE(time_unit, got.end());
  // This empty line is the one that opens the dimension block, so its heading must come directly
  // after it.
  EXPECT_EQ(*(time_unit + 1), "");
  EXPECT_EQ(*(time_unit + 2), "                         *** Problem Dimension Information ***");
}

TEST_F(Write1, RestartTitlesComeInTheirOrder) {
  s.mcc.restrt = true;
  s.mcch.title = "New";
  s.mcch.titleo = "Old";
  write1(s);
  // Each title takes two lines, and a short one leaves its second line empty. Hence "New" is
  // followed by three empty lines: its own second half and the two that precede the old title.
  const Lines both = {"", "", title_line("New"), "", "", "", title_line("Old"), ""};
  EXPECT_EQ(memory_lines(s, Unit::Plot), both);
  EXPECT_EQ(memory_lines(s, Unit::Op), both);
  EXPECT_EQ(memory_lines(s, Unit::Ovs), both);
  const Lines got = out();
  // The titles start at index 13 in the listing. Starting at 11 takes in the last two empty lines
  // after the banner, which match the two that open the other files.
  EXPECT_EQ(Lines(got.begin() + 11, got.begin() + 19), both);
  // A new run has the new title only.
  auto t2 = make_tiny_sim();
  open_memory_units(t2->s);
  t2->s.mcch.title = "New";
  write1(t2->s);
  EXPECT_EQ(memory_lines(t2->s, Unit::Plot), Lines(both.begin(), both.begin() + 4));
}

TEST_F(Write1, CountsTooWideForTheFieldPrintAsAsterisks) {
  // Seven digits do not fit the six-character field of the listing, but do fit the eight-character
  // fields of the map header. Only nx and nxyz are changed, so nxy still prints as 6.
  s.mcg.nx = 1234567;
  s.mcg.nxyz = 1234567 * 4;
  write1(s);
  const Lines got = out();
  EXPECT_NE(std::find(got.begin(), got.end(),
                      "          Number of nodes in x-direction .................................. NX ... ******"),
            got.end());
  // The map headers have room for them.
  EXPECT_EQ(memory_lines(s, Unit::Pmap)[3], " 1234567       2       2       6 4938268");
}

TEST_F(Write1, MapAndZoneFilesGetTheSameHeader) {
  s.mcc.heat = true;
  s.mcc.cylind = true;
  write1(s);
  // The header is the two title halves without indent, four flags in five-character fields and
  // five counts in eight-character fields. With heat and cylind set, the first and fourth flags
  // are T.
  const Lines want = {std::string(80, 'a').replace(0, 7, "Title 1"), "Title 2",
                      "    T    F    F    T", "       3       2       2       6      12"};
  for (Unit u : {Unit::Pmap, Unit::Pmap2, Unit::Vmap, Unit::Pzon}) EXPECT_EQ(memory_lines(s, u), want);
}

TEST_F(Write1, BoundaryFlowFileHeaderRecords) {
  s.mcc.solute = true;
  s.mcc.tmunit = 4;
  write1(s);
  // The bytes are read back record by record, and the reads must follow the order of writing. The
  // sizes follow from the contents: 160 title characters, four logicals of 4 bytes, one int4 and
  // five int4 counts.
  MemoryBinaryFile f("Bcnfr.t", s.io.memory_bytes(Unit::Bcnfr));
  RecordReader r(f);
  r.begin();
  EXPECT_EQ(r.size(), 160u);
  EXPECT_EQ(r.text(160), s.mcch.title.str());
  r.begin();
  EXPECT_EQ(r.size(), 16u);
  EXPECT_FALSE(r.get_logical());
  // The second flag is the solute switch, the only one of the four set here.
  EXPECT_TRUE(r.get_logical());
  EXPECT_FALSE(r.get_logical());
  EXPECT_FALSE(r.get_logical());
  r.begin();
  EXPECT_EQ(r.size(), 4u);
  EXPECT_EQ(r.get_int4(), 4);
  r.begin();
  EXPECT_EQ(r.size(), 20u);
  for (int4 v : {3, 2, 2, 6, 12}) EXPECT_EQ(r.get_int4(), v);
  // No further record may follow the counts.
  EXPECT_FALSE(r.next());
}

}  // namespace
}  // namespace vorax::test
