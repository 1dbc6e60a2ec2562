// write1: the listing's banner, titles, run options, and grid and boundary-cell counts.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
using vorax::Format;

// Writes the opening part of the listing in a fixed sequence: a boxed banner with the version, two
// pairs of title lines, the run's options, then its grid and boundary-cell counts. write1 takes
// everything from the State and assigns none of its fields. Its output goes to the Bczf unit, so
// that unit, the titles and the counts have to be ready before the call. Layouts and texts are
// separate constants, and a write hands its items to a layout in the order of the fields.
const Format kFmtBanner{"(36X,50('*')/36X,'*',48X,'*'/3(36X,A/)36X,A)"};
const Format kFmtBannerEnd{"(36X,'*',48X,'*'/36X,50('*')////)"};
const Format kFmtTitle{"(/26X,A80/26X,A80)"};
const Format kFmtFundamental{"(/25X,'*** Fundamental Information ***')"};
const Format kFmtOption{"(20X,A)"};
const Format kFmtTimeUnit{"(20X,2A)"};
// The inner group is used again for each further label, tag and count, so one title and one layout
// serve all four grid counts, each on its own line.
const Format kFmtDimensions{"(/25X,A/(10X,A65,A,I6))"};
const Format kFmtCounts{"(/(10X,A65,A,I6))"};

constexpr std::string_view kBanner1 = "*    Boundary Flow-rate Accumulator for the      *";
constexpr std::string_view kBanner2 = "*    Three-Dimensional Flow, Heat and Solute     *";
constexpr std::string_view kBanner3 = "*     Transport Simulator - (TALVEN)             *";
// The release name goes between this piece and kVersionEnd. The right star stands under those of
// the banner only if the name fills the width left between the two pieces in a 50-character line.
constexpr std::string_view kVersion = "*         Version:";
constexpr std::string_view kVersionEnd = "                     *";

constexpr std::string_view kHeat = "Heat transport simulation";
constexpr std::string_view kIsothermal = "Isothermal simulation";
constexpr std::string_view kSolute = "Solute transport simulation";
constexpr std::string_view kNoSolute = "No solute transport simulaton";
constexpr std::string_view kCylindrical = "Cylindrical coordinates";
constexpr std::string_view kCartesian = "Cartesian coordinates";
constexpr std::string_view kCustomary = "Data is in  U.S. customary units";
constexpr std::string_view kMetric = "Data is in metric units";
constexpr std::string_view kTimeUnitIs = "Time unit is ";
constexpr std::string_view kDimensionTitle = "*** Problem Dimension Information ***";

constexpr std::string_view kNx = "Number of nodes in x-direction ";
constexpr std::string_view kNy = "Number of nodes in y-direction ";
constexpr std::string_view kNz = "Number of nodes in z-direction ";
constexpr std::string_view kNxyz = "Total number of nodes ";
// With its closing blank this label has 66 characters, so the A65 field drops the blank and shows
// no dots. The label of NX has 31, which leaves 34 positions for dots.
constexpr std::string_view kNsbc = "Number of specified pressure or temperature or mass fraction b.c. ";
constexpr std::string_view kNfbc = "Number of specified flux b.c. cells ";
constexpr std::string_view kNlbc = "Number of leakage cells ";
constexpr std::string_view kNetbc = "Number of evapotranspiration cells";
constexpr std::string_view kNaifbc = "Number of aquifer influence function cells";
constexpr std::string_view kNhcbc = "Number of heat conduction b.c. cells ";

// The tags are all 8 characters wide, filled up with dots or blanks, so that the counts after them
// stand in one column.
constexpr std::string_view kTagNx = " NX ... ";
constexpr std::string_view kTagNy = " NY ... ";
constexpr std::string_view kTagNz = " NZ ... ";
constexpr std::string_view kTagNxyz = " NXYZ . ";
constexpr std::string_view kTagNsbc = " NSBC . ";
constexpr std::string_view kTagNfbc = " NFBC . ";
constexpr std::string_view kTagNlbc = " NLBC . ";
constexpr std::string_view kTagNetbc = " NETBC  ";
constexpr std::string_view kTagNaifbc = " NAIFBC ";
constexpr std::string_view kTagNhcbc = " NHCBC  ";

// The label and the dots: the A65 field keeps the first 65 characters.
std::string leader(const State& s, std::string_view label) { return std::string(label) + s.mcch.dots.str(); }
}  // namespace

void write1(State& s) {
  const auto& mcc = s.mcc;
  const auto& mcch = s.mcch;
  const auto& mcg = s.mcg;
  const auto& mcb = s.mcb;
  std::ostream& out = s.io.out(Unit::Bczf);

  const std::string version = std::string(kVersion) + mcch.version_name.str() + std::string(kVersionEnd);
  write(out, kFmtBanner, kBanner1, kBanner2, kBanner3, version);
  write(out, kFmtBannerEnd);
  // One text holds two lines of 80 characters. The second substr needs a view of at least 80,
  // since string_view throws std::out_of_range for a start past the end.
  write(out, kFmtTitle, mcch.title.view().substr(0, 80), mcch.title.view().substr(80));
  write(out, kFmtTitle, mcch.titleo.view().substr(0, 80), mcch.titleo.view().substr(80));
  write(out, kFmtFundamental);
  write(out, kFmtOption, mcc.heat ? kHeat : kIsothermal);
  write(out, kFmtOption, mcc.solute ? kSolute : kNoSolute);
  write(out, kFmtOption, mcc.cylind ? kCylindrical : kCartesian);
  write(out, kFmtOption, mcc.eeunit ? kCustomary : kMetric);
  write(out, kFmtTimeUnit, kTimeUnitIs, mcch.utulbl);
  write(out, kFmtDimensions, kDimensionTitle, leader(s, kNx), kTagNx, mcg.nx, leader(s, kNy), kTagNy, mcg.ny,
        leader(s, kNz), kTagNz, mcg.nz, leader(s, kNxyz), kTagNxyz, mcg.nxyz);
  // Items meet their fields by position alone: label, tag, count, six times over. Moving one
  // without its two partners would put a count beside the wrong label.
  write(out, kFmtCounts, leader(s, kNsbc), kTagNsbc, mcb.nsbc, leader(s, kNfbc), kTagNfbc, mcb.nfbc,
        leader(s, kNlbc), kTagNlbc, mcb.nlbc, leader(s, kNetbc), kTagNetbc, mcb.netbc, leader(s, kNaifbc),
        kTagNaifbc, mcb.naifbc, leader(s, kNhcbc), kTagNhcbc, mcb.nhcbc);
}

}  // namespace talven
