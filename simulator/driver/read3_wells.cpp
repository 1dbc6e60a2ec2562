// read3_wells: records 3.2, the period's well rates, pressures, temperatures, mass fractions.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read3.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelRdwtd = "RDWTD,[3.2.1]";
constexpr std::string_view kLabelWell = "IWEL,QWV,PWSURS,PWKT,TWSRKT,CWKT,[3.2.2]";

const Format kFmtLabel{"(5X,A)"};
const Format kFmtWell = echo_format("(5X,I5,2X,10(G12.4))");

// Method codes of the well calculation.
constexpr int4 kRateFirst = 10;       // 10 to 19: specified rate
constexpr int4 kRateLast = 19;
constexpr int4 kDatumPressure = 20;   // specified datum pressure
constexpr int4 kLimitedRate = 30;     // specified rate, limited by a datum pressure
constexpr int4 kSurfacePressure = 40; // from here on: the well head (surface) pressure is used
constexpr int4 kLimitedSurface = 50;  // specified rate, limited by a well-head pressure

}  // namespace

void read3_wells(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  read3_flag_record(s, kLabelRdwtd, mcc.rdwtd);
  if (!mcc.rdwtd) return;
  mcc.prtwel = true;
  write(rde, kFmtLabel, kLabelWell);
  while (!end_of_list(in, kLabelWell)) {
    // A record that ends early leaves what follows at 0; a record without a
    // well number names no well (flag 117), not the well of the record before.
    int4 iwel = 0;
    real8 qwv = 0, pwsurs = 0, pwkt = 0, twsrkt = 0, cwkt = 0;
    read_record(in, kLabelWell, iwel, qwv, pwsurs, pwkt, twsrkt, cwkt);
    write(rde, kFmtWell, iwel, qwv, pwsurs, pwkt, twsrkt, cwkt);
    if (iwel < 1 || iwel > mcw.nwel) {
      flag_input_error(mcc, kFlagPeriodWellNumber);
      continue;
    }

    qwv *= mcp.cnvvf;
    if (mcc.eeunit) {
      pwsurs *= mcp.cnvp;
      pwkt *= mcp.cnvp;
      twsrkt = (twsrkt - mcp.cnvt2) * mcp.cnvt1;
    }
    if (mcc.scalmf) cwkt = mcp.w0 + (mcp.w1 - mcp.w0) * cwkt;

    const int4 wq = mcw.wqmeth(iwel);
    if ((wq >= kRateFirst && wq <= kRateLast) || wq == kLimitedRate || wq == kLimitedSurface) mcw.qwv(iwel) = qwv;
    if (wq >= kSurfacePressure) mcw.pwsurs(iwel) = pwsurs;
    if (wq == kDatumPressure || wq == kLimitedRate)
      mcw.pwkt(iwel) = pwkt;
    else if (pwkt != 0)
      flag_input_error(mcc, kFlagDatumPressureUnused);
    if (mcc.heat && qwv > 0) mcw.twsrkt(iwel) = twsrkt;
    if (mcc.solute && qwv > 0) mcw.cwkt(iwel) = cwkt;
    if (mcc.solute && qwv < 0) mcw.cwkts(iwel) = cwkt;
  }
}

}  // namespace vorax
