// write2_boundary_conditions: cell maps and parameters of each boundary-condition type.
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

// Prints, for each boundary-condition type present, a grid map of list positions and, where the
// type has them, maps of its parameters. index_list turns a cell list into grid-shaped data: it
// resets the shared mask lprnt1, stores positions in the work array aprnt1 and lets the caller
// scatter parameters into other work arrays. print_map then prints through that mask. Since the
// types reuse the same mask and arrays, each must finish printing before the next one starts. The
// aquifer-influence and heat-conduction sections also print tables of their own.
const Format kFmtCaption{"(/,35X,A)"};
const Format kFmtParameterCaption{"(35X,3A)"};
const Format kFmtAquiferCaptions{"(/,/,35X,A,/,35X,A)"};

const Format kFmtPotAquifer{
    "(/,/,30X,A,/,15X,A110,/,40X,A,/,15X,A,5X,A,3X,A,/,28X,A,2X,A,/,18X,A,8X,3A,6X,3A,/,15X,A110)"};
const Format kFmtPotAquiferData{"(15X,0P,F10.4,5X,1P,G12.3,6X,1P,G12.3)"};
const Format kFmtTransientAquifer{
    "(/,/,30X,A,/,15X,A110,/,40X,A,/,15X,A,5X,A,3X,A,3X,A,5X,A,3X,A,5X,A,/,43X,A,3X,A,3X,A,2X,A,3X,A,/,"
    "18X,3A,10X,A,12X,3A,10X,A,8X,3A,6X,3A,6X,3A,/,15X,A110)"};
// A scale factor stays in force until the next one, so 0P must follow each 1P before an F field.
// Without it a porosity of 0.25 would print as 2.5000.
const Format kFmtTransientAquiferData{
    "(15X,1P,G12.3,2X,0P,F10.4,5X,F10.1,5X,F10.0,5X,1P,G12.3,2X,0P,F10.1,7X,1P,G10.4)"};
const Format kFmtApproximation{"(/,/,30X,A,/,30X,A,/,25X,A70)"};
const Format kFmtApproximationCoefficients{"(26X,4(F12.6,5X))"};

const Format kFmtHeatConduction{"(/,40X,A,/,25X,A60,A,I4)"};
const Format kFmtHeatConductionNodes{"(/,25X,4A,/,10X,10F10.2)"};
const Format kFmtOuterProperty{"(/,35X,7A)"};

const Format kFmtFreeSurface{"(/,35X,A)"};

constexpr std::string_view kSeePredecessor = "see predecessor simulation to this restart simulation";

constexpr int4 kIndexCode = 10;
constexpr int4 kParameterCode = 24;
// Passed in the argument where list prints give a count, for maps that cover the whole grid.
constexpr int4 kWholeGrid = 0;
constexpr int4 kPotAquifer = 1;
constexpr int4 kTransientAquifer = 2;
// Turns the stored fraction into degrees: an angoar of 0.25 prints as 90.0.
constexpr real8 kFullCircle = 360;

void print_map(Sim& s, const Array1<real8>& values, real8 factor, int4 code) {
  // The mask must belong to the type being printed, so index_list has to run first. The work
  // arrays are not cleared between types; cells outside the current list may hold old values, and
  // only the mask tells them apart.
  prntar(s, kPrintNodes, values, s.mcc.lprnt1, Unit::Out, factor, code, kWholeGrid);
}

// Marks the cells of a list in the print mask and shows each cell's position
// in the list; a cell listed twice shows its last position. `scatter` copies
// the list's parameters of position l to cell m.
template <class F>
void index_list(Sim& s, const Array1<int4>& list, int4 count, F scatter) {
  auto& lprnt1 = s.mcc.lprnt1;
  auto& aprnt1 = s.mct.aprnt1;
  // Clearing the whole mask removes the marks of the previous type. With a count of zero every
  // cell stays at -1.
  lprnt1.fill(-1);
  for (int4 l = 1; l <= count; ++l) {
    const int4 m = list(l);
    aprnt1(m) = l;
    lprnt1(m) = 1;
    // The parameters are copied in the same pass as the position, so for a repeated cell both come
    // from its last entry. With the list 7, 9, 7, cell 7 shows position 3 and the parameters of
    // entry 3.
    scatter(l, m);
  }
}

void print_index_list(Sim& s, std::string_view caption) {
  write(s.io.out(Unit::Out), kFmtCaption, caption);
  // Positions are plain counts, hence the factor 1 instead of a unit conversion.
  print_map(s, s.mct.aprnt1, 1, kIndexCode);
}

void write_specified_value(Sim& s) {
  // The empty scatter means that only positions are mapped; no parameter values of this type are
  // listed here.
  index_list(s, s.mcb.msbc, s.mcb.nsbc, [](int4, int4) {});
  print_index_list(s, "Index Numbers For Specified P,T or C Nodes");
}

void write_specified_flux(Sim& s) {
  index_list(s, s.mcb.mfbc, s.mcb.nfbc, [](int4, int4) {});
  print_index_list(s, "Index Numbers For Specified Flux Nodes");
}

void write_leakage(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  auto& mct = s.mct;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  // One pass fills three parameter arrays, so the four maps below can share one mask. Values are
  // copied unconverted; print_map receives the factor for each.
  index_list(s, mcb.mlbc, mcb.nlbc, [&](int4 l, int4 m) {
    mct.aprnt3(m) = mcb.klbc(l);
    mct.aprnt4(m) = mcb.zelbc(l);
    mct.aprnt5(m) = mcb.bblbc(l);
  });
  print_index_list(s, "Index Numbers for Aquifer or River Leakage B.C. Cells");
  write(out, kFmtParameterCaption, "Aquifer or River Leakage Factors (", unitl, "^3)");
  // The caption gives the factor in length cubed, so it takes cnvl3i, while the elevation and
  // thickness maps take cnvli.
  print_map(s, mct.aprnt3, mcp.cnvl3i, kParameterCode);
  write(out, kFmtParameterCaption, "Elevation of External Surface of Aquitard or River Bed (", unitl, ")");
  print_map(s, mct.aprnt4, mcp.cnvli, kParameterCode);
  write(out, kFmtParameterCaption, "Thickness of Aquitard or River Bed (", unitl, ")");
  print_map(s, mct.aprnt5, mcp.cnvli, kParameterCode);
}

void write_evapotranspiration(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  auto& mct = s.mct;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  // Land surface goes to aprnt4 and extinction depth to aprnt3, and the captions below print them
  // in that order. Swapping the arrays in only one place would put values under the wrong caption.
  index_list(s, mcb.metbc, mcb.netbc, [&](int4 l, int4 m) {
    mct.aprnt4(m) = mcb.zlsetb(l);
    mct.aprnt3(m) = mcb.betbc(l);
  });
  print_index_list(s, "Index Numbers for Evapotranspiration B.C. Cells");
  write(out, kFmtParameterCaption, "Elevation of Land Surface (", unitl, ")");
  print_map(s, mct.aprnt4, mcp.cnvli, kParameterCode);
  write(out, kFmtParameterCaption, "Extinction Depth for Evapotranspiration (", unitl, ")");
  print_map(s, mct.aprnt3, mcp.cnvli, kParameterCode);
}

void write_outer_region(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string_view unitl = mcch.unitl.trimmed();
  const std::string_view unitp = mcch.unitp.trimmed();
  const std::string_view ruler = mcch.dash.view();
  std::ostream& out = s.io.out(Unit::Out);
  // Any other iaif prints no table, and the caller goes on with the index map.
  if (mcb.iaif == kPotAquifer) {
    write(out, kFmtPotAquifer, " *** Data For Pot Aquifer Influence Function ***", ruler,
          "Properties of Outer Aquifer Region", "Porosity", "Porous Medium", "Aquifer", "Compressibility", "Volume",
          "(-)", "(", unitp, "^-1)", "(", unitl, "^3)", ruler);
    // Compressibility is an inverse pressure, so it is converted the opposite way to a pressure:
    // multiplied by cnvp here and divided by cnvpi in the transient table.
    write(out, kFmtPotAquiferData, mcb.poroar, mcb.aboar * mcp.cnvp, mcb.voar * mcp.cnvl3i);
  } else if (mcb.iaif == kTransientAquifer) {
    write(out, kFmtTransientAquifer, "*** Data for Transient Aquifer Influence  Function ***", ruler,
          "Properties of Outer Aquifer Region", "Permeability", "Porosity", "Simulation Region", "Angle of",
          "Porous Medium", "Aquifer", "Fluid", "Equivalent Radius", "Influence", "Compressibility", "Thickness",
          "Viscosity", "(", unitl, "^2)", "(-)", "(", unitl, ")", "(Deg.)", "(", unitp, "^-1)", "(", unitl, ")", "(",
          mcch.unitvs.trimmed(), ")", ruler);
    // The initialisation has turned the angle into its fraction of a full
    // circle; the column shows degrees.
    write(out, kFmtTransientAquiferData, mcb.koar * mcp.cnvl2i, mcb.poroar, mcb.rioar * mcp.cnvli,
          mcb.angoar * kFullCircle, mcb.aboar / mcp.cnvpi, mcb.boar * mcp.cnvli, mcb.visoar * mcp.cnvvsi);
    write(out, kFmtApproximation, "Coefficients for Approximating Equation",
          "(Infinite Exterior Radius of Outer Region)", ruler);
    // The format has four fields, and the first four entries of bbaif in storage order fill them,
    // so the array must hold at least four.
    write(out, kFmtApproximationCoefficients, s.mcp.bbaif.flat().first(4));
  }
}

void write_aquifer_influence(Sim& s) {
  const auto& mcb = s.mcb;
  std::ostream& out = s.io.out(Unit::Out);
  write_outer_region(s);
  // A cell with several faces on the boundary appears in the list more than once. Positions rise
  // through the loop, so a cell at 4 and 9 shows 9, as the second caption line says.
  index_list(s, mcb.maifc, mcb.naifc, [](int4, int4) {});
  write(out, kFmtAquiferCaptions, "Index Numbers for Aquifer Influence Function Cells",
        "Only the Largest Index for Multi-Faced Cells");
  print_map(s, s.mct.aprnt1, 1, kIndexCode);
  write(out, kFmtCaption, "Aquifer Influence Function Apportionment Coefficients");
  // The mask set by index_list also serves the coefficient map. uvaifc is already indexed by cell
  // and needs no scatter, but on a restart it is not read and a reference to the earlier run is
  // printed instead.
  if (s.mcc.restrt)
    write(out, kFmtCaption, kSeePredecessor);
  else
    print_map(s, s.mg2.uvaifc, 1, kParameterCode);
}

void write_heat_conduction(Sim& s) {
  const auto& mcb = s.mcb;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  auto& mg2 = s.mg2;
  auto& aprnt1 = s.mct.aprnt1;
  const std::string_view unitl = mcch.unitl.trimmed();
  std::ostream& out = s.io.out(Unit::Out);

  write(out, kFmtHeatConduction, "*** Heat Conduction B.C. Data ***",
        dotted(mcch, "Number of nodes orthogonal to or outside the region ", 60), " NHCN . ", mcb.nhcn);
  // The coordinates are converted into a zero-based vector because write, unlike print_map, takes
  // no factor; zhcbc counts from 1. The vector then serves both Out and Ot.
  std::vector<real8> z(static_cast<std::size_t>(mcb.nhcn));
  for (int4 k = 1; k <= mcb.nhcn; ++k) z[static_cast<std::size_t>(k - 1)] = mcb.zhcbc(k) * mcp.cnvli;
  for (Unit u : {Unit::Out, Unit::Ot})
    write(s.io.out(u), kFmtHeatConductionNodes, "Heat conduction b.c. cell node coordinates.. ", "K=1,NHCN  (", unitl,
          ")", z);

  index_list(s, mcb.mhcbc, mcb.nhcbc, [](int4, int4) {});
  // The index map must be printed now, because outer_map overwrites aprnt1 with property values.
  // The mask stays valid for the maps that follow.
  print_index_list(s, "Index Numbers for Heat Conduction B.C. Nodes");

  const bool restart = s.mcc.restrt;
  // On a restart the lambda returns before touching its array argument. The same flag guards the
  // release at the end, so the two conditions must stay in step.
  auto outer_map = [&](const Array1<real8>& values, real8 factor) {
    if (restart) {
      write(out, kFmtCaption, kSeePredecessor);
      return;
    }
    // The source arrays are indexed by cell, not by list position, so the cell number appears on
    // both sides. A repeated cell is simply copied again with the same value.
    for (int4 l = 1; l <= mcb.nhcbc; ++l) aprnt1(mcb.mhcbc(l)) = values(mcb.mhcbc(l));
    print_map(s, aprnt1, factor, kParameterCode);
  };
  write(out, kFmtOuterProperty, "Thermal Diffusivity   (", unitl, "^2/", mcch.unittm.trimmed(), ")");
  outer_map(mg2.udthhc, mcp.cnvdfi);
  write(out, kFmtOuterProperty, "Thermal Conductivity (", mcch.unithf.trimmed(), "/", unitl, "-Deg.",
        mcch.unitt.trimmed(), ")");
  // Both property maps have to be printed before the arrays are released below; a second call in
  // the same non-restart run would find them gone.
  outer_map(mg2.ukhcbc, mcp.cnvthci);

  // No later stage reads them.
  if (!restart) release_or_stop("Array deallocation failed, write2: number3", mg2.udthhc, mg2.ukhcbc);
}

}  // namespace

void write2_boundary_conditions(Sim& s) {
  const auto& mcb = s.mcb;
  // Types without cells are skipped, so a section's absence from the listing means a zero count or
  // that prtbc is off.
  if (s.mcc.prtbc) {
    if (mcb.nsbc > 0) write_specified_value(s);
    if (mcb.nfbc > 0) write_specified_flux(s);
    if (mcb.nlbc > 0) write_leakage(s);
    if (mcb.netbc > 0) write_evapotranspiration(s);
    if (mcb.naifc > 0) write_aquifer_influence(s);
    if (mcb.nhcbc > 0) write_heat_conduction(s);
  }
  // This line stands outside the prtbc test and so appears even when the cell maps are switched
  // off.
  if (mcb.fresur)
    write(s.io.out(Unit::Out), kFmtFreeSurface, "A free-surface water table is specified for this simulation");
}

}  // namespace vorax
