#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// Placeholder of a later stage; no time plane reaches it yet.
void sumcf(State&, int4, const Array1<int4>&, const Array1<real8>&, const Array1<real8>&, const Array1<real8>&,
           const Array1<real8>&, Array1<real8>&, Array1<real8>&, Array1<real8>&, Array1<real8>&) {}

}  // namespace talven
