// write2: the static-data listing: counts, storage, coordinates, then its sections in order.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Produces the static-data listing and fills in the static part of the map, zone and boundary-flow
// files. write2 first sets two shared caption labels, then writes counts, storage sizes and
// coordinates itself, and calls the section writers as the print switches ask. Those sections and
// the coordinate code read the labels from Sim, so the labels must be set first. An input error
// cuts the listing short after the fluid properties.
const Format kFmtCounts{"(/,1(10X,A65,A,I6))"};
const Format kFmtStorage{"(/,1(10X,A65,A,I8,1X,'elements'))"};
const Format kFmtAbbreviated{
    "(/,10X,'**This is an abbreviated printout due to error ','exit conditions.',/,15X,"
    "'Data calculated in INIT2 are omitted.**')"};
// An empty format still writes one record, which gives a blank line.
const Format kFmtEmptyLine{"()"};
const Format kFmtRuler{"(1X,A)"};
const Format kFmtStaticHeading{"(//,30X,'***  Static Data ***')"};
const Format kFmtClosingRuler{"(/,1X,A120)"};

const Format kFmtCylindricalHeading{
    "(/,25X,'** Cylindrical (r-z) Coordinate Data **',/,"
    "20X,'Aquifer interior radius .............. RINT . ',F12.3,2X,'(',A,')',/,"
    "20X,'Aquifer exterior radius .............. REXT . ',F10.1,4X,'(',A,')')"};
const Format kFmtRadialNodes{"(//,30X,A,'-Direction Node Coordinates  (',A,')')"};
const Format kFmtCellBoundaries{
    "(//,30X,A,'-Coordinate Cell Boundary Locations ','(between node(I) and node(I+1))   (',A,')')"};
const Format kFmtXNodes{"(//,30X,A,'-Direction Node Coordinates    (',A,')')"};
const Format kFmtYNodes{"(//,30X,'Y-Direction Node Coordinates   (',A,')')"};
const Format kFmtZNodes{"(//,30X,'Z-Direction Node Coordinates   (',A,')')"};

// The group repeats for each text and angle pair, so a single write prints the three axes on
// separate lines.
const Format kFmtTiltAngles{"(//,1(30X,A,F10.1,2X,'(Deg.)'))"};
const Format kFmtZUpward{"(//,30X,'Z-Axis is Positive Vertically ','Upward')"};

constexpr int4 kCoordinateCode = 12;

// Units of the coordinate block, each written whole before the next.
const Unit kCoordinateUnits[] = {Unit::Out, Unit::Op, Unit::Ot, Unit::Oc, Unit::Ovel,
                                 Unit::Okd, Unit::Obcf, Unit::Od, Unit::Ovs};

void write_counts(Sim& s, Unit u) {
  const auto& mcch = s.mcch;
  const auto& mcb = s.mcb;
  // Nine rows come from one write by repeating the format's inner group. Each row must supply
  // exactly a caption, a code and a count, or the later values meet the wrong edit descriptors.
  write(s.io.out(u), kFmtCounts,                                                                          //
        dotted(mcch, "Number of porous media zones ", 65), " NPMZ . ", s.mcg.npmz,                       //
        dotted(mcch, "Number of specified pressure or temperature or mass fraction b.c. ", 65), " NSBC . ",  //
        mcb.nsbc,                                                                                         //
        dotted(mcch, "Number of specified flux b.c. cells ", 65), " NFBC . ", mcb.nfbc,                  //
        dotted(mcch, "Number of leakage cells ", 65), " NLBC . ", mcb.nlbc,                              //
        dotted(mcch, "Number of evapotranspiration cells ", 65), " NETBC  ", mcb.netbc,                  //
        dotted(mcch, "Number of aquifer influence function cells ", 65), " NAIFC  ", mcb.naifc,          //
        dotted(mcch, "Number of heat conduction b.c. cells ", 65), " NHCBC  ", mcb.nhcbc,                //
        dotted(mcch, "Nodes outside region for each heat conduction b.c. cell ", 65), " NHCN . ", mcb.nhcn,  //
        dotted(mcch, "Number of wells ", 65), " NWEL . ", s.mcw.nwel);
}

// The solver's name in the storage captions; empty for a method without one.
std::string_view solver_name(int4 slmeth) {
  // The returned views refer to string literals and so outlive the call. Methods 2 and 4, for
  // example, give an empty view, which write2 takes as the sign to skip the storage lines.
  if (slmeth == 1) return "(D4 direct solver)";
  if (slmeth == 3) return "(RBGCG iterative solver)";
  if (slmeth >= 5) return "(D4ZGCG iterative solver)";
  return {};
}

void write_storage(Sim& s, Unit u, std::string_view name) {
  const auto& mcch = s.mcch;
  // The solver name is joined to the caption before dotted is applied, so both share the 65
  // columns. The longest, 29 characters of caption plus 25 of name, takes 54.
  write(s.io.out(u), kFmtStorage,                                                                          //
        dotted(mcch, "Primary storage requirement " + std::string(name), 65), " NPRIST ", s.mcs.nprist,  //
        dotted(mcch, "Overhead storage requirement " + std::string(name), 65), " NOHST .", s.mcs.nohst);
}

void write_coordinates(Sim& s, Unit u) {
  auto& mcch = s.mcch;
  const auto& mcn = s.mcn;
  const auto& mcg = s.mcg;
  const real8 cnvli = s.mcp.cnvli;
  const std::string_view unitl = mcch.unitl.trimmed();
  std::ostream& out = s.io.out(u);
  if (s.mcc.cylind) {
    // In cylindrical runs the first and last x nodes are the interior and exterior radii.
    // Multiplying by cnvli gives the length unit named beside them.
    write(out, kFmtCylindricalHeading, node_coordinate(mcn.x, 1) * cnvli, unitl, node_coordinate(mcn.x, mcg.nx) * cnvli,
          unitl);
    // The label lives in Sim and stays \"R\" after this function, so it must be set before the
    // headings below read it. write2 puts \"X\" there at its start, which is what Cartesian runs
    // print.
    mcch.rxlbl = "R";
    write(out, kFmtRadialNodes, mcch.rxlbl.view(), unitl);
    prntar(s, kPrintList, mcn.x, s.mcb.ibc, u, cnvli, kCoordinateCode, mcg.nx);
    write(out, kFmtCellBoundaries, mcch.rxlbl.view(), unitl);
    // A cell boundary lies between two neighbouring nodes, so there is one fewer than there are
    // nodes: nx = 5 gives 4 values of rm.
    prntar(s, kPrintList, mcn.rm, s.mcb.ibc, u, cnvli, kCoordinateCode, mcg.nx - 1);
  } else {
    // Only the Cartesian branch lists y; the z nodes follow for both geometries.
    write(out, kFmtXNodes, mcch.rxlbl.view(), unitl);
    prntar(s, kPrintList, mcn.x, s.mcb.ibc, u, cnvli, kCoordinateCode, mcg.nx);
    write(out, kFmtYNodes, unitl);
    prntar(s, kPrintList, mcn.y, s.mcb.ibc, u, cnvli, kCoordinateCode, mcg.ny);
  }
  write(out, kFmtZNodes, unitl);
  prntar(s, kPrintList, mcn.z, s.mcb.ibc, u, cnvli, kCoordinateCode, mcg.nz);
}

void write_orientation(Sim& s) {
  const auto& mcg = s.mcg;
  std::ostream& out = s.io.out(Unit::Out);
  // The three angles are printed only for a tilted grid; otherwise one sentence states that z
  // points upward.
  if (mcg.tilt)
    write(out, kFmtTiltAngles,                                           //
          "Angle between X-axis and vertical ...........", mcg.thetxz,  //
          "Angle between Y-axis and vertical ...........", mcg.thetyz,  //
          "Angle between Z-axis and vertical ...........", mcg.thetzz);
  else
    write(out, kFmtZUpward);
}

}  // namespace

void write2(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcch = s.mcch;

  // density_caption in the fluid-property section builds its text from mflbl, so this assignment
  // has to come before that call.
  mcch.mflbl = mcc.scalmf ? "scaled mass" : "mass";
  mcch.rxlbl = "X";

  write_counts(s, Unit::Out);
  write_counts(s, Unit::Clog);

  const std::string_view solver = solver_name(mcc.slmeth);
  // Storage sizes are listed only in a run that is not a restart and whose method has a name.
  if (!mcc.restrt && !solver.empty()) {
    write_storage(s, Unit::Out, solver);
    write_storage(s, Unit::Clog, solver);
  }

  // The notice goes out before the data because the sections down to the fluid properties are
  // still written after an error; the return further down does the cutting.
  if (mcc.errexi) write(s.io.out(Unit::Out), kFmtAbbreviated);

  write(s.io.out(Unit::Out), kFmtEmptyLine);
  write(s.io.out(Unit::Clog), kFmtRuler, mcch.dash.view().substr(0, 120));
  write(s.io.out(Unit::Out), kFmtStaticHeading);

  // This loop depends on rxlbl: the first cylindrical pass changes it to \"R\", and the later
  // units set it to the same value again.
  for (Unit u : kCoordinateUnits) write_coordinates(s, u);
  write_orientation(s);

  if (mcc.prtpmp) write2_porous_media(s);
  if (mcc.prtfp) write2_fluid_properties(s);

  // After an input error the listing ends here: what follows needs an
  // initialised model.
  if (mcc.errexi) return;

  const bool wells = s.mcw.nwel > 0;
  if (wells && mcc.prtwel) write2_wells(s);
  // The plot-file section depends on wells as well as on plttem, but not on the well print switch.
  if (wells && mcc.plttem) write2_plot_file(s);
  write2_boundary_conditions(s);
  // A restart has no initial conditions of its own.
  if (mcc.prtic && !mcc.restrt) write2_initial_conditions(s);
  if (mcc.prtslm) write2_calculation(s);

  write(s.io.out(Unit::Out), kFmtClosingRuler, mcch.dash.view().substr(0, 120));
  if (mcc.pltzon) write2_zone_file(s);
  // Map and boundary-flow data are written whatever the print switches say, matching the headers
  // write1 always writes. After an input error the early return skips them, and the boundary-flow
  // file gets no records from write2.
  write2_map_files(s);
  write2_bcnfr(s);
}

}  // namespace vorax
