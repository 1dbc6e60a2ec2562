/*
 * Checks the three map files Pmap, Pmap2 and Vmap after a run of write1 and write2. The fixture
 * sets title, cell codes and pressures, `run` makes both calls in that order, and tests compare
 * the stored lines with expected text built on a shared header and grid block. Some tests also
 * pass the lines through a small reader that walks them once, from the preamble to the last field,
 * and gathers values and faults, so the layout is shown to be readable as well as equal in text.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "simulator/output/output.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// A reader written from the rules the plug-in's post-processing command
// follows: three preamble lines, five integers, the codes and coordinates,
// then blocks of a label line with "time" and named fields, reading numbers in
// free form across lines.
class MapReader {
 public:
  explicit MapReader(const Lines& lines) : lines_(lines) {}

  struct Field {
    std::vector<double> values;
  };

  int nx = 0, ny = 0, nz = 0;
  std::vector<double> codes, x, y, z;
  std::vector<std::string> names;  // in file order
  std::map<std::string, Field> fields;
  std::vector<std::string> faults;

  // Makes one pass from the current position and does not rewind, so it is to be called once per
  // reader. With fewer than five counts it stops, `numbers` having noted the fault, and the arrays
  // stay empty.
  void read() {
    for (int i = 0; i < 3; ++i) line();
    const std::vector<double> counts = numbers(5);
    if (counts.size() < 5) return;
    nx = static_cast<int>(counts[0]);
    ny = static_cast<int>(counts[1]);
    nz = static_cast<int>(counts[2]);
    codes = numbers(nx * ny * nz);
    x = numbers(nx);
    y = numbers(ny);
    z = numbers(nz);
    std::string label;
    while (!at_end()) {
      std::string l = line();
      // `numbers` stops right after the last value, still on its line, so the first call of `line`
      // after an array returns an empty rest. The real next line is then read, or the loop ends if
      // there is none.
      if (trim(l).empty()) {
        if (at_end()) break;
        l = line();
      }
      std::string name = l;
      // A line with "time" opens a new block, and the field name is on the line after it. Other
      // lines are themselves names and keep the current label, as Temperatures does after
      // Pressures.
      if (lower(l).find("time") != std::string::npos) {
        label = l;
        if (at_end()) {
          faults.push_back("label at the end: " + l);
          break;
        }
        name = line();
      }
      if (lower(name).find("time") != std::string::npos) faults.push_back("name line with time: " + name);
      // The free-surface index has one value per column of cells, 3 x 2 = 6 here instead of 12. It
      // is read to move past it and is not entered in `names` or `fields`.
      const bool free_surface = name.find("Free surface") != std::string::npos;
      const std::vector<double> v = numbers(free_surface ? nx * ny : nx * ny * nz);
      if (free_surface) continue;
      const std::string key = trim(label) + " " + trim(name);
      names.push_back(key);
      fields[key].values = v;
    }
  }

 private:
  static std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
  }
  static std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  bool at_end() const { return row_ >= lines_.size(); }
  // The rest of the current line, or the next line.
  std::string line() {
    if (at_end()) return {};
    std::string rest = lines_[row_].substr(std::min(col_, lines_[row_].size()));
    ++row_;
    col_ = 0;
    return rest;
  }
  // A real in free form; an exponent of three digits may come without its E.
  static double number(const std::string& t, bool& ok) {
    std::string u = t;
    // Starts at index 1 so that a leading minus is not taken for the exponent's sign. In
    // 2.500000-120 the minus follows a 0, so an E goes in before it; in 1.050000E+06 the sign
    // already follows an E and nothing changes.
    const auto sign = u.find_first_of("+-", 1);
    if (sign != std::string::npos && std::toupper(static_cast<unsigned char>(u[sign - 1])) != 'E')
      u.insert(sign, "E");
    char* end = nullptr;
    const double v = std::strtod(u.c_str(), &end);
    ok = end != nullptr && *end == '\0';
    return v;
  }
  std::vector<double> numbers(int n) {
    std::vector<double> v;
    while (static_cast<int>(v.size()) < n && !at_end()) {
      const std::string& l = lines_[row_];
      while (col_ < l.size() && l[col_] == ' ') ++col_;
      if (col_ >= l.size()) {
        ++row_;
        col_ = 0;
        continue;
      }
      const auto end = l.find(' ', col_);
      const std::string token = l.substr(col_, end == std::string::npos ? std::string::npos : end - col_);
      col_ = end == std::string::npos ? l.size() : end;
      bool ok = false;
      v.push_back(number(token, ok));
      // The value is stored even so, which keeps the later values at their proper index.
      if (!ok) faults.push_back("not a number: " + token);
    }
    if (static_cast<int>(v.size()) < n) faults.push_back("file ends inside an array");
    return v;
  }

  // A copy, so the reader does not depend on the caller's lines staying alive.
  const Lines lines_;
  std::size_t row_ = 0;
  std::size_t col_ = 0;
};

struct MapFiles : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  Sim& s = t->s;
  MapFiles() {
    open_memory_units(s);
    // 26 characters and 54 blanks make 80, so the second part starts at character 81 and is
    // expected on a line of its own in the files.
    s.mcch.title = std::string("Map files of the tiny grid") + std::string(54, ' ') + "second title line";
    s.mcch.unittm = "d";
    auto& ibc = s.mcb.ibc;
    ibc(1) = -1;
    // Nine digits leave a single blank in the ten-character field, just enough to separate it from
    // the code before.
    ibc(2) = 100000000;
    ibc(12) = 3000000;
    // Pressures in both forms of the general field, and one with a
    // three-digit exponent.
    for (int4 m = 1; m <= 12; ++m) s.mcv.p(m) = 150000.0 * m;
    s.mcv.p(3) = 2.5e-120;
  }
  void run() {
    write1(s);
    write2(s);
  }
  Lines pmap() { return memory_lines(s, Unit::Pmap); }
};

// The header and grid block, the same in all three files.
const Lines kHeaderAndGrid = {
    "Map files of the tiny grid",
    "second title line",
    "    F    F    F    F",
    "       3       2       2       6      12",
    "        -1 100000000         0         0         0         0         0         0         0         0         0   3000000",
    "   0.000000       10.00000       20.00000",
    "   0.000000       10.00000",
    "   0.000000       5.000000",
};

TEST_F(MapFiles, PmapHoldsHeaderGridAndTheInitialPressures) {
  run();
  Lines want = kHeaderAndGrid;
  // Nine values go on a line, so twelve pressures take two. Up to 900000 they are in fixed form;
  // from 1050000, with seven digits before the point, the exponent form takes over.
  want.insert(want.end(), {
      " Initial Conditions;  Time     0.00     (d)",
      std::string(66, ' ') + "Pressures",
      "   150000.       300000.      2.500000-120   600000.       750000.       900000.      1.050000E+06  1.200000E+06  1.350000E+06",
      "  1.500000E+06  1.650000E+06  1.800000E+06",
  });
  EXPECT_EQ(pmap(), want);
}

TEST_F(MapFiles, Pmap2AndVmapHoldOnlyTheGridWithoutAFreeSurface) {
  run();
  EXPECT_EQ(memory_lines(s, Unit::Pmap2), kHeaderAndGrid);
  EXPECT_EQ(memory_lines(s, Unit::Vmap), kHeaderAndGrid);
}

TEST_F(MapFiles, TheMapOptionsDoNotMatter) {
  s.mcc.cntmap = true;
  s.mcc.vecmap = true;
  s.mcc.primap = 5;
  run();
  const Lines got = pmap();
  ASSERT_EQ(got.size(), kHeaderAndGrid.size() + 4);
  EXPECT_EQ(got[kHeaderAndGrid.size() + 1], std::string(66, ' ') + "Pressures");
  EXPECT_EQ(memory_lines(s, Unit::Vmap), kHeaderAndGrid);
}

TEST_F(MapFiles, ReadBackByTheRulesOfThePlugInReader) {
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  mcc.heat = mcc.solute = mcc.scalmf = true;
  mcp.w0 = 0.01;
  mcp.w1 = 0.05;
  // Conversion from metres to feet, pascals to psi, Celsius to Fahrenheit and seconds to days. The
  // test applies the same factors to the values it expects back.
  mcp.cnvli = 1 / 0.3048;
  mcp.cnvpi = 1 / 6894.757;
  mcp.cnvt1i = 1.8;
  mcp.cnvt2i = 32;
  mcp.cnvtmi = 1 / 86400.0;
  s.mcv.time = 86400 * 2.5;
  for (int4 m = 1; m <= 12; ++m) {
    s.mcv.t(m) = 10 + m;
    // Scaling gives (c - w0) / (w1 - w0) = 0.001 m / 0.04, from 0.025 at node 1 to 0.3 at node 12.
    s.mcv.c(m) = 0.01 + 0.001 * m;
  }
  run();
  for (Unit u : {Unit::Pmap, Unit::Pmap2, Unit::Vmap}) {
    MapReader r(memory_lines(s, u));
    r.read();
    EXPECT_TRUE(r.faults.empty()) << r.faults.front();
    EXPECT_EQ(r.nx, 3);
    EXPECT_EQ(r.ny, 2);
    EXPECT_EQ(r.nz, 2);
    ASSERT_EQ(r.codes.size(), 12u);
    EXPECT_EQ(r.codes[0], -1);
    EXPECT_EQ(r.codes[1], 100000000);
    EXPECT_EQ(r.codes[11], 3000000);
    ASSERT_EQ(r.x.size(), 3u);
    EXPECT_NEAR(r.x[2], 20 / 0.3048, 1e-5);
    ASSERT_EQ(r.z.size(), 2u);
    EXPECT_NEAR(r.z[1], 5 / 0.3048, 1e-5);
    if (u != Unit::Pmap) {
      EXPECT_TRUE(r.names.empty());
      continue;
    }
    const std::string label = "Initial Conditions;  Time     2.50     (d)";
    ASSERT_EQ(r.names, (std::vector<std::string>{label + " Pressures", label + " Temperatures",
                                                 label + " Mass Fractions"}));
    const auto& p = r.fields[label + " Pressures"].values;
    const auto& temp = r.fields[label + " Temperatures"].values;
    const auto& c = r.fields[label + " Mass Fractions"].values;
    ASSERT_EQ(p.size(), 12u);
    ASSERT_EQ(temp.size(), 12u);
    ASSERT_EQ(c.size(), 12u);
    for (int m = 1; m <= 12; ++m) {
      const double want_p = s.mcv.p(m) / 6894.757;
      // The tolerance is relative because node 3 holds 2.5e-120, which an absolute one would let
      // pass as zero.
      EXPECT_NEAR(p[m - 1], want_p, 5e-6 * std::abs(want_p)) << m;  // six digits
      EXPECT_NEAR(temp[m - 1], 1.8 * (10 + m) + 32, 0.0005) << m;
      EXPECT_NEAR(c[m - 1], 0.001 * m / 0.04, 5e-8) << m;
    }
  }
}

// Heat and solute fields: fixed-point arrays of 11 a line.
TEST_F(MapFiles, TemperaturesAndMassFractionsOfTheInitialBlock) {
  s.mcc.heat = s.mcc.solute = true;
  for (int4 m = 1; m <= 12; ++m) {
    s.mcv.t(m) = 10.25 + m;
    s.mcv.c(m) = 0.0001 * m;
  }
  run();
  const Lines got = pmap();
  const Lines tail(got.begin() + kHeaderAndGrid.size() + 4, got.end());
  EXPECT_EQ(tail, (Lines{
                      std::string(66, ' ') + "Temperatures",
                      "     11.250     12.250     13.250     14.250     15.250     16.250     17.250     18.250"
                      "     19.250     20.250     21.250",
                      "     22.250",
                      std::string(66, ' ') + "Mass Fractions",
                      "  0.0001000  0.0002000  0.0003000  0.0004000  0.0005000  0.0006000  0.0007000  0.0008000"
                      "  0.0009000  0.0010000  0.0011000",
                      "  0.0012000",
                  }));
  EXPECT_EQ(got[2], "    T    T    F    F");
}

struct FreeSurfaceCase {
  int4 iprptc;
  bool head;
};

class Pmap2FreeSurface : public MapFiles, public ::testing::WithParamInterface<FreeSurfaceCase> {};

// The heads exist only when the initialisation computed them.
TEST_P(Pmap2FreeSurface, InitialBlockWithTheHeadOnlyWhenComputed) {
  s.mcb.fresur = true;
  s.mcc.iprptc = GetParam().iprptc;
  // Each column's entry points to its node in layer 2, column 1 to node 7; column 4 is then set to
  // 0 and appears in the file as 0.
  for (int4 c = 1; c <= 6; ++c) s.mcb.mfsbc(c) = c + 6;
  s.mcb.mfsbc(4) = 0;
  for (int4 m = 1; m <= 12; ++m) {
    s.mg2.hdprnt(m) = 100 + m;
    s.mcv.den(m) = 1000 + m;
  }
  run();
  Lines want = kHeaderAndGrid;
  want.insert(want.end(), {" Initial Conditions;  Time     0.00     (d)",
                           std::string(56, ' ') + "Free surface index array",
                           "         7         8         9         0        11        12"});
  // With a hundreds digit of 2 the head comes between the index array and the density; with 0 or 1
  // the density follows at once.
  if (GetParam().head)
    want.insert(want.end(), {std::string(60, ' ') + "Head (local density)",
                             "   101.000       102.000       103.000       104.000       105.000       106.000       107.000       108.000       109.000",
                             "   110.000       111.000       112.000"});
  want.insert(want.end(), {std::string(73, ' ') + "Density",
                           "   1001.00       1002.00       1003.00       1004.00       1005.00       1006.00       1007.00       1008.00       1009.00",
                           "   1010.00       1011.00       1012.00"});
  EXPECT_EQ(memory_lines(s, Unit::Pmap2), want);

  MapReader r(memory_lines(s, Unit::Pmap2));
  r.read();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  EXPECT_EQ(r.names.size(), GetParam().head ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Selectors, Pmap2FreeSurface,
                         ::testing::Values(FreeSurfaceCase{0, false}, FreeSurfaceCase{111, false},
                                           FreeSurfaceCase{200, true}, FreeSurfaceCase{222, true}));

TEST_F(MapFiles, RestartWritesTheGridAndInitialBlockAtTheRestartTime) {
  s.mcc.restrt = true;
  // 3 x 86400 s times 1 / 86400 gives the 3.00 in the label. In contrast to the main listing, the
  // map file gets its initial block on a restart too.
  s.mcv.time = 3 * 86400.0;
  s.mcp.cnvtmi = 1 / 86400.0;
  run();
  const Lines got = pmap();
  ASSERT_GT(got.size(), kHeaderAndGrid.size());
  EXPECT_EQ(got[kHeaderAndGrid.size()], " Initial Conditions;  Time     3.00     (d)");
  EXPECT_EQ(memory_lines(s, Unit::Vmap), kHeaderAndGrid);
}

}  // namespace
}  // namespace vorax::test
