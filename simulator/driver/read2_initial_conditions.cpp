// read2_initial_conditions: records 2.20 and 2.21, the free surface and the initial conditions.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelFresur = "FRESUR,[2.20]";
constexpr std::string_view kLabelIchydp = "ICHYDP,[2.21.1]";
constexpr std::string_view kLabelIchwt = "ICHWT,[2.21.2]";
constexpr std::string_view kLabelPinit = "ZPINIT,PINIT,[2.21.3A]";
constexpr std::string_view kLabelProfile = "NZTPHC,(ZTHC(I),TVZHC(I),I=1,NZTPHC),[2.21.5]";

const Format kFmtLog8 = echo_format("(5X,A/5X,8L5)");
const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");
const Format kFmtProfile = echo_format("(5X,A/5X,I5/(5X,12G10.3))");

// A profile needs two points to interpolate between, and has room for ten.
constexpr int4 kFewestProfilePoints = 2;

// Record 2.21.5: the count, then as many pairs as it says, in one record.
// The count is checked before it sizes anything: the profile keeps room for
// its points, and pairs beyond that room are read and dropped so that the
// next record is read in step.
void read_profile(Sim& s) {
  auto& mcb = s.mcb;
  int4 n = mcb.nztphc;
  std::vector<real8> pairs;
  {
    detail::RecordParser p(s.scratch, kLabelProfile);
    p.read(n);
    const int4 kept = std::clamp(n, 0, kProfilePoints);
    pairs.resize(2 * static_cast<std::size_t>(kept));
    for (int4 l = 1; l <= kept; ++l) {
      pairs[2 * static_cast<std::size_t>(l - 1)] = mcb.zthc(l);
      pairs[2 * static_cast<std::size_t>(l - 1) + 1] = mcb.tvzhc(l);
    }
    p.read(std::span<real8>(pairs));
    p.skip_reals(2 * (std::int64_t{n} - kept));
  }
  // The echo shows the count and the pairs kept.
  write(s.io.out(Unit::Rde), kFmtProfile, kLabelProfile, n, pairs);

  if (n < kFewestProfilePoints || n > kProfilePoints) flag_input_error(s.mcc, kFlagProfilePoints);
  // Later stages never index the profile beyond its room.
  mcb.nztphc = std::clamp(n, 0, kProfilePoints);
  for (int4 l = 1; l <= mcb.nztphc; ++l) {
    mcb.zthc(l) = pairs[2 * static_cast<std::size_t>(l - 1)];
    mcb.tvzhc(l) = pairs[2 * static_cast<std::size_t>(l - 1) + 1];
  }
}

}  // namespace

void read2_initial_conditions(Sim& s) {
  auto& mcb = s.mcb;
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcv = s.mcv;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  read_record(in, kLabelFresur, mcb.fresur);
  write(rde, kFmtLog8, kLabelFresur, mcb.fresur);

  s.mg2.hwt.fill(0);
  mcc.ichydp = false;
  mcc.ichwt = false;
  read_record(in, kLabelIchydp, mcc.ichydp);
  write(rde, kFmtLog8, kLabelIchydp, mcc.ichydp);
  if (mcb.fresur) {
    read_record(in, kLabelIchwt, mcc.ichwt);
    write(rde, kFmtLog8, kLabelIchwt, mcc.ichwt);
  }

  // Exactly one form of the initial pressure; the water table wins, and
  // error2 rejects it together with a hydrostatic start.
  if (mcc.ichwt) {
    rewi1(s, s.mg2.hwt, 102, kFlagRangeWaterTable);
  } else if (!mcc.ichydp) {
    rewi1(s, mcv.p, 101, kFlagRangePressure);
  } else {
    read_record(in, kLabelPinit, mcp.zpinit, mcp.pinit);
    write(rde, kFmtReal7, kLabelPinit, mcp.zpinit, mcp.pinit);
  }

  if (mcc.heat) {
    rewi1(s, mcv.t, 103, kFlagRangeTemperature);
    if (mcb.nhcbc > 0) read_profile(s);
  }
  if (mcc.solute) rewi1(s, mcv.c, 104, kFlagRangeMassFraction);
}

}  // namespace vorax
