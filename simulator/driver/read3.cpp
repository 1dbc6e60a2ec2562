// read3: the reader of one group 3 block, its sections called in reading order.
#include "simulator/driver/read3.h"

#include <string_view>

#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
constexpr std::string_view kLabelThru = "THRU,[3.1]or[3.99]";
}  // namespace

void read3(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcb = s.mcb;
  auto& mg3 = s.mg3;

  read3_flag_record(s, kLabelThru, mcc.thru);
  if (mcc.thru) return;

  // Every cell "not given" until a record of the block names it; the three
  // shared arrays exist in every period.
  allocate_not_given(s, mg3.ucbc, mg3.udenbc, mg3.utbc);
  mcc.prtbc = false;
  mcc.prtslm = false;
  mcc.prtwel = false;

  if (s.mcw.nwel > 0) read3_wells(s);
  if (mcb.nsbc > 0) read3_sbc(s);
  if (mcb.nfbc > 0) read3_fbc(s);
  if (mcb.nlbc > 0 && !read3_leakage(s)) return;
  if (mcb.netbc > 0) read3_evapotranspiration(s);
  if (mcb.naifc > 0) read3_aquifer_influence(s);
  read3_calculation(s);
}

}  // namespace vorax
