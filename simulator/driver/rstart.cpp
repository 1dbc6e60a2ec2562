#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/binary/records.h"
#include "common/io/units.h"
#include "simulator/driver/checkpoint_layout.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/errors.h"
#include "simulator/driver/rstart.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"

namespace vorax {

namespace {

constexpr int4 kFlagNoMatchingDump = 160;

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
  // allocated.
  in.start_dump(1);
  if (!in.more()) in.fault("the file holds no checkpoint dump");
  checkpoint_counts(in, s, x);
  if (const std::string why = checkpoint_counts_fault(s, x); !why.empty()) in.fault(why);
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
  rstart_allocate(s, envelope);
  file.rewind();

  bool matched = false;
  for (int dump = 1; in.more(); ++dump) {
    in.start_dump(dump);
    checkpoint_counts(in, s, x);
    if (counts_of(s) != first || x.envelope != envelope)
      in.fault("its counts differ from those of the first dump of the file");
    checkpoint_state(in, s, x);
    if (mcc.slmeth == 1 && s.mcs.ipenv(s.mcs.nbn + 1) != envelope)
      in.fault("the envelope length " + std::to_string(envelope) + " differs from mcs.ipenv(nbn + 1) = " +
               std::to_string(s.mcs.ipenv(s.mcs.nbn + 1)));
    const real8 a = s.mcp.cnvtm * mcc.timrst;
    if (a * kRestartTimeTolerance > std::abs(s.mcv.time - a)) {
      matched = true;
      break;
    }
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
  mcch.titleo = mcch.title;
  mcch.title = saved_title;
  mcc.timrst = s.mcv.time;
  mcc.timchg = s.mcv.time;
  mcc.timprpmap = x.map_time;
  mcc.timprvmap = x.map_time;
}

}  // namespace vorax
