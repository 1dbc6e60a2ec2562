// init3: every zone's rate and amount totals cleared before a time plane is summed.
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

void init3(State& s) {
  auto& b = s.mcb;
  for (Array1<real8>* t :
       {&b.tzfsbc, &b.tzhsbc, &b.tzssbc, &b.czfsbc, &b.czfvsb, &b.czhsbc, &b.czssbc, &b.tzffbc, &b.tzhfbc,
        &b.tzsfbc, &b.czffbc, &b.czfvfb, &b.czhfbc, &b.czsfbc, &b.tzflbc, &b.tzhlbc, &b.tzslbc, &b.czflbc,
        &b.czfvlb, &b.czhlbc, &b.czslbc, &b.tzfetb, &b.tzhetb, &b.tzsetb, &b.czfetb, &b.czfveb, &b.czhetb,
        &b.czsetb, &b.tzfaif, &b.tzhaif, &b.tzsaif, &b.czfaif, &b.czfvaif, &b.czhaif, &b.czsaif, &b.tzhcbc,
        &b.czhcbc})
    t->fill(0.0);
}

}  // namespace talven
