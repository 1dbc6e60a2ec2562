// The numbered flags of the error report, each named once. Their texts are in
// flag_texts.cpp, the helpers that raise them in errors.h. The comment of each is
// the start of its text.
#pragma once

#include "common/array/types.h"

namespace vorax {

// READ1 - NX or NY or NZ is too small
inline constexpr int4 kFlagGridTooSmall = 1;
// READ1 - Time unit code TMUNIT not recognized
inline constexpr int4 kFlagTimeUnit = 2;  // time unit code without a conversion factor
// READ1 - NX*NY*NZ is too large, the number of nodes exceeds the limit of 2147483647
inline constexpr int4 kFlagGridCount = 3;  // NX*NY*NZ does not fit a 32-bit count
// READ1 - NHCN, the number of heat conduction b.c. nodes outside the region, is negative
inline constexpr int4 kFlagNegativeNhcn = 4;  // NHCN below 0
// READ1 - LHCN is too small, too many heat conduction b.c. nodes outside the region are specified ,
// limit of 10:param3
inline constexpr int4 kFlagHeatConductionOutside = 5;
// READ1 - Heat conduction b.c. cells need at least 2 nodes outside the region, NHCN
inline constexpr int4 kFlagHeatConductionGrid = 6;  // heat-conduction cells with NHCN below 2
// READ1 - Solution method code not recognized
inline constexpr int4 kFlagSolverMethod = 7;
// READ1 - NWEL, the number of wells, is larger than NX*NY, the number of well locations of the grid
inline constexpr int4 kFlagWellCount = 8;  // NWEL above NX*NY, the columns a well can stand in
// READ1 - Solution method SOR is no longer supported
inline constexpr int4 kFlagSorMethod = 9;
// INIT2 - Well radius larger than equivalent radius of containing cell
inline constexpr int4 kFlagWellRadius = 20;  // bore wider than the equivalent radius of its cell
// READ2 - Well radius larger than region outer radius
inline constexpr int4 kFlagWellBeyondRegion = 21;
// READ2 - Node coordinates are not in strictly increasing order
inline constexpr int4 kFlagCoordinateOrder = 22;  // node coordinates not strictly increasing
// READ2 - Radius of the first node is negative
inline constexpr int4 kFlagNegativeRadius = 23;  // first radius of a listed radial grid below 0
// READ2 - First radius of a generated radial grid is zero or negative
// (first radius of a generated radial grid not above 0)
inline constexpr int4 kFlagGeneratedRadius = 24;
// READ2 - Coordinate system tilt greater than 45 degrees
inline constexpr int4 kFlagTilt = 27;
// READ2 - Free surface problem with a coordinate system tilt
inline constexpr int4 kFlagFreeSurfaceTilt = 31;
// READ2 - Heat transport problem with free surface
inline constexpr int4 kFlagFreeSurfaceHeat = 32;
// READ2 - Specified value and other type of flow b.c. specified at same node
inline constexpr int4 kFlagSpecifiedWithFlow = 33;
// READ2 - Type of aquifer influence function not specified
inline constexpr int4 kFlagAquiferFunction = 34;
// READ2 - Specified fluid flux and diffusive heat or solute flux at same node
inline constexpr int4 kFlagFluxWithDiffusiveFlux = 38;
// READ2 - Both a hydrostatic-pressure initial condition, uniform at an elevation, and a water-table
// elevation distribution specified
inline constexpr int4 kFlagHydrostaticWithWaterTable = 43;
// READ2 - Input water table elevation specified but this is not a free surface problem
inline constexpr int4 kFlagWaterTableWithoutFreeSurface = 44;
// READ2 - Input water table elevation above the top of the expanded full cells in the uppermost
// plane
inline constexpr int4 kFlagWaterTable = 45;
// READ2 - River segment crosses a cell whose flow b.c. in the z direction cannot be combined with
// leakage
inline constexpr int4 kFlagRiverCode = 46;  // a river would change a flow-z digit other than 0 or 2
// READ2 - Number of points of the initial temperature profile for heat conduction b.c., NZTPHC, is
// not from 2 to 10
inline constexpr int4 kFlagProfilePoints = 47;  // NZTPHC outside 2..10
// READ2 - Mass fractions W0 and W1 of the density function are equal
// (W1 = W0 in a solute run: the density law divides by 0)
inline constexpr int4 kFlagMassFractions = 48;
// READ2 - Well x or y location outside the simulation region
// (well number outside 1..nx*ny (its records are read, then dropped))
inline constexpr int4 kFlagWellColumn = 51;
// READ2 - Well screen range outside the simulation region or within one cell or upside down
// completion
inline constexpr int4 kFlagWellScreen = 52;
// READ2 - Well calculation method selection not recognized
inline constexpr int4 kFlagWellMethod = 53;
// READ2 - Bottom completion zone has no porosity
inline constexpr int4 kFlagBottomCompletion = 54;
// READ2 - Well completed only in impermeable zones
inline constexpr int4 kFlagNoActiveCompletion = 55;
// READ2 - Well completion factor or permeability is zero in uppermost or lowermost completion level
inline constexpr int4 kFlagEndCompletionFactor = 56;
// READ2 - Negative well completion factor
inline constexpr int4 kFlagNegativeFactor = 61;
// READ2 - Well with all zero well indices from zero completion factors or zero permeabilities
inline constexpr int4 kFlagNoPositiveFactor = 62;
// READ2 - A cell is not included within a zone but has not been flagged as an inactive cell
inline constexpr int4 kFlagZoneCoverage = 63;
// READ2 - Indices defining a zone are specified incorrectly--e.g. reverse order or only a plane
inline constexpr int4 kFlagZoneOrder = 64;
// READ2 - A cylindrical coordinate system has only one plane of nodes in the J-direction
inline constexpr int4 kFlagCylindricalZone = 65;
// READ2 - Specified zone boundary indices lie outside the simulation region
inline constexpr int4 kFlagZoneOutside = 66;
// VISCOS - Viscosity temperature or pressure out of range or pressure less than saturation pressure
inline constexpr int4 kFlagViscosityRange = 67;
// INIT2 - Viscosity parameter out of range solute concentration over 0.25
inline constexpr int4 kFlagSalinityRange = 68;
// READ3 - Specified pressure and boundary fluid flux at same node
inline constexpr int4 kFlagPressureWithFlux = 70;
// READ3 - Specified temperature and heat flux at same node
inline constexpr int4 kFlagTemperatureWithHeatFlux = 71;
// READ3 - Specified mass fraction and solute flux at same node
inline constexpr int4 kFlagMassFractionWithSoluteFlux = 72;
// READ3 - Well head data specified for a well calculation type not requiring it
inline constexpr int4 kFlagWellHeadDataUnused = 75;
// READ3 - Well flow data specified for a well calculation type not requiring it
inline constexpr int4 kFlagWellFlowDataUnused = 76;
// READ3 - Well with non-zero flow specified away from axis for cylindrical single well system
inline constexpr int4 kFlagOffAxisWellFlow = 78;
// READ3 - Well bottom hole pressure specified for a well calculation type not requiring it
inline constexpr int4 kFlagDatumPressureUnused = 81;
// READ3 - Time for input of next set of transient data is earlier than or the same as the current
// time
inline constexpr int4 kFlagChangeTimeNotAhead = 83;
// READ3 - Maximum time step selected is less than minimum time step selected
inline constexpr int4 kFlagStepLimitsReversed = 84;
// READ3 - Fixed time step length is zero or negative
inline constexpr int4 kFlagFixedStepLength = 85;
// READ3 - Time step length is too small to advance the time at the precision of the time values
inline constexpr int4 kFlagStepBelowResolution = 86;  // the step does not advance the time
// READ3 - Time steps of this length cannot reach the time for input of the next set of transient
// data within 2147483647 time steps
inline constexpr int4 kFlagStepCountReach = 87;  // more steps than the step number can count
// READ2 - Error in X,Y, or Z range for read in of pressure data
inline constexpr int4 kFlagRangePressure = 93;
// READ2 - Error in X,Y, or Z range for read in of water table elevation data
inline constexpr int4 kFlagRangeWaterTable = 94;
// READ2 - Error in X,Y, or Z range for read in of temperature data
inline constexpr int4 kFlagRangeTemperature = 95;
// READ2 - Error in X,Y, or Z range for read in of mass fraction data
inline constexpr int4 kFlagRangeMassFraction = 96;
// INIT2 - ZPINIT is outside the vertical range of the mesh
inline constexpr int4 kFlagReferenceElevation = 97;  // ZPINIT outside the node elevations
// READ2 - Error in X,Y, or Z range for read in of specified pressure, temperature or mass fraction
// b.c.
inline constexpr int4 kFlagRangeSpecifiedValue = 101;
// READ2 - Error in X,Y, or Z range for read in of specified flux b.c.
inline constexpr int4 kFlagRangeFlux = 102;
// READ2 - Error in X,Y, or Z range for read in of leakage b.c.
inline constexpr int4 kFlagRangeLeakage = 103;
// READ2 - Error in X,Y, or Z range for read in of aquifer influence function b.c.
inline constexpr int4 kFlagRangeAquiferInfluence = 104;
// READ2 - Error in X,Y, or Z range for read in of heat conduction b.c.
inline constexpr int4 kFlagRangeHeatConduction = 105;
// READ3 - Error in X,Y, or Z range for read in of specified pressure b.c.
inline constexpr int4 kFlagRangeSpecifiedPressure = 106;
// READ2 - Error in X,Y, or Z range for read in of evapotranspiration b.c
inline constexpr int4 kFlagRangeEvapotranspiration = 107;
// READ3 - Error in X,Y, or Z range for read in of specified mass fraction b.c.
inline constexpr int4 kFlagRangeSpecifiedMassFraction = 108;
// READ3 - Error in X,Y, or Z range for read in of associated advective heat flux temperatures
inline constexpr int4 kFlagRangeAdvectiveHeatTemperature = 109;
// READ3 - Error in X,Y, or Z range for read in of associated advective solute flux mass fractions
inline constexpr int4 kFlagRangeAdvectiveSoluteMassFraction = 110;
// READ3 - Error in X,Y, or Z range for read in of specified fluid flux b.c.
inline constexpr int4 kFlagRangeFluidFlux = 111;
// READ3 - Error in X,Y, or Z range for read in of associated temperature for fluid of flux b.c.
inline constexpr int4 kFlagRangeFluxTemperature = 112;
// READ3 - Error in X,Y, or Z range for read in of associated mass fraction for fluid of flux b.c.
inline constexpr int4 kFlagRangeFluxMassFraction = 113;
// READ3 - Error in X,Y, or Z range for read in of specified mass flux b.c
inline constexpr int4 kFlagRangeSoluteFlux = 114;
// READ3 - Well identification number is greater than number of wells
inline constexpr int4 kFlagPeriodWellNumber = 117;
// READ3 - Error in X,Y, or Z range for read in of density of outer aquifer region
inline constexpr int4 kFlagRangeOuterDensity = 121;
// READ3 - Error in X,Y, or Z range for read in of temperature of outer aquifer region
inline constexpr int4 kFlagRangeOuterTemperature = 122;
// READ3 - Error in X,Y, or Z range for read in of mass fraction of outer aquifer region
inline constexpr int4 kFlagRangeOuterMassFraction = 123;
// READ3 - Error in X,Y, or Z range for read in of aquifer leakage parameters
inline constexpr int4 kFlagRangeLeakageExterior = 124;
// READ3 - Error in X,Y, or Z range for read in of temperature of outer leaky aquifer region
inline constexpr int4 kFlagRangeLeakyTemperature = 125;
// READ3 - Error in X,Y, or Z range for read in of mass fraction of outer leaky aquifer region
inline constexpr int4 kFlagRangeLeakyMassFraction = 126;
// TOFEP - Interpolation failure for temperature as a function of enthalpy and pressure
inline constexpr int4 kFlagTemperatureLookup = 129;
// ITER - Maximum number of iterations for P,T,C equation loop exceeded
inline constexpr int4 kFlagPassLimit = 130;
// READ2 - Error in X,Y, or Z range for read in of leakage parameters
inline constexpr int4 kFlagRangeLeakageBed = 131;
// READ3 - Error in X,Y, or Z range for read in of specified heat flux b.c.
inline constexpr int4 kFlagRangeHeatFlux = 132;
// EHOFTP - Interpolation failure for enthalpy as a function of temperature and pressure
inline constexpr int4 kFlagEnthalpy = 134;  // enthalpy outside the tables (an execution fault)
// INIT2 - Porosity of a porous-media zone is zero or less
inline constexpr int4 kFlagPorosity = 135;  // a zone's porosity is zero or less
// INIT2 - Coincident node coordinates, a cell has no width
inline constexpr int4 kFlagCoincidentNodes = 136;  // two neighbouring node planes coincide
// INIT2 - Interpolation failure for well location
inline constexpr int4 kFlagWellLocation = 137;  // well column or screen not found on the grid
// READ2 - Interpolation failure for zone location
inline constexpr int4 kFlagZoneLocation = 138;
// GCGRIS - No convergence to equation solution with generalized conjugate-gradient solver
inline constexpr int4 kFlagSolverLimit = 139;  // iterative solver passed its iteration limit
// WELLSR or WELLSC - All zero well mobilities for one or more wells
inline constexpr int4 kFlagNoMobility = 140;
// READ2 - Error in X,Y, or Z range for read in of aquifer influence function allocation factors
inline constexpr int4 kFlagRangeAquiferFactors = 141;
// WBBAL - Wellbore excess residual flow for one or more wells
inline constexpr int4 kFlagPoorProfile = 142;
// INIT2 - Direction code IDIR of the renumbering of the equations is not from 1 to 6
inline constexpr int4 kFlagSweepDirection = 143;  // IDIR outside 1..6
// INIT2 - Number of search directions NSDR kept before the conjugate-gradient solver restarts is
// less than 1
inline constexpr int4 kFlagSearchDirections = 144;  // NSDR below 1
// READ2 - Interpolation failure for river location
inline constexpr int4 kFlagRiverLocation = 145;  // river end point off the grid (an execution fault)
// WELLSR - Convergence failure for well riser calculation
inline constexpr int4 kFlagRiser = 146;
// WELLSR - Convergence failure for density in well flow calculation
inline constexpr int4 kFlagDensity = 147;
// INIT2 - Well screen, bore diameter or cell area without extent; well index set to zero
// (well screen, bore or cell area without extent: well index 0)
inline constexpr int4 kFlagDegenerateWell = 148;
// INIT2 - Leakage or river bed thickness is zero or less
inline constexpr int4 kFlagBedThickness = 149;  // leakage or river bed thickness zero or less
// INIT2 - Coincident nodes of the heat-conduction grid outside the region
// (two nodes of the outer heat-conduction grid coincide)
inline constexpr int4 kFlagHeatConductionNodes = 150;
// READ2 - Error in X,Y, or Z range for read in of heat conduction b.c. thermal diffusivity
inline constexpr int4 kFlagRangeHeatDiffusivity = 151;
// READ2 - Error in X,Y, or Z range for read in of heat conduction b.c. thermal conductivity
inline constexpr int4 kFlagRangeHeatConductivity = 152;
// READ1 - Unable to find the requested restart record within the tolerance of the time value
inline constexpr int4 kFlagNoMatchingDump = 160;
// Without a text: groups of the period that define no value at any of their cells.
inline constexpr int4 kFlagNoSpecifiedValue = 161;
inline constexpr int4 kFlagNoFlux = 162;
inline constexpr int4 kFlagNoLeakage = 163;
inline constexpr int4 kFlagNoEvapotranspiration = 164;
inline constexpr int4 kFlagNoAquiferInfluence = 165;
// READ2 - Error in X,Y, or Z range for read in of evapotranspiration parameters
inline constexpr int4 kFlagRangeEvapotranspirationParameters = 167;
// SUMCAL - Failure to achieve desired limit on dependent variable change by time step reduction
inline constexpr int4 kFlagNoReduction = 170;
// READ3 - Error in X,Y, or Z range for read in of specified temperature b.c.
inline constexpr int4 kFlagRangeSpecifiedTemperature = 171;
// READ3 - Error in X,Y, or Z range for read in of evapotranspiration flux
inline constexpr int4 kFlagRangeEvapotranspirationFlux = 172;
// SUMCAL - Time step too small to advance the time at its precision
inline constexpr int4 kFlagStepNotAdvancing = 173;  // an accepted step left the time where it was
// TIMSTP - Time step number has reached its limit of 2147483647
inline constexpr int4 kFlagStepNumberLimit = 174;  // the step number reached its largest value
// EFACT - Zero or negative pivot in factorization of the D4 direct solver matrix
inline constexpr int4 kFlagSolverPivot = 199;  // direct solver met a pivot that is not positive

}  // namespace vorax
