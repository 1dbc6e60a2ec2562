// The layers of the porous medium's properties, one of each per element
// layer, and the initial conditions per node layer, with the initial water
// table of free-surface runs.
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

// ---- parameters of the element-layer layers

const TVORAXParamClass TActiveAreaParam{{
    .name = "Active Area Element Layer",
    .type = TValueType::Boolean,
    .metric = "$N/A",
    .layer_root = true,
}};
// Members are given by name and must stay in the order of their declaration; those left out keep
// their defaults. The two defaults are the same permeability in both unit systems: 1.0e-10 m^2
// times 10.76391 ft^2 per m^2 is 1.076391e-9 ft^2.
const TVORAXParamClass TKxLayerParam{{
    .name = "kx",
    .units = "m^2 or ft^2",
    .metric = "1.0e-10",
    .us = "1.076391041671e-9",
}};
// The default is an expression, not a number: ky follows whatever kx holds on the same layer until
// it is given a value of its own.
const TVORAXParamClass TKyLayerParam{{.name = "ky", .units = "m^2 or ft^2", .metric = "kx"}};
// Also tied to kx: with kx at 1.0e-10 the default kz is 1.0e-11. Renaming kx would break this
// expression and the one of ky.
const TVORAXParamClass TKZLayerParam{{.name = "kz", .units = "m^2 or ft^2", .metric = "kx/10"}};
const TVORAXParamClass TPorosityParam{{
    .name = "Porosity Element Layer",
    .metric = "0.2",
    .layer_root = true,
}};
// Both defaults are one compressibility: 1.0e-8 per Pa times 6894.759 Pa per psi is 6.894759e-5
// per psi.
const TVORAXParamClass TVertCompressParam{{
    .name = "Vertical Compressibility Element Layer",
    .units = "Pa^-1 or psi^-1",
    .metric = "1.0e-8",
    .us = "6.894759086775e-5",
    .layer_root = true,
}};
// The defaults are products of a specific heat and a density, left as expressions for the host to
// work out: 800 * 2800 is 2,240,000 J/m^3-C, and the US pair comes to about 33.4 BTU/ft^3-F.
const TVORAXParamClass THeatCapParam{{
    .name = "Heat Capacity Element Layer",
    .units = "J/m^3-C or BTU/ft^3-F",
    .metric = "800 * 2800",
    .us = "0.19107672 * 174.798316",
    .layer_root = true,
}};
// The three conductivities have no default value here. TXConductivityParameter and its siblings on
// the grid spell these names, blank included, in their expressions, so both sides must change
// together.
const TVORAXParamClass TXCondParam{
    {.name = "X Conductivity", .units = "W/m-degC or BTU/ft-h-degF"}};
const TVORAXParamClass TYCondParam{
    {.name = "Y Conductivity", .units = "W/m-degC or BTU/ft-h-degF"}};
const TVORAXParamClass TZCondParam{
    {.name = "Z Conductivity", .units = "W/m-degC or BTU/ft-h-degF"}};
// Read by the grid as "Dispersivity Element Layer" plus the number and ".Longitudinal", so the
// name is part of that expression.
const TVORAXParamClass TLongDispParam{{.name = "Longitudinal", .units = "m or ft"}};
const TVORAXParamClass TTransDispParam{{.name = "Transverse", .units = "m or ft"}};
const TVORAXParamClass TDistCoefLayerParam{{
    .name = "Distribution Coefficient Element Layer",
    .layer_root = true,
}};

// ---- parameters of the initial conditions

// Numbered with the node layer, so that they follow their layer's renumbering.
const TVORAXParamClass TInitialPresParam{{
    .name = "Initial Pressure NL",
    .units = "Pa or psi",
    .layer_index = true,
}};
const TVORAXParamClass TEndInitialPresParam{{
    .name = "End Initial Pressure NL",
    .units = "Pa or psi",
    .layer_index = true,
    .base = &TInitialPresParam,
}};
// The default reads T0 of the grid layer, which TT0Parameter fills from the dialog's reference
// temperature; initial temperatures therefore follow that entry until they are overridden.
const TVORAXParamClass TInitialTempParam{{
    .name = "Initial Temperature NL",
    .units = "C or F",
    .metric = "VORAX Grid.T0",
    .layer_root = true,
}};
// Defaults to W0 of the grid layer, the dialog's reference mass fraction. The scaled variant below
// has no such default.
const TVORAXParamClass TInitialMassFracParam{
    {.name = "Initial Mass Fraction", .metric = "VORAX Grid.W0"}};
const TVORAXParamClass TInitialScaledMassFracParam{{.name = "Initial Scaled Mass Fraction"}};
// The default puts the water table at the elevation of node layer 1: "Elevation NL1" is the grid
// parameter TLayerElevationParameter with the number 1 appended.
const TVORAXParamClass TInitWatTabParam{{
    .name = "Initial Water Table",
    .units = "m or ft",
    .metric = "VORAX Grid.Elevation NL1",
}};
// Starts as "$N/A" rather than at an elevation, so no end value is implied until one is entered.
const TVORAXParamClass TEndInitWatTabParam{{
    .name = "End Initial Water Table",
    .units = "m or ft",
    .metric = "$N/A",
}};

// ---- parameter lists (the element-layer layers' lists have no allowed names)

namespace {

// The rows hold only addresses of objects with static storage, which are constant expressions, so
// these tables and the lists over them exist before any code runs.
constexpr TParamRow kActiveAreaParams[] = {{&TActiveAreaParam}};
constexpr TParamRow kPermParams[] = {{&TKxLayerParam}, {&TKyLayerParam}, {&TKZLayerParam}};
constexpr TParamRow kPorosityParams[] = {{&TPorosityParam}};
constexpr TParamRow kVertCompressParams[] = {{&TVertCompressParam}};
constexpr TParamRow kHeatCapParams[] = {{&THeatCapParam}};
constexpr TParamRow kThermCondParams[] = {{&TXCondParam}, {&TYCondParam}, {&TZCondParam}};
constexpr TParamRow kDispParams[] = {{&TLongDispParam}, {&TTransDispParam}};
constexpr TParamRow kDistCoefParams[] = {{&TDistCoefLayerParam}};
// The second member of a row is a test on the dialog's options that decides whether the parameter
// is listed. The end pressure appears only while cbInitPresInterp is ticked; the start pressure
// has no condition.
constexpr TParamRow kInitialPresParams[] = {
    {&TInitialPresParam},
    {&TEndInitialPresParam, [](const O& o) { return on(o, cbInitPresInterp); }},
};
constexpr TParamRow kInitialTempParams[] = {{&TInitialTempParam}};
// Both rows carry a test, so with mf and smf both false the list offers no parameter.
constexpr TParamRow kInitialMassFracParams[] = {
    {&TInitialMassFracParam, mf},
    {&TInitialScaledMassFracParam, smf},
};
// Same pattern as the initial pressure, but with its own check box: the end value is listed only
// while cbWatTableInitialInterp is ticked.
constexpr TParamRow kInitWatTabParams[] = {
    {&TInitWatTabParam},
    {&TEndInitWatTabParam, [](const O& o) { return on(o, cbWatTableInitialInterp); }},
};

constexpr TVORAXParamListClass kActiveAreaList{kActiveAreaParams, false};
constexpr TVORAXParamListClass kPermList{kPermParams, false};
constexpr TVORAXParamListClass kPorosityList{kPorosityParams, false};
constexpr TVORAXParamListClass kVertCompressList{kVertCompressParams, false};
constexpr TVORAXParamListClass kHeatCapList{kHeatCapParams, false};
constexpr TVORAXParamListClass kThermCondList{kThermCondParams, false};
constexpr TVORAXParamListClass kDispList{kDispParams, false};
constexpr TVORAXParamListClass kDistCoefList{kDistCoefParams, false};
// The second argument is left at its default here and for kInitWatTabList, unlike in the other
// lists of this group. These are the two lists whose end value depends on an interpolation check
// box.
constexpr TVORAXParamListClass kInitialPresList{kInitialPresParams};
constexpr TVORAXParamListClass kInitialTempList{kInitialTempParams, false};
constexpr TVORAXParamListClass kInitialMassFracList{kInitialMassFracParams, false};
constexpr TVORAXParamListClass kInitWatTabList{kInitWatTabParams};

}  // namespace

// ---- layers

const TVORAXLayerClass TActiveAreaLayer{{
    .name = "Active Area Element Layer",
    .interp = TInterp::Exact,
    .params = &kActiveAreaList,
}};
// The grid parameters address this layer in text as "Permeability Element Layer" plus the layer
// number, so the name must match those expressions letter for letter. The same holds for the other
// element-layer layers below.
const TVORAXLayerClass TPermLayer{{
    .name = "Permeability Element Layer",
    .units = "m^2 or ft^2",
    .params = &kPermList,
}};
const TVORAXLayerClass TPorosityLayer{{.name = "Porosity Element Layer", .params = &kPorosityList}};
const TVORAXLayerClass TVertCompressLayer{{
    .name = "Vertical Compressibility Element Layer",
    .units = "Pa^-1 or psi^-1",
    .params = &kVertCompressList,
}};
const TVORAXLayerClass THeatCapLayer{{
    .name = "Heat Capacity Element Layer",
    .units = "J/kg-C or BTU/lb-F",
    .params = &kHeatCapList,
}};
// No units are given for the layer itself; they stand on its three parameters.
const TVORAXLayerClass TThermCondLayer{{
    .name = "Thermal Conductivity Element Layer",
    .params = &kThermCondList,
}};
const TVORAXLayerClass TDispLayer{{
    .name = "Dispersivity Element Layer",
    .units = "m or ft",
    .params = &kDispList,
}};
const TVORAXLayerClass TDistCoefLayer{{
    .name = "Distribution Coefficient Element Layer",
    .params = &kDistCoefList,
}};

// The initial-condition layers use exact interpolation and add the lock on the interpolation
// method, which the element-layer layers above do not.
const TVORAXLayerClass TInitialPresLayer{{
    .name = "Initial Pressure NL",
    .units = "Pa or psi",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kInitialPresList,
}};
const TVORAXLayerClass TInitialTempLayer{{
    .name = "Initial Temperature NL",
    .units = "C or F",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kInitialTempList,
}};
const TVORAXLayerClass TInitialMassFracLayer{{
    .name = "Initial Mass Fraction NL",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kInitialMassFracList,
}};
// Unlike the layers above, the name carries no "NL": there is one water table, not one per node
// layer.
const TVORAXLayerClass TInitWatTabLayer{{
    .name = "Initial Water Table",
    .units = "m or ft",
    .interp = TInterp::Exact,
    .add_lock = TLayerLock::LockInterpMethod,
    .params = &kInitWatTabList,
}};

}  // namespace vorax_gui
