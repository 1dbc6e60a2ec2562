// read3_calculation: records 3.8 to 3.10: step control, change time, print intervals, dumps, maps.
#include <initializer_list>
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read3.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelRdcalc = "RDCALC,[3.8.1]";
constexpr std::string_view kLabelAutots = "AUTOTS,[3.8.2]";
constexpr std::string_view kLabelDeltim = "DELTIM,[3.8.3A]";
constexpr std::string_view kLabelTargets = "DPTAS,DTTAS,DCTAS,DTIMMN,DTIMMX,";
constexpr std::string_view kLabelTargetsTail = "[3.8.3B]";
constexpr std::string_view kLabelTimchg = "TIMCHG,[3.8.4]";
constexpr std::string_view kLabelIntervals = "PRISLM,PRIKD,PRIPTC,PRIDV,PRIVEL,PRIGFB,";
constexpr std::string_view kLabelIntervalsTail = "PRIBCF,PRIWEL,[3.9.1]";
constexpr std::string_view kLabelIprptc = "IPRPTC,[3.9.2]";
constexpr std::string_view kLabelCheckpoint = "CHKPTD,PRICPD,SAVLDO [3.9.3]";
constexpr std::string_view kLabelMaps = "CNTMAP,VECMAP,PRIMAP,[3.10.1]";

// Read-fault messages name the whole label of a record echoed in two parts.
constexpr std::string_view kLabelTargetsWhole = "DPTAS,DTTAS,DCTAS,DTIMMN,DTIMMX,[3.8.3B]";
constexpr std::string_view kLabelIntervalsWhole = "PRISLM,PRIKD,PRIPTC,PRIDV,PRIVEL,PRIGFB,PRIBCF,PRIWEL,[3.9.1]";

const Format kFmtReals = echo_format("(5X,A/5X,10(G12.5))");
const Format kFmtTargets = echo_format("(5X,2A/5X,10(G12.5))");
const Format kFmtIntervals = echo_format("(5X,2A/5X,8(G11.3))");
const Format kFmtInts = echo_format("(5X,A/5X,8I5)");
const Format kFmtCheckpoint = echo_format("(5X,A/5X,L5,G11.3,L5)");
const Format kFmtMaps = echo_format("(5X,A/5X,2L5,G11.3)");

// Input intervals count steps when positive and time units when negative;
// print control counts the other way round. Zero stays a plain zero.
void reverse_sign(real8& interval) { interval = interval == 0 ? 0.0 : -interval; }

// A value that a record leaves out (a null value, a slash) keeps its earlier
// setting. The installation converts what is read from input units and signs,
// so each read starts from the earlier settings turned back into those.
void to_input_sign(std::initializer_list<real8*> intervals) {
  for (real8* p : intervals) reverse_sign(*p);
}

}  // namespace

void read3_calculation(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  read3_flag_record(s, kLabelRdcalc, mcc.rdcalc);
  if (mcc.rdcalc) {
    mcc.prtslm = true;
    read3_flag_record(s, kLabelAutots, mcc.autots);
    if (mcc.autots) {
      mcc.dptas *= mcp.cnvpi;
      mcc.dttas *= mcp.cnvt1i;
      if (mcc.scalmf && mcp.w1 != mcp.w0) mcc.dctas /= mcp.w1 - mcp.w0;
      mcc.dtimmn *= mcp.cnvtmi;
      mcc.dtimmx *= mcp.cnvtmi;
      read_record(in, kLabelTargetsWhole, mcc.dptas, mcc.dttas, mcc.dctas, mcc.dtimmn, mcc.dtimmx);
      write(rde, kFmtTargets, kLabelTargets, kLabelTargetsTail, mcc.dptas, mcc.dttas, mcc.dctas, mcc.dtimmn,
            mcc.dtimmx);
    } else {
      mcv.deltim *= mcp.cnvtmi;
      read_record(in, kLabelDeltim, mcv.deltim);
      write(rde, kFmtReals, kLabelDeltim, mcv.deltim);
    }
  }

  mcc.timchg *= mcp.cnvtmi;
  read_record(in, kLabelTimchg, mcc.timchg);
  write(rde, kFmtReals, kLabelTimchg, mcc.timchg);

  const std::initializer_list<real8*> intervals = {&mcc.prislm, &mcc.prikd, &mcc.priptc, &mcc.pridv,
                                                   &mcc.privel, &mcc.prigfb, &mcc.pribcf, &mcc.priwel};
  to_input_sign(intervals);
  read_record(in, kLabelIntervalsWhole, mcc.prislm, mcc.prikd, mcc.priptc, mcc.pridv, mcc.privel, mcc.prigfb,
              mcc.pribcf, mcc.priwel);
  write(rde, kFmtIntervals, kLabelIntervals, kLabelIntervalsTail, mcc.prislm, mcc.prikd, mcc.priptc, mcc.pridv,
        mcc.privel, mcc.prigfb, mcc.pribcf, mcc.priwel);
  to_input_sign(intervals);

  if (mcc.priptc != 0) {
    read_record(in, kLabelIprptc, mcc.iprptc);
    write(rde, kFmtInts, kLabelIprptc, mcc.iprptc);
  }

  to_input_sign({&mcc.pricpd});
  read_record(in, kLabelCheckpoint, mcc.chkptd, mcc.pricpd, mcc.savldo);
  write(rde, kFmtCheckpoint, kLabelCheckpoint, mcc.chkptd, mcc.pricpd, mcc.savldo);
  to_input_sign({&mcc.pricpd});

  to_input_sign({&mcc.primap});
  read_record(in, kLabelMaps, mcc.cntmap, mcc.vecmap, mcc.primap);
  write(rde, kFmtMaps, kLabelMaps, mcc.cntmap, mcc.vecmap, mcc.primap);
  to_input_sign({&mcc.primap});
}

}  // namespace vorax
