// irewi: zone-wise input of boundary-condition codes, merged digit by digit into the code array.
#include <cassert>
#include <ostream>
#include <span>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelBox = "X1,X2,Y1,Y2,Z1,Z2";
constexpr std::string_view kLabelCode = "b.c. region code";

constexpr std::string_view kTitleSpecified = "** Specified Value B.C. Cells ** (read echo,[2.14])";
constexpr std::string_view kTitleFlux = "** Specified Flux B.C. Cells ** (read echo,[2.15])";
constexpr std::string_view kTitleLeakage = "** Aquifer and River Leakage B.C. Cells ** (read echo,[2.16.1])";
constexpr std::string_view kTitleAquiferInfluence =
    "** Aquifer Influence Function B.C. Cells ** (read echo,[2.18.1])";
constexpr std::string_view kTitleHeatConduction = "** Heat Conduction B.C. Cells ** (read echo,[2.19.1])";
constexpr std::string_view kTitleEvapotranspiration = "** Evapotranspiration B.C. Cells ** (read echo,[2.17.1])";

const Format kFmtHeading{"(/5X,A/35X,'Region',30X,'B.C. Code'/6X,A/1X,A)"};
const Format kFmtRecord = echo_format("(1X,6G11.4,5X,I6)");

// Codes are nine decimal digits; position 1 is the leftmost.
constexpr int4 kCodeDigits = 9;
constexpr int4 kLargestCode = 999999999;
constexpr int4 kDirectionDivisor = 100000;
constexpr int4 kFlux = 2;
constexpr int4 kLeakage = 3;
constexpr int4 kFluxAndLeakage = 5;

int4 place_of(int4 position) {
  int4 p = 1;
  for (int4 n = position; n < kCodeDigits; ++n) p *= 10;
  return p;
}

std::string_view title_of(int4 type) {
  switch (type) {
    case kBcSpecified: return kTitleSpecified;
    case kBcFlux: return kTitleFlux;
    case kBcLeakage: return kTitleLeakage;
    case kBcAquiferInfluence: return kTitleAquiferInfluence;
    case kBcHeatConduction: return kTitleHeatConduction;
    case kBcEvapotranspiration: return kTitleEvapotranspiration;
    default: assert(false && "irewi: unknown boundary-condition type"); return {};
  }
}

// Aquifer influence and heat conduction both write 4, into flow and heat positions.
int4 type_digit(int4 type) { return type == kBcHeatConduction ? 4 : type; }

}  // namespace

void irewi(Sim& s, Array1<int4>& ibc, int4 type, int4 flag) {
  const auto& mcg = s.mcg;
  std::ostream& rde = s.io.out(Unit::Rde);
  LineCursor& in = s.scratch;
  const int4 digit = type_digit(type);

  write(rde, kFmtHeading, title_of(type), kRegionCoords, kRegionRule);

  real8 box[6] = {0, 0, 0, 0, 0, 0};
  int4 code = 0;
  while (!end_of_list(in, kLabelBox)) {
    read_record(in, kLabelBox, std::span<real8>(box));
    read_record(in, kLabelCode, code);
    write(rde, kFmtRecord, box, code);

    const RegionBox r = region_box(s, box);
    // Specified values always sit in the x position; the other types name
    // their direction in the hundred-thousands digit.
    const int4 direction = type == kBcSpecified ? 1 : code / kDirectionDivisor;
    const bool direction_ok = direction >= 1 && direction <= 3;
    if (r.miss || r.empty() || !direction_ok) flag_input_error(s.mcc, flag);
    if (r.miss || !direction_ok) continue;

    // Digits of the flow, heat and solute equations: hundreds, tens, units.
    const int4 eq[3] = {(code / 100) % 10, (code / 10) % 10, code % 10};
    for (int4 k = r.k1; k <= r.k2; ++k)
      for (int4 j = r.j1; j <= r.j2; ++j)
        for (int4 i = r.i1; i <= r.i2; ++i) {
          int4& c = ibc(mcg.cellno(i, j, k));
          if (c < 0 || c > kLargestCode) continue;  // not nine digits: nothing to merge into
          for (int4 e = 0; e < 3; ++e) {
            if (eq[e] != digit) continue;
            const int4 place = place_of(direction + 3 * e);
            const int4 found = (c / place) % 10;
            const bool pair = (found == kFlux && digit == kLeakage) || (found == kLeakage && digit == kFlux);
            const int4 merged = pair ? kFluxAndLeakage : digit;
            c += (merged - found) * place;
          }
        }
  }
}

}  // namespace vorax
