// write4: the step's interstitial velocity listing (O.vel.) and vector map (Vmap.), each when due.
#include <ostream>
#include <string>
#include <vector>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/print_control.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtStepNumber{"(/,/,30X,A,I5,A)"};
const Format kFmtStepTime{"(/,25X,A60,1P,G12.3,2X,A)"};
const Format kFmtCaption{"(/,25X,10A)"};
const Format kFmtMapTime{"(A,I5,A,1P,G12.3,A)"};
const Format kFmtMapName{"(5X,A80)"};
const Format kFmtMapValues{"(11(1P,G11.3))"};

constexpr int4 kGeneral4 = 24;
constexpr int4 kShortInX = -100;
constexpr int4 kShortInY = -10;
constexpr int4 kShortInZ = -1;

constexpr std::string_view kVelocity = "-direction - interstitial pore velocity ";

void write_listing(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Ovel);
  const std::string r(mcch.rxlbl.trimmed());
  const std::string unit = std::string(mcch.unitl.trimmed()) + "/" + std::string(mcch.unittm.trimmed()) + ")";

  write(out, kFmtStepNumber, "*** Output at End of Time Step No. ", mcv.itime, " ***");
  write(out, kFmtStepTime, dotted(mcch, "Time ", 60), mcv.time * mcp.cnvtmi, time_unit_in_parentheses(mcch));
  write(out, kFmtCaption, r + std::string(kVelocity), "between " + r + "(I) and " + r + "(I+1) (", unit);
  prntar(s, kPrintNodes, mcv.vxx, mcc.lprnt1, Unit::Ovel, mcp.cnvvli, kGeneral4, kShortInX);
  if (!mcc.cylind) {
    write(out, kFmtCaption, "Y" + std::string(kVelocity), "between Y(J) and Y(J+1) (", unit);
    prntar(s, kPrintNodes, mcv.vyy, mcc.lprnt1, Unit::Ovel, mcp.cnvvli, kGeneral4, kShortInY);
  }
  write(out, kFmtCaption, "Z" + std::string(kVelocity), "between Z(K) and Z(K+1) (", unit);
  prntar(s, kPrintNodes, mcv.vzz, mcc.lprnt1, Unit::Ovel, mcp.cnvvli, kGeneral4, kShortInZ);
}

// Every cell, unmasked: the reader takes the whole array.
void write_map_component(Sim& s, std::string_view name, const Array1<real8>& v) {
  std::ostream& out = s.io.out(Unit::Vmap);
  const real8 f = s.mcp.cnvvli;
  std::vector<real8> values;
  values.reserve(static_cast<std::size_t>(s.mcg.nxyz));
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) values.push_back(v(m) * f);
  write(out, kFmtMapName, name);
  write(out, kFmtMapValues, values);
}

void write_vector_map(Sim& s) {
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  write(s.io.out(Unit::Vmap), kFmtMapTime, " Time Step No. ", mcv.itime, " Time ", mcv.time * s.mcp.cnvtmi,
        " " + time_unit_in_parentheses(mcch));
  write_map_component(s, std::string(mcch.rxlbl.trimmed()) + std::string(kVelocity), mcv.vxx);
  if (!s.mcc.cylind) write_map_component(s, "Y" + std::string(kVelocity), mcv.vyy);
  write_map_component(s, "Z" + std::string(kVelocity), mcv.vzz);
}

}  // namespace

void write4(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const real8 tu = s.mcp.cnvtmi * (mcv.time * kPrintTimeFactor);
  const real8 tc = s.mcp.cnvtmi * mcc.timchg;

  const bool listing = mcc.privel != 0 && print_control(s, mcc.privel, tu, mcv.itime, tc, mcc.timprvel);
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) mcc.lprnt1(m) = s.mcb.ibc(m) == -1 ? -1 : 1;
  if (listing) write_listing(s);

  // Decided even when the vector maps are off: a next time left behind would
  // hold the earliest due time in the past and stop every later landing.
  const bool map_due = mcc.primap != 0 && print_control(s, mcc.primap, tu, mcv.itime, tc, mcc.timprvmap);
  if (map_due && mcc.vecmap) write_vector_map(s);

  // Before the first step no period is installed yet: its next print times mean nothing.
  if (mcv.itime >= 1) earliest_due_time(s, tc);
}

}  // namespace vorax
