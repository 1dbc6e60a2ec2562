/*
 * Measures checkpoint records, tests the counts that describe the grid and boundary data, and
 * words the errors of layout and reading. checkpoint_record_sizes puts a CheckpointSizer through
 * checkpoint_dump and hands back the records it gathered; framed_bytes totals such records with
 * their framing. checkpoint_counts_fault reports by returned text, empty when the counts agree,
 * while checkpoint_shape_misuse and CheckpointReader::fault throw.
 */
#include "simulator/driver/checkpoint_layout.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorax {

namespace detail {

// A negative held stands for an array without storage; zero is a real size and is reported as 0
// entries.
void checkpoint_shape_misuse(int record, int item, std::int64_t held, std::int64_t layout) {
  throw std::logic_error("checkpoint record " + std::to_string(record) + ", item " + std::to_string(item) + ": " +
                         (held < 0 ? std::string("the array is not allocated")
                                   : "the array holds " + std::to_string(held) + " entries") +
                         ", the layout " + std::to_string(layout));
}

}  // namespace detail

std::int64_t CheckpointSizer::framed_bytes() const {
  std::int64_t n = 0;
  for (const CheckpointRecordSize& r : records_) n += checkpoint_framed(r.bytes);
  return n;
}

// Never returns. Dump and record numbers count from 1: at 0 or below they are left out of the
// message.
void CheckpointReader::fault(const std::string& why) const {
  std::string where = "Read error on unit " + std::to_string(unit_) + " (file '" + r_.file().name() + "')";
  if (dump_ > 0) where += ", dump " + std::to_string(dump_);
  if (record_ > 0) where += ", record " + std::to_string(record_);
  throw RecordFault(where + ": " + why);
}

std::vector<CheckpointRecordSize> checkpoint_record_sizes(Sim& s) {
  CheckpointSizer sizer;
  CheckpointExtras x;
  checkpoint_dump(sizer, s, x);
  return sizer.records();
}

namespace {

std::string named(std::string_view name, std::int64_t v) { return std::string(name) + " = " + std::to_string(v); }

}  // namespace

std::string checkpoint_counts_fault(const Sim& s, const CheckpointExtras& x) {
  const auto& mcg = s.mcg;
  const auto& mcb = s.mcb;
  const auto& mcs = s.mcs;
  const std::pair<std::string_view, int4> counts[] = {
      {"npmz", mcg.npmz},   {"nx", mcg.nx},         {"nxy", mcg.nxy},     {"nxyz", mcg.nxyz},
      {"ny", mcg.ny},       {"nz", mcg.nz},         {"nxyzh", mcg.nxyzh}, {"nsbc", mcb.nsbc},
      {"nfbc", mcb.nfbc},   {"nlbc", mcb.nlbc},     {"netbc", mcb.netbc}, {"naifc", mcb.naifc},
      {"nhcbc", mcb.nhcbc}, {"nhcn", mcb.nhcn},     {"nwel", s.mcw.nwel}, {"nbn", mcs.nbn},
      {"nrn", mcs.nrn},     {"nsdr", mcs.nsdr},     {"envelope length", x.envelope},
  };
  // Signs come first, so the products and sums below work on counts of zero or more.
  for (const auto& [name, v] : counts)
    if (v < 0) return "negative count " + named(name, v);
  for (const auto& [name, v] : {std::pair<std::string_view, int4>{"nx", mcg.nx}, {"ny", mcg.ny}, {"nz", mcg.nz}})
    if (v < 1) return "a grid without nodes: " + named(name, v);
  // Widened before multiplying: 50000 by 50000 gives 2500000000, beyond 32 bits, and so differs
  // from any stored nxy instead of wrapping.
  const std::int64_t nxy = std::int64_t{mcg.nx} * mcg.ny;
  const std::int64_t nxyz = nxy * mcg.nz;
  if (mcg.nxy != nxy) return named("nxy", mcg.nxy) + " differs from nx*ny = " + std::to_string(nxy);
  if (mcg.nxyz != nxyz) return named("nxyz", mcg.nxyz) + " differs from nx*ny*nz = " + std::to_string(nxyz);
  // Half rounded up: 27 nodes give 14, 24 give 12.
  if (mcg.nxyzh != (nxyz + nxyz % 2) / 2)
    return named("nxyzh", mcg.nxyzh) + " is not half of nxyz = " + std::to_string(nxyz);
  const int4 method = s.mcc.slmeth;
  if (method != 1 && method != 3 && method != 5) return "unknown solver method " + named("slmeth", method);
  // Only method 1 has this bound: with nxyzh = 14 the table has 16 entries, so nbn may be 15 at
  // most.
  if (method == 1 && std::int64_t{mcs.nbn} + 1 > std::int64_t{mcg.nxyzh} + 2)
    return named("nbn", mcs.nbn) + " leaves the envelope pointer outside its table of nxyzh + 2 = " +
           std::to_string(std::int64_t{mcg.nxyzh} + 2) + " entries";
  return {};
}

}  // namespace vorax
