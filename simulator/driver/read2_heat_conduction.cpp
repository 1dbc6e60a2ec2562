// read2_heat_conduction: records 2.19, the heat-conduction grid, cells and parameters.
#include <cstdint>
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelZhcbc = "(ZHCBC(K),K=1,NHCN),[2.19.1]";

const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");

}  // namespace

void read2_heat_conduction(Sim& s) {
  auto& mcb = s.mcb;
  auto& mg2 = s.mg2;
  const int4 nxyz = s.mcg.nxyz;

  // An NHCN that the group 1 checks refused sizes nothing: the grid keeps
  // room for the nodes allowed, and the values beyond them are read and
  // dropped so that the next record is read in step. The initial temperature
  // profile of the free surface and initial conditions has room for this many
  // points.
  allocate_new_run(s, ArrayGroup::HeatConductionNodes);
  const std::int64_t room = mcb.zhcbc.size();
  AllocationGroup{"read2"}(mg2.udthhc, nxyz, 0.0)(mg2.ukhcbc, nxyz, 0.0)(
      mcb.tvzhc, kProfilePoints, 0.0)(mcb.zthc, kProfilePoints, 0.0);

  {
    detail::RecordParser p(s.scratch, kLabelZhcbc);
    p.read(mcb.zhcbc.flat());
    p.skip_reals(std::int64_t{mcb.nhcn} - room);
  }
  write(s.io.out(Unit::Rde), kFmtReal7, kLabelZhcbc, mcb.zhcbc);
  irewi(s, mcb.ibc, kBcHeatConduction, kFlagRangeHeatConduction);
  rewi1(s, mg2.udthhc, 51, kFlagRangeHeatDiffusivity);
  rewi1(s, mg2.ukhcbc, 52, kFlagRangeHeatConductivity);
}

}  // namespace vorax
