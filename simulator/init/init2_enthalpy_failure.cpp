// init2_enthalpy_failure: the log line and the flags of a failed enthalpy lookup in init2.
#include <string_view>

#include "common/format/format.h"
#include "simulator/init/init2.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {
const Format kFmtEnthalpyFailure{"(TR10,2A)"};
}  // namespace

void init2_enthalpy_failure(Sim& s, std::string_view what) {
  write(s.io[Unit::Clog], kFmtEnthalpyFailure, "EHOFTP interpolation error in INIT2 ", what);
  flag_execution_error(s.mcc, kFlagEnthalpy);
}

}  // namespace vorax
