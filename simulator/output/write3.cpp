// write3: the echo of a newly installed period, section by section; its input arrays released.
#include <string>

#include "common/format/format.h"
#include "simulator/model/allocation.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write3_sections.h"

namespace vorax {

namespace {

// Writes a newly installed period to the main listing, framed by two rulers, and then frees its
// input arrays. The heading and time come first, then the boundary-condition tables and the well
// table, each only when its print switch is on, then the time-step section, which runs in every
// case. Releasing the arrays is the last step, once the sections have run.
const Format kFmtRuler{"(1X,A)"};
const Format kFmtHeading{"(//,40X,'*** Transient Data ***')"};
const Format kFmtTime{"(/,5X,A,1P,G12.3,2X,A)"};
const Format kFmtClosing{"(/,1X,A)"};

constexpr std::size_t kRulerLength = 120;

// The period's input arrays, released once echoed; the reader of the next
// period allocates again only what its block reads.
void release_period_arrays(Sim& s) {
  auto& mg3 = s.mg3;
  const auto& mcb = s.mcb;
  if (mg3.pnp.allocated()) release_or_stop("Array deallocation failed: write3;pnp", mg3.pnp);
  if (mcb.nfbc >= 1) {
    // Only the first array of a triple is tested, and the whole triple is released on its answer,
    // so the three must be allocated together.
    if (mg3.qffx.allocated())
      release_or_stop("Array deallocation failed: write3;qffx...", mg3.qffx, mg3.qffy, mg3.qffz);
    if (mg3.qhfx.allocated())
      release_or_stop("Array deallocation failed: write3;qhfx...", mg3.qhfx, mg3.qhfy, mg3.qhfz);
    if (mg3.qsfx.allocated())
      release_or_stop("Array deallocation failed: write3;qsfx...", mg3.qsfx, mg3.qsfy, mg3.qsfz);
  }
  if (mcb.nlbc >= 1 && mg3.udenlb.allocated())
    release_or_stop("Array deallocation failed: write3;udenlb...", mg3.udenlb, mg3.uphilb, mg3.uvislb);
  if (mcb.netbc >= 1 && mg3.uqetb.allocated()) release_or_stop("Array deallocation failed: write3;uqetb", mg3.uqetb);
  release_or_stop("Array deallocation failed: write3", mg3.ucbc, mg3.udenbc, mg3.utbc);
}

}  // namespace

void write3(Sim& s) {
  const auto& mcch = s.mcch;
  auto& out = s.io.out(Unit::Out);
  // substr cuts at 120 characters and simply yields less when dash is shorter.
  const std::string ruler(mcch.dash.view().substr(0, kRulerLength));

  write(out, kFmtRuler, ruler);
  write(out, kFmtHeading);
  write(out, kFmtTime, dotted(mcch, "Time ", 35), s.mcv.time * s.mcp.cnvtmi, time_unit_in_parentheses(mcch));

  if (s.mcc.prtbc) write3_boundary_conditions(s);
  if (s.mcw.nwel >= 1 && s.mcc.prtwel) write3_wells(s);
  write3_calculation(s);

  write(out, kFmtClosing, ruler);
  // The log needs its own closing ruler because write3_calculation has put lines there too.
  write(s.io.out(Unit::Clog), kFmtClosing, ruler);
  release_period_arrays(s);
}

}  // namespace vorax
