// dump: the checkpoint dump of the current time into the restart file, and its notice.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/binary/records.h"
#include "common/format/format.h"
#include "common/io/units.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/checkpoint_layout.h"
#include "simulator/model/solver_tables.h"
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

// Record 22 holds the pattern of the reduced black rows. A run that no
// longer holds it (its factors planned) has it rebuilt from the ordering for
// the dump, in scratch let go right after.
class PatternForTheDump {
 public:
  explicit PatternForTheDump(Sim& s) : s_(s), rebuilt_(s.mcc.slmeth > 1 && !s.mcs.cir.allocated()) {
    if (!rebuilt_) return;
    allocate_group(s, array_group(ArrayGroup::ReducedPattern), kPatternGroup, 0);
    ldcir(s.mcs);
  }
  ~PatternForTheDump() {
    if (rebuilt_) release_group(s_, ArrayGroup::ReducedPattern);
  }
  PatternForTheDump(const PatternForTheDump&) = delete;
  PatternForTheDump& operator=(const PatternForTheDump&) = delete;

 private:
  static constexpr std::string_view kPatternGroup = "dump";
  Sim& s_;
  bool rebuilt_;
};

}  // namespace

void dump(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  refuse_oversized_records(s);
  const PatternForTheDump pattern(s);

  // The file is opened without emptying it, so that a restart can read a
  // checkpoint of the same name first. A dump that starts the file anew (the
  // run's first, or every one when only the latest is kept) is written beside
  // it and replaces it only once whole, so a dump that cannot be written
  // (a full disk) loses none of the dumps the file held; later dumps follow
  // the earlier ones, each flushed, and the loader detects one left torn.
  const bool anew = mcc.savldo || s.io.writer(Unit::Rst).file().position() == 0;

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
  const auto records = [&](RecordWriter& w) {
    CheckpointWriter out(w);
    checkpoint_dump(out, s, x);
  };
  try {
    if (anew) {
      s.io.write_replacing(Unit::Rst, records);
    } else {
      records(s.io.writer(Unit::Rst));
      // A checkpoint is only of use once it is on the disk.
      s.io.flush(Unit::Rst);
    }
  } catch (const RecordFault& f) {
    throw RecordFault(std::string(f.what()) + "; the checkpoint dump was not written whole");
  } catch (const UnitFault& f) {
    throw RecordFault(std::string(f.what()) + "; the checkpoint dump was not written whole");
  }

  const std::string unit(s.mcch.unittm.trimmed());
  for (Unit u : {Unit::Out, Unit::Clog}) {
    write(s.io.out(u), kFmtDumpWritten, time, unit);
    if (mcc.savldo) write(s.io.out(u), kFmtOverwritten);
  }
}

}  // namespace vorax
