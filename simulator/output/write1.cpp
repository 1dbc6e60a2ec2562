// write1: the run header (banner, titles, solver, dimensions), the map, zone and flow-file headers.
#include <string>
#include <string_view>

#include "common/bcnfr/bcnfr.h"
#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"

namespace vorax {

namespace {

// Writes the opening text of the output files: banner and run description in the main listing, run
// titles in the listings, and compact headers in the map, zone and boundary-flow files. write1
// calls the helpers in the order their text must appear, because a unit such as Out receives
// several pieces in turn. The helpers read the Sim groups and leave them unchanged. The
// boundary-flow header differs from the rest: it is collected in a struct and handed to a record
// writer instead of a text stream.
const Format kFmtBannerTop{"(36X,50('*'),/,36X,'*',48X,'*',/,36X,A,/,36X,A,/,36X,A)"};
const Format kFmtBannerBottom{"(36X,'*',48X,'*',/,36X,50('*'),/,/,/,/)"};
constexpr std::string_view kBannerLine1 = "*    Three Dimensional Flow, Heat and Solute     *";
constexpr std::string_view kBannerLine2 = "*     Transport Simulator - (VORAX)              *";
constexpr std::string_view kVersionStart = "*         Version:";
constexpr std::string_view kVersionEnd = "                     *";
static_assert(kBannerLine1.size() == 50 && kBannerLine2.size() == 50);
// The version line is built at run time from three parts: 18 + 10 + 22 = 50 columns. The 10 is the
// width version_name has to supply, otherwise the right border falls out of line with the box.
static_assert(kVersionStart.size() + 10 + kVersionEnd.size() == 50);

const Format kFmtTitle{"(/,/,26X,A80,/,26X,A80)"};

const Format kFmtFundamental{"(/,25X,'*** Fundamental Information ***')"};
const Format kFmtLine{"(20X,A)"};
const Format kFmtTwoTexts{"(20X,2A)"};
const Format kFmtRestart{"(20X,'A restart to continue a previous simulation ','from time ',1P,G10.4,2X,'(',A,')')"};
const Format kFmtDirectSolver{"(/,10X,'Direct D4 solver is selected')"};
const Format kFmtRedBlackSolver{
    "(/,10X,'Iterative generalized conjugate gradient ','solver with red-black reduction is selected')"};
const Format kFmtZigZagSolver{
    "(/,10X,'Iterative generalized conjugate gradient ','solver with d4 zig-zag reduction is selected')"};

// The inner group 1(...) lets one write print several rows: when values remain at the end of the
// format, it resumes at that group on a new line, so the heading appears once and each label, code
// and count gets a row.
const Format kFmtDimensions{"(/,25X,A,/,1(10X,A65,A,I6))"};
constexpr std::string_view kDimensionHeading = "*** Problem Dimension Information ***";

const Format kFmtMapTitle{"(A80)"};
const Format kFmtMapFlags{"(4L5)"};
const Format kFmtMapCounts{"(5I8)"};

// Out and Plot are left out because write_titles handles them itself; adding either here would
// print its titles twice.
const Unit kListings[] = {Unit::Op,   Unit::Oc,   Unit::Ovel, Unit::Owel, Unit::Obal, Unit::Okd,
                          Unit::Obcf, Unit::Clog, Unit::Ot,   Unit::Od,   Unit::Ovs};

void write_title(Sim& s, Unit u, const Text<160>& title) {
  // The 160 characters hold two title lines of 80. The untrimmed view is needed, as the second
  // substr throws if the text has fewer than 80 characters.
  write(s.io.out(u), kFmtTitle, title.view().substr(0, 80), title.view().substr(80, 80));
}

void write_banner(Sim& s) {
  std::ostream& out = s.io.out(Unit::Out);
  const std::string version = std::string(kVersionStart) + s.mcch.version_name.str() + std::string(kVersionEnd);
  write(out, kFmtBannerTop, kBannerLine1, kBannerLine2, version);
  write(out, kFmtBannerBottom);
}

void write_titles(Sim& s) {
  const auto& mcch = s.mcch;
  const bool restart = s.mcc.restrt;
  write_title(s, Unit::Out, mcch.title);
  write_title(s, Unit::Plot, mcch.title);
  // On a restart the current title comes first and titleo second, the same order as in the loop
  // below.
  if (restart) {
    write_title(s, Unit::Plot, mcch.titleo);
    write_title(s, Unit::Out, mcch.titleo);
  }
  for (Unit u : kListings) {
    write_title(s, u, mcch.title);
    if (restart) write_title(s, u, mcch.titleo);
  }
}

void write_fundamental(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Out);
  write(out, kFmtFundamental);
  write(out, kFmtLine, mcc.heat ? "Heat transport simulation" : "Isothermal simulation");
  write(out, kFmtLine, mcc.solute ? "Solute transport simulation" : "No solute transport simulaton");
  // timrst is multiplied by cnvtmi so that the number agrees with the unit name printed after it.
  if (mcc.restrt) write(out, kFmtRestart, mcc.timrst * s.mcp.cnvtmi, mcch.unittm.view());
  write(out, kFmtLine, mcc.cylind ? "Cylindrical coordinates" : "Cartesian coordinates");
  write(out, kFmtLine, mcc.eeunit ? "Data is in  U.S. customary units" : "Data is in metric units");
  write(out, kFmtTwoTexts, "Time unit selected is ", mcch.utulbl.view());
  if (mcc.solute) {
    if (mcc.scalmf)
      write(out, kFmtTwoTexts, "Solute concentration is ", "expressed as scaled mass fraction with range (0-1)");
    else
      write(out, kFmtTwoTexts, "Solute ", "concentration is expressed as mass fraction");
  }
  // Only methods 1, 3 and 5 have a line; with another value the section ends without naming a
  // solver.
  switch (mcc.slmeth) {
    case 1: write(out, kFmtDirectSolver); break;
    case 3: write(out, kFmtRedBlackSolver); break;
    case 5: write(out, kFmtZigZagSolver); break;
    default: break;
  }
}

void write_dimensions(Sim& s, Unit u) {
  const auto& mcg = s.mcg;
  const auto& mcch = s.mcch;
  // The 65 given to dotted equals the A65 field of the format, so the two must change together to
  // keep the codes and counts aligned.
  write(s.io.out(u), kFmtDimensions, kDimensionHeading,                                   //
        dotted(mcch, "Number of nodes in x-direction ", 65), " NX ... ", mcg.nx,          //
        dotted(mcch, "Number of nodes in y-direction ", 65), " NY ... ", mcg.ny,          //
        dotted(mcch, "Number of nodes in z-direction ", 65), " NZ ... ", mcg.nz,          //
        dotted(mcch, "Total number of nodes ", 65), " NXYZ . ", mcg.nxyz);
}

// The header of a map file; the zone file has the same.
void write_map_header(Sim& s, Unit u) {
  const auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  std::ostream& out = s.io.out(u);
  // The title takes two 80-character records, followed by one record of four flags and one of five
  // counts. Their order is the file's layout, so a change here changes what a program reading the
  // file must expect.
  write(out, kFmtMapTitle, s.mcch.title.view().substr(0, 80));
  write(out, kFmtMapTitle, s.mcch.title.view().substr(80, 80));
  write(out, kFmtMapFlags, mcc.heat, mcc.solute, mcc.eeunit, mcc.cylind);
  write(out, kFmtMapCounts, mcg.nx, mcg.ny, mcg.nz, mcg.nxy, mcg.nxyz);
}

void write_boundary_flow_header(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcg = s.mcg;
  BcnfrHeader h;
  h.title = s.mcch.title;
  h.heat = mcc.heat;
  h.solute = mcc.solute;
  h.eeunit = mcc.eeunit;
  h.cylind = mcc.cylind;
  h.tmunit = mcc.tmunit;
  h.nx = mcg.nx;
  h.ny = mcg.ny;
  h.nz = mcg.nz;
  h.nxy = mcg.nxy;
  h.nxyz = mcg.nxyz;
  // write2_bcnfr appends its grid and node-list records through the same writer, so this header
  // has to be written before write2 runs.
  bcnfr_header(s.io.writer(Unit::Bcnfr), h);
}

}  // namespace

// Every run writes every header, whatever its map, zone and flow-file options.
void write1(Sim& s) {
  write_banner(s);
  write_titles(s);
  write_fundamental(s);
  // Clog gets the dimensions but neither the banner nor the run description; its title was already
  // written by write_titles.
  write_dimensions(s, Unit::Out);
  write_dimensions(s, Unit::Clog);
  for (Unit u : {Unit::Pmap, Unit::Pmap2, Unit::Vmap}) write_map_header(s, u);
  write_boundary_flow_header(s);
  write_map_header(s, Unit::Pzon);
}

}  // namespace vorax
