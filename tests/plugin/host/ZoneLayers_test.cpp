// The zone layer of the post-processor and the observation layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

TEST(ZoneLayers, AZoneLayerWithEverySumHoldsNineParametersInOrder) {
  // The first box creates the layer and the other six add one sum each, after the three fixed
  // parameters: 3 + 6 = 9.
  LayerSet set(Options({Box::cbUseTALVEN, Box::cbTALVENUseSpecState, Box::cbTALVENUseSpecFlux,
                        Box::cbTALVENUseLeakage, Box::cbTALVENUseAqInfl, Box::cbTALVENUseHeatCond,
                        Box::cbTALVENUseET},
                       2));
  struct Case {
    std::string name, type, value;
  };
  // With two element layers the zone runs from NL1 to NL2 by default. The value of "Zone Name"
  // contains its own quotes, and each sum starts switched off as "0".
  const Case expected[] = {
      {"Zone Name", "String", "\"Zone Name\""},
      {"Top Elevation", "Real", "VORAX Grid.Elevation NL1"},
      {"Bottom Elevation", "Real", "VORAX Grid.Elevation NL2"},
      {"Sum Specified Value", "Boolean", "0"},
      {"Sum Specified Flux", "Boolean", "0"},
      {"Sum Leakage", "Boolean", "0"},
      {"Sum Aquifer Influence", "Boolean", "0"},
      {"Sum Heat Conduction", "Boolean", "0"},
      {"Sum Evapotranspiration", "Boolean", "0"},
  };
  const testhost::TemplateLayer& zones = set.Layer("TALVEN Zones");
  // Must be an ASSERT: the loop indexes the layer's parameters by the length of the expected
  // table, so a shorter layer has to end the test here.
  ASSERT_EQ(zones.parameters.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const testhost::TemplateParameter& p = zones.parameters[i];
    EXPECT_EQ(p.name, expected[i].name);
    EXPECT_EQ(LayerSet::FieldOf(p.fields, "Value Type"), expected[i].type) << p.name;
    EXPECT_EQ(LayerSet::FieldOf(p.fields, "Value"), expected[i].value) << p.name;
    // Empty for all nine, the two elevations included.
    EXPECT_EQ(LayerSet::FieldOf(p.fields, "Units"), "") << p.name;
  }
  EXPECT_EQ(set.LayerField("TALVEN Zones", "Interpretation Method"), "Exact");
}

// Written as a string constant of the host's language, quotes unescaped.
TEST(ZoneLayers, TheZoneNameDefaultIsWrittenInDoubleQuotes) {
  LayerSet set(Options({Box::cbUseTALVEN}));
  // Searches the raw template text, because the tabs, the order of the fields and the doubled
  // quotes are what is tested. The outer pair of quotes encloses the field and the inner pair
  // belongs to the value.
  EXPECT_NE(set.Template().find("\t\tName: \"Zone Name\"\n\t\tUnits: \"\"\n\t\tValue Type: "
                                "String\n\t\tValue: \"\"Zone Name\"\"\n"),
            std::string::npos);
}

TEST(ZoneLayers, SumsExistWithTheirBoxesOnly) {
  // Three element layers and only the leakage box, so one sum follows the three fixed parameters
  // and the other five must be absent.
  LayerSet set(Options({Box::cbUseTALVEN, Box::cbTALVENUseLeakage}, 3));
  EXPECT_EQ(
      set.ParameterNames("TALVEN Zones"),
      (std::vector<std::string>{"Zone Name", "Top Elevation", "Bottom Elevation", "Sum Leakage"}));
  // The top of the last element layer, not the bottom node layer.
  EXPECT_EQ(set.Value("TALVEN Zones", "Bottom Elevation"), "VORAX Grid.Elevation NL3");
}

TEST(ZoneLayers, ObservationLayers) {
  // This single box brings both observation layers, the surface and the points.
  LayerSet set(Options({Box::cbObsElev}));
  for (const char* layer : {"Observation Surface", "Observation Points"}) {
    EXPECT_EQ(set.LayerField(layer, "Units"), "m or ft") << layer;
    EXPECT_EQ(set.LayerField(layer, "Interpretation Method"), "Interpolate") << layer;
  }
  EXPECT_EQ(set.ParameterNames("Observation Surface"),
            std::vector<std::string>{"Observation Elevation"});
  EXPECT_EQ(set.Value("Observation Surface", "Observation Elevation"), "0");
  // The point layer's parameter carries an index, while the surface's has none.
  EXPECT_EQ(set.ParameterNames("Observation Points"),
            std::vector<std::string>{"Observation Elevation1"});
  // The defaults differ: a surface starts at elevation 0, a point at "$N/A".
  EXPECT_EQ(set.Value("Observation Points", "Observation Elevation1"), "$N/A");
  EXPECT_EQ(set.Field("Observation Points", "Observation Elevation1", "Units"), "m or ft");
  EXPECT_TRUE(TObsElevParam1.InheritsFrom(TObsElevParam));
}

}  // namespace
}  // namespace vorax_gui
