// The checkpoint layout's fault texts, the sizer's framed bytes and the record sizes of one dump.
#include "simulator/model/checkpoint_layout.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorax {

namespace detail {

// A `held` of -1 is how require_shape reports an unallocated array. The logic_error passes through
// the RecordFault handlers in CheckpointReader::record, so it is never reworded as a read error.
void checkpoint_shape_misuse(int record, int item, std::int64_t held, std::int64_t layout) {
  throw std::logic_error("checkpoint record " + std::to_string(record) + ", item " + std::to_string(item) + ": " +
                         (held < 0 ? std::string("the array is not allocated")
                                   : "the array holds " + std::to_string(held) + " entries") +
                         ", the layout " + std::to_string(layout));
}

}  // namespace detail

std::int64_t CheckpointSizer::framed_bytes() const {
  std::int64_t n = 0;
  // A record of one int4, such as record 3, has a 4-byte payload and adds 12.
  for (const CheckpointRecordSize& r : records_) n += checkpoint_framed(r.bytes);
  return n;
}

// Takes the record number from the fault, because record_ only names the last record begun.
void CheckpointReader::fault(const CheckpointFault& f) const {
  throw RecordFault("Read error on unit " + std::to_string(unit_) + " (file '" + r_.file().name() + "'), dump " +
                    std::to_string(dump_) + ", record " + std::to_string(f.record) + ", item " +
                    std::to_string(f.item) + ": " + f.why);
}

void CheckpointReader::fault(const std::string& why) const {
  std::string where = "Read error on unit " + std::to_string(unit_) + " (file '" + r_.file().name() + "')";
  // Zero means not begun: start_dump clears record_, so a fault between dumps names no record.
  if (dump_ > 0) where += ", dump " + std::to_string(dump_);
  if (record_ > 0) where += ", record " + std::to_string(record_);
  throw RecordFault(where + ": " + why);
}

std::vector<CheckpointRecordSize> checkpoint_record_sizes(Sim& s) {
  CheckpointSizer sizer;
  // Default values suffice, since the sizer counts item types and never reads these two.
  CheckpointExtras x;
  checkpoint_dump(sizer, s, x);
  return sizer.records();
}

}  // namespace vorax
