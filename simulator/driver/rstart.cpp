// rstart: the restart loader: checks the checkpoint file and loads the dump of the restart time.
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/binary/records.h"
#include "common/format/format.h"
#include "common/io/units.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/rstart.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/checkpoint_layout.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// The counts of records 1 to 4, which every dump of a file repeats.
using Counts = std::array<int4, 19>;

Counts counts_of(const Sim& s) {
  const auto& g = s.mcg;
  const auto& b = s.mcb;
  const auto& c = s.mcs;
  return {g.npmz,  g.nx,    g.nxy,   g.nxyz,  g.ny,       g.nz,        g.nxyzh, b.nsbc, b.nfbc, b.nlbc,
          b.netbc, b.naifc, b.nhcbc, b.nhcn,  s.mcw.nwel, s.mcc.slmeth, c.nbn,  c.nrn,  c.nsdr};
}

// Whether the restart file is this run's own checkpoint file, already open on
// its unit: then it is read there, since one file cannot be open on two units.
bool is_own_checkpoint(const Sim& s, const std::string& name) {
  if (!s.io.is_open(Unit::Rst)) return false;
  const std::string own = s.io.name(Unit::Rst);
  if (own == name) return true;
  std::error_code ec;
  return std::filesystem::equivalent(own, name, ec) && !ec;
}

const Format kFmtWarning{"(1X,A)"};

// A warning on the terminal and in the calculation log: the run goes on.
void warn(Sim& s, const std::string& text) {
  s.term.list(text);
  if (s.io.is_open(Unit::Clog)) write(s.io[Unit::Clog], kFmtWarning, text);
}

// What is wrong with the rest of the file after dump `loaded`, which matched:
// it must be whole dumps of the loaded dump's layout. Empty when it is.
std::string damage_after(CheckpointReader& in, Sim& s, CheckpointExtras& x, int loaded) {
  CheckpointSizer sizer;
  checkpoint_dump(sizer, s, x);
  const std::vector<CheckpointRecordSize>& layout = sizer.records();
  RecordReader& file = in.reader();
  const std::string head = "Warning: file '" + file.file().name() + "' (unit " + std::to_string(in.unit()) +
                           "): dump " + std::to_string(loaded) + " has been loaded, but ";
  for (int dump = loaded + 1; in.more(); ++dump) {
    for (const CheckpointRecordSize& r : layout) {
      const std::string where = "dump " + std::to_string(dump) + ", record " + std::to_string(r.number);
      try {
        if (!file.next()) return head + where + " is missing: the file ends inside that dump";
      } catch (const RecordFault& f) {
        return head + where + " is damaged (" + f.what() + ")";
      }
      if (static_cast<std::int64_t>(file.size()) != r.bytes)
        return head + where + " holds " + std::to_string(file.size()) + " bytes, the layout " +
               std::to_string(r.bytes);
    }
  }
  return {};
}

}  // namespace

void rstart(Sim& s, std::string_view file_name) {
  auto& mcc = s.mcc;
  auto& mcch = s.mcch;
  const std::string name(file_name);
  const bool own = is_own_checkpoint(s, name);
  const Unit unit = own ? Unit::Rst : Unit::RstIn;
  if (!own) {
    try {
      s.io.open_binary(unit, name, Status::Old, Access::Read);
    } catch (const UnitFault& f) {
      throw RecordFault("Read error on unit " + std::to_string(static_cast<int>(unit)) + ": " + f.what());
    }
  }
  RecordReader& file = s.io.reader(unit);
  file.rewind();
  CheckpointReader in(file, static_cast<int>(unit));
  const Text<160> saved_title = mcch.title;
  CheckpointExtras x;

  // Header pass: the counts of the first dump size every array. They are
  // checked, and the file must hold a whole dump of them, before anything is
  // allocated; the direct solver's envelope, which sizes work that is not in
  // the file, must be the one the ordering of the grid gives.
  in.start_dump(1);
  if (!in.more()) in.fault("the file holds no checkpoint dump");
  checkpoint_counts(in, s, x);
  if (const CheckpointFault f = checkpoint_counts_fault(s, x)) in.fault(f);
  const Counts first = counts_of(s);
  const int4 envelope = x.envelope;
  {
    // Record 38 is yet to come: the smallest dump has no free-surface record.
    s.mcb.fresur = false;
    CheckpointSizer sizer;
    checkpoint_state(sizer, s, x);
    const std::int64_t need = sizer.framed_bytes();
    if (static_cast<std::int64_t>(in.bytes_left()) < need)
      in.fault("the file ends inside the first dump: " + std::to_string(in.bytes_left()) +
               " bytes follow its counts, a dump of these counts needs at least " + std::to_string(need));
  }
  // Held while the dumps are checked only: it is as large as the tables.
  std::optional<CheckpointOrdering> ordering(std::in_place, s);
  if (envelope != ordering->envelope())
    in.fault(CheckpointFault{4, 5,
                             "the envelope length " + std::to_string(envelope) + " differs from " +
                                 std::to_string(ordering->envelope()) + ", what the ordering of the grid gives"});
  rstart_allocate(s, envelope);
  file.rewind();

  // Every dump is checked before the next is read, so no stage meets a value
  // the run could not have written.
  bool matched = false;
  int dump = 1;
  for (; in.more(); ++dump) {
    in.start_dump(dump);
    checkpoint_counts(in, s, x);
    if (counts_of(s) != first || x.envelope != envelope)
      in.fault("its counts differ from those of the first dump of the file");
    checkpoint_state(in, s, x);
    if (const CheckpointFault f = checkpoint_state_fault(s, x, *ordering)) in.fault(f);
    const real8 a = s.mcp.cnvtm * mcc.timrst;
    if (a * kRestartTimeTolerance > std::abs(s.mcv.time - a)) {
      matched = true;
      break;
    }
  }
  ordering.reset();
  if (matched) {
    const std::string damage = damage_after(in, s, x, dump);
    if (!damage.empty()) warn(s, damage);
  }
  // Evapotranspiration and the boundary cells under a free surface act on the
  // free-surface cell of each column, which the file holds only with a free
  // surface; without one it is rebuilt as the initialisation builds it.
  if (!s.mcb.fresur) free_surface_cells(s);
  // This run's first dump starts its own file anew.
  if (own) s.io.rewind(Unit::Rst);

  if (!matched) {
    flag_input_error(mcc, kFlagNoMatchingDump);
    return;
  }
  // The factors' order, planes and columns from the pattern of record 22,
  // checked against the grid's ordering, as a new run plans them in init2;
  // then the pattern goes, as there.
  if (mcc.slmeth > 1) {
    plan_packed_factors(s);
    release_group(s, ArrayGroup::ReducedPattern);
  }
  mcch.titleo = mcch.title;
  mcch.title = saved_title;
  mcc.timrst = s.mcv.time;
  mcc.timchg = s.mcv.time;
  mcc.timprpmap = x.map_time;
  mcc.timprvmap = x.map_time;
}

}  // namespace vorax
