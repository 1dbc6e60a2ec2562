// init2_sbc_list: the specified-value cells and the arrays of their flows and saved matrix rows.
#include "simulator/init/init2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

// A 1 in a flow or heat position, or in the solute x position, names a
// specified value; the solute y and z positions never do.
bool specified_value_cell(int4 code) {
  for (int p = 1; p <= 7; ++p)
    if (bc_digit(code, p) == 1) return true;
  return false;
}

}  // namespace

// Which of pressure, temperature and mass fraction a cell holds is read again
// from its code where needed; the list keeps only the node.
void init2_sbc_list(Sim& s, Array1<int4>& mbcw) {
  auto& mcb = s.mcb;
  const auto& ibc = mcb.ibc;
  int4 n = 0;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    if (ibc(m) == -1 || !specified_value_cell(ibc(m))) continue;
    mbcw(++n) = m;
  }
  mcb.nsbc = n;

  // Every array starts at 0, the saved matrix rows too.
  allocate_new_run(s, ArrayGroup::SpecifiedValues);
  for (int4 l = 1; l <= n; ++l) mcb.msbc(l) = mbcw(l);
}

}  // namespace vorax
