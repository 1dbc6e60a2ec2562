// bore_flow_message: the line of a bore flow against its well's direction, in the well file and log.
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

const Format kFmtBoreFlow{"(10X,A,I4,A,I2,A,I2,A,I4,/,15X,A,1P,G10.2)"};
constexpr std::string_view kTo = " to ";
constexpr std::string_view kTimePlane = "; Time plane N =";
constexpr std::string_view kRateWbbal = " Flow rate =";

}  // namespace

// The well model writes to the well file; the well balances to the
// calculation log as well, in their own words.
void bore_flow_message(Sim& s, BoreCaller caller, const BoreFlowWords& words, int4 well, int4 from, int4 to,
                       int4 itime, real8 rate) {
  const bool balances = caller == BoreCaller::Wbbal;
  const std::string_view who = balances ? words.well_wbbal : words.well_model;
  const std::string_view rate_text = balances ? kRateWbbal : words.rate_model;
  if (balances)
    write(s.io[Unit::Clog], kFmtBoreFlow, who, well, words.flow, from, kTo, to, kTimePlane, itime, rate_text, rate);
  write(s.io[Unit::Owel], kFmtBoreFlow, who, well, words.flow, from, kTo, to, kTimePlane, itime, rate_text, rate);
}

}  // namespace vorax
