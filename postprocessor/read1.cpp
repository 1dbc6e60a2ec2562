// read1: the zone file's titles and class switches, the flow-rate file's header and cell lists.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/bcnfr/bcnfr.h"
#include "common/format/format.h"
#include "common/input/input.h"
#include "postprocessor/allocation.h"
#include "postprocessor/class_arrays.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr std::string_view kLabelTitle1 = "TITLE line 1,[1.1]";
constexpr std::string_view kLabelTitle2 = "TITLE line 2,[1.2]";
constexpr std::string_view kLabelSwitches = "NSBC,NFBC,NLBC,NETBC,NAIFBC,NHCBC,[1.3]";
const vorax::Format kFmtTitle{"(A80/A80)"};
const vorax::Format kFmtSwitches{"(5X,A/5X,8I5)"};

constexpr std::size_t kTitleLength = 80;

// Copies the zone input file without its comment lines; long lines are cut
// at column 130 with a warning on the terminal.
void copy_without_comments(State& s) {
  std::vector<vorax::InputWarning> warnings;
  s.scratch = vorax::LineCursor(vorax::prepass(s.io.in(Unit::Input), s.io.name(Unit::Input), warnings));
  s.io.close(Unit::Input);
  for (const vorax::InputWarning& w : warnings) s.term.list(w.text);
}

void read_title_and_switches(State& s) {
  auto& mcb = s.mcb;
  std::ostream& rde = s.io.out(Unit::Rde);
  const std::string line1 = vorax::read_line(s.scratch, kTitleLength, kLabelTitle1);
  const std::string line2 = vorax::read_line(s.scratch, kTitleLength, kLabelTitle2);
  s.mcch.title = line1 + line2;
  write(rde, kFmtTitle, line1, line2);
  vorax::read_record(s.scratch, kLabelSwitches, mcb.nsbc, mcb.nfbc, mcb.nlbc, mcb.netbc, mcb.naifbc, mcb.nhcbc);
  write(rde, kFmtSwitches, kLabelSwitches, mcb.nsbc, mcb.nfbc, mcb.nlbc, mcb.netbc, mcb.naifbc, mcb.nhcbc);
}

// The header of the flow-rate file, its grid records and the cell lists of
// every class whose switch is above 0.
void read_flow_rate_header(State& s) {
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  auto& mcb = s.mcb;
  vorax::RecordReader& in = s.io.reader(Unit::Bcnfr);

  vorax::BcnfrHeader h;
  vorax::bcnfr_header(in, h);
  s.mcch.titleo = h.title.view();
  mcc.heat = h.heat;
  mcc.solute = h.solute;
  mcc.eeunit = h.eeunit;
  mcc.cylind = h.cylind;
  mcc.tmunit = h.tmunit;
  mcg.nx = h.nx;
  mcg.ny = h.ny;
  mcg.nz = h.nz;
  mcg.nxy = h.nxy;
  mcg.nxyz = h.nxyz;

  allocate_group("read1, number 1", [&] {
    mcn.rm.allocate(mcg.nx);
    mcn.x.allocate(mcg.nx);
    mcn.y.allocate(mcg.ny);
    mcn.z.allocate(mcg.nz);
    mcb.ibc.allocate(mcg.nxyz);
  });
  vorax::bcnfr_grid(in, h, mcb.ibc, mcn.x, mcn.y, mcn.z);

  int group = 2;
  for (ClassArrays& c : class_arrays(mcb)) {
    const int n = group++;
    if (c.count <= 0) continue;
    vorax::bcnfr_count(in, c.bc, c.count);
    // Allocation fills with zeros: heat and solute values stay 0 in runs without them.
    allocate_group("read1, number " + std::to_string(n), [&] {
      c.list.allocate(c.count);
      for (Array1<real8>* a : c.values) a->allocate(c.count, 0.0);
    });
    vorax::bcnfr_node_list(in, c.bc, mcg.nxyz, c.list);
  }
}
}  // namespace

void read1(State& s) {
  copy_without_comments(s);
  read_title_and_switches(s);
  read_flow_rate_header(s);
}

}  // namespace talven
