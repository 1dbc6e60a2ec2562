// read2: the zone list of the zone input file: each zone's name, type and marked nodes.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "postprocessor/allocation.h"
#include "postprocessor/errors.h"
#include "postprocessor/f_units.h"
#include "postprocessor/machine_constants.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr std::string_view kLabelZoneName = "zone name,[2.n.1]";
constexpr std::string_view kLabelZoneList = "zones,[2.n.1]";
const vorax::Format kFmtZoneName{"(/A80)"};
constexpr std::size_t kNameLength = 80;
constexpr int4 kEchoHeading = 1;

using machine_constants::kMaxZones;

void allocate_zone_tables(State& s, int4 rows) {
  auto& mcg = s.mcg;
  auto& mcb = s.mcb;
  allocate_group("read2, number 1", [&] {
    mcg.zmask.allocate(mcg.nxyz);
    s.mcch.czmask.allocate(mcg.nxyz);
  });
  allocate_group("read2, number 2", [&] {
    mcg.bctype.allocate(kMaxZones);
    s.mcch.zonnam.allocate(kMaxZones);
    mcb.mzmask.allocate({0, rows}, kMaxZones, 0);
    for (Array1<real8>* t : {&mcb.tzfsbc, &mcb.tzhsbc, &mcb.tzssbc, &mcb.czfsbc, &mcb.czfvsb, &mcb.czhsbc,
                             &mcb.czssbc, &mcb.tzffbc, &mcb.tzhfbc, &mcb.tzsfbc, &mcb.czffbc, &mcb.czfvfb,
                             &mcb.czhfbc, &mcb.czsfbc, &mcb.tzflbc, &mcb.tzhlbc, &mcb.tzslbc, &mcb.czflbc,
                             &mcb.czfvlb, &mcb.czhlbc, &mcb.czslbc, &mcb.tzfetb, &mcb.tzhetb, &mcb.tzsetb,
                             &mcb.czfetb, &mcb.czfveb, &mcb.czhetb, &mcb.czsetb, &mcb.tzfaif, &mcb.tzhaif,
                             &mcb.tzsaif, &mcb.czfaif, &mcb.czfvaif, &mcb.czhaif, &mcb.czsaif, &mcb.tzhcbc,
                             &mcb.czhcbc})
      t->allocate(kMaxZones, 0.0);
  });
}

// The marked nodes of the zone into its column of the list, ascending; at most
// `limit` of them are kept.
int4 collect(State& s, int4 n, int4 limit) {
  auto& mcg = s.mcg;
  auto& mcb = s.mcb;
  std::int64_t count = 0;
  int4 kept = 0;
  for (int4 m = 1; m <= mcg.nxyz; ++m) {
    if (mcg.zmask(m) <= 0) continue;
    ++count;
    if (kept < limit) mcb.mzmask(++kept, n) = m;
  }
  mcb.mzmask(0, n) = kept;
  return count > limit ? -1 : kept;
}
}  // namespace

void read2(State& s) {
  auto& mcg = s.mcg;
  auto& mcch = s.mcch;
  std::ostream& rde = s.io.out(Unit::Rde);

  // The zone-list limit: the number of boundary faces of the grid. A list never
  // holds more than nxyz nodes, so no more rows are kept.
  const std::int64_t limit =
      2 * std::int64_t{mcg.nx} * (std::int64_t{mcg.ny} + mcg.nz) + 2 * std::int64_t{mcg.ny} * mcg.nz;
  const int4 rows = static_cast<int4>(std::min<std::int64_t>(limit, mcg.nxyz));
  mcg.nbcz = 0;
  allocate_zone_tables(s, rows);

  for (int4 n = 1;; ++n) {
    if (at_end_line(s.scratch, kLabelZoneList)) return;
    const std::string name = vorax::read_line(s.scratch, kNameLength, kLabelZoneName);
    write(rde, kFmtZoneName, name);
    mcg.zmask.fill(0);
    if (n > kMaxZones) {
      // Read in step, stored nowhere.
      flag_input_error(s.mcc, kFlagTooManyZones);
      int4 type = 0;
      irewi(s, type, mcg.zmask, kEchoHeading, kFlagRegion);
      continue;
    }
    mcch.zonnam(n) = name;
    mcg.nbcz = n;
    irewi(s, mcg.bctype(n), mcg.zmask, kEchoHeading, kFlagRegion);
    if (collect(s, n, rows) < 0) flag_input_error(s.mcc, kFlagZoneList);
  }
}

}  // namespace talven
