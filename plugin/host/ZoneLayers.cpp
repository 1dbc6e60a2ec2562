// The layers of the post-processing side in the structure: the zones whose
// boundary flows the post-processor totals, and the observation surface and
// points. The layers that receive results are the post-processing command's.
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

// A string constant of the host's expression language.
const TVORAXParamClass TTALVENZoneNameParam{{
    .name = "Zone Name",
    .type = TValueType::String,
    .metric = "\"Zone Name\"",
}};
const TVORAXParamClass TTALVENTopElevParam{
    {.name = "Top Elevation", .metric = "VORAX Grid.Elevation NL1"}};
// The node layer numbered like the element-layer count: the top of the last
// element layer, as stored projects have it.
const TVORAXParamClass TTALVENBottomElevParam{{
    .name = "Bottom Elevation",
    .value = [](const T_ANE_Param&,
                const O& o) { return "VORAX Grid.Elevation NL" + o.Text(O::Entry::edNumLayers); },
}};
const TVORAXParamClass TTALVENSpecStateParam{
    {.name = "Sum Specified Value", .type = TValueType::Boolean}};
const TVORAXParamClass TTALVENSpecFluxParam{
    {.name = "Sum Specified Flux", .type = TValueType::Boolean}};
const TVORAXParamClass TTALVENLeakageParam{{.name = "Sum Leakage", .type = TValueType::Boolean}};
const TVORAXParamClass TTALVENAqInflParam{
    {.name = "Sum Aquifer Influence", .type = TValueType::Boolean}};
const TVORAXParamClass TTALVENHeatCondParam{
    {.name = "Sum Heat Conduction", .type = TValueType::Boolean}};
const TVORAXParamClass TTALVENEvapotranspirationParam{
    {.name = "Sum Evapotranspiration", .type = TValueType::Boolean}};

const TVORAXParamClass TObsElevParam{{.name = "Observation Elevation", .units = "m or ft"}};
const TVORAXParamClass TObsElevParam1{{
    .name = "Observation Elevation1",
    .units = "m or ft",
    .metric = "$N/A",
    .base = &TObsElevParam,
}};

namespace {

constexpr TParamRow kTALVENParams[] = {
    {&TTALVENZoneNameParam},
    {&TTALVENTopElevParam},
    {&TTALVENBottomElevParam},
    {&TTALVENSpecStateParam, [](const O& o) { return on(o, cbTALVENUseSpecState); }},
    {&TTALVENSpecFluxParam, [](const O& o) { return on(o, cbTALVENUseSpecFlux); }},
    {&TTALVENLeakageParam, [](const O& o) { return on(o, cbTALVENUseLeakage); }},
    {&TTALVENAqInflParam, [](const O& o) { return on(o, cbTALVENUseAqInfl); }},
    {&TTALVENHeatCondParam, [](const O& o) { return on(o, cbTALVENUseHeatCond); }},
    {&TTALVENEvapotranspirationParam, [](const O& o) { return on(o, cbTALVENUseET); }},
};
constexpr TParamRow kObsSurfParams[] = {{&TObsElevParam}};
constexpr TParamRow kObsPointsParams[] = {{&TObsElevParam1}};

constexpr TVORAXParamListClass kTALVENList{kTALVENParams};
constexpr TVORAXParamListClass kObsSurfList{kObsSurfParams, false};
constexpr TVORAXParamListClass kObsPointsList{kObsPointsParams, false};

}  // namespace

const TVORAXLayerClass TTALVENLayer{{
    .name = "TALVEN Zones",
    .interp = TInterp::Exact,
    .params = &kTALVENList,
}};
const TVORAXLayerClass TObsSurfLayer{{
    .name = "Observation Surface",
    .units = "m or ft",
    .interp = TInterp::Interpolate,
    .params = &kObsSurfList,
}};
const TVORAXLayerClass TObsPointsLayer{{
    .name = "Observation Points",
    .units = "m or ft",
    .interp = TInterp::Interpolate,
    .params = &kObsPointsList,
}};

}  // namespace vorax_gui
