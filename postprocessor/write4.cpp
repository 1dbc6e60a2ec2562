// write4: one time plane in the listing: each zone's flow rates and cumulative amounts.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "postprocessor/errors.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"
#include "postprocessor/zone_types.h"

namespace talven {

namespace {
using vorax::Format;

const Format kFmtTime{"(/10X,A65,1PG12.3,2X,A)"};
const Format kFmtTotals{"(/5X,A)"};
const Format kFmtHeading{"(//5X,A/15X,A)"};
const Format kFmtHeadingValue{"(//5X,2A/15X,A)"};
const Format kFmtZone{"(/1X,A,I3,2X,A)"};
const Format kFmtRates{"(/15X,A,35X,A)"};
const Format kFmtAmounts{"(/15X,A,32X,A)"};
const Format kFmtValue{"(/1X,A60,1PE14.6,2X,A)"};
const Format kFmtRuler{"(/1X,100('-'))"};
const Format kFmtCode{"(I9)"};

constexpr std::string_view kTime = "Time ";
constexpr std::string_view kTotals = "Total flow rates and cumulative amounts for each zone ";
constexpr std::string_view kAtEnd = "(at end of time step, positive is into the region)";
constexpr std::string_view kAverage = "(average over time step, positive is into the region)";
constexpr std::string_view kZoneNo = "Zone no.";
constexpr std::string_view kNoValues = "; No values available";
constexpr std::string_view kCurrent = "Current Time Value";
constexpr std::string_view kRates = "Rates";
constexpr std::string_view kCumulative = "Cumulative Summary";
constexpr std::string_view kAmounts = "Amounts";

constexpr std::string_view kValueTitle1 = "Specified pressure, temperature, or mass";
constexpr std::string_view kValueTitle2 = " fraction b.c.";
constexpr std::string_view kFluxTitle = "Specified flux b.c.";
constexpr std::string_view kLeakageTitle = "Aquifer or river leakage b.c.";
constexpr std::string_view kEvapotranspirationTitle = "Evapotranspiration b.c.";
constexpr std::string_view kAquiferInfluenceTitle = "Aquifer influence function b.c.";
constexpr std::string_view kHeatConductionTitle = "Heat conduction b.c.";

constexpr std::string_view kFluidFlow = "Total fluid flow ";
constexpr std::string_view kAdvectiveHeat = "Total associated advective heat flow ";
constexpr std::string_view kAdvectiveSolute = "Total associated advective solute flow ";
constexpr std::string_view kFluidMass = "Total fluid mass flow ";
constexpr std::string_view kFluidVolume = "Total fluid volumetric flow ";
constexpr std::string_view kHeatFlow = "Total heat flow ";
constexpr std::string_view kSoluteFlow = "Total solute flow ";
constexpr std::string_view kTemperatureHeat = "Total specified temperature cell heat flow ";
constexpr std::string_view kConcentrationSolute = "Total specified concentration cell solute flow ";

constexpr int4 kFlagValue = 140;
constexpr int4 kFlagFlux = 141;
constexpr int4 kFlagLeakage = 142;
constexpr int4 kFlagEvapotranspiration = 143;
constexpr int4 kFlagAquiferInfluence = 144;
constexpr int4 kFlagHeatConduction = 145;
static_assert(kFlagValue == kFlagNoCellsFirst && kFlagHeatConduction == kFlagNoCellsLast);

// Groups of the nine code digits, as 1-based positions of the I9 text.
struct Positions {
  int first, last;
};
constexpr Positions kFlow{1, 3};
constexpr Positions kHeat{4, 6};
constexpr Positions kSolute{7, 9};

// The fluid, heat and solute tests of specified-value and flux zones: a digit
// (or either of two) in a range of positions.
struct Test {
  Positions at;
  char d1, d2;
};
struct ThreeTests {
  Test fluid, heat, solute;
};
constexpr ThreeTests kValueTests{{{1, 1}, '1', '1'}, {{4, 4}, '1', '1'}, {{7, 7}, '1', '1'}};
// A "5" in the flow group is flux and leakage: it counts as flux, and as
// leakage below, since the run lists such a cell among both.
constexpr ThreeTests kFluxTests{{kFlow, '2', '5'}, {kHeat, '2', '2'}, {kSolute, '2', '2'}};
// Leakage, evapotranspiration, aquifer influence: their digit in the flow group.
constexpr Test kLeakageTest{kFlow, '3', '5'};
constexpr Test kEvapotranspirationTest{kFlow, '7', '7'};
constexpr Test kAquiferInfluenceTest{kFlow, '4', '4'};

// The unit texts of the value lines.
struct UnitTexts {
  std::string mass_rate, heat_rate, mass, volume, heat;
};

UnitTexts units_of(const Mcch& c) {
  const std::string m(c.unitm.trimmed());
  return {"(" + m + "/" + std::string(c.unittm.trimmed()) + ")", "(" + std::string(c.unithf.trimmed()) + ")",
          "(" + m + ")", "(" + std::string(c.unitl.trimmed()) + "^3)", "(" + std::string(c.unith.trimmed()) + ")"};
}

// One zone's totals of one class, rates then amounts.
struct Totals {
  const Array1<real8>& fluid;
  const Array1<real8>& heat;
  const Array1<real8>& solute;
  const Array1<real8>& mass;
  const Array1<real8>& volume;
  const Array1<real8>& heat_amount;
  const Array1<real8>& solute_amount;
};

// The codes of a zone's nodes, each right-justified in nine characters:
// positions 1-3 flow, 4-6 heat, 7-9 solute.
class ZoneCodes {
 public:
  ZoneCodes(const State& s, int4 zone) : s_(s), zone_(zone) {}

  // Whether a node has the digit `d` somewhere in positions p.
  bool any(Positions p, char d) const { return any(p, d, d); }
  bool any(const Test& t) const { return any(t.at, t.d1, t.d2); }
  bool any(Positions p, char d1, char d2) const {
    const auto& list = s_.mcb.mzmask;
    for (int4 r = 1; r <= list(0, zone_); ++r) {
      const int4 code = s_.mcb.ibc(list(r, zone_));
      // An inactive node carries no boundary condition.
      if (code < 0) continue;
      Text<9> cibc;
      vorax::write_internal(cibc, kFmtCode, code);
      for (int i = p.first; i <= p.last; ++i)
        if (cibc[i - 1] == d1 || cibc[i - 1] == d2) return true;
    }
    return false;
  }

 private:
  const State& s_;
  int4 zone_;
};

class Block {
 public:
  explicit Block(State& s) : s_(s), out_(s.io.out(Unit::Bczf)), u_(units_of(s.mcch)) {}

  void time() {
    const std::string unit = "(" + std::string(s_.mcch.unittm.trimmed()) + ")";
    write(out_, kFmtTime, leader(kTime), s_.mcv.time, unit);
    write(out_, kFmtTotals, kTotals);
  }

  void zone(int4 z) {
    const auto& b = s_.mcb;
    switch (s_.mcg.bctype(z)) {
      case vorax::kBcSpecified:
        write(out_, kFmtHeadingValue, kValueTitle1, kValueTitle2, kAverage);
        three_flags(z, kValueTests, kFlagValue, {b.tzfsbc, b.tzhsbc, b.tzssbc, b.czfsbc, b.czfvsb, b.czhsbc, b.czssbc},
                    kTemperatureHeat, kConcentrationSolute);
        break;
      case vorax::kBcFlux:
        write(out_, kFmtHeading, kFluxTitle, kAtEnd);
        three_flags(z, kFluxTests, kFlagFlux, {b.tzffbc, b.tzhfbc, b.tzsfbc, b.czffbc, b.czfvfb, b.czhfbc, b.czsfbc},
                    kHeatFlow, kSoluteFlow);
        break;
      case vorax::kBcLeakage:
        one_flag(z, kLeakageTitle, kLeakageTest, kFlagLeakage,
                 {b.tzflbc, b.tzhlbc, b.tzslbc, b.czflbc, b.czfvlb, b.czhlbc, b.czslbc});
        break;
      case vorax::kBcEvapotranspiration:
        one_flag(z, kEvapotranspirationTitle, kEvapotranspirationTest, kFlagEvapotranspiration,
                 {b.tzfetb, b.tzhetb, b.tzsetb, b.czfetb, b.czfveb, b.czhetb, b.czsetb});
        break;
      case vorax::kBcAquiferInfluence:
        one_flag(z, kAquiferInfluenceTitle, kAquiferInfluenceTest, kFlagAquiferInfluence,
                 {b.tzfaif, b.tzhaif, b.tzsaif, b.czfaif, b.czfvaif, b.czhaif, b.czsaif});
        break;
      case vorax::kBcHeatConduction:
        heat_conduction(z);
        break;
      default:
        break;  // adds nothing, not even a heading
    }
  }

  void ruler() { write(out_, kFmtRuler); }

 private:
  // The label and the dots: the A fields keep the first characters.
  std::string leader(std::string_view label) const { return std::string(label) + s_.mcch.dots.str(); }
  void value(std::string_view label, real8 v, const std::string& unit) {
    write(out_, kFmtValue, leader(label), v, unit);
  }

  // The zone line and the rates caption; or, when no node passed, the zone
  // line that says so, with the type's flag.
  bool opening(int4 z, bool passed, int4 flag) {
    const Text<80>& name = s_.mcch.zonnam(z);
    if (!passed) {
      write(out_, kFmtZone, kZoneNo, z, name.str() + std::string(kNoValues));
      flag_execution_error(s_.mcc, flag);
      return false;
    }
    write(out_, kFmtZone, kZoneNo, z, name);
    write(out_, kFmtRates, kCurrent, kRates);
    return true;
  }

  // Leakage, evapotranspiration, aquifer influence: one test of the flow group.
  void one_flag(int4 z, std::string_view title, const Test& test, int4 flag, const Totals& t) {
    const bool heat = s_.mcc.heat;
    const bool solute = s_.mcc.solute;
    write(out_, kFmtHeading, title, kAtEnd);
    if (!opening(z, ZoneCodes(s_, z).any(test), flag)) return;
    value(kFluidFlow, t.fluid(z), u_.mass_rate);
    if (heat) value(kAdvectiveHeat, t.heat(z), u_.heat_rate);
    if (solute) value(kAdvectiveSolute, t.solute(z), u_.mass_rate);
    write(out_, kFmtAmounts, kCumulative, kAmounts);
    value(kFluidMass, t.mass(z), u_.mass);
    value(kFluidVolume, t.volume(z), u_.volume);
    if (heat) value(kAdvectiveHeat, t.heat_amount(z), u_.heat);
    if (solute) value(kAdvectiveSolute, t.solute_amount(z), u_.mass);
  }

  // A "4" in the heat group; printed whatever the run's heat flag.
  void heat_conduction(int4 z) {
    const auto& b = s_.mcb;
    write(out_, kFmtHeading, kHeatConductionTitle, kAtEnd);
    if (!opening(z, ZoneCodes(s_, z).any(kHeat, '4'), kFlagHeatConduction)) return;
    value(kHeatFlow, b.tzhcbc(z), u_.heat_rate);
    write(out_, kFmtAmounts, kCumulative, kAmounts);
    value(kHeatFlow, b.czhcbc(z), u_.heat);
  }

  // Specified value and flux: heat and solute print under their own labels
  // when a node carries their own condition, else as advected by the fluid.
  void three_flags(int4 z, const ThreeTests& tests, int4 flag, const Totals& t, std::string_view own_heat,
                   std::string_view own_solute) {
    const bool heat = s_.mcc.heat;
    const bool solute = s_.mcc.solute;
    const ZoneCodes codes(s_, z);
    const bool f = codes.any(tests.fluid);
    const bool h = codes.any(tests.heat);
    const bool sf = codes.any(tests.solute);
    if (!opening(z, f || h || sf, flag)) return;
    if (f) value(kFluidFlow, t.fluid(z), u_.mass_rate);
    if (f && heat && !h) value(kAdvectiveHeat, t.heat(z), u_.heat_rate);
    if (f && solute && !sf) value(kAdvectiveSolute, t.solute(z), u_.mass_rate);
    if (heat && h) value(own_heat, t.heat(z), u_.heat_rate);
    if (solute && sf) value(own_solute, t.solute(z), u_.mass_rate);
    write(out_, kFmtAmounts, kCumulative, kAmounts);
    if (f) {
      value(kFluidMass, t.mass(z), u_.mass);
      value(kFluidVolume, t.volume(z), u_.volume);
    }
    if (f && heat && !h) value(kAdvectiveHeat, t.heat_amount(z), u_.heat);
    if (f && solute && !sf) value(kAdvectiveSolute, t.solute_amount(z), u_.mass);
    if (heat && h) value(own_heat, t.heat_amount(z), u_.heat);
    if (solute && sf) value(own_solute, t.solute_amount(z), u_.mass);
  }

  State& s_;
  std::ostream& out_;
  UnitTexts u_;
};
}  // namespace

void write4(State& s) {
  Block block(s);
  block.time();
  for (int4 z = 1; z <= s.mcg.nbcz; ++z) block.zone(z);
  block.ruler();
}

}  // namespace talven
