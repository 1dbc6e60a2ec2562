// The boundary-condition layers: specified state and flux, aquifer leakage
// and influence and heat conduction per node layer; river leakage and
// evapotranspiration once. Most hold one parameter list per period.
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

// ---- period parameters several lists share

// The first period starts at 0; every later one at the end of the one before.
const TVORAXParamClass TTime{{
    .name = "Time",
    .units = "t",
    .value =
        [](const T_ANE_Param& p, const O&) {
          // Only list index 1 gets a number. The first period yields "0"; the second and later
          // ones yield "$N/A", which shows that no time has been given.
          return std::string(ListIndex(p) == 1 ? "0" : "$N/A");
        },
}};
const TVORAXParamClass TDensityLayerParam{{
    .name = "Density",
    .units = "kg/m^3 or lb/ft^3",
    .metric = "998.23",
    .us = "62.317",
}};
// "$N/A" marks the end value as not given, where the start value above has a real density. Only
// the two flux lists use it; leakage, influence and river periods have a density but no end
// density.
const TVORAXParamClass TEndDensityLayerParam{{
    .name = "End Density",
    .units = "kg/m^3 or lb/ft^3",
    .metric = "$N/A",
}};
// The default is an expression on VORAX Grid, not a number, so no separate figure for US units is
// given. If the name in that expression changes, this string has to follow, and so do the similar
// ones in TMassFraction, TRiverTop and the start values at specified pressure.
const TVORAXParamClass TTemperature{
    {.name = "Temperature", .units = "C or F", .metric = "VORAX Grid.T0"}};
const TVORAXParamClass TEndTemperature{
    {.name = "End Temperature", .units = "C or F", .metric = "$N/A"}};
const TVORAXParamClass TViscosity{{
    .name = "Viscosity",
    .units = "Pa-s or cP",
    .metric = "0.001002",
    .us = "1.002",
}};
const TVORAXParamClass TMassFraction{{.name = "Mass Fraction", .metric = "VORAX Grid.W0"}};
const TVORAXParamClass TEndMassFraction{{.name = "End Mass Fraction", .metric = "$N/A"}};
const TVORAXParamClass TScaledMassFraction{{.name = "Scaled Mass Fraction"}};
const TVORAXParamClass TEndScaledMassFraction{
    {.name = "End Scaled Mass Fraction", .metric = "$N/A"}};

// ---- specified state

const TVORAXParamClass TSpecifiedPresParam{
    {.name = "Specified Pressure", .units = "Pa or psi", .metric = "$N/A"}};
const TVORAXParamClass TEndSpecifiedPresParam{
    {.name = "End Specified Pressure", .units = "Pa or psi", .metric = "$N/A"}};
// This and TSpecifiedTempParam can both be in one specified-state list, one tied to the pressure
// box and one to the temperature box, so they need separate names. The general TTemperature serves
// the flux, leakage, influence and river lists instead.
const TVORAXParamClass TTempAtSpecifiedPresParam{
    {.name = "Temp at Spec Pres", .units = "C or F", .metric = "VORAX Grid.T0"}};
const TVORAXParamClass TEndTempAtSpecifiedPresParam{
    {.name = "End Temp at Spec Pres", .units = "C or F", .metric = "$N/A"}};
const TVORAXParamClass TMassFracAtSpecifiedPresParam{
    {.name = "Mass Frac at Spec Pres", .metric = "VORAX Grid.W0"}};
const TVORAXParamClass TEndMassFracAtSpecifiedPresParam{
    {.name = "End Mass Frac at Spec Pres", .metric = "$N/A"}};
const TVORAXParamClass TScaledMassFracAtSpecifiedPresParam{
    {.name = "Scaled Mass Frac at Spec Pres"}};
const TVORAXParamClass TEndScaledMassFracAtSpecifiedPresParam{{
    .name = "End Scaled Mass Frac at Spec Pres",
    .metric = "$N/A",
}};
// "F or C" as stored projects have it.
const TVORAXParamClass TSpecifiedTempParam{
    {.name = "Specified Temperature", .units = "F or C", .metric = "$N/A"}};
const TVORAXParamClass TEndSpecifiedTempParam{
    {.name = "End Specified Temperature", .units = "F or C", .metric = "$N/A"}};
const TVORAXParamClass TSpecifiedStateScMassFracParam{
    {.name = "Specified Scaled Mass Fraction", .metric = "$N/A"}};
const TVORAXParamClass TEndSpecifiedStateScMassFracParam{{
    .name = "End Specified Scaled Mass Fraction",
    .metric = "$N/A",
}};
// No grid default here: the fraction at specified pressure falls back on VORAX Grid.W0, but a
// fraction that is itself the boundary condition starts as "$N/A".
const TVORAXParamClass TSpecifiedMassFracParam{
    {.name = "Specified Mass Fraction", .metric = "$N/A"}};
const TVORAXParamClass TEndSpecifiedMassFracParam{
    {.name = "End Specified Mass Fraction", .metric = "$N/A"}};

// ---- specified flux

const TVORAXParamClass TUpFluidFluxParam{
    {.name = "Upward Fluid Flux", .units = "m^3/m^2-t or ft^3/ft^2-t", .metric = "$N/A"}};
const TVORAXParamClass TEndUpFluidFluxParam{
    {.name = "End Upward Fluid Flux", .units = "m^3/m^2-t or ft^3/ft^2-t", .metric = "$N/A"}};
const TVORAXParamClass TUpHeatFluxParam{
    {.name = "Upward Heat Flux", .units = "W/m^2 or BTU/ft^2-h", .metric = "$N/A"}};
const TVORAXParamClass TUpSoluteFluxParam{
    {.name = "Upward Solute Flux", .units = "kg/m^2-t or lb/ft^2-t", .metric = "$N/A"}};
// The two direction flags are Booleans that default to 1 and appear only in the vertical flux
// list, whose fluid, heat and solute flux names carry no direction. The horizontal list has upward
// fluxes instead and needs no flags.
const TVORAXParamClass TXFluxPosParam{
    {.name = "XFlux Positive", .type = TValueType::Boolean, .metric = "1"}};
const TVORAXParamClass TYFluxPosParam{
    {.name = "YFlux Positive", .type = TValueType::Boolean, .metric = "1"}};
const TVORAXParamClass TFluidFluxParam{
    {.name = "Fluid Flux", .units = "m^3/m^2-t or ft^3/ft^2-t", .metric = "$N/A"}};
const TVORAXParamClass TEndFluidFluxParam{
    {.name = "End Fluid Flux", .units = "m^3/m^2-t or ft^3/ft^2-t", .metric = "$N/A"}};
const TVORAXParamClass THeatFluxParam{
    {.name = "Heat Flux", .units = "W/m^2 or BTU/ft^2-h", .metric = "$N/A"}};
const TVORAXParamClass TSoluteFluxParam{
    {.name = "Solute Flux", .units = "kg/m^2-t or lb/ft^2-t", .metric = "$N/A"}};

// ---- leakage, aquifer influence, heat conduction, river, evapotranspiration

const TVORAXParamClass TPotEnParam{
    {.name = "Potential Energy per Unit Mass", .units = "J/kg or BTU/lb"}};
const TVORAXParamClass TConUnitPermParam{
    {.name = "Confining Unit Permeability", .units = "m^2 or ft^2"}};
const TVORAXParamClass TConUnitThickParam{{.name = "Confining Unit Thickness", .units = "m or ft"}};
const TVORAXParamClass TConUnitElevParam{
    {.name = "Elevation of Opposite Side of Confining Unit", .units = "m or ft"}};
const TVORAXParamClass TWeightFacParam{{.name = "Weighting Factor", .metric = "$N/A"}};
const TVORAXParamClass TThermDifParam{{
    .name = "Thermal Diffusivity",
    .units = "m^2/s or ft^2/d",
    .metric = "2.e-6",
    .us = "1.8600036",
}};
// 3 W/m-C in BTU/ft-h-F, the unit the label names and the simulator reads.
const TVORAXParamClass TThermCondParam{{
    .name = "Thermal Conductivity",
    .units = "W/m-C or BTU/ft-h-F",
    .metric = "3.",
    .us = "1.73336784616551",
}};
const TVORAXParamClass TRiverPermeability{{
    .name = "River Bed Permeability",
    .units = "m^2 or ft^2",
    .metric = "1.0e-10",
    .us = "1.076391041671e-9",
}};
const TVORAXParamClass TRiverWidth{{
    .name = "River Bed Width",
    .units = "m or ft",
    .metric = "10",
    .us = "32.80839895013",
}};
const TVORAXParamClass TRiverThickness{{
    .name = "River Bed Thickness",
    .units = "m or ft",
    .metric = "1",
    .us = "3.280839895013",
}};
const TVORAXParamClass TRiverTop{{
    .name = "River Bed Top Elevation",
    .units = "m or ft",
    .metric = "VORAX Grid.Elevation NL1",
}};
const TVORAXParamClass TRiverHead{{.name = "Head", .units = "m or ft"}};
const TVORAXParamClass TETNodeLayerParam{{
    .name = "Node Layer",
    .units = "m or ft",
    .type = TValueType::Integer,
    .metric = "1",
}};
const TVORAXParamClass TETLandSurfParam{{.name = "Land Surface Elevation", .units = "m or ft"}};
const TVORAXParamClass TETExtinctDepthParam{
    {.name = "Evapotranspiration Extinction Depth", .units = "m or ft"}};
const TVORAXParamClass TMaxETParam{{.name = "Max Evapotranspiration", .units = "L^3/L^2-t"}};

// ---- period lists, in their allowed-name (host) order

namespace {

bool spec_pres(const O& o) { return on(o, cbSpecPres); }
// An end value at specified pressure: its own box and the interpolation box.
bool spec_pres_end(const O& o, O::Box box) {
  // All three tests must hold. With cbSpecPres and cbInterpSpecPres on but cbSpecPresInterp off,
  // the result is false and the end pressure row stays out, while the start pressure row still
  // counts.
  return on(o, box) && on(o, cbSpecPresInterp) && spec_pres(o);
}
bool flow(const O& o) { return on(o, cbSpecFlow); }
// An end value of the horizontal flux: flow, interpolation and its own box.
bool hor_flux_end(const O& o, O::Box box) {
  // Specified flow is tested as well, so an interpolation box left on after flow is turned off
  // adds no end value. The end rows of the horizontal list all go through here; the vertical list
  // writes its own tests.
  return flow(o) && on(o, cbSpecFlowInterp) && on(o, box);
}

// Each start value is followed by its end value, whose test is the start test plus interpolation
// boxes. With heat true, solute false and only cbSpecPres on, the list has Time, Specified
// Pressure and Temp at Spec Pres. The pressure, temperature and mass boxes are tested
// independently, so values of all three kinds can be present together.
constexpr TParamRow kSpecifiedStateParams[] = {
    {&TTime},
    {&TSpecifiedPresParam, spec_pres},
    {&TEndSpecifiedPresParam, [](const O& o) { return spec_pres_end(o, cbInterpSpecPres); }},
    {&TTempAtSpecifiedPresParam, [](const O& o) { return heat(o) && spec_pres(o); }},
    {&TEndTempAtSpecifiedPresParam,
     [](const O& o) { return spec_pres_end(o, cbInterpTempSpecPres) && heat(o); }},
    {&TMassFracAtSpecifiedPresParam, [](const O& o) { return solute(o) && spec_pres(o) && mf(o); }},
    {&TEndMassFracAtSpecifiedPresParam,
     [](const O& o) { return spec_pres_end(o, cbInterpMassSpecPress) && solute(o) && mf(o); }},
    {&TScaledMassFracAtSpecifiedPresParam,
     [](const O& o) { return solute(o) && spec_pres(o) && smf(o); }},
    {&TEndScaledMassFracAtSpecifiedPresParam,
     [](const O& o) {
       // The scaled and plain fraction rows at specified pressure differ in the last test, smf
       // against mf, and in their interpolation box, as each form has one of its own.
       return spec_pres_end(o, cbInterpScMassFracSpecPres) && solute(o) && smf(o);
     }},
    {&TSpecifiedTempParam, [](const O& o) { return heat(o) && on(o, cbSpecTemp); }},
    {&TEndSpecifiedTempParam,
     [](const O& o) { return on(o, cbSpecTempInterp) && on(o, cbSpecTemp) && heat(o); }},
    {&TSpecifiedStateScMassFracParam,
     [](const O& o) { return solute(o) && on(o, cbSpecMass) && smf(o); }},
    {&TEndSpecifiedStateScMassFracParam,
     [](const O& o) {
       return on(o, cbSpecMassInterp) && on(o, cbSpecMass) && solute(o) && smf(o);
     }},
    {&TSpecifiedMassFracParam, [](const O& o) { return solute(o) && on(o, cbSpecMass) && mf(o); }},
    {&TEndSpecifiedMassFracParam,
     [](const O& o) { return on(o, cbSpecMassInterp) && on(o, cbSpecMass) && solute(o) && mf(o); }},
};

// Heat and solute flux depend on cbSpecHeat and cbSpecSolute, not on specified flow, and have no
// end value. With heat true and only cbSpecHeat on, the list is just Time and Upward Heat Flux;
// Temperature stays out because it needs flow too.
constexpr TParamRow kHorSpecFluxParams[] = {
    {&TTime},
    {&TUpFluidFluxParam, flow},
    {&TEndUpFluidFluxParam, [](const O& o) { return hor_flux_end(o, cbFluidFluxInterp); }},
    {&TDensityLayerParam, flow},
    {&TEndDensityLayerParam, [](const O& o) { return hor_flux_end(o, cbFluxDensityInterp); }},
    {&TTemperature, [](const O& o) { return heat(o) && flow(o); }},
    {&TEndTemperature, [](const O& o) { return heat(o) && hor_flux_end(o, cbFluxTempInterp); }},
    {&TMassFraction, [](const O& o) { return solute(o) && flow(o) && mf(o); }},
    {&TEndMassFraction,
     [](const O& o) { return solute(o) && mf(o) && hor_flux_end(o, cbFluxMassFracInterp); }},
    {&TScaledMassFraction, [](const O& o) { return solute(o) && flow(o) && smf(o); }},
    {&TEndScaledMassFraction,
     [](const O& o) { return solute(o) && smf(o) && hor_flux_end(o, cbFluxScMassFracInterp); }},
    {&TUpHeatFluxParam, [](const O& o) { return heat(o) && on(o, cbSpecHeat); }},
    {&TUpSoluteFluxParam, [](const O& o) { return solute(o) && on(o, cbSpecSolute); }},
};

// The end values of fluid flux, density and temperature and the temperature
// itself depend on their own boxes only.
constexpr TParamRow kVerSpecFluxParams[] = {
    {&TTime},
    {&TXFluxPosParam},
    {&TYFluxPosParam},
    {&TFluidFluxParam, flow},
    {&TEndFluidFluxParam, [](const O& o) { return on(o, cbFluidFluxInterp); }},
    {&TDensityLayerParam, flow},
    {&TEndDensityLayerParam, [](const O& o) { return on(o, cbFluxDensityInterp); }},
    {&TTemperature, heat},
    {&TEndTemperature, [](const O& o) { return on(o, cbFluxTempInterp); }},
    {&TMassFraction, [](const O& o) { return solute(o) && flow(o) && mf(o); }},
    {&TEndMassFraction,
     [](const O& o) { return solute(o) && flow(o) && mf(o) && on(o, cbFluxMassFracInterp); }},
    {&TScaledMassFraction, [](const O& o) { return solute(o) && flow(o) && smf(o); }},
    {&TEndScaledMassFraction,
     [](const O& o) { return solute(o) && flow(o) && smf(o) && on(o, cbFluxScMassFracInterp); }},
    {&THeatFluxParam, [](const O& o) { return heat(o) && on(o, cbSpecHeat); }},
    {&TSoluteFluxParam, [](const O& o) { return solute(o) && on(o, cbSpecSolute); }},
};

// Potential energy, density and viscosity have no test, so they do not depend on the options. With
// heat true and solute false, the list is Time, these three and Temperature. There are no end
// values, so no interpolation box is read for leakage.
constexpr TParamRow kAqLeakParams[] = {
    {&TTime},
    {&TPotEnParam},
    {&TDensityLayerParam},
    {&TViscosity},
    {&TTemperature, heat},
    {&TMassFraction, [](const O& o) { return solute(o) && mf(o); }},
    {&TScaledMassFraction, [](const O& o) { return solute(o) && smf(o); }},
};

constexpr TParamRow kAqInflParams[] = {
    {&TTime},
    {&TDensityLayerParam},
    {&TTemperature, heat},
    {&TMassFraction, [](const O& o) { return solute(o) && mf(o); }},
    {&TScaledMassFraction, [](const O& o) { return solute(o) && smf(o); }},
};

// Temperature and mass fraction whatever the transport options say.
constexpr TParamRow kRiverParams[] = {
    {&TTime},        {&TRiverHead},        {&TDensityLayerParam},       {&TViscosity},
    {&TTemperature}, {&TMassFraction, mf}, {&TScaledMassFraction, smf},
};

constexpr TParamRow kETParams[] = {{&TTime}, {&TMaxETParam}};

}  // namespace

// The layers below name these lists as their time_lists. Leakage and influence have one list for
// both orientations, so a row added for the horizontal layer also appears in the vertical one;
// flux has two lists because its parameters differ.
constexpr TVORAXParamListClass TSpecifiedStateTimeParameters{kSpecifiedStateParams};
constexpr TVORAXParamListClass THorSpecFluxTimeParameters{kHorSpecFluxParams};
constexpr TVORAXParamListClass TVerSpecFluxTimeParameters{kVerSpecFluxParams};
constexpr TVORAXParamListClass TAqLeakTimeParameters{kAqLeakParams};
constexpr TVORAXParamListClass TAqInflTimeParameters{kAqInflParams};
constexpr TVORAXParamListClass TRiverTimeParameters{kRiverParams};
constexpr TVORAXParamListClass TETTimeParameters{kETParams};

// ---- layer parameter lists

namespace {

// Both leakage layers use these rows as layer parameters, outside the period lists, so the
// confining unit has one permeability, thickness and elevation for all periods.
constexpr TParamRow kConfiningUnitParams[] = {
    {&TConUnitPermParam}, {&TConUnitThickParam}, {&TConUnitElevParam}};
// The weighting factor is wanted only at choice index 1 of comboAquiferInflZoneW. At index 0 or 2
// the test is false, which leaves the influence layers with their period parameters alone.
constexpr TParamRow kWeightingParams[] = {
    {&TWeightFacParam,
     [](const O& o) { return o.ItemIndex(O::Choice::comboAquiferInflZoneW) == 1; }},
};
constexpr TParamRow kHeatCondParams[] = {{&TThermDifParam}, {&TThermCondParam}};
constexpr TParamRow kRiverBedParams[] = {
    {&TRiverPermeability}, {&TRiverWidth}, {&TRiverThickness}, {&TRiverTop}};
constexpr TParamRow kETLayerParams[] = {
    {&TETNodeLayerParam}, {&TETLandSurfParam}, {&TETExtinctDepthParam}};

constexpr TVORAXParamListClass kConfiningUnitList{kConfiningUnitParams};
constexpr TVORAXParamListClass kWeightingList{kWeightingParams, false};
constexpr TVORAXParamListClass kHeatCondList{kHeatCondParams, false};
constexpr TVORAXParamListClass kRiverBedList{kRiverBedParams};
constexpr TVORAXParamListClass kETLayerList{kETLayerParams};

}  // namespace

// ---- layers

const TVORAXLayerClass TSpecifiedStateLayer{{
    .name = "Specified State NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .time_lists = &TSpecifiedStateTimeParameters,
}};
// The interpolation method is locked through period_lock, as in the vertical flux and
// evapotranspiration layers; other layers use add_lock or no lock, and none here sets both. Exact
// is given twice because interp and period_interp are separate settings.
const TVORAXLayerClass THorSpecFluxLayer{{
    .name = "Horizontal Specified Flux Boundary NL",
    .interp = TInterp::Exact,
    .time_lists = &THorSpecFluxTimeParameters,
    .period_interp = TInterp::Exact,
    .period_lock = TLayerLock::LockInterpMethod,
}};
const TVORAXLayerClass TVerSpecFluxLayer{{
    .name = "Vertical Specified Flux Boundary NL",
    .interp = TInterp::Exact,
    .time_lists = &TVerSpecFluxTimeParameters,
    .period_lock = TLayerLock::LockInterpMethod,
}};
// Shares its confining unit rows and period list with the vertical leakage layer; the two differ
// only in name, lock and period_interp.
const TVORAXLayerClass THorAqLeakageLayer{{
    .name = "Horizontal Aquifer Leakage Boundary NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kConfiningUnitList,
    .time_lists = &TAqLeakTimeParameters,
    .period_interp = TInterp::Exact,
}};
const TVORAXLayerClass TVerAqLeakageLayer{{
    .name = "Vertical Aquifer Leakage Boundary NL",
    .interp = TInterp::Exact,
    .params = &kConfiningUnitList,
    .time_lists = &TAqLeakTimeParameters,
}};
const TVORAXLayerClass THorAqInflLayer{{
    .name = "Horizontal Aquifer Influence Boundary NL",
    .interp = TInterp::Exact,
    .params = &kWeightingList,
    .time_lists = &TAqInflTimeParameters,
    .period_interp = TInterp::Exact,
}};
const TVORAXLayerClass TVerAqInflLayer{{
    .name = "Vertical Aquifer Influence Boundary NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kWeightingList,
    .time_lists = &TAqInflTimeParameters,
}};
// No time_lists is set, so heat conduction has no Time parameter and its two values do not change
// with the period.
const TVORAXLayerClass THorHeatCondLayer{{
    .name = "Horizontal Heat Conduction Boundary NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kHeatCondList,
}};
const TVORAXLayerClass TVerHeatCondLayer{{
    .name = "Vertical Heat Conduction Boundary NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kHeatCondList,
}};
// The bed parameters are in params and so stay fixed over time, while head and fluid properties
// come from the period list and can change from one period to the next.
const TVORAXLayerClass TRiverLayer{{
    .name = "River Leakage",
    .interp = TInterp::Exact,
    .params = &kRiverBedList,
    .time_lists = &TRiverTimeParameters,
}};
// The node layer is a parameter of this layer, in kETLayerParams, since there is one
// evapotranspiration layer for the model and not one per node layer.
const TVORAXLayerClass THorETLayer{{
    .name = "Horizontal Evapotranspiration Boundary",
    .interp = TInterp::Exact,
    .params = &kETLayerList,
    .time_lists = &TETTimeParameters,
    .period_interp = TInterp::Exact,
    .period_lock = TLayerLock::LockInterpMethod,
}};

}  // namespace vorax_gui
