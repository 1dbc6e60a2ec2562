// read3: one time plane of the flow-rate file, every class's values; its end sets end_file.
#include "common/bcnfr/bcnfr.h"
#include "postprocessor/class_arrays.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// A file that ends where a plane would begin has been read through. Anywhere
// else, an end of file or a record whose length differs from the layout (the
// counts of the header decide every value record's length) stops the program
// with a line naming the record.
void read3(State& s) {
  auto& mcc = s.mcc;
  auto& mcv = s.mcv;
  vorax::RecordReader& in = s.io.reader(Unit::Bcnfr);

  Text<vorax::kBcnfrLabelLength> tlbl;  // read over, never compared
  if (!vorax::bcnfr_plane_start(in, tlbl, mcv.itime, mcv.time)) {
    mcc.end_file = true;
    return;
  }
  for (ClassArrays& c : class_arrays(s.mcb)) {
    if (c.count <= 0) continue;
    vorax::bcnfr_section(in, c.bc, mcc.heat, mcc.solute, c.count, c.values);
  }
}

}  // namespace talven
