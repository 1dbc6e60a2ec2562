// The fixed texts of the error flags. Each line is its indent and its pieces,
// joined with nothing between them, as the report prints it.
#include <algorithm>
#include <span>

#include "simulator/model/errors.h"

namespace vorax {

namespace {

// One entry per flag that has a text, in strictly ascending flag order, because flag_text searches
// by halving and errprt prints in table order. Adjacent literals are one string to the compiler,
// so a space between two pieces must stand inside one of them, as in "not " "recognized". The
// number at the start of a text is typed by hand and independent of the constant beside it, so
// both change together. Indents are 5 or 20, the two that write_text has a format for; flag 63
// uses both, its second line set further in. Flags 161 to 165 have no entry.
constexpr FlagText kFlagTexts[] = {
    {kFlagGridTooSmall, {{5, "1   - READ1 -  NX or NY or NZ is too small"}}},
    {kFlagTimeUnit, {{5, "2   - READ1 -  Time unit code TMUNIT not " "recognized"}}},
    {kFlagGridCount, {{5, "3   - READ1 -  NX*NY*NZ is too large, the number of nodes "
                          "exceeds the limit of 2147483647"}}},
    {kFlagNegativeNhcn, {{5, "4   - READ1 -  NHCN, the number of heat conduction b.c. nodes "
                             "outside the region, is negative"}}},
    {kFlagHeatConductionOutside, {{5, "5   - READ1 -  LHCN is too small, too many heat "
                                      "conduction b.c. nodes outside the region are specified "
                                      ", limit of 10:param3"}}},
    {kFlagHeatConductionGrid, {{5, "6   - READ1 -  Heat conduction b.c. cells need at least 2 nodes "
                                   "outside the region, NHCN"}}},
    {kFlagSolverMethod, {{5, "7   - READ1 -  Solution method code not " "recognized"}}},
    {kFlagWellCount, {{5, "8   - READ1 -  NWEL, the number of wells, is larger than "
                          "NX*NY, the number of well locations of the grid"}}},
    {kFlagSorMethod, {{5, "9   - READ1 -  Solution method SOR is no longer " "supported"}}},
    {kFlagWellRadius, {{5, "20  - INIT2 - Well radius larger than equivalent " "radius of containing cell"}}},
    {kFlagWellBeyondRegion, {{5, "21  - READ2 - Well radius larger than region outer " "radius"}}},
    {kFlagCoordinateOrder, {{5, "22  - READ2 - Node coordinates are not in strictly " "increasing order"}}},
    {kFlagNegativeRadius, {{5, "23  - READ2 - Radius of the first node is negative"}}},
    {kFlagGeneratedRadius, {{5, "24  - READ2 - First radius of a generated radial grid " "is zero or negative"}}},
    {kFlagTilt, {{5, "27  - READ2 - Coordinate system tilt greater " "than 45 degrees"}}},
    {kFlagFreeSurfaceTilt, {{5, "31  - READ2 - Free surface problem with a " "coordinate system tilt"}}},
    {kFlagFreeSurfaceHeat, {{5, "32  - READ2 - Heat transport problem with free surface"}}},
    {kFlagSpecifiedWithFlow, {{5, "33  - READ2 - Specified value and other type "
                                  "of flow b.c. specified at same node"}}},
    {kFlagAquiferFunction, {{5, "34  - READ2 - Type of aquifer influence " "function not specified"}}},
    {kFlagFluxWithDiffusiveFlux, {{5, "38  - READ2 - Specified fluid flux and "
                                      "diffusive heat or solute flux at same node"}}},
    {kFlagHydrostaticWithWaterTable, {{5, "43  - READ2 - Both a hydrostatic-pressure "
                                          "initial condition, uniform at an elevation, and a "
                                          "water-table elevation distribution specified"}}},
    {kFlagWaterTableWithoutFreeSurface, {{5, "44  - READ2 - Input water table elevation specified "
                                             "but this is not a free surface problem"}}},
    {kFlagWaterTable, {{5, "45  - READ2 - Input water table elevation above the "
                           "top of the expanded full cells in the uppermost plane"}}},
    {kFlagRiverCode, {{5, "46  - READ2 - River segment crosses a cell whose flow b.c. "
                          "in the z direction cannot be combined with leakage"}}},
    {kFlagProfilePoints, {{5, "47  - READ2 - Number of points of the initial temperature profile "
                              "for heat conduction b.c., NZTPHC, is not from 2 to 10"}}},
    {kFlagMassFractions, {{5, "48  - READ2 - Mass fractions W0 and W1 of the density " "function are equal"}}},
    {kFlagWellColumn, {{5, "51  - READ2 - Well x or y location outside the " "simulation region"}}},
    {kFlagWellScreen, {{5, "52  - READ2 - Well screen range outside the "
                           "simulation region or within one cell or upside down completion"}}},
    {kFlagWellMethod, {{5, "53  - READ2 - Well calculation method selection " "not recognized"}}},
    {kFlagBottomCompletion, {{5, "54  - READ2 - Bottom completion zone has no porosity"}}},
    {kFlagNoActiveCompletion, {{5, "55  - READ2 - Well completed only in impermeable " "zones"}}},
    {kFlagEndCompletionFactor, {{5, "56  - READ2 - Well completion factor or permeability is zero in "
                                    "uppermost or lowermost completion level"}}},
    {kFlagNegativeFactor, {{5, "61  - READ2 - Negative well completion factor"}}},
    {kFlagNoPositiveFactor, {{5, "62  - READ2 - Well with all zero well indices "
                                 "from zero completion factors or zero permeabilities"}}},
    {kFlagZoneCoverage, {{5, "63  - READ2 - A cell is not included within a zone "
                             "but has not been flagged as an inactive cell"},
          {20, "or a cell is within a zone but has been flagged" " as an inactive cell"}}},
    {kFlagZoneOrder, {{5, "64  - READ2 - Indices defining a zone are specified "
                          "incorrectly--e.g. reverse order or only a plane"}}},
    {kFlagCylindricalZone, {{5, "65  - READ2 - A cylindrical coordinate system "
                                "has only one plane of nodes in the J-direction"}}},
    {kFlagZoneOutside, {{5, "66  - READ2 - Specified zone boundary indices lie " "outside the simulation region"}}},
    // 67, 68 and 142 are warnings (warning_flag): reported, but they make no input error.
    {kFlagViscosityRange, {{5, "67  - VISCOS - Viscosity temperature or pressure out of range "
                               "or pressure less than saturation pressure"}}},
    {kFlagSalinityRange, {{5, "68  - INIT2 - Viscosity parameter out of range " "solute concentration over 0.25"}}},
    {kFlagPressureWithFlux, {{5, "70  - READ3 - Specified pressure and boundary fluid " "flux at same node"}}},
    {kFlagTemperatureWithHeatFlux, {{5, "71  - READ3 - Specified temperature and heat " "flux at same node"}}},
    {kFlagMassFractionWithSoluteFlux, {{5, "72  - READ3 - Specified mass fraction and solute " "flux at same node"}}},
    {kFlagWellHeadDataUnused, {{5, "75  - READ3 - Well head data specified for a "
                                   "well calculation type not requiring it"}}},
    {kFlagWellFlowDataUnused, {{5, "76  - READ3 - Well flow data specified for a "
                                   "well calculation type not requiring it"}}},
    {kFlagOffAxisWellFlow, {{5, "78  - READ3 - Well with non-zero flow specified "
                                "away from axis for cylindrical single well system"}}},
    {kFlagDatumPressureUnused, {{5, "81  - READ3 - Well bottom hole pressure specified "
                                    "for a well calculation type not requiring it"}}},
    {kFlagChangeTimeNotAhead, {{5, "83  - READ3 - Time for input of next set of "
                                   "transient data is earlier than or the same as "
                                   "the current time"}}},
    {kFlagStepLimitsReversed, {{5, "84  - READ3 - Maximum time step selected is less "
                                   "than minimum time step selected"}}},
    {kFlagFixedStepLength, {{5, "85  - READ3 - Fixed time step length is zero or negative"}}},
    {kFlagStepBelowResolution, {{5, "86  - READ3 - Time step length is too small to advance the time "
                                    "at the precision of the time values"}}},
    {kFlagStepCountReach, {{5, "87  - READ3 - Time steps of this length cannot reach the time for input "
                               "of the next set of transient data within 2147483647 time steps"}}},
    {kFlagRangePressure, {{5, "93  - READ2 - Error in X,Y, or Z range for read in " "of pressure data"}}},
    {kFlagRangeWaterTable, {{5, "94  - READ2 - Error in X,Y, or Z range for read in "
                                "of water table elevation data"}}},
    {kFlagRangeTemperature, {{5, "95  - READ2 - Error in X,Y, or Z range for read in " "of temperature data"}}},
    {kFlagRangeMassFraction, {{5, "96  - READ2 - Error in X,Y, or Z range for read in " "of mass fraction data"}}},
    {kFlagReferenceElevation, {{5, "97  - INIT2 - ZPINIT is outside the vertical range " "of the mesh"}}},
    {kFlagRangeSpecifiedValue, {{5, "101 - READ2 - Error in X,Y, or Z range for read in of "
                                    "specified pressure, temperature or mass fraction b.c."}}},
    {kFlagRangeFlux, {{5, "102 - READ2 - Error in X,Y, or Z range for read in " "of specified flux b.c."}}},
    {kFlagRangeLeakage, {{5, "103 - READ2 - Error in X,Y, or Z range for read in " "of leakage b.c."}}},
    {kFlagRangeAquiferInfluence, {{5, "104 - READ2 - Error in X,Y, or Z range for read in "
                                      "of aquifer influence function b.c."}}},
    {kFlagRangeHeatConduction, {{5, "105 - READ2 - Error in X,Y, or Z range for read in " "of heat conduction b.c."}}},
    {kFlagRangeSpecifiedPressure, {{5, "106 - READ3 - Error in X,Y, or Z range for read in "
                                       "of specified pressure b.c."}}},
    {kFlagRangeEvapotranspiration, {{5, "107 - READ2 - Error in X,Y, or Z range for read in "
                                        "of evapotranspiration b.c"}}},
    {kFlagRangeSpecifiedMassFraction, {{5, "108 - READ3 - Error in X,Y, or Z range for read in "
                                           "of specified mass fraction b.c."}}},
    {kFlagRangeAdvectiveHeatTemperature, {{5, "109 - READ3 - Error in X,Y, or Z range for read in "
                                              "of associated advective heat flux temperatures"}}},
    {kFlagRangeAdvectiveSoluteMassFraction, {{5, "110 - READ3 - Error in X,Y, or Z range for read in "
                                                 "of associated advective solute flux mass fractions"}}},
    {kFlagRangeFluidFlux, {{5, "111 - READ3 - Error in X,Y, or Z range for read in " "of specified fluid flux b.c."}}},
    {kFlagRangeFluxTemperature, {{5, "112 - READ3 - Error in X,Y, or Z range for read in "
                                     "of associated temperature for fluid "
                                     "of flux b.c."}}},
    {kFlagRangeFluxMassFraction, {{5, "113 - READ3 - Error in X,Y, or Z range for read in "
                                      "of associated mass fraction for fluid "
                                      "of flux b.c."}}},
    {kFlagRangeSoluteFlux, {{5, "114 - READ3 - Error in X,Y, or Z range for read in " "of specified mass flux b.c"}}},
    {kFlagPeriodWellNumber, {{5, "117 - READ3 - Well identification number is  " "greater than number of wells"}}},
    {kFlagRangeOuterDensity, {{5, "121 - READ3 - Error in X,Y, or Z range for read in of "
                                  "density of outer aquifer region"},
           {5, "for flux b.c. or" "a.i.f. b.c."}}},
    {kFlagRangeOuterTemperature, {{5, "122 - READ3 - Error in X,Y, or Z range for read in "
                                      "of temperature of outer aquifer region"}}},
    {kFlagRangeOuterMassFraction, {{5, "123 - READ3 - Error in X,Y, or Z range for read in "
                                       "of mass fraction of outer aquifer region"}}},
    {kFlagRangeLeakageExterior, {{5, "124 - READ3 - Error in X,Y, or Z range for read in "
                                     "of aquifer leakage parameters"}}},
    {kFlagRangeLeakyTemperature, {{5, "125 - READ3 - Error in X,Y, or Z range for read in "
                                      "of temperature of outer leaky aquifer region"}}},
    {kFlagRangeLeakyMassFraction, {{5, "126 - READ3 - Error in X,Y, or Z range for read in "
                                       "of mass fraction of outer leaky aquifer region"}}},
    {kFlagTemperatureLookup, {{5, "129 - TOFEP - Interpolation failure for temperature"
                                  " as a function of enthalpy and pressure"}}},
    {kFlagPassLimit, {{5, "130 - ITER - Maximum number of iterations for P," "T,C equation loop exceeded"}}},
    {kFlagRangeLeakageBed, {{5, "131 - READ2 - Error in X,Y, or Z range for read in " "of leakage parameters"}}},
    {kFlagRangeHeatFlux, {{5, "132 - READ3 - Error in X,Y, or Z range for read in " "of specified heat flux b.c."}}},
    {kFlagEnthalpy, {{5, "134 - EHOFTP - Interpolation failure for enthalpy"
                         " as a function of temperature and pressure"}}},
    {kFlagPorosity, {{5, "135 - INIT2 - Porosity of a porous-media zone is zero " "or less"}}},
    {kFlagCoincidentNodes, {{5, "136 - INIT2 - Coincident node coordinates, a cell " "has no width"}}},
    {kFlagWellLocation, {{5, "137 - INIT2 - Interpolation failure for well " "location"}}},
    {kFlagZoneLocation, {{5, "138 - READ2 - Interpolation failure for zone " "location"}}},
    {kFlagSolverLimit, {{5, "139 - GCGRIS - No convergence to equation solution "
                            "with generalized conjugate-gradient solver"}}},
    {kFlagNoMobility, {{5, "140  - WELLSR or WELLSC - All zero well mobilities " "for one or more wells"}}},
    {kFlagRangeAquiferFactors, {{5, "141 - READ2 - Error in X,Y, or Z range for read in "
                                    "of aquifer influence function allocation factors"}}},
    {kFlagPoorProfile, {{5, "142 - WBBAL -  Wellbore excess residual flow for" " one or more wells"}}},
    {kFlagSweepDirection, {{5, "143 - INIT2 - Direction code IDIR of the renumbering of the "
                               "equations is not from 1 to 6"}}},
    {kFlagSearchDirections, {{5, "144 - INIT2 - Number of search directions NSDR kept before the "
                                 "conjugate-gradient solver restarts is less than 1"}}},
    {kFlagRiverLocation, {{5, "145 - READ2 - Interpolation failure for river " "location"}}},
    {kFlagRiser, {{5, "146 - WELLSR - Convergence failure for well " "riser calculation"}}},
    {kFlagDensity, {{5, "147 - WELLSR - Convergence failure for density" " in well flow calculation"}}},
    {kFlagDegenerateWell, {{5, "148 - INIT2 - Well screen, bore diameter or cell area "
                               "without extent; well index set to zero"}}},
    {kFlagBedThickness, {{5, "149 - INIT2 - Leakage or river bed thickness is zero or less"}}},
    {kFlagHeatConductionNodes, {{5, "150 - INIT2 - Coincident nodes of the heat-conduction grid outside the region"}}},
    {kFlagRangeHeatDiffusivity, {{5, "151 - READ2 - Error in X,Y, or Z range for read in "
                                     "of heat conduction b.c. thermal diffusivity"}}},
    {kFlagRangeHeatConductivity, {{5, "152 - READ2 - Error in X,Y, or Z range for read in "
                                      "of heat conduction b.c. thermal conductivity"}}},
    {kFlagNoMatchingDump, {{5, "160 - READ1 - Unable to find the requested "
                               "restart record within the tolerance of the time value"}}},
    {kFlagRangeEvapotranspirationParameters, {{5, "167 - READ2 - Error in X,Y, or Z range for read in "
                                                  "of evapotranspiration parameters"}}},
    {kFlagNoReduction, {{5, "170 - SUMCAL - Failure to achieve desired limit"
                            " on dependent variable change by time step reduction"}}},
    {kFlagRangeSpecifiedTemperature, {{5, "171 - READ3 - Error in X,Y, or Z range for read in "
                                          "of specified temperature b.c."}}},
    {kFlagRangeEvapotranspirationFlux, {{5, "172 - READ3 - Error in X,Y, or Z range for read in "
                                            "of evapotranspiration flux"}}},
    {kFlagStepNotAdvancing, {{5, "173 - SUMCAL - Time step too small to advance the time " "at its precision"}}},
    {kFlagStepNumberLimit, {{5, "174 - TIMSTP - Time step number has reached its limit of 2147483647"}}},
    {kFlagSolverPivot, {{5, "199 - EFACT - Zero or negative pivot in factorization "
                            "of the D4 direct solver matrix"}}},
};

// Tells whether the table is sorted by comparing neighbours only; since the order is transitive,
// that proves it for entries however far apart. Being constexpr, it can run while the program is
// compiled and so costs nothing at run time. The test is strict: two entries with the same flag
// fail just as a swapped pair does. With 67 placed after 68, for example, the pair 68, 67 gives 68
// >= 67 and the result is false. A new entry therefore goes to the place its number demands, not
// to the end of the table.
constexpr bool ascending() {
  // The index starts at 1 because each turn looks back at entry i - 1; starting at 0 would make
  // the unsigned i - 1 wrap round and read outside the array, which a constant expression rejects.
  // Gaps in the numbering are fine, as only the direction counts: the step from 9 to 20 passes
  // because 9 >= 20 is false. The bound comes from the array itself, so adding or removing an
  // entry needs no change here.
  for (std::size_t i = 1; i < std::size(kFlagTexts); ++i)
    if (kFlagTexts[i - 1].flag >= kFlagTexts[i].flag) return false;
  // Reached only when no neighbouring pair was equal or reversed, so true also means that no flag
  // occurs twice. That uniqueness lets flag_text return a single entry as the whole answer for a
  // number, and lets errprt print a raised flag's text once in a report.
  return true;
}
// Stops the build when an entry is out of place; otherwise the mistake would show only at run
// time, as a text that the search misses or a report out of order. It has to follow both the
// finished table and the body of ascending, since a constant expression can only call a function
// already defined. Order and uniqueness are all it proves. That the number typed in a text agrees
// with its constant, or that a constant of flags.h has a text, is not covered, and indents are
// checked only by the assert in write_text when a line is printed.
static_assert(ascending(), "flag texts must be in ascending flag order");

}  // namespace

// Hands out a view of the table without copying it; the array has static storage, so the span
// stays valid for the whole run, and its elements are const. The array is local to this file, so
// other files reach the texts through this function or flag_text. errprt walks the span from front
// to back and tests the raised state of each entry's flag, which makes the table order the print
// order. It walks all of it: its i1 to i2 range only decides whether a report is written, so with
// range 1 to 50 and flags 7 and 130 raised, both texts appear.
std::span<const FlagText> flag_texts() { return kFlagTexts; }

const FlagText* flag_text(int4 n) {
  // Yields the first entry whose flag is not less than n, or the end if there is none. For n = 24
  // that is entry 24 itself; for n = 25 it is the entry of 27, the next one present; for n = 200
  // it is the end, as the last flag is 199. The comparison takes the table entry first and the
  // number second, the order in which lower_bound passes them, so no FlagText has to be built just
  // to search. Iterators of a plain array are pointers, which is why the result can be returned
  // directly.
  const auto* it = std::lower_bound(std::begin(kFlagTexts), std::end(kFlagTexts), n,
                                    [](const FlagText& t, int4 v) { return t.flag < v; });
  // The search gives a position even when n is absent, so equality decides whether it is a hit: n
  // = 133 stops at the entry of 134 and gives nullptr, while n = 134 stops there and returns it.
  // The end test must come first, because the end pointer refers to no entry and reading its flag
  // would be undefined; && skips the second test when the first fails, as for n = 200.
  return it != std::end(kFlagTexts) && it->flag == n ? it : nullptr;
}

}  // namespace vorax
