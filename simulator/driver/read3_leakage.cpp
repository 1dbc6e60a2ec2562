// read3_leakage: records 3.5, the period's leakage exterior values, then its river segments.
#include <string_view>

#include "simulator/driver/read3.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
// Reads one flag; when it is set, region lists fill the leakage arrays and river segments are
// added on top, whose reader's result is returned.
constexpr std::string_view kLabelFlags = "RDLBC,[3.5.1]";
}  // namespace

bool read3_leakage(Sim& s) {
  auto& mcc = s.mcc;
  auto& mg3 = s.mg3;

  read3_flag_record(s, kLabelFlags, mcc.rdlbc);
  if (!mcc.rdlbc) return true;
  allocate_not_given(s, mg3.udenlb, mg3.uphilb, mg3.uvislb);
  mcc.prtbc = true;
  rewi3(s, mg3.uphilb, mg3.udenlb, mg3.uvislb, 1, kFlagRangeLeakageExterior);
  if (mcc.heat) rewi1(s, mg3.utbc, 333, kFlagRangeLeakyTemperature);
  if (mcc.solute) rewi1(s, mg3.ucbc, 334, kFlagRangeLeakyMassFraction);
  // Runs last because river values add to what the regions left at a cell.
  return read3_rivers(s);
}

}  // namespace vorax
