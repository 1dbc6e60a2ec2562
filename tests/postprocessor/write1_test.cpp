/*
 * Checks the run header that write1 prints, line by line with trailing blanks included. Header
 * fills State by hand, so no input is read, and lines() then runs write1 on that state and splits
 * the listing. The first test leaves the option flags alone and expects an isothermal, Cartesian,
 * metric run without solute; the second switches all four on before it calls lines().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postprocessor/talven.h"
#include "tests/postprocessor/fixture.h"

namespace talven {
namespace {

using testing::lines_of;
using testing::MemoryRun;

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// t must not exceed 80 characters: a negative count turns into a huge size_t in sp, and the string
// constructor throws.
std::string pad80(const std::string& t) { return t + sp(80 - static_cast<int>(t.size())); }

struct Header {
  Header() {
    State& s = *run.s;
    s.mcch.version_name = "v2_5_3";
    // One string holds both title lines, the second from character 81 on, so the first has to be
    // padded. The second is set without padding, yet its printed line is expected with blanks up
    // to 80.
    s.mcch.title = pad80("Zone file title") + "Zone file second line";
    s.mcch.titleo = pad80("Run title") + "Run second line";
    s.mcch.utulbl = "days";
    s.mcg.nx = 10;
    s.mcg.ny = 3;
    s.mcg.nz = 4;
    // Kept in agreement with the three sizes by hand: 10 * 3 = 30 and 30 * 4 = 120.
    s.mcg.nxy = 30;
    s.mcg.nxyz = 120;
    s.mcb.nsbc = 12;
    s.mcb.nfbc = 0;
    s.mcb.nlbc = 5;
    // This value and the six-digit nhcbc try the number field: the minus sign is printed as it is,
    // and 123456 still leaves two blanks after NHCBC.
    s.mcb.netbc = -1;
    s.mcb.naifbc = 0;
    s.mcb.nhcbc = 123456;
  }
  std::vector<std::string> lines() {
    write1(*run.s);
    return lines_of(run.listing());
  }
  MemoryRun run;
};

TEST(Write1, RunHeaderLinesExactly) {
  Header h;
  const std::string stars(50, '*');
  const std::string frame = sp(36) + "*" + sp(48) + "*";
  const std::vector<std::string> want = {
      sp(36) + stars,
      frame,
      "                                    *    Boundary Flow-rate Accumulator for the      *",
      sp(36) + "*    Three-Dimensional Flow, Heat and Solute     *",
      sp(36) + "*     Transport Simulator - (TALVEN)             *",
      sp(36) + "*         Version:v2_5_3                         *",
      frame,
      sp(36) + stars,
      "",
      "",
      "",
      "",
      "",
      sp(26) + pad80("Zone file title"),
      sp(26) + pad80("Zone file second line"),
      "",
      sp(26) + pad80("Run title"),
      sp(26) + pad80("Run second line"),
      "",
      sp(25) + "*** Fundamental Information ***",
      sp(20) + "Isothermal simulation",
      sp(20) + "No solute transport simulaton",
      sp(20) + "Cartesian coordinates",
      sp(20) + "Data is in metric units",
      sp(20) + "Time unit is days    ",
      "",
      sp(25) + "*** Problem Dimension Information ***",
      "          Number of nodes in x-direction .................................. NX ...     10",
      "          Number of nodes in y-direction .................................. NY ...      3",
      "          Number of nodes in z-direction .................................. NZ ...      4",
      "          Total number of nodes ........................................... NXYZ .    120",
      "",
      "          Number of specified pressure or temperature or mass fraction b.c. NSBC .     12",
      "          Number of specified flux b.c. cells ............................. NFBC .      0",
      "          Number of leakage cells ......................................... NLBC .      5",
      "          Number of evapotranspiration cells............................... NETBC      -1",
      "          Number of aquifer influence function cells....................... NAIFBC      0",
      "          Number of heat conduction b.c. cells ............................ NHCBC  123456",
  };
  EXPECT_EQ(h.lines(), want);
}

TEST(Write1, OptionLinesOfAHeatSoluteCylindricalCustomaryRun) {
  Header h;
  auto& mcc = h.run.s->mcc;
  mcc.heat = mcc.solute = mcc.cylind = mcc.eeunit = true;
  const auto lines = h.lines();
  ASSERT_GT(lines.size(), 24u);
  // Counted from 0, the option lines are 20 to 23. Before them come 8 lines of the box, 5 blank
  // ones, 6 for the titles with their blanks, and the section heading.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 20, lines.begin() + 24),
            (std::vector<std::string>{sp(20) + "Heat transport simulation", sp(20) + "Solute transport simulation",
                                      sp(20) + "Cylindrical coordinates",
                                      sp(20) + "Data is in  U.S. customary units"}));
}

}  // namespace
}  // namespace talven
