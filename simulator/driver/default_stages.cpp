// default_stages: the production stage table, each stage bound to its routine.
#include "simulator/driver/driver.h"
#include "simulator/equations/equations.h"
#include "simulator/init/init.h"
#include "simulator/output/output.h"
#include "simulator/wells/wells.h"

namespace vorax {

// Binding is by member name, so the order of these lines has no effect. A member left unassigned
// stays an empty std::function, and calling it throws std::bad_function_call.
Stages default_stages() {
  Stages st;
  st.openf = openf;
  st.read1 = read1;
  st.init1 = init1;
  st.error1 = error1;
  st.write1 = write1;
  st.read2 = read2;
  st.error2 = error2;
  st.init2 = init2;
  st.error4 = error4;
  st.write2 = write2;
  st.coeff = coeff;
  st.write4 = write4;
  st.rhsn = rhsn;
  st.read3 = read3;
  st.init3 = init3;
  st.error3 = error3;
  st.write3 = write3;
  st.write6 = write6;
  st.wellsc = wellsc;
  st.wellsr = wellsr;
  st.aplbce = aplbce;
  st.timestep = timestep;
  st.iter = iter;
  st.sumcal = sumcal;
  st.write5 = write5;
  st.dump = dump;
  st.closef = closef;
  // The one entry that is not a Stage: its PrintQuestion type takes the Sim as const and returns a
  // bool.
  st.print_control = print_control;
  return st;
}

}  // namespace vorax
