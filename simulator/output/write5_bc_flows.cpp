// write5_bc_flows: the flow rates of each boundary-condition type by cell, in "O.bcf.".
#include <ostream>
#include <string>
#include <string_view>

#include "common/array/text.h"
#include "common/format/format.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtHeading{"(20X,10A)"};
const Format kFmtTitle{"(/,/,40X,A,/,50X,A)"};
const Format kFmtValueTitle{
    "(/,/,25X,'Specified Pressure, Temperature, or Mass Fraction ','B.C. Flow Rates (average over time step)',/,50X,"
    "'(positive is into the region)')"};
const Format kFmtCellNumber{"(I3)"};
const Format kFmtNodeCaption{"(1X,A)"};
const Format kFmtCode{"(I9)"};

constexpr std::string_view kIntoTheRegion = "(positive is into the region)";

constexpr int4 kAllPlanes = 0;
constexpr int4 kFixed2 = 12;
constexpr int4 kGeneral4 = 24;

// Characters of a code written as I9 where each equation's digits begin.
constexpr int kFlowChar = 1;
constexpr int kHeatChar = 4;
constexpr int kSoluteChar = 7;

// A cell's code as I9, right-justified: a short code has blanks in front.
Text<9> code_text(int4 code) {
  Text<9> cibc;
  write_internal(cibc, kFmtCode, code);
  return cibc;
}

// Whether any of the three characters of one equation, from `first`, is `a` or `b`.
bool digits_hold(const Text<9>& cibc, int first, char a, char b = '\0') {
  for (int i = first; i < first + 3; ++i)
    if (cibc[i - 1] == a || (b != '\0' && cibc[i - 1] == b)) return true;
  return false;
}

enum class Rate { Mass, Heat };

class Listing {
 public:
  explicit Listing(Sim& s) : s_(s), out_(s.io.out(Unit::Obcf)) {}

  void title(std::string_view text) { write(out_, kFmtTitle, text, kIntoTheRegion); }

  // "Fluid   (kg/s)" and the like: the caption and the mass-rate unit.
  void mass_rate_heading(std::string_view caption) {
    write(out_, kFmtHeading, caption, trimmed(s_.mcch.unitm), "/", trimmed(s_.mcch.unittm), ")");
  }
  void heat_rate_heading(std::string_view caption) {
    write(out_, kFmtHeading, std::string(caption) + std::string(trimmed(s_.mcch.unithf)) + ")");
  }

  // The heading, with the unit of the rate, and the printout in that unit.
  void printout(std::string_view caption, Rate rate, const Array1<real8>& values, const Array1<int4>& mask) {
    if (rate == Rate::Heat)
      heat_rate_heading(caption);
    else
      mass_rate_heading(caption);
    const real8 factor = rate == Rate::Heat ? s_.mcp.cnvhfi : s_.mcp.cnvmfi;
    prntar(s_, kPrintNodes, values, mask, Unit::Obcf, factor, kGeneral4, kAllPlanes);
  }

  std::ostream& out() { return out_; }

 private:
  static std::string_view trimmed(const auto& text) { return text.trimmed(); }

  Sim& s_;
  std::ostream& out_;
};

void reset(Array1<int4>& mask) { mask.fill(-1); }

// The "Heat" or "Solute" printout of a type: the rates of the cells whose
// code passes `has`, at their own nodes; nothing when no cell does.
template <class Test>
void own_rates(Sim& s, Listing& listing, int4 count, const Array1<int4>& list, const Array1<real8>& rates,
               const Test& has, Rate rate) {
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;
  reset(lprnt1);
  bool any = false;
  for (int4 l = 1; l <= count; ++l) {
    const int4 m = list(l);
    if (!has(code_text(s.mcb.ibc(m)))) continue;
    lprnt1(m) = 1;
    aprnt1(m) = rates(l);
    any = true;
  }
  if (!any) return;
  listing.printout(rate == Rate::Heat ? "Heat   (" : "Solute   (", rate, aprnt1, lprnt1);
}

void specified_values(Sim& s, Listing& listing) {
  const auto& mcb = s.mcb;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  auto& lprnt1 = s.mcc.lprnt1;
  auto& lprnt2 = s.mcc.lprnt2;
  auto& lprnt3 = s.mcc.lprnt3;
  auto& aprnt1 = s.mct.aprnt1;
  auto& aprnt2 = s.mct.aprnt2;
  auto& aprnt3 = s.mct.aprnt3;

  reset(lprnt1);
  reset(lprnt2);
  reset(lprnt3);
  write(listing.out(), kFmtValueTitle);

  // Rates of specified-pressure cells, with the heat and solute that their
  // fluid carries where temperature or mass fraction are free.
  bool fluid = false, associated_heat = false, associated_solute = false;
  for (int4 l = 1; l <= mcb.nsbc; ++l) {
    const int4 m = mcb.msbc(l);
    const Text<9> cibc = code_text(mcb.ibc(m));
    if (cibc[kFlowChar - 1] != '1') continue;
    lprnt1(m) = 1;
    aprnt1(m) = mcb.qfsbc(l);
    fluid = true;
    if (heat && cibc[kHeatChar - 1] != '1') {
      lprnt2(m) = 1;
      aprnt2(m) = mcb.qhsbc(l);
      associated_heat = true;
    }
    if (solute && cibc[kSoluteChar - 1] != '1') {
      lprnt3(m) = 1;
      aprnt3(m) = mcb.qssbc(l);
      associated_solute = true;
    }
  }
  if (fluid) {
    listing.printout("Fluid   (", Rate::Mass, aprnt1, lprnt1);
    if (heat && associated_heat) listing.printout("Associated Heat   (", Rate::Heat, aprnt2, lprnt2);
    if (solute && associated_solute) listing.printout("Associated Solute   (", Rate::Mass, aprnt3, lprnt3);
  }

  // Specified temperatures and mass fractions, with or without a flow condition.
  const auto specified_at = [](int ch) { return [ch](const Text<9>& cibc) { return cibc[ch - 1] == '1'; }; };
  if (heat) own_rates(s, listing, mcb.nsbc, mcb.msbc, mcb.qhsbc, specified_at(kHeatChar), Rate::Heat);
  if (solute) own_rates(s, listing, mcb.nsbc, mcb.msbc, mcb.qssbc, specified_at(kSoluteChar), Rate::Mass);
}

// False on an enthalpy failure, which ends the pass.
bool specified_fluxes(Sim& s, Listing& listing) {
  const auto& mcb = s.mcb;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;
  auto& aprnt2 = s.mct.aprnt2;
  auto& aprnt3 = s.mct.aprnt3;

  listing.title("Specified Flux B.C. Flow Rates (at end of time step)");
  reset(lprnt1);
  bool any = false;
  bool failed = false;
  for (int4 l = 1; l <= mcb.nfbc; ++l) {
    if (!digits_hold(code_text(mcb.ibc(mcb.mfbc(l))), kFlowChar, '2', '5')) continue;
    const FluxCellFlow r = flux_cell_flow(s, l, failed);
    if (r.m == 0) continue;
    lprnt1(r.m) = 1;
    aprnt1(r.m) = r.f;
    // The print work of heat and of solute exists only where they are listed.
    if (heat) aprnt2(r.m) = r.h;
    if (solute) aprnt3(r.m) = r.s;
    any = true;
  }
  if (failed) {
    flux_enthalpy_failure(s);
    return false;
  }

  listing.printout("Fluid Mass   (", Rate::Mass, aprnt1, lprnt1);
  if (heat && any) listing.printout("Associated Advective Heat   (", Rate::Heat, aprnt2, lprnt1);
  if (solute && any) listing.printout("Associated Advective Solute   (", Rate::Mass, aprnt3, lprnt1);

  // The conductive heat and diffusive solute fluxes given for the cells.
  const auto flux_at = [](int ch) { return [ch](const Text<9>& cibc) { return digits_hold(cibc, ch, '2'); }; };
  if (heat) own_rates(s, listing, mcb.nfbc, mcb.mfbc, mcb.qhfbc, flux_at(kHeatChar), Rate::Heat);
  if (solute) own_rates(s, listing, mcb.nfbc, mcb.mfbc, mcb.qsfbc, flux_at(kSoluteChar), Rate::Mass);
  return true;
}

// Where a type's cell shows, and how its entries meet there.
enum class Display { OwnNode, FreeSurfaceCell, Summed };

struct RateType {
  int4 count;
  const Array1<int4>& list;
  const Array1<real8>& qf;
  const Array1<real8>& qh;
  const Array1<real8>& qs;
  std::string_view title;
  Display display;
};

void rate_type(Sim& s, Listing& listing, const RateType& t) {
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;
  auto& aprnt2 = s.mct.aprnt2;
  auto& aprnt3 = s.mct.aprnt3;

  listing.title(t.title);
  reset(lprnt1);
  if (t.display == Display::Summed) {
    aprnt1.fill(0);
    if (heat) aprnt2.fill(0);
    if (solute) aprnt3.fill(0);
  }
  for (int4 l = 1; l <= t.count; ++l) {
    int4 m = t.list(l);
    if (t.display == Display::FreeSurfaceCell) {
      m = free_surface_node(s, m);
      if (m <= 0) continue;
    }
    if (t.display == Display::Summed) {
      aprnt1(m) += t.qf(l);
      if (heat) aprnt2(m) += t.qh(l);
      if (solute) aprnt3(m) += t.qs(l);
    } else {
      aprnt1(m) = t.qf(l);
      if (heat) aprnt2(m) = t.qh(l);
      if (solute) aprnt3(m) = t.qs(l);
    }
    lprnt1(m) = 1;
  }
  listing.printout("Fluid   (", Rate::Mass, aprnt1, lprnt1);
  if (heat) listing.printout("Associated Advective Heat   (", Rate::Heat, aprnt2, lprnt1);
  if (solute) listing.printout("Associated Advective Solute   (", Rate::Mass, aprnt3, lprnt1);
}

void heat_conduction(Sim& s, Listing& listing) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;

  listing.title("Heat Conduction B.C. Heat Flow Rates ");
  reset(lprnt1);
  for (int4 l = 1; l <= mcb.nhcbc; ++l) {
    const int4 m = mcb.mhcbc(l);
    aprnt1(m) = mcb.qhcbc(l);
    lprnt1(m) = 1;
  }
  listing.printout("Heat   (", Rate::Heat, aprnt1, lprnt1);

  write(listing.out(), kFmtTitle, "Heat Conduction B.C. Temperature Profiles ", "Rows are normal to the boundary ");
  write(listing.out(), kFmtHeading, "Temperature  (Deg." + std::string(s.mcch.unitt.view()) + ")");
  write(listing.out(), kFmtNodeCaption, "B.C. Node No.");
  // A profile of its own: the outer grid may have more nodes than the region.
  const int4 nhcn = mcb.nhcn;
  Array1<real8> profile;
  Array1<int4> shown;
  profile.allocate(nhcn);
  shown.allocate(nhcn, 1);
  for (int4 l = 1; l <= mcb.nhcbc; ++l) {
    write(listing.out(), kFmtCellNumber, l);
    for (int4 j = 1; j <= nhcn; ++j)
      profile(j) = mcb.thcbc((l - 1) * nhcn + j) * mcp.cnvt1i + mcp.cnvt2i;
    prntar(s, kPrintList, profile, shown, Unit::Obcf, 1.0, kFixed2, nhcn);
  }
}

}  // namespace

void write5_bc_flows(Sim& s, const Write5Due&) {
  const auto& mcb = s.mcb;
  Listing listing(s);
  write_step_heading(s, listing.out());

  if (mcb.nsbc > 0) specified_values(s, listing);
  if (mcb.nfbc > 0 && !specified_fluxes(s, listing)) return;
  const RateType rate_types[] = {
      {mcb.nlbc, mcb.mlbc, mcb.qflbc, mcb.qhlbc, mcb.qslbc, "Aquifer or River Leakage Flow Rates ", Display::OwnNode},
      {mcb.netbc, mcb.metbc, mcb.qfetbc, mcb.qhetbc, mcb.qsetbc, "Evapotranspiration Flow Rates ",
       Display::FreeSurfaceCell},
      {mcb.naifc, mcb.maifc, mcb.qfaif, mcb.qhaif, mcb.qsaif, "Aquifer Influence Function Flow Rates",
       Display::Summed},
  };
  for (const RateType& t : rate_types)
    if (t.count > 0) rate_type(s, listing, t);
  if (mcb.nhcbc > 0) heat_conduction(s, listing);
}

}  // namespace vorax
