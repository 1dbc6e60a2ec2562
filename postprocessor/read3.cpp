#include <string>

#include "common/bcnfr/bcnfr.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// Placeholder until the time-plane reader lands: finds the end of the file,
// and stops on a plane rather than pass it over unread.
void read3(State& s) {
  vorax::BinaryFile& f = s.io.reader(Unit::Bcnfr).file();
  if (f.position() >= f.size()) {
    s.mcc.end_file = true;
    return;
  }
  throw vorax::RecordFault("file '" + f.name() + "', record " + std::to_string(f.records() + 1) +
                           ": time planes cannot be read by this build of talven");
}

}  // namespace talven
