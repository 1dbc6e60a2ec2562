// earliest_due_time: the next output time, the earliest of the change time and every print time.
#include <algorithm>

#include "simulator/model/sim.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

void earliest_due_time(Sim& s, real8 tc) {
  auto& mcc = s.mcc;
  mcc.timprtnxt = std::min({tc, mcc.timprgfb, mcc.timprkd, mcc.timprpmap, mcc.timprvmap, mcc.timprptc, mcc.timprslm,
                            mcc.timprvel, mcc.timprwel, mcc.timprdv, mcc.timprbcf, mcc.timprcpd});
}

}  // namespace vorax
