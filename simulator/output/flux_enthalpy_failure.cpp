// flux_enthalpy_failure: the log line and flag of a flux inflow's enthalpy outside the tables.
#include "common/format/format.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {
// The integer item is never given: the line ends after the second text.
const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
}  // namespace

void flux_enthalpy_failure(Sim& s) {
  write(s.io[Unit::Clog], kFmtEnthalpyFailure, "EHOFTP interpolation error in WRITE5 ", "Specified flux b.c ");
  flag_execution_error(s.mcc, kFlagEnthalpy);
}

}  // namespace vorax
