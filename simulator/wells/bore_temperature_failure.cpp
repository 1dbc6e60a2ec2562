// bore_temperature_failure: the log line and flag of a bore temperature that cannot be found.
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Reports a failed bore temperature lookup: one log line made of the caller's text, the well's
// wording and its number, then the execution flag.
const Format kFmtTemperatureFailure{"(10X,2A,I4)"};
constexpr std::string_view kTemperatureWellsr = "TOFEP interpolation error in WELLSR, ";
constexpr std::string_view kTemperatureWellsc = "TOFEP interpolation error in WELLSC";
constexpr std::string_view kTemperatureWbbal = "TOFEP interpolation error in WBBAL";

}  // namespace

void bore_temperature_failure(Sim& s, BoreCaller caller, std::string_view well_text, int4 well) {
  // The last branch takes every caller other than Wellsr and Wellsc, so a new BoreCaller value
  // would be logged as WBBAL.
  const std::string_view text = caller == BoreCaller::Wellsr   ? kTemperatureWellsr
                                : caller == BoreCaller::Wellsc ? kTemperatureWellsc
                                                               : kTemperatureWbbal;
  write(s.io[Unit::Clog], kFmtTemperatureFailure, text, well_text, well);
  // This returns normally, so the caller must end its own bore walk.
  flag_execution_error(s.mcc, kFlagTemperatureLookup);
}

}  // namespace vorax
