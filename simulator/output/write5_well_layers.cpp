// write5_well_layers: one table of per-layer well rates, ten wells to a block, in the well file.
#include <algorithm>
#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// Prints one rate array as tables of up to ten wells across, with the layers running down from nz
// to 1. The caller supplies the title, unit text, array and conversion factor, so the same code
// serves fluid, heat and solute.
const Format kFmtTitle{"(/,/,10X,6A)"};
const Format kFmtBlockHeading{"(/,1X,A,25X,A,/,1X,A,I9,9I12)"};
const Format kFmtRuler{"(1X,A120)"};
const Format kFmtLayerNumber{"(I2)"};
const Format kFmtCell{"(1P,G12.3)"};
const Format kFmtLayer{"(2X,A2,2X,10(A12))"};

constexpr int4 kWellsPerBlock = 10;

}  // namespace

void write5_well_layers(Sim& s, std::string_view title, std::string_view unit_text, const Array1<real8>& rates,
                        real8 factor) {
  const auto& mcw = s.mcw;
  // Also the stride in rates, which holds nz entries per well: with nz = 5, layer 2 of well 3 is
  // entry 12.
  const int4 nz = s.mcg.nz;
  const int4 nwel = mcw.nwel;
  std::ostream& out = s.io.out(Unit::Owel);

  write(out, kFmtTitle, title, unit_text);
  // Without wells one block still shows the layer numbers.
  const int4 blocks = std::max<int4>(1, (nwel + kWellsPerBlock - 1) / kWellsPerBlock);
  for (int4 b = 0; b < blocks; ++b) {
    const int4 first = b * kWellsPerBlock + 1;
    // With 23 wells the third block covers 21 to 23. Without wells last is 0 and first is 1, so
    // the well loops do not run.
    const int4 last = std::min(nwel, first + kWellsPerBlock - 1);
    std::vector<int4> numbers;
    for (int4 w = first; w <= last; ++w) numbers.push_back(w);
    write(out, kFmtBlockHeading, "Layer", "Well Number", "No.", numbers);
    write(out, kFmtRuler, s.mcch.dash);

    std::array<Text<12>, kWellsPerBlock> chaprt;
    // A view of chaprt, so it shows each layer's refilled cells; its length leaves out the unused
    // columns of a short block.
    const std::span<const Text<12>> cells(chaprt.data(), numbers.size());
    for (int4 k = nz; k >= 1; --k) {
      Text<2> chk1;
      write_internal(chk1, kFmtLayerNumber, k);
      for (int4 w = first; w <= last; ++w) {
        Text<12>& cell = chaprt[static_cast<std::size_t>(w - first)];
        // The cells are reused from layer to layer; without this, a value from the layer above
        // would show below the completion interval.
        cell = "";
        // Only the layers of the completion interval have a rate.
        if (mcw.lcbw(w) <= k && k <= mcw.lctw(w)) write_internal(cell, kFmtCell, rates((w - 1) * nz + k) * factor);
      }
      write(out, kFmtLayer, chk1, cells);
    }
  }
}

}  // namespace vorax
