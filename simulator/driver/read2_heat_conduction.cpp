#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/allocation.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelZhcbc = "(ZHCBC(K),K=1,NHCN),[2.19.1]";

const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");

}  // namespace

void read2_heat_conduction(Sim& s) {
  auto& mcb = s.mcb;
  auto& mg2 = s.mg2;
  const int4 nxyz = s.mcg.nxyz;

  // The initial temperature profile of the free surface and initial
  // conditions has room for this many points.
  AllocationGroup{"read2"}(mcb.zhcbc, mcb.nhcn, 0.0)(mg2.udthhc, nxyz, 0.0)(mg2.ukhcbc, nxyz, 0.0)(
      mcb.tvzhc, kProfilePoints, 0.0)(mcb.zthc, kProfilePoints, 0.0);

  read_record(s.scratch, kLabelZhcbc, mcb.zhcbc);
  write(s.io.out(Unit::Rde), kFmtReal7, kLabelZhcbc, mcb.zhcbc);
  irewi(s, mcb.ibc, kBcHeatConduction, 105);
  rewi1(s, mg2.udthhc, 51, 151);
  rewi1(s, mg2.ukhcbc, 52, 152);
}

}  // namespace vorax
