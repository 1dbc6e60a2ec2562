#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/binary/records.h"
#include "common/format/format.h"
#include "simulator/driver/checkpoint_layout.h"
#include "simulator/output/output.h"

namespace vorax {

namespace {

const Format kFmtDumpWritten{"(/,10X,'Dump File Written at Time ',1P,G12.4,' (',A,')')"};
const Format kFmtOverwritten{"(15X,'Dump File from Previous Time was Over ',/,15X,'Written')"};

constexpr std::int64_t kLargestRecord = std::numeric_limits<int4>::max();

// A dump whose record would not fit a 4-byte length is refused before a byte
// of it is written, so the dumps already in the file stay whole.
void refuse_oversized_records(Sim& s) {
  for (const CheckpointRecordSize& r : checkpoint_record_sizes(s)) {
    if (r.bytes > kLargestRecord)
      throw RecordFault("file '" + s.io.name(Unit::Rst) + "' (unit 8): record " + std::to_string(r.number) +
                        " of the checkpoint dump would hold " + std::to_string(r.bytes) +
                        " bytes, more than a record can hold (" + std::to_string(kLargestRecord) +
                        "); no dump written");
  }
}

// Record 4, item 5: the direct solver's envelope length.
int4 envelope_length(const Sim& s) {
  if (s.mcc.slmeth != 1) return 0;
  const auto& ipenv = s.mcs.ipenv;
  const int4 at = s.mcs.nbn + 1;
  if (!ipenv.allocated() || at < ipenv.lbound() || at > ipenv.ubound())
    throw std::logic_error("checkpoint dump: no envelope pointer mcs.ipenv(" + std::to_string(at) + ")");
  return ipenv(at);
}

}  // namespace

void dump(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  refuse_oversized_records(s);

  RecordWriter& rst = s.io.writer(Unit::Rst);
  // The file is opened without emptying it, so that a restart can read a
  // checkpoint of the same name first; the run's first dump starts it anew.
  if (mcc.savldo || rst.file().records() == 0) s.io.rewind(Unit::Rst);

  const real8 time = mcv.time * s.mcp.cnvtmi;
  ++mcv.nrsttp;
  // The tables keep the first dumps; later ones are written and counted.
  if (mcv.nrsttp <= std::min(mcc.dmptm.ubound(), mcc.idmptm.ubound())) {
    mcc.dmptm(mcv.nrsttp) = time;
    mcc.idmptm(mcv.nrsttp) = mcv.itime;
  }
  CheckpointExtras x;
  x.envelope = envelope_length(s);
  x.map_time = std::min(mcc.timprpmap, mcc.timprvmap);
  if (mcc.slmeth > 1) {
    s.mcs.nd4n = 0;
    s.mcs.maxit1 = 0;
  }
  CheckpointWriter out(rst);
  checkpoint_dump(out, s, x);
  // A checkpoint is only of use once it is on the disk.
  s.io.flush(Unit::Rst);

  const std::string unit(s.mcch.unittm.trimmed());
  for (Unit u : {Unit::Out, Unit::Clog}) {
    write(s.io.out(u), kFmtDumpWritten, time, unit);
    if (mcc.savldo) write(s.io.out(u), kFmtOverwritten);
  }
}

}  // namespace vorax
