// read2_aquifer_influence: records 2.18, the aquifer-influence cells, weights and function.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/driver/rewi.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelIaif = "IAIF,[2.18.3]";
constexpr std::string_view kLabelPot = "ABOAR,POROAR,VOAR,[2.18.4A]";
constexpr std::string_view kLabelTransient = "KOAR,ABOAR,VISOAR,POROAR,BOAR,RIOAR,ANGOAR,[2.18.4B]";

const Format kFmtInt8 = echo_format("(5X,A/5X,8I5)");
const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");

// Influence functions: a pot aquifer, or the transient outer region.
constexpr int4 kPotAquifer = 1;
constexpr int4 kTransient = 2;

}  // namespace

void read2_aquifer_influence(Sim& s) {
  auto& mcb = s.mcb;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  // Cells that no weighting region names take the whole weight.
  allocate_new_run(s, ArrayGroup::AquiferInfluenceFactors);
  irewi(s, mcb.ibc, kBcAquiferInfluence, kFlagRangeAquiferInfluence);
  rewi1(s, s.mg2.uvaifc, 41, kFlagRangeAquiferFactors);

  read_record(in, kLabelIaif, mcb.iaif);
  write(rde, kFmtInt8, kLabelIaif, mcb.iaif);
  // ABOAR and POROAR keep what they held.
  mcb.voar = 0;
  mcb.koar = 0;
  mcb.visoar = 0;
  mcb.boar = 0;
  mcb.rioar = 0;
  mcb.angoar = 0;
  if (mcb.iaif == kPotAquifer) {
    read_record(in, kLabelPot, mcb.aboar, mcb.poroar, mcb.voar);
    write(rde, kFmtReal7, kLabelPot, mcb.aboar, mcb.poroar, mcb.voar);
  } else if (mcb.iaif == kTransient) {
    read_record(in, kLabelTransient, mcb.koar, mcb.aboar, mcb.visoar, mcb.poroar, mcb.boar, mcb.rioar, mcb.angoar);
    write(rde, kFmtReal7, kLabelTransient, mcb.koar, mcb.aboar, mcb.visoar, mcb.poroar, mcb.boar, mcb.rioar,
          mcb.angoar);
  }
}

}  // namespace vorax
