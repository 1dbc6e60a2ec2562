// The well layer of Cartesian models: each well's description, its riser
// data, its completion per element layer and its schedule per period.
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

// Parameters of the well as a whole. Only the label and the method state a value type; the others
// keep the default of their class.
const TVORAXParamClass TWellLabel{{.name = "Label", .type = TValueType::String}};
const TVORAXParamClass TWellTopCompl{{.name = "Top Completion Elevation", .units = "m or ft"}};
const TVORAXParamClass TWellBotCompl{{.name = "Bottom Completion Elevation", .units = "m or ft"}};
const TVORAXParamClass TWellOutsideDiam{{.name = "Outside Diameter", .units = "m or ft"}};
const TVORAXParamClass TWellMethod{{.name = "Method", .type = TValueType::Integer}};
// The riser data start as $N/A, unlike the completion elevations and the diameter above, which
// give no expression of their own.
const TVORAXParamClass TWellRiserPipeLength{
    {.name = "Well Riser Pipe Length", .units = "m or ft", .metric = "$N/A"}};
const TVORAXParamClass TWellRiserPipeInsideDiam{
    {.name = "Well Riser Pipe Inside Diameter", .units = "m or ft", .metric = "$N/A"}};
const TVORAXParamClass TWellRiserPipeRoughness{
    {.name = "Well Riser Pipe Roughness", .units = "m or ft", .metric = "$N/A"}};
const TVORAXParamClass TWellRiserPipeAngle{
    {.name = "Well Riser Pipe Angle", .units = "Degrees", .metric = "$N/A"}};
const TVORAXParamClass TWellHeatTransCoef{{.name = "Heat Transfer Coefficient",
                                           .units = "W/m^2-degC or BTU/h-ft^2-degF",
                                           .metric = "$N/A"}};
const TVORAXParamClass TWellThermDif{
    {.name = "Thermal Diffusivity", .units = "m^2/s or ft^2/d", .metric = "$N/A"}};
const TVORAXParamClass TWellMediumThermCond{
    {.name = "Medium Thermal Conductivity", .units = "E/L-t-T", .metric = "$N/A"}};
const TVORAXParamClass TWellPipeThermCond{
    {.name = "Pipe Thermal Conductivity", .units = "W/m-C or BTU/ft-hr-F", .metric = "$N/A"}};
// Both riser temperatures, like the fluid temperature below, start from an expression naming T0 of
// the VORAX Grid layer. The text has to follow any renaming of that layer or parameter.
const TVORAXParamClass TWellBottomTemp{
    {.name = "Bottom Temperature", .units = "C or F", .metric = "VORAX Grid.T0"}};
const TVORAXParamClass TWellTopTemp{
    {.name = "Top Temperature", .units = "C or F", .metric = "VORAX Grid.T0"}};

// Used by the element-layer list, not by the well's own list, so one object describes the
// parameter for all element layers.
const TVORAXParamClass TWellCompletion{{.name = "Well Completion Element Layer"}};
const TVORAXParamClass TWellSkinFactor{{.name = "Well Skin Factor Element Layer"}};

const TVORAXParamClass TWellFlowRate{{.name = "Flow Rate", .units = "m^3/t or ft^3/t"}};
const TVORAXParamClass TWellLandSurfPres{{.name = "Land Surface Pressure", .units = "Pa or psi"}};
const TVORAXParamClass TWellDatumPres{{.name = "Datum Pressure", .units = "Pa or psi"}};
const TVORAXParamClass TWellFluidTemp{
    {.name = "Fluid Temperature", .units = "C or F", .metric = "VORAX Grid.T0"}};

namespace {

bool riser(const O& o) { return on(o, cbWellRiser); }
// Narrows riser instead of standing beside it: a heat model without risers gets none of the rows
// that use it.
bool riser_heat(const O& o) { return riser(o) && heat(o); }

// Each row pairs a parameter with the test that admits it. The first five carry no test, four need
// risers and six need risers and heat: 5 rows apply without risers, 9 with risers alone and 15
// with risers and heat. The rows hold addresses of static objects, which are constant expressions
// even though the parameters are only const.
constexpr TParamRow kWellParams[] = {
    {&TWellLabel},
    {&TWellTopCompl},
    {&TWellBotCompl},
    {&TWellOutsideDiam},
    {&TWellMethod},
    {&TWellRiserPipeLength, riser},
    {&TWellRiserPipeInsideDiam, riser},
    {&TWellRiserPipeRoughness, riser},
    {&TWellRiserPipeAngle, riser},
    {&TWellHeatTransCoef, riser_heat},
    {&TWellThermDif, riser_heat},
    {&TWellMediumThermCond, riser_heat},
    {&TWellPipeThermCond, riser_heat},
    {&TWellBottomTemp, riser_heat},
    {&TWellTopTemp, riser_heat},
};
constexpr TParamRow kWellUnitParams[] = {{&TWellCompletion}, {&TWellSkinFactor}};
// The schedule of one period. TTime and the two mass fractions are not defined here with the
// well's own parameters. Land surface pressure needs both solute and risers, and either mass
// fraction needs solute besides its own test, while fluid temperature has no test and so does not
// depend on heat.
constexpr TParamRow kWellTimeParams[] = {
    {&TTime},
    {&TWellFlowRate},
    {&TWellLandSurfPres, [](const O& o) { return solute(o) && riser(o); }},
    {&TWellDatumPres},
    {&TWellFluidTemp},
    {&TMassFraction, [](const O& o) { return solute(o) && mf(o); }},
    {&TScaledMassFraction, [](const O& o) { return solute(o) && smf(o); }},
};

constexpr TVORAXParamListClass kWellList{kWellParams};

}  // namespace

// Stands outside the unnamed namespace, unlike kWellList, so that an extern declaration in a
// header can make it visible to other files. The same holds for the time list.
constexpr TVORAXParamListClass TWellUnitParameters{kWellUnitParams};
constexpr TVORAXParamListClass TWellTimeParameters{kWellTimeParams};

// Joins the three lists: params for what a well has once, unit_lists for the set belonging to an
// element layer and time_lists for the set belonging to a period. A parameter moved between the
// tables above therefore changes how often it occurs on the layer.
const TVORAXLayerClass TWellLayer{{
    .name = "Wells",
    .interp = TInterp::Exact,
    .params = &kWellList,
    .unit_lists = &TWellUnitParameters,
    .time_lists = &TWellTimeParameters,
}};

}  // namespace vorax_gui
