/*
 * Checks three sides of a checkpoint: which numbered records a run holds, how many bytes each
 * payload takes, and which counts are refused before a dump. A CheckpointCase describes the run,
 * make_checkpoint_sim turns it into a Sim, and checkpoint_record_sizes lists its records from the
 * counts of that Sim. The refusal tests start from a sound Sim and damage one aspect of it, so
 * that the reported record, item and text can be tied to that change. Solver method 1 is the
 * direct solver here; methods 3 and 5 are the iterative ones, and the two kinds keep different
 * records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/model/checkpoint_layout.h"
#include "tests/simulator/support/checkpoint_sim.h"

namespace vorax {
namespace {

using test::CheckpointCase;

// Drops the byte sizes but keeps the order, so a record that is repeated or out of sequence makes
// the comparison fail as surely as one that is absent.
std::vector<int> numbers(const std::vector<CheckpointRecordSize>& sizes) {
  std::vector<int> out;
  for (const auto& r : sizes) out.push_back(r.number);
  return out;
}

// Both ends are included: range(28, 30) gives 28, 29, 30. If from is above to, the result is
// empty.
std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int n = from; n <= to; ++n) out.push_back(n);
  return out;
}

// Concatenates in the order given, without sorting or removing duplicates, so the expected parts
// must be written in ascending record order.
std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each option adds its own records to the direct run: wells add 31 to 35, aquifer influence 39 and
// 40, and the remaining options one record each. The iterative method drops record 20 and gains
// 22, 23, 25, 26 and 27, while 24 stays in both.
TEST(CheckpointLayout, RecordsPresentByMethodCountsAndFreeSurface) {
  struct Row {
    const char* what;
    CheckpointCase c;
    std::vector<int> records;
  };
  // Starts from a default case each time, so a row differs from the direct one just in the fields
  // its lambda sets.
  const auto with = [](auto change) {
    CheckpointCase c;
    change(c);
    return c;
  };
  // Present whatever the options. The wells row does not name it because its range(28, 38) already
  // runs through 36, 37 and 38.
  const std::vector<int> tail = {36, 37, 38};
  const Row rows[] = {
      {"direct", {}, join({range(1, 21), {24}, range(28, 30), tail})},
      {"iterative", with([](auto& c) { c.slmeth = 3; }), join({range(1, 19), range(21, 30), tail})},
      {"wells", with([](auto& c) { c.nwel = 1; }), join({range(1, 21), {24}, range(28, 38)})},
      {"aquifer influence", with([](auto& c) { c.naifc = 1; }), join({range(1, 21), {24}, range(28, 30), tail, {39, 40}})},
      {"evapotranspiration", with([](auto& c) { c.netbc = 1; }), join({range(1, 21), {24}, range(28, 30), tail, {41}})},
      {"specified flux", with([](auto& c) { c.nfbc = 1; }), join({range(1, 21), {24}, range(28, 30), tail, {42}})},
      {"heat conduction", with([](auto& c) { c.nhcbc = 1; c.nhcn = 2; }),
       join({range(1, 21), {24}, range(28, 30), tail, {43}})},
      {"leakage", with([](auto& c) { c.nlbc = 1; }), join({range(1, 21), {24}, range(28, 30), tail, {44}})},
      {"specified value", with([](auto& c) { c.nsbc = 1; }), join({range(1, 21), {24}, range(28, 30), tail, {45}})},
      {"free surface", with([](auto& c) { c.fresur = true; }), join({range(1, 21), {24}, range(28, 30), tail, {46}})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    auto t = test::make_checkpoint_sim(r.c);
    EXPECT_EQ(numbers(checkpoint_record_sizes(t->s)), r.records);
  }
}

// The payload lengths of the record table, for a run that has every record.
TEST(CheckpointLayout, PayloadLengthsFollowTheCounts) {
  CheckpointCase c;
  // The three axes have different lengths so that a formula that mixes them up gives another
  // number. Record 15 shows it: 8 * (2*4 + 3 + 2) = 104, whereas doubling ny instead would give
  // 96.
  c.grid = {4, 3, 2};
  c.nwel = 2;
  c.nsbc = 3;
  c.nfbc = 4;
  c.nlbc = 5;
  c.netbc = 6;
  c.naifc = 7;
  c.nhcbc = 2;
  c.nhcn = 3;
  c.fresur = true;
  // These are the counts of the case above, held in 64 bits for the formulas. nxyzh is half of the
  // 24 nodes; npmz is not set above and comes from the default case.
  const std::int64_t nx = 4, ny = 3, nz = 2, nxy = 12, nxyz = 24, nxyzh = 12, npmz = 1, nwel = 2;
  const std::int64_t nsbc = 3, nfbc = 4, nlbc = 5, netbc = 6, naifc = 7, nhcbc = 2, nhcn = 3;
  // Comparing whole maps also catches a missing or an extra record. The case keeps the direct
  // solver, hence no 22, 23, 25, 26 or 27. Two entries worked out: record 12 is 24 + 4*6*5*4 = 504
  // bytes, and record 43 is 52*2 + 32*3 + 16*3*2 = 296 bytes.
  const std::map<int, std::int64_t> want = {
      {1, 28}, {2, 28}, {3, 4}, {4, 20}, {5, 1200}, {6, 20}, {7, 4}, {8, 52}, {9, 28}, {10, 264}, {11, 245},
      {12, 24 * npmz + 4 * (nx + 2) * (ny + 2) * (nz + 2)}, {13, 24 * nxyz}, {14, 28}, {15, 8 * (2 * nx + ny + nz)},
      {16, 8 * (15 * npmz + 8 * nxyz)}, {17, 32}, {18, 560}, {19, 12 * nxyz}, {20, 4 * (3 * nxyzh + 2)},
      {21, 48 * nxyz}, {24, 28}, {28, 64 * nxyz}, {29, 12}, {30, 296}, {31, 20 * nwel},
      {32, 8 * (13 * nz * nwel + 37 * nwel + nz)}, {33, 4}, {34, 8}, {35, 128}, {36, 8 * nxyz}, {37, 24}, {38, 4},
      {39, 156 * naifc + 4}, {40, 88}, {41, 140 * netbc}, {42, 140 * nfbc + 8 * nxyz},
      {43, 52 * nhcbc + 32 * nhcn + 16 * nhcn * nhcbc}, {44, 176 * nlbc}, {45, 116 * nsbc}, {46, 4 * nxy},
  };
  auto t = test::make_checkpoint_sim(c);
  std::map<int, std::int64_t> got;
  for (const auto& r : checkpoint_record_sizes(t->s)) got[r.number] = r.bytes;
  EXPECT_EQ(got, want);

  // The same counts under an iterative method, to reach the records that the direct run lacks.
  c.slmeth = 5;
  auto it = test::make_checkpoint_sim(c);
  // Without clearing, the direct run's entry for record 20 would survive and the last check below
  // would fail.
  got.clear();
  for (const auto& r : checkpoint_record_sizes(it->s)) got[r.number] = r.bytes;
  // at() throws if the record is absent, so these lines test presence as well as length. Here 156
  // * 12 = 1872.
  EXPECT_EQ(got.at(22), 156 * nxyzh);
  EXPECT_EQ(got.at(23), 1444);
  EXPECT_EQ(got.at(25), 12);
  EXPECT_EQ(got.at(26), 4);
  EXPECT_EQ(got.at(27), 8);
  EXPECT_EQ(got.count(20), 0u);
}

// A dump compares the size of each array with the size the layout derives from the counts, and
// throws on a mismatch instead of writing a record of the wrong length.
TEST(CheckpointLayout, TheWriterRefusesAnArrayOfAnotherShape) {
  auto t = test::make_checkpoint_sim();
  Sim& s = t->s;
  // One entry short of the 12 nodes of the default grid; the counts themselves stay sound.
  s.mcv.p.allocate(11);
  MemoryBinaryFile file("Rst.t");
  RecordWriter w(file);
  CheckpointWriter out(w);
  CheckpointExtras x;
  try {
    checkpoint_dump(out, s, x);
    // Reached when the dump returns normally. An exception of another type is not caught here and
    // fails the test by itself.
    ADD_FAILURE() << "no fault";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "checkpoint record 28, item 6: the array holds 11 entries, the layout 12");
  }
  EXPECT_EQ(file.records(), 22);  // records 1 to 21 and 24 written whole, 28 not at all
}

// The fault names the first count found wrong by record and item, counted from 1, with a text that
// quotes the value.
TEST(CheckpointLayout, CountsOfADump) {
  // The change is a plain function pointer, which the lambdas convert to because they capture
  // nothing. They can still read kMax, since it is a constexpr whose value alone is used.
  struct Row {
    const char* what;
    void (*change)(Sim&);
    int record, item;  // 0: sound
    const char* fault;
  };
  // The square of this value, 4611686014132420609, still fits in 64 bits but its cube does not, so
  // nx*ny must be judged before nz is multiplied in.
  constexpr int4 kMax = 2147483647;
  // The two overflow rows differ in where the limit is passed. 100000 * 100000 is already too
  // large, which blames item 3. 46340 * 46340 = 2147395600 still fits, and doubling it to
  // 4294791200 does not, which blames item 4. The default grid has 6 columns and 12 nodes, 6 red
  // and 6 black, which fixes the limits quoted in the other rows.
  const Row rows[] = {
      {"sound", [](Sim&) {}, 0, 0, ""},
      {"negative zones", [](Sim& s) { s.mcg.npmz = -1; }, 1, 1, "negative count npmz = -1"},
      {"negative heat-conduction nodes", [](Sim& s) { s.mcb.nhcn = -4; }, 2, 7, "negative count nhcn = -4"},
      {"negative search directions", [](Sim& s) { s.mcs.nsdr = -1; }, 4, 4, "negative count nsdr = -1"},
      {"nxyz", [](Sim& s) { s.mcg.nxyz = 11; }, 1, 4, "nxyz = 11 differs from nx*ny*nz = 12"},
      {"method 0", [](Sim& s) { s.mcc.slmeth = 0; }, 4, 1, "unknown solver method slmeth = 0"},
      {"method 4", [](Sim& s) { s.mcc.slmeth = 4; }, 4, 1, "unknown solver method slmeth = 4"},
      {"method 3, black nodes not half the grid", [](Sim& s) { s.mcc.slmeth = 3; s.mcs.nbn = 100; }, 4, 2,
       "nbn = 100 differs from the 6 black nodes of the grid"},
      {"red nodes", [](Sim& s) { s.mcs.nrn = 7; }, 4, 3, "nrn = 7 differs from the 6 red nodes of the grid"},
      {"product beyond 32 bits", [](Sim& s) { s.mcg.nx = 100000; s.mcg.ny = 100000; }, 1, 3,
       "nx*ny = 10000000000 nodes do not fit a 32-bit count"},
      // Beyond 64 bits too, if it were formed at once.
      {"every node count at its largest",
       [](Sim& s) { s.mcg.nx = s.mcg.ny = s.mcg.nz = kMax; s.mcg.nxy = s.mcg.nxyz = 1; }, 1, 3,
       "nx*ny = 4611686014132420609 nodes do not fit a 32-bit count"},
      {"node count beyond 32 bits", [](Sim& s) { s.mcg.nx = 46340; s.mcg.ny = 46340; s.mcg.nz = 2; }, 1, 4,
       "nx*ny*nz = 4294791200 nodes do not fit a 32-bit count"},
      {"a grid too small for a run", [](Sim& s) { s.mcg.nz = 1; }, 1, 6, "a grid too small for a run: nz = 1"},
      {"more cells than nodes", [](Sim& s) { s.mcb.nlbc = 13; }, 2, 3,
       "nlbc = 13 cells are more than the 12 nodes"},
      {"heat-conduction grid beyond 10 nodes", [](Sim& s) { s.mcb.nhcn = 11; }, 2, 7,
       "nhcn = 11 is more than the 10 nodes of a heat-conduction grid"},
      {"heat-conduction cells without an outer grid", [](Sim& s) { s.mcb.nhcbc = 2; s.mcb.nhcn = 1; }, 2, 7,
       "nhcn = 1: heat-conduction cells need at least 2 outer nodes"},
      {"more wells than columns", [](Sim& s) { s.mcw.nwel = 7; }, 3, 1, "nwel = 7 wells are more than the 6 columns"},
      {"iterative solver without a search direction", [](Sim& s) { s.mcc.slmeth = 5; s.mcs.nsdr = 0; }, 4, 4,
       "nsdr = 0: the iterative solver keeps at least one search direction"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A new Sim for each row, so that the damage of one row cannot cause the fault of the next.
    auto t = test::make_checkpoint_sim();
    r.change(t->s);
    const CheckpointFault f = checkpoint_counts_fault(t->s, CheckpointExtras{});
    EXPECT_EQ(f.record, r.record);
    EXPECT_EQ(f.item, r.item);
    EXPECT_EQ(f.why, r.fault);
  }
  // An envelope belongs to the direct solver alone.
  auto t = test::make_checkpoint_sim();
  // The default run uses the direct solver, so the method has to change before an envelope length
  // of 15 becomes a contradiction.
  t->s.mcc.slmeth = 3;
  const CheckpointFault f = checkpoint_counts_fault(t->s, CheckpointExtras{15, 0});
  EXPECT_EQ(f.why, "envelope length = 15 without the direct solver");
}

}  // namespace
}  // namespace vorax
