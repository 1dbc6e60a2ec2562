// The grid layers: the domain outline and density layers the host makes the
// grid from, "VORAX Grid" with the element properties per element layer and
// the elevations per node layer, and "VORAX Node Grid" for observation
// elevations.
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"
#include "plugin/platform/conversions.h"

namespace vorax_gui {

namespace {

using namespace layer_options;
using Param = const T_ANE_Param&;

// n of element-layer list n.
std::string n(Param p) { return p.IndexText(); }

}  // namespace

// Shared by the domain outline and the density layer through kDensityList, so a change here
// reaches both.
const TVORAXParamClass TDensityParameter{{.name = "Grid Density", .units = "Grid Density"}};

// ---- parameters of layer type

const TVORAXParamClass TT0Parameter{{
    .name = "T0",
    .units = "C or F",
    .value = [](Param, const O& o) { return o.Text(O::Entry::adeRefTemp); },
    .grid = true,
    .grid_type = TGridParamType::Layer,
    .add_lock = TParamLock::DontOverride,
}};
// The dialog's text is passed on as it stands, without being parsed here. TInitialMassFracParam
// defaults to "VORAX Grid.W0", so this name and the grid layer's name are fixed by that
// expression; T0 above is tied to TInitialTempParam in the same way.
const TVORAXParamClass TW0Parameter{{
    .name = "W0",
    .value = [](Param, const O& o) { return o.Text(O::Entry::adeRefMassFrac); },
    .grid = true,
    .grid_type = TGridParamType::Layer,
    .add_lock = TParamLock::DontOverride,
}};
// Its expression takes the value from the parameter "Observation Elevation" of the layer
// "Observation Surface"; both names must match that layer's definition.
const TVORAXParamClass TObsElevGridParameter{{
    .name = "Observation Elevation Nodes",
    .units = "m or ft",
    .metric = "Observation Surface.Observation Elevation",
    .grid = true,
    .grid_type = TGridParamType::Layer,
    .add_lock = TParamLock::DontOverride,
}};
// The 15-digit text of the node layer's elevation in the user's decimal mark.
const TVORAXParamClass TLayerElevationParameter{{
    .name = "Elevation NL",
    .units = "m or ft",
    .value = [](Param p, const O& o) { return FloatToStr(GetZ(o, ListIndex(p))); },
    .grid = true,
    .grid_type = TGridParamType::Layer,
    .add_lock = TParamLock::DontOverride,
}};

// ---- block parameters per element layer, read from the element-layer layers

const TVORAXParamClass TActiveCell{{
    .name = "Active Element Layer",
    .type = TValueType::Boolean,
    .value =
        [](Param p, const O&) {
          // The numbered layer name occurs four times in the expression, hence the local. For
          // element layer 2 it is "Active Area Element Layer2", the name under which
          // TActiveAreaLayer appears for that layer.
          const std::string a = "Active Area Element Layer" + n(p);
          return "If(IsNA(DefaultValue(" + a + ")), (BlockIsActive()&(" + a + "!=0)&(IsNA(" + a +
                 "))), (BlockIsActive()&(" + a + ")))";
        },
    .grid = true,
}};
// The value is text that the host resolves: for element layer 2 it reads "Permeability Element
// Layer2.kx", the part after the dot being the parameter. The compiler cannot check it, so it must
// match the names of TPermLayer and TKxLayerParam exactly.
const TVORAXParamClass TKxGridParam{{
    .name = "Kx Element Layer",
    .units = "m^2 or ft^2",
    .value = [](Param p, const O&) { return "Permeability Element Layer" + n(p) + ".kx"; },
    .grid = true,
}};
const TVORAXParamClass TKyGridParam{{
    .name = "Ky Element Layer",
    .units = "m^2 or ft^2",
    .value = [](Param p, const O&) { return "Permeability Element Layer" + n(p) + ".ky"; },
    .grid = true,
}};
// With the layer's metric defaults untouched, this ends at the expression kx/10, so the grid's Kz
// is a tenth of its Kx.
const TVORAXParamClass TKzGridParam{{
    .name = "Kz Element Layer",
    .units = "m^2 or ft^2",
    .value = [](Param p, const O&) { return "Permeability Element Layer" + n(p) + ".kz"; },
    .grid = true,
}};
// No parameter follows the layer name, because TPorosityParam bears the same name as its layer.
// The same form serves compressibility, heat capacity and the distribution coefficient.
const TVORAXParamClass TPorosityParameter{{
    .name = "Porosity Element Layer",
    .value = [](Param p, const O&) { return "Porosity Element Layer" + n(p); },
    .grid = true,
}};
// The grid parameter's own name is shortened to "Compr" while the expression needs the layer's
// full name; the two are not interchangeable.
const TVORAXParamClass TVerticalCompParameter{{
    .name = "Vertical Compr Element Layer",
    .units = "Pa^-1 or psi^-1",
    .value = [](Param p, const O&) { return "Vertical Compressibility Element Layer" + n(p); },
    .grid = true,
}};
// Here too the short "Heat Cap" belongs to the grid and the full "Heat Capacity Element Layer" to
// the layer being read.
const TVORAXParamClass THeatCapacityParameter{{
    .name = "Heat Cap Element Layer",
    .units = "J/m^3-C or BTU/ft^3-F",
    .value = [](Param p, const O&) { return "Heat Capacity Element Layer" + n(p); },
    .grid = true,
}};
const TVORAXParamClass TXConductivityParameter{{
    .name = "X Thermal Conductivity Element Layer",
    .units = "W/m-C or BTU/ft-h-F",
    .value =
        [](Param p, const O&) {
          // One layer holds all three directions, so X, Y and Z differ only after the dot. The
          // blank inside "X Conductivity" is part of the parameter's name.
          return "Thermal Conductivity Element Layer" + n(p) + ".X Conductivity";
        },
    .grid = true,
}};
const TVORAXParamClass TYConductivityParameter{{
    .name = "Y Thermal Conductivity Element Layer",
    .units = "W/m-C or BTU/ft-h-F",
    .value =
        [](Param p, const O&) {
          return "Thermal Conductivity Element Layer" + n(p) + ".Y Conductivity";
        },
    .grid = true,
}};
const TVORAXParamClass TZConductivityParameter{{
    .name = "Z Thermal Conductivity Element Layer",
    .units = "W/m-C or BTU/ft-h-F",
    .value =
        [](Param p, const O&) {
          return "Thermal Conductivity Element Layer" + n(p) + ".Z Conductivity";
        },
    .grid = true,
}};
// Reads the first of the two parameters of the dispersivity layer; TTransDispParameter reads the
// other from the same layer.
const TVORAXParamClass TLongDispParameter{{
    .name = "Longitudinal Dispersivity Element Layer",
    .units = "m or ft",
    .value =
        [](Param p, const O&) { return "Dispersivity Element Layer" + n(p) + ".Longitudinal"; },
    .grid = true,
}};
const TVORAXParamClass TTransDispParameter{{
    .name = "Transverse Dispersivity Element Layer",
    .units = "m or ft",
    .value = [](Param p, const O&) { return "Dispersivity Element Layer" + n(p) + ".Transverse"; },
    .grid = true,
}};
// The grid name says "Coef", the layer name in the expression "Coefficient".
const TVORAXParamClass TDistCoefParameter{{
    .name = "Distribution Coef Element Layer",
    .value = [](Param p, const O&) { return "Distribution Coefficient Element Layer" + n(p); },
    .grid = true,
}};

// ---- lists

namespace {

// The parameters repeated for each element layer, with the option test that admits them. The first
// 6 rows have no condition; heat adds 4, solute adds 1, and the two dispersivities come with
// either. A run with solute but no heat thus lists 9 of the 13, and one with heat but no solute
// 12.
constexpr TParamRow kGridUnitParams[] = {
    {&TActiveCell},
    {&TKxGridParam},
    {&TKyGridParam},
    {&TKzGridParam},
    {&TPorosityParameter},
    {&TVerticalCompParameter},
    {&THeatCapacityParameter, heat},
    {&TXConductivityParameter, heat},
    {&TYConductivityParameter, heat},
    {&TZConductivityParameter, heat},
    {&TLongDispParameter, [](const O& o) { return heat(o) || solute(o); }},
    {&TTransDispParameter, [](const O& o) { return heat(o) || solute(o); }},
    {&TDistCoefParameter, solute},
};
// A list of one parameter, repeated per node layer; its numbered copies are what expressions such
// as "VORAX Grid.Elevation NL1" refer to.
constexpr TParamRow kGridNLParams[] = {{&TLayerElevationParameter}};
constexpr TParamRow kDensityParams[] = {{&TDensityParameter}};
// Neither row has a test, so T0 and W0 are listed whether or not heat or solute is simulated, and
// the defaults that refer to them find them.
constexpr TParamRow kGridParams[] = {{&TT0Parameter}, {&TW0Parameter}};
constexpr TParamRow kNodeGridParams[] = {{&TObsElevGridParameter}};

// False means that the list declares no allowed names, as for the element-layer lists.
constexpr TVORAXParamListClass kDensityList{kDensityParams, false};
constexpr TVORAXParamListClass kGridList{kGridParams, false};
constexpr TVORAXParamListClass kNodeGridList{kNodeGridParams, false};

}  // namespace

// Leaves the second argument at its default, unlike the other lists here. It stands outside the
// unnamed namespace, as does TGridNLParameters.
constexpr TVORAXParamListClass TGridUnitParameters{kGridUnitParams};
constexpr TVORAXParamListClass TGridNLParameters{kGridNLParams, false};

// ---- layers

const TVORAXLayerClass TDomainOutlineLayer{{
    .name = kDomainOutlineLayerName,
    .kind = TLayerKind::Domain,
    .params = &kDensityList,
}};
// Both grid layers name this layer as their density_layer by its text, so renaming it means
// changing it there as well.
const TVORAXLayerClass TDensityLayer{{
    .name = "Grid Density",
    .kind = TLayerKind::Density,
    .units = "Grid Density",
    .params = &kDensityList,
}};
// Combines three lists: params holds T0 and W0 once, unit_lists the block properties per element
// layer, and time_lists the elevations. For this layer node_lists is set, so the list in
// time_lists is counted by node layers rather than by time periods.
const TVORAXLayerClass TVORAXGridLayer{{
    .name = "VORAX Grid",
    .kind = TLayerKind::Grid,
    .params = &kGridList,
    .unit_lists = &TGridUnitParameters,
    .time_lists = &TGridNLParameters,
    .node_lists = true,
    .density_layer = "Grid Density",
    .template_lines = true,
}};
// Takes its density from the same layer as the main grid but has no repeated lists; the
// observation elevation is its sole parameter.
const TVORAXLayerClass TVORAXNodeGridLayer{{
    .name = "VORAX Node Grid",
    .kind = TLayerKind::Grid,
    .params = &kNodeGridList,
    .density_layer = "Grid Density",
}};

}  // namespace vorax_gui
