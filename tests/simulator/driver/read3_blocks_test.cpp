/*
 * Runs read3 on the text of one input block and checks which records it reads, what state it
 * resets and how it fails when the input runs out. Counts and wells are set on the simulator
 * before the call, since together with the flags read inside the block they decide which records
 * are due. The labels in the read echo show the records taken, and a sentinel line after the block
 * shows that reading stopped in the right place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/input/read_fault.h"
#include "simulator/driver/driver.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"

namespace vorax {
namespace {

using test::kMarker;
using test::lines_of;
using test::sim_reading;

// The label lines of the read echo: five blanks and a capital letter (value
// lines begin with more blanks).
std::vector<std::string> echo_labels(const Sim& s) {
  std::vector<std::string> out;
  for (const std::string& l : lines_of(s, Unit::Rde))
    if (l.size() > 5 && l.rfind("     ", 0) == 0 && l[5] >= 'A' && l[5] <= 'Z') out.push_back(l.substr(5));
  return out;
}

const std::string kThru = "THRU,[3.1]or[3.99]";
const std::string kTimchg = "TIMCHG,[3.8.4]";
const std::string kIntervals = "PRISLM,PRIKD,PRIPTC,PRIDV,PRIVEL,PRIGFB,PRIBCF,PRIWEL,[3.9.1]";
const std::string kCheckpoint = "CHKPTD,PRICPD,SAVLDO [3.9.3]";
const std::string kMaps = "CNTMAP,VECMAP,PRIMAP,[3.10.1]";

struct BlockCase {
  const char* name;
  int4 count;  // every boundary-condition count and NWEL
  const char* input;
  std::vector<std::string> labels;
};

class Read3Block : public ::testing::TestWithParam<BlockCase> {};

// Which records a block holds follows from the counts and the flags read
// before them; the whole block is consumed and nothing after it.
TEST_P(Read3Block, ReadsExactlyTheRecordsItsCountsAndFlagsCallFor) {
  const BlockCase& c = GetParam();
  // One record too many would swallow this line, and one too few would leave a line of the block
  // ahead of it.
  auto t = sim_reading(std::string(c.input) + "NEXT BLOCK\n");
  Sim& s = t->s;
  auto& mcb = s.mcb;
  mcb.nsbc = mcb.nfbc = mcb.nlbc = mcb.netbc = mcb.naifc = c.count;
  if (c.count > 0) test::set_wells(s, {10});
  read3(s);
  EXPECT_EQ(echo_labels(s), c.labels);
  auto next = s.scratch.next();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, "NEXT BLOCK");
}

// A zero count drops the flag record of its type. RDCALC of T brings AUTOTS, whose value chooses
// between the single step of 3.8.3A and the five values of 3.8.3B. The 5 among the print intervals
// calls for 3.9.2. THRU of T ends the block at once, even with counts of 1.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Read3Block,
    ::testing::Values(
        BlockCase{"zero_counts_leave_out_their_flag_records", 0, "F\nF\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n",
                  {kThru, "RDCALC,[3.8.1]", kTimchg, kIntervals, kCheckpoint, kMaps}},
        BlockCase{"every_type_present_nothing_changes", 1,
                  "F\nF\nF F F\nF F F\nF\nF\nF\nF\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n",
                  {kThru, "RDWTD,[3.2.1]", "RDSPBC,RDSTBC,RDSCBC,[3.3.1]", "RDFLXQ,RDFLXH,RDFLXS,[3.4.1]",
                   "RDLBC,[3.5.1]", "RDETBC,[3.6.1]", "RDAIF,[3.7.1]", "RDCALC,[3.8.1]", kTimchg, kIntervals,
                   kCheckpoint, kMaps}},
        BlockCase{"fixed_step_and_a_pressure_listing", 0, "F\nT\nF\n100.\n30.\n0 0 5 0 0 0 0 0\n100\nF 0. F\nF F 0.\n",
                  {kThru, "RDCALC,[3.8.1]", "AUTOTS,[3.8.2]", "DELTIM,[3.8.3A]", kTimchg, kIntervals,
                   "IPRPTC,[3.9.2]", kCheckpoint, kMaps}},
        BlockCase{"automatic_steps", 0, "F\nT\nT\n0 0 0 0 0\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n",
                  {kThru, "RDCALC,[3.8.1]", "AUTOTS,[3.8.2]", "DPTAS,DTTAS,DCTAS,DTIMMN,DTIMMX,[3.8.3B]", kTimchg,
                   kIntervals, kCheckpoint, kMaps}},
        BlockCase{"thru_alone", 1, "T\n", {kThru}}),
    [](const ::testing::TestParamInfo<BlockCase>& i) { return i.param.name; });

TEST(Read3, ThruAloneAllocatesNothingAndEchoesItsRecord) {
  auto t = sim_reading("T\n");
  Sim& s = t->s;
  read3(s);
  EXPECT_TRUE(s.mcc.thru);
  // T ends the read before the shared arrays are allocated.
  for (const Array1<real8>* a : {&s.mg3.ucbc, &s.mg3.udenbc, &s.mg3.utbc}) EXPECT_FALSE(a->allocated());
  EXPECT_EQ(lines_of(s, Unit::Rde), (std::vector<std::string>{"     THRU,[3.1]or[3.99]", "         T"}));
}

TEST(Read3, EveryBlockStartsWithItsSharedArraysNotGivenAndNoPrintFlags) {
  auto t = sim_reading("F\nF\n30.\n0 0 0 0 0 0 0 0\nF 0. F\nF F 0.\n");
  Sim& s = t->s;
  // Set beforehand so that the checks below show a reset and not merely a default.
  s.mcc.prtbc = s.mcc.prtslm = s.mcc.prtwel = true;
  s.mcc.rdspbc = true;  // no specified-value cells: the flag is never read again
  read3(s);
  EXPECT_FALSE(s.mcc.thru);
  // The shared arrays have full grid size even without boundary conditions, and hold kMarker from
  // index 1 to nxyz.
  for (const Array1<real8>* a : {&s.mg3.ucbc, &s.mg3.udenbc, &s.mg3.utbc}) {
    ASSERT_TRUE(a->allocated());
    ASSERT_EQ(a->size(), s.mcg.nxyz);
    for (int4 m = 1; m <= s.mcg.nxyz; ++m) EXPECT_EQ((*a)(m), kMarker);
  }
  // With zero counts no boundary type calls for these arrays, so they stay unallocated.
  for (const Array1<real8>* a : {&s.mg3.pnp, &s.mg3.qffx, &s.mg3.qhfx, &s.mg3.qsfx, &s.mg3.uphilb, &s.mg3.uqetb})
    EXPECT_FALSE(a->allocated());
  EXPECT_FALSE(s.mcc.prtbc);
  EXPECT_FALSE(s.mcc.prtslm);
  EXPECT_FALSE(s.mcc.prtwel);
  EXPECT_TRUE(s.mcc.rdspbc);
}

TEST(Read3, EndOfInputWhereABlockIsExpectedIsAReadFault) {
  auto t = sim_reading("");
  try {
    read3(t->s);
    // Reached only if read3 returns normally; FAIL records the failure and leaves the test.
    FAIL() << "no read fault";
  } catch (const ReadFault& f) {
    EXPECT_EQ(f.kind(), ReadFault::Kind::EndBeforeRecord);
    // The label names the record that was due, here the first of a block.
    EXPECT_EQ(f.label(), kThru);
  }
}

TEST(Read3, EndOfInputInsideABlockIsAReadFault) {
  // The input stops after TIMCHG, where record 3.9.1 is due next.
  auto t = sim_reading("F\nF\n30.\n");
  EXPECT_THROW(read3(t->s), ReadFault);
}

}  // namespace
}  // namespace vorax
