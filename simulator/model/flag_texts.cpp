// The fixed texts of the error flags. Each line is its indent and its pieces,
// joined with nothing between them, as the report prints it.
#include <algorithm>
#include <span>

#include "simulator/model/errors.h"

namespace vorax {

namespace {

constexpr FlagText kFlagTexts[] = {
    {1, {{5, "1   - READ1 -  NX or NY or NZ is too small"}}},
    {2, {{5, "2   - READ1 -  Time unit code TMUNIT not " "recognized"}}},
    {3, {{5, "3   - READ1 -  NX*NY*NZ is too large, the number of nodes "
             "exceeds the limit of 2147483647"}}},
    {4, {{5, "4   - READ1 -  NHCN, the number of heat conduction b.c. nodes "
             "outside the region, is negative"}}},
    {5, {{5, "5   - READ1 -  LHCN is too small, too many heat "
             "conduction b.c. nodes outside the region are specified " ", limit of 10:param3"}}},
    {6, {{5, "6   - READ1 -  Heat conduction b.c. cells need at least 2 nodes "
             "outside the region, NHCN"}}},
    {7, {{5, "7   - READ1 -  Solution method code not " "recognized"}}},
    {8, {{5, "8   - READ1 -  NWEL, the number of wells, is larger than "
             "NX*NY, the number of well locations of the grid"}}},
    {9, {{5, "9   - READ1 -  Solution method SOR is no longer " "supported"}}},
    {20, {{5, "20  - INIT2 - Well radius larger than equivalent " "radius of containing cell"}}},
    {21, {{5, "21  - READ2 - Well radius larger than region outer " "radius"}}},
    {22, {{5, "22  - READ2 - Node coordinates are not in strictly " "increasing order"}}},
    {23, {{5, "23  - READ2 - Radius of the first node is negative"}}},
    {24, {{5, "24  - READ2 - First radius of a generated radial grid " "is zero or negative"}}},
    {27, {{5, "27  - READ2 - Coordinate system tilt greater " "than 45 degrees"}}},
    {31, {{5, "31  - READ2 - Free surface problem with a " "coordinate system tilt"}}},
    {32, {{5, "32  - READ2 - Heat transport problem with free surface"}}},
    {33, {{5, "33  - READ2 - Specified value and other type " "of flow b.c. specified at same node"}}},
    {34, {{5, "34  - READ2 - Type of aquifer influence " "function not specified"}}},
    {38, {{5, "38  - READ2 - Specified fluid flux and " "diffusive heat or solute flux at same node"}}},
    {43, {{5, "43  - READ2 - Both a hydrostatic-pressure "
              "initial condition, uniform at an elevation, and a "
              "water-table elevation distribution specified"}}},
    {44, {{5, "44  - READ2 - Input water table elevation specified "
              "but this is not a free surface problem"}}},
    {45, {{5, "45  - READ2 - Input water table elevation above the "
              "top of the expanded full cells in the uppermost plane"}}},
    {46, {{5, "46  - READ2 - River segment crosses a cell whose flow b.c. "
              "in the z direction cannot be combined with leakage"}}},
    {47, {{5, "47  - READ2 - Number of points of the initial temperature profile "
              "for heat conduction b.c., NZTPHC, is not from 2 to 10"}}},
    {48, {{5, "48  - READ2 - Mass fractions W0 and W1 of the density " "function are equal"}}},
    {51, {{5, "51  - READ2 - Well x or y location outside the " "simulation region"}}},
    {52, {{5, "52  - READ2 - Well screen range outside the "
              "simulation region or within one cell or upside down completion"}}},
    {53, {{5, "53  - READ2 - Well calculation method selection " "not recognized"}}},
    {54, {{5, "54  - READ2 - Bottom completion zone has no porosity"}}},
    {55, {{5, "55  - READ2 - Well completed only in impermeable " "zones"}}},
    {56, {{5, "56  - READ2 - Well completion factor or permeability is zero in "
              "uppermost or lowermost completion level"}}},
    {61, {{5, "61  - READ2 - Negative well completion factor"}}},
    {62, {{5, "62  - READ2 - Well with all zero well indices "
              "from zero completion factors or zero permeabilities"}}},
    {63, {{5, "63  - READ2 - A cell is not included within a zone "
              "but has not been flagged as an inactive cell"},
          {20, "or a cell is within a zone but has been flagged" " as an inactive cell"}}},
    {64, {{5, "64  - READ2 - Indices defining a zone are specified "
              "incorrectly--e.g. reverse order or only a plane"}}},
    {65, {{5, "65  - READ2 - A cylindrical coordinate system "
              "has only one plane of nodes in the J-direction"}}},
    {66, {{5, "66  - READ2 - Specified zone boundary indices lie " "outside the simulation region"}}},
    // 67, 68 and 142 are warnings (warning_flag): reported, but they make no input error.
    {67, {{5, "67  - VISCOS - Viscosity temperature or pressure out of range "
              "or pressure less than saturation pressure"}}},
    {68, {{5, "68  - INIT2 - Viscosity parameter out of range " "solute concentration over 0.25"}}},
    {70, {{5, "70  - READ3 - Specified pressure and boundary fluid " "flux at same node"}}},
    {71, {{5, "71  - READ3 - Specified temperature and heat " "flux at same node"}}},
    {72, {{5, "72  - READ3 - Specified mass fraction and solute " "flux at same node"}}},
    {75, {{5, "75  - READ3 - Well head data specified for a " "well calculation type not requiring it"}}},
    {76, {{5, "76  - READ3 - Well flow data specified for a " "well calculation type not requiring it"}}},
    {78, {{5, "78  - READ3 - Well with non-zero flow specified "
              "away from axis for cylindrical single well system"}}},
    {81, {{5, "81  - READ3 - Well bottom hole pressure specified "
              "for a well calculation type not requiring it"}}},
    {83, {{5, "83  - READ3 - Time for input of next set of " "transient data is earlier than or the same as "
              "the current time"}}},
    {84, {{5, "84  - READ3 - Maximum time step selected is less " "than minimum time step selected"}}},
    {85, {{5, "85  - READ3 - Fixed time step length is zero or negative"}}},
    {86, {{5, "86  - READ3 - Time step length is too small to advance the time "
              "at the precision of the time values"}}},
    {87, {{5, "87  - READ3 - Time steps of this length cannot reach the time for input "
              "of the next set of transient data within 2147483647 time steps"}}},
    {93, {{5, "93  - READ2 - Error in X,Y, or Z range for read in " "of pressure data"}}},
    {94, {{5, "94  - READ2 - Error in X,Y, or Z range for read in " "of water table elevation data"}}},
    {95, {{5, "95  - READ2 - Error in X,Y, or Z range for read in " "of temperature data"}}},
    {96, {{5, "96  - READ2 - Error in X,Y, or Z range for read in " "of mass fraction data"}}},
    {97, {{5, "97  - INIT2 - ZPINIT is outside the vertical range " "of the mesh"}}},
    {101, {{5, "101 - READ2 - Error in X,Y, or Z range for read in of "
               "specified pressure, temperature or mass fraction b.c."}}},
    {102, {{5, "102 - READ2 - Error in X,Y, or Z range for read in " "of specified flux b.c."}}},
    {103, {{5, "103 - READ2 - Error in X,Y, or Z range for read in " "of leakage b.c."}}},
    {104, {{5, "104 - READ2 - Error in X,Y, or Z range for read in " "of aquifer influence function b.c."}}},
    {105, {{5, "105 - READ2 - Error in X,Y, or Z range for read in " "of heat conduction b.c."}}},
    {106, {{5, "106 - READ3 - Error in X,Y, or Z range for read in " "of specified pressure b.c."}}},
    {107, {{5, "107 - READ2 - Error in X,Y, or Z range for read in " "of evapotranspiration b.c"}}},
    {108, {{5, "108 - READ3 - Error in X,Y, or Z range for read in " "of specified mass fraction b.c."}}},
    {109, {{5, "109 - READ3 - Error in X,Y, or Z range for read in "
               "of associated advective heat flux temperatures"}}},
    {110, {{5, "110 - READ3 - Error in X,Y, or Z range for read in "
               "of associated advective solute flux mass fractions"}}},
    {111, {{5, "111 - READ3 - Error in X,Y, or Z range for read in " "of specified fluid flux b.c."}}},
    {112, {{5, "112 - READ3 - Error in X,Y, or Z range for read in " "of associated temperature for fluid "
               "of flux b.c."}}},
    {113, {{5, "113 - READ3 - Error in X,Y, or Z range for read in " "of associated mass fraction for fluid "
               "of flux b.c."}}},
    {114, {{5, "114 - READ3 - Error in X,Y, or Z range for read in " "of specified mass flux b.c"}}},
    {117, {{5, "117 - READ3 - Well identification number is  " "greater than number of wells"}}},
    {121, {{5, "121 - READ3 - Error in X,Y, or Z range for read in of " "density of outer aquifer region"},
           {5, "for flux b.c. or" "a.i.f. b.c."}}},
    {122, {{5, "122 - READ3 - Error in X,Y, or Z range for read in "
               "of temperature of outer aquifer region"}}},
    {123, {{5, "123 - READ3 - Error in X,Y, or Z range for read in "
               "of mass fraction of outer aquifer region"}}},
    {124, {{5, "124 - READ3 - Error in X,Y, or Z range for read in " "of aquifer leakage parameters"}}},
    {125, {{5, "125 - READ3 - Error in X,Y, or Z range for read in "
               "of temperature of outer leaky aquifer region"}}},
    {126, {{5, "126 - READ3 - Error in X,Y, or Z range for read in "
               "of mass fraction of outer leaky aquifer region"}}},
    {129, {{5, "129 - TOFEP - Interpolation failure for temperature"
               " as a function of enthalpy and pressure"}}},
    {130, {{5, "130 - ITER - Maximum number of iterations for P," "T,C equation loop exceeded"}}},
    {131, {{5, "131 - READ2 - Error in X,Y, or Z range for read in " "of leakage parameters"}}},
    {132, {{5, "132 - READ3 - Error in X,Y, or Z range for read in " "of specified heat flux b.c."}}},
    {134, {{5, "134 - EHOFTP - Interpolation failure for enthalpy"
               " as a function of temperature and pressure"}}},
    {135, {{5, "135 - INIT2 - Porosity of a porous-media zone is zero " "or less"}}},
    {136, {{5, "136 - INIT2 - Coincident node coordinates, a cell " "has no width"}}},
    {137, {{5, "137 - INIT2 - Interpolation failure for well " "location"}}},
    {138, {{5, "138 - READ2 - Interpolation failure for zone " "location"}}},
    {139, {{5, "139 - GCGRIS - No convergence to equation solution "
               "with generalized conjugate-gradient solver"}}},
    {140, {{5, "140  - WELLSR or WELLSC - All zero well mobilities " "for one or more wells"}}},
    {141, {{5, "141 - READ2 - Error in X,Y, or Z range for read in "
               "of aquifer influence function allocation factors"}}},
    {142, {{5, "142 - WBBAL -  Wellbore excess residual flow for" " one or more wells"}}},
    {143, {{5, "143 - INIT2 - Direction code IDIR of the renumbering of the "
               "equations is not from 1 to 6"}}},
    {144, {{5, "144 - INIT2 - Number of search directions NSDR kept before the "
               "conjugate-gradient solver restarts is less than 1"}}},
    {145, {{5, "145 - READ2 - Interpolation failure for river " "location"}}},
    {146, {{5, "146 - WELLSR - Convergence failure for well " "riser calculation"}}},
    {147, {{5, "147 - WELLSR - Convergence failure for density" " in well flow calculation"}}},
    {148, {{5, "148 - INIT2 - Well screen, bore diameter or cell area "
               "without extent; well index set to zero"}}},
    {149, {{5, "149 - INIT2 - Leakage or river bed thickness is zero or less"}}},
    {150, {{5, "150 - INIT2 - Coincident nodes of the heat-conduction grid outside the region"}}},
    {151, {{5, "151 - READ2 - Error in X,Y, or Z range for read in "
               "of heat conduction b.c. thermal diffusivity"}}},
    {152, {{5, "152 - READ2 - Error in X,Y, or Z range for read in "
               "of heat conduction b.c. thermal conductivity"}}},
    {160, {{5, "160 - READ1 - Unable to find the requested "
               "restart record within the tolerance of the time value"}}},
    {167, {{5, "167 - READ2 - Error in X,Y, or Z range for read in " "of evapotranspiration parameters"}}},
    {170, {{5, "170 - SUMCAL - Failure to achieve desired limit"
               " on dependent variable change by time step reduction"}}},
    {171, {{5, "171 - READ3 - Error in X,Y, or Z range for read in " "of specified temperature b.c."}}},
    {172, {{5, "172 - READ3 - Error in X,Y, or Z range for read in " "of evapotranspiration flux"}}},
    {173, {{5, "173 - SUMCAL - Time step too small to advance the time " "at its precision"}}},
    {174, {{5, "174 - TIMSTP - Time step number has reached its limit of 2147483647"}}},
    {199, {{5, "199 - EFACT - Zero or negative pivot in factorization "
               "of the D4 direct solver matrix"}}},
};

constexpr bool ascending() {
  for (std::size_t i = 1; i < std::size(kFlagTexts); ++i)
    if (kFlagTexts[i - 1].flag >= kFlagTexts[i].flag) return false;
  return true;
}
static_assert(ascending(), "flag texts must be in ascending flag order");

}  // namespace

std::span<const FlagText> flag_texts() { return kFlagTexts; }

const FlagText* flag_text(int4 n) {
  const auto* it = std::lower_bound(std::begin(kFlagTexts), std::end(kFlagTexts), n,
                                    [](const FlagText& t, int4 v) { return t.flag < v; });
  return it != std::end(kFlagTexts) && it->flag == n ? it : nullptr;
}

}  // namespace vorax
