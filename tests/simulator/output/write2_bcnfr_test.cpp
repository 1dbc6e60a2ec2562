/*
 * Checks byte for byte the static records that write1 and write2 leave on Unit::Bcnfr. The
 * expected bytes are assembled here by i4, r8 and framed, apart from the simulator's own writing
 * code, so a layout mistake shared by writer and reader still shows. The fixture fills a tiny
 * simulation, a test changes fields or gives cell lists, run() writes and bytes() fetches the
 * result; whatever a test sets must therefore be set before run(). Two tests pass the same bytes
 * on to the post-processor's reader and to the shared header and grid readers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "common/binary/records.h"
#include "postprocessor/talven.h"
#include "simulator/output/output.h"
#include "tests/postprocessor/fixture.h"
#include "tests/simulator/output/output_fixture.h"

namespace vorax::test {
namespace {

// Record bytes built by hand: little-endian counts, integers, reals.
std::string i4(std::int32_t v) {
  // Shifting the unsigned value gives two's complement with the low byte first on any host: -1
  // becomes FF FF FF FF and 160 becomes A0 00 00 00.
  std::string b(4, '\0');
  for (int k = 0; k < 4; ++k) b[k] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xff);
  return b;
}
std::string r8(double v) {
  // memcpy takes the bit pattern of the double without breaking the aliasing rules; the shifts
  // then work on it as on an integer.
  std::uint64_t u = 0;
  std::memcpy(&u, &v, 8);
  std::string b(8, '\0');
  for (int k = 0; k < 8; ++k) b[k] = static_cast<char>((u >> (8 * k)) & 0xff);
  return b;
}
std::string ints(std::initializer_list<std::int32_t> v) {
  std::string b;
  for (std::int32_t x : v) b += i4(x);
  return b;
}
std::string reals(std::initializer_list<double> v) {
  std::string b;
  for (double x : v) b += r8(x);
  return b;
}
// A record carries its payload length in bytes before and after the payload, so a single integer
// takes 12 bytes: 4, the value, 4.
std::string framed(const std::string& payload) {
  const std::string n = i4(static_cast<std::int32_t>(payload.size()));
  return n + payload + n;
}

// The first line has 31 characters and the 49 blanks fill it to 80, so the second line starts
// exactly in the second half of the 160-character title.
const std::string kTitle = std::string("Flow-rate file of the tiny grid") + std::string(49, ' ') + "line two";

struct Bcnfr : ::testing::Test {
  std::unique_ptr<TestSim> t = make_tiny_sim();
  // Refers into *t, so t must stay declared before it: members are initialised in declaration
  // order.
  Sim& s = t->s;
  Bcnfr() {
    open_memory_units(s);
    s.mcch.title = kTitle;
    s.mcc.heat = true;
    s.mcc.tmunit = 4;
    s.mcch.unittm = "d";
    s.mcp.cnvli = 2;
    s.mcb.ibc(1) = -1;
    s.mcb.ibc(7) = 100000000;
  }
  void run() {
    write1(s);
    write2(s);
  }
  std::string bytes() { return s.io.memory_bytes(Unit::Bcnfr); }
  // Sets the count and the list together and fills from index 1, the base of Array1. A test that
  // needs the two to disagree changes the count afterwards.
  void give_list(int4 Mcb::*count, Array1<int4> Mcb::*list, std::initializer_list<int4> nodes) {
    s.mcb.*count = static_cast<int4>(nodes.size());
    (s.mcb.*list).allocate(static_cast<int4>(nodes.size()));
    int4 l = 0;
    for (int4 m : nodes) (s.mcb.*list)(++l) = m;
  }
};

// Titles, flags, time unit, counts; codes and the coordinates in the length unit.
std::string static_records_without_cells() {
  std::string title160 = kTitle;
  title160.resize(160, ' ');
  // True is stored as -1, so a run with heat alone gives -1, 0, 0, 0. The last two counts are
  // products: 3*2 = 6 cells in a layer and 6*2 = 12 in the grid.
  return framed(title160) + framed(ints({-1, 0, 0, 0})) + framed(ints({4})) + framed(ints({3, 2, 2, 6, 12})) +
         framed(ints({-1, 0, 0, 0, 0, 0, 100000000, 0, 0, 0, 0, 0})) + framed(reals({0, 20, 40})) +
         framed(reals({0, 20})) + framed(reals({0, 10}));
}

TEST_F(Bcnfr, StaticRecordsOfAGridWithoutBoundaryCellsByteForByte) {
  run();
  const std::string got = bytes();
  // With 8 bytes of length marks per record: 168 + 24 + 12 + 28 + 56 + 32 + 24 + 24 = 368.
  EXPECT_EQ(got.size(), 368u);
  ASSERT_GE(got.size(), 4u);
  // The explicit length 4 is needed because the literal holds zero bytes, at which a plain C
  // string would end.
  EXPECT_EQ(got.substr(0, 4), std::string("\xA0\x00\x00\x00", 4));
  EXPECT_EQ(got, static_records_without_cells());
}

// Count and node list for the types with cells only, in the fixed order.
TEST_F(Bcnfr, CellListsOfTheTypesWithCellsInTheirOrder) {
  // The lists are given in another order than the one expected in the file, so the file's order
  // cannot come from the order of setting up.
  give_list(&Mcb::nhcbc, &Mcb::mhcbc, {3, 9});
  give_list(&Mcb::nlbc, &Mcb::mlbc, {12});
  give_list(&Mcb::nsbc, &Mcb::msbc, {7, 1, 7});
  give_list(&Mcb::naifc, &Mcb::maifc, {6});
  // The print option governs the listing; the records must appear without it.
  s.mcc.prtbc = false;
  // A type whose count says none gets no records, whatever its array holds.
  s.mcb.mfbc.allocate(2, 5);
  s.mcb.nfbc = 0;
  // A negative count has to act like zero, with neither a count record nor a list.
  s.mcb.netbc = -1;
  run();
  const std::string want = static_records_without_cells() + framed(ints({3})) + framed(ints({7, 1, 7})) +
                           framed(ints({1})) + framed(ints({12})) + framed(ints({1})) + framed(ints({6})) +
                           framed(ints({2})) + framed(ints({3, 9}));
  EXPECT_EQ(bytes(), want);
}

// Lists longer than their counts give only the counted entries.
TEST_F(Bcnfr, OnlyTheCountedEntriesOfAList) {
  give_list(&Mcb::netbc, &Mcb::metbc, {4, 5, 6});
  s.mcb.netbc = 2;
  run();
  EXPECT_EQ(bytes(), static_records_without_cells() + framed(ints({2})) + framed(ints({4, 5})));
}

// The post-processor's own reader over the simulator's bytes.
TEST_F(Bcnfr, ThePostProcessorReadsTheStaticRecordsBack) {
  s.mcc.solute = true;
  s.mcc.cylind = false;
  s.mcc.eeunit = true;
  give_list(&Mcb::nsbc, &Mcb::msbc, {1, 2, 7});
  // Both entries name cell 12; a repeated cell must come back twice and not be merged.
  give_list(&Mcb::nlbc, &Mcb::mlbc, {12, 12});
  give_list(&Mcb::nhcbc, &Mcb::mhcbc, {5});
  run();

  talven::testing::MemoryRun r;
  // Record [1.3] switches on the three types the run has.
  r.open_inputs("Zone title\nSecond zone title line\n1,0,1,0,0,1\n", bytes());
  talven::read1(*r.s);
  const talven::State& p = *r.s;
  EXPECT_EQ(p.mcch.titleo.view(), std::string_view(s.mcch.title.view()));
  EXPECT_TRUE(p.mcc.heat);
  EXPECT_TRUE(p.mcc.solute);
  EXPECT_TRUE(p.mcc.eeunit);
  EXPECT_FALSE(p.mcc.cylind);
  EXPECT_EQ(p.mcc.tmunit, 4);
  EXPECT_EQ(p.mcg.nx, 3);
  EXPECT_EQ(p.mcg.ny, 2);
  EXPECT_EQ(p.mcg.nz, 2);
  EXPECT_EQ(p.mcg.nxy, 6);
  EXPECT_EQ(p.mcg.nxyz, 12);
  for (int4 m = 1; m <= 12; ++m) EXPECT_EQ(p.mcb.ibc(m), s.mcb.ibc(m)) << m;
  EXPECT_EQ(std::vector<real8>(p.mcn.x.flat().begin(), p.mcn.x.flat().end()), (std::vector<real8>{0, 20, 40}));
  EXPECT_EQ(std::vector<real8>(p.mcn.y.flat().begin(), p.mcn.y.flat().end()), (std::vector<real8>{0, 20}));
  EXPECT_EQ(std::vector<real8>(p.mcn.z.flat().begin(), p.mcn.z.flat().end()), (std::vector<real8>{0, 10}));
  EXPECT_EQ(p.mcb.nsbc, 3);
  EXPECT_EQ(p.mcb.nlbc, 2);
  EXPECT_EQ(p.mcb.nhcbc, 1);
  EXPECT_EQ(std::vector<int4>(p.mcb.msbc.flat().begin(), p.mcb.msbc.flat().end()), (std::vector<int4>{1, 2, 7}));
  EXPECT_EQ(std::vector<int4>(p.mcb.mlbc.flat().begin(), p.mcb.mlbc.flat().end()), (std::vector<int4>{12, 12}));
  EXPECT_EQ(std::vector<int4>(p.mcb.mhcbc.flat().begin(), p.mcb.mhcbc.flat().end()), (std::vector<int4>{5}));

  // Nothing follows the cell lists before the first time plane.
  talven::read3(*r.s);
  EXPECT_TRUE(r.s->mcc.end_file);
}

// The same bytes through the shared layout's reader, which checks every
// record length.
TEST_F(Bcnfr, TheSharedLayoutReadsEveryRecordAtItsLength) {
  give_list(&Mcb::nfbc, &Mcb::mfbc, {10, 11});
  run();
  MemoryBinaryFile file("Bcnfr.t", bytes());
  RecordReader in(file);
  BcnfrHeader h;
  bcnfr_header(in, h);
  EXPECT_EQ(h.title.view(), std::string_view(s.mcch.title.view()));
  EXPECT_TRUE(h.heat);
  EXPECT_EQ(h.tmunit, 4);
  Array1<int4> ibc;
  Array1<real8> x, y, z;
  // The reader fills arrays of the caller, so they get their sizes from the header before the grid
  // is read.
  ibc.allocate(h.nxyz);
  x.allocate(h.nx);
  y.allocate(h.ny);
  z.allocate(h.nz);
  bcnfr_grid(in, h, ibc, x, y, z);
  EXPECT_EQ(x(3), 40);
  int4 count = 0;
  bcnfr_count(in, BcnfrClass::SpecifiedFlux, count);
  // Fatal on purpose, since the list below is allocated and indexed by this count.
  ASSERT_EQ(count, 2);
  Array1<int4> list;
  list.allocate(count);
  bcnfr_node_list(in, BcnfrClass::SpecifiedFlux, h.nxyz, list);
  EXPECT_EQ(list(1), 10);
  EXPECT_EQ(list(2), 11);
  // Ending exactly at the file size proves that no record follows the one list.
  EXPECT_EQ(file.position(), file.size());
}

// A restart writes a whole new file: header and static records again.
TEST_F(Bcnfr, ARestartWritesTheWholeStaticPart) {
  s.mcc.restrt = true;
  // Differs from the current title, so the comparison fails if the earlier run's title reaches the
  // file.
  s.mcch.titleo = "Title of the earlier run";
  run();
  EXPECT_EQ(bytes(), static_records_without_cells());
}

}  // namespace
}  // namespace vorax::test
