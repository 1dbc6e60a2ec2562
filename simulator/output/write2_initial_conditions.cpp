// write2_initial_conditions: initial pressure, head, temperature, fraction and pore-volume maps.
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "simulator/model/allocation.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Lists the state a run starts from. Everything goes to the main listing, and the maps other than
// pore volume also go to a second listing. The digits of iprptc and the option flags decide which
// maps appear, while pore volume and the fluid amount are printed regardless. The sections share
// two work arrays: lprnt1, the mask that print_map hands to prntar, and aprnt1, which holds one
// converted field at a time. The mask is filled before the first map and refilled in free-surface
// runs, so the order of the sections matters.
const Format kFmtHeading{"(/,/,40X,A)"};
const Format kFmtHydrostatic{"(/,25X,A60,A,F10.2,2X,A,/,25X,A60,A,F10.2,2X,A)"};
const Format kFmtCaption{"(/,30X,8A)"};
const Format kFmtHeadCaption{"(/,30X,4A,/)"};
const Format kFmtFractionCaption{"(/,30X,A)"};
const Format kFmtProfile{"(/,/,40X,A,/,30X,A,5X,A,/,1(40X,F10.2,15X,F10.2))"};
const Format kFmtAmount{"(/,20X,A55,1P,E14.6,2X,3A,E14.6,2X,3A)"};

constexpr int4 kWholeGrid = 0;
constexpr int4 kCodeFixed2 = 12;
constexpr int4 kCodeFixed3 = 13;
constexpr int4 kCodeFixed5 = 15;
constexpr int4 kCodeGeneral = 24;

using Units = std::initializer_list<Unit>;

template <class... T>
void caption(Sim& s, Units units, const Format& f, const T&... items) {
  for (Unit u : units) write(s.io.out(u), f, items...);
}

// The caller must have filled lprnt1 first. A single factor can only scale, so a field that needs
// an offset is converted into aprnt1 beforehand and printed with factor 1.
void print_map(Sim& s, Units units, const Array1<real8>& values, real8 factor, int4 code) {
  for (Unit u : units) prntar(s, kPrintNodes, values, s.mcc.lprnt1, u, factor, code, kWholeGrid);
}

std::string in_parentheses(std::string_view unit) { return "(" + std::string(unit) + ")"; }

void write_temperature_profile(Sim& s) {
  auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  // Distances and temperatures alternate because the last group of kFmtProfile takes two values a
  // line and is reused until the list ends.
  std::vector<real8> pairs;
  for (int4 i = 1; i <= mcb.nztphc; ++i) {
    pairs.push_back(mcb.zthc(i) * mcp.cnvli);
    // Temperatures need a factor and an offset: with 1.8 and 32, a stored 20 is listed as 68.
    pairs.push_back(mcb.tvzhc(i) * mcp.cnvt1i + mcp.cnvt2i);
  }
  write(s.io.out(Unit::Out), kFmtProfile, "Initial Temperature Profile for Heat Conduction B.C. ",
        "Distance from Boundary (" + std::string(s.mcch.unitl.trimmed()) + ")",
        "Temperature (Deg." + std::string(s.mcch.unitt.trimmed()) + ")", pairs);
  // Only the initialisation read them.
  release_or_stop("Array deallocation failed, write2: number2", mcb.tvzhc, mcb.zthc);
}

void write_heat(Sim& s, int4 tens) {
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  auto& aprnt1 = s.mct.aprnt1;
  const int4 n = s.mcg.nxyz;
  // The profile depends on its own point count and not on the selector, so it appears even when
  // tens is 0.
  if (s.mcb.nztphc > 0) write_temperature_profile(s);
  if (tens >= 1) {
    caption(s, {Unit::Out, Unit::Ot}, kFmtCaption, "Initial Temperatures (Deg.", mcch.unitt.trimmed(), ")");
    for (int4 m = 1; m <= n; ++m) aprnt1(m) = mcv.t(m) * mcp.cnvt1i + mcp.cnvt2i;
    print_map(s, {Unit::Out, Unit::Ot}, aprnt1, 1, kCodeFixed2);
  }
  if (tens == 2) {
    caption(s, {Unit::Out, Unit::Ot}, kFmtCaption, "Initial Specific Enthalpy (", mcch.unith.trimmed(), "/",
            mcch.unitm.trimmed(), ")");
    // Energy per mass converts with the energy factor over the mass factor. The work array can be
    // reused here because the temperature map is already printed.
    for (int4 m = 1; m <= n; ++m) aprnt1(m) = mcv.eh(m) * (mcp.cnvhei / mcp.cnvmi);
    print_map(s, {Unit::Out, Unit::Ot}, aprnt1, 1, kCodeGeneral);
  }
}

void write_mass_fractions(Sim& s) {
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  auto& aprnt1 = s.mct.aprnt1;
  caption(s, {Unit::Out, Unit::Oc}, kFmtFractionCaption,
          "Initial " + std::string(s.mcch.mflbl.trimmed()) + " Fractions ( - )");
  // Scaled fractions run from 0 at w0 to 1 at w1: with w0 0.01 and w1 0.05, a stored 0.02 gives
  // 0.25. Scaling needs w1 to differ from w0.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    aprnt1(m) = s.mcc.scalmf ? (mcv.c(m) - mcp.w0) / (mcp.w1 - mcp.w0) : mcv.c(m);
  print_map(s, {Unit::Out, Unit::Oc}, aprnt1, 1, kCodeFixed5);
}

void write_amounts(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  const std::string_view unitm = mcch.unitm.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  // The format has room for two amounts with their units. The fluid fills both, as mass and
  // volume; the heat and solute lines supply only the first.
  write(out, kFmtAmount, dotted(mcch, "Initial fluid in region ", 55), mcv.fir0 * mcp.cnvmi, "(", unitm, ") ;",
        mcv.firv0 * mcp.cnvl3i, "(", mcch.unitl.trimmed(), "^3)");
  if (mcc.heat)
    write(out, kFmtAmount, dotted(mcch, "Initial heat in region (fluid & porous medium)", 55), mcv.ehir0 * mcp.cnvhei,
          "(", mcch.unith.trimmed(), ")");
  if (mcc.solute)
    write(out, kFmtAmount, dotted(mcch, "Initial solute in region ", 55), mcv.sir0 * mcp.cnvmi, "(", unitm, ")");
}

}  // namespace

// The digits of the selector choose the fields: hundreds pressure (2 with the
// heads), tens temperature (2 with the enthalpy), units mass fraction.
void write2_initial_conditions(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcb = s.mcb;
  const auto& mcch = s.mcch;
  auto& lprnt1 = s.mcc.lprnt1;
  const int4 n = s.mcg.nxyz;
  const std::string_view unitl = mcch.unitl.trimmed();
  const std::string_view unitm = mcch.unitm.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  // A selector of 121 gives 1, 2 and 1: pressure without heads, temperature with enthalpy, and
  // mass fraction.
  const int4 hundreds = mcc.iprptc / 100;
  const int4 tens = (mcc.iprptc % 100) / 10;
  const int4 units = mcc.iprptc % 10;

  write(out, kFmtHeading, "*** Initial Conditions ***");
  if (mcc.ichydp)
    write(out, kFmtHydrostatic, dotted(mcch, "Aquifer fluid pressure for hydrostatic i.c. ", 60), " PINIT. ",
          mcp.pinit * mcp.cnvpi, in_parentheses(mcch.unitp.trimmed()),
          dotted(mcch, "Elevation of pressure for hydrostatic i.c ", 60), " ZPINIT ", mcp.zpinit * mcp.cnvli,
          in_parentheses(unitl));

  // Nodes with ibc -1 are masked out of the maps that follow, until the free-surface block refills
  // the mask.
  for (int4 m = 1; m <= n; ++m) lprnt1(m) = mcb.ibc(m) == -1 ? -1 : 1;

  if (hundreds != 0) {
    caption(s, {Unit::Out, Unit::Op}, kFmtCaption, "Initial Pressure Distribution  (", mcch.unitp.trimmed(), ")");
    print_map(s, {Unit::Out, Unit::Op}, mcv.p, mcp.cnvpi, kCodeGeneral);
    if (hundreds == 2) {
      caption(s, {Unit::Out, Unit::Op}, kFmtHeadCaption, "Initial Fluid Head  (", unitl, ")  (based on local",
              " cell density (function of P,T,C))");
      print_map(s, {Unit::Out, Unit::Op}, s.mg2.hdprnt, mcp.cnvli, mcc.eeunit ? kCodeFixed2 : kCodeFixed3);
    }
  }
  if (mcc.heat) write_heat(s, tens);
  if (mcc.solute && units == 1) write_mass_fractions(s);

  write(out, kFmtCaption, "Initial Pore Volume Per Cell ", mcc.cylind ? "Ring" : "    ", " (", unitl, "^3)");
  print_map(s, {Unit::Out}, mcp.pv, mcp.cnvl3i, kCodeGeneral);

  // From here on dry cells are left blank.
  if (mcb.fresur) {
    // A cell with frac 0 gets -1 and an active one with 0.25 gets 1. The density and viscosity
    // maps below inherit this mask, so moving them above this block would print values for dry
    // cells.
    for (int4 m = 1; m <= n; ++m) lprnt1(m) = mcb.ibc(m) != -1 && mcv.frac(m) > 0 ? 1 : -1;
    caption(s, {Unit::Out, Unit::Op}, kFmtCaption, "Fraction of Cell That Is Saturated (-)");
    print_map(s, {Unit::Out, Unit::Op}, mcv.frac, 1, kCodeFixed3);
  }

  if (mcc.prtdv) {
    caption(s, {Unit::Out, Unit::Od}, kFmtCaption, "Initial Fluid Density in Cell (", unitm, "/", unitl, "^3)");
    // Density takes the finer code with eeunit and the coarser one without, the reverse of the
    // head map.
    print_map(s, {Unit::Out, Unit::Od}, mcv.den, mcp.cnvdi, mcc.eeunit ? kCodeFixed3 : kCodeFixed2);
    caption(s, {Unit::Out, Unit::Ovs}, kFmtCaption, "Initial Fluid Viscosity in Cell (", mcch.unitvs.trimmed(), ")");
    print_map(s, {Unit::Out, Unit::Ovs}, mcv.vis, mcp.cnvvsi, mcc.eeunit ? kCodeFixed5 : kCodeGeneral);
  }

  write_amounts(s);
}

}  // namespace vorax
