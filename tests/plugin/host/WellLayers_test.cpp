// The well layer: the well's description and riser data by option, its lists
// per element layer and per period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

// Expected in each option case, in this order: the vectors are compared element by element.
const std::vector<std::string> kDescription = {"Label", "Top Completion Elevation",
                                               "Bottom Completion Elevation", "Outside Diameter",
                                               "Method"};
const std::vector<std::string> kRiser = {"Well Riser Pipe Length",
                                         "Well Riser Pipe Inside Diameter",
                                         "Well Riser Pipe Roughness", "Well Riser Pipe Angle"};
const std::vector<std::string> kRiserHeat = {
    "Heat Transfer Coefficient", "Thermal Diffusivity", "Medium Thermal Conductivity",
    "Pipe Thermal Conductivity", "Bottom Temperature",  "Top Temperature"};

// The names that do not end in a digit, in the layer's order. This drops the lists per element
// layer and per period, such as "Time1", and keeps the fixed parameters. The cast is needed
// because std::isdigit is undefined for negative char values.
std::vector<std::string> unindexed(LayerSet& set) {
  std::vector<std::string> names;
  for (const auto& name : set.ParameterNames("Wells"))
    if (!std::isdigit(static_cast<unsigned char>(name.back()))) names.push_back(name);
  return names;
}

// Concatenates in the order given, which must be the order in which the layer writes its
// parameters.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(WellLayers, DescriptionAndRiserParametersByOption) {
  struct Case {
    std::vector<Box> boxes;
    std::vector<std::string> params;
  };
  // Heat alone adds nothing: the heat parameters appear only when the riser box is set too. The
  // four cases expect 5, 5, 9 and 15 names.
  const Case cases[] = {
      {{Box::cbWells}, kDescription},
      {{Box::cbWells, Box::cbHeat}, kDescription},
      {{Box::cbWells, Box::cbWellRiser}, join({kDescription, kRiser})},
      {{Box::cbWells, Box::cbWellRiser, Box::cbHeat}, join({kDescription, kRiser, kRiserHeat})},
  };
  for (const Case& c : cases) {
    TLayerOptionValues o = Options({});
    for (const Box b : c.boxes) o.Set(b);
    LayerSet set(o);
    EXPECT_EQ(unindexed(set), c.params) << c.params.size();
  }
}

TEST(WellLayers, CartesianWellsWithRiserAndHeat) {
  // Two element layers and two periods, so each list below has entries ending in 1 and in 2.
  LayerSet set(Options({Box::cbWells, Box::cbWellRiser, Box::cbHeat}, 2, 2));
  EXPECT_EQ(set.LayerField("Wells", "Interpretation Method"), "Exact");
  EXPECT_EQ(set.LayerField("Wells", "Units"), "Units");
  struct Case {
    std::string param, units, type, value;
  };
  // A sample of the 27 parameters. The temperatures listed here default to the grid layer's T0,
  // while the riser angle, the heat coefficients and the times start as "$N/A".
  const Case cases[] = {
      {"Label", "", "String", "0"},
      {"Top Completion Elevation", "m or ft", "Real", "0"},
      {"Method", "", "Integer", "0"},
      {"Well Riser Pipe Angle", "Degrees", "Real", "$N/A"},
      {"Heat Transfer Coefficient", "W/m^2-degC or BTU/h-ft^2-degF", "Real", "$N/A"},
      {"Thermal Diffusivity", "m^2/s or ft^2/d", "Real", "$N/A"},
      {"Medium Thermal Conductivity", "E/L-t-T", "Real", "$N/A"},
      {"Pipe Thermal Conductivity", "W/m-C or BTU/ft-hr-F", "Real", "$N/A"},
      {"Top Temperature", "C or F", "Real", "VORAX Grid.T0"},
      {"Well Completion Element Layer1", "", "Real", "0"},
      {"Well Skin Factor Element Layer2", "", "Real", "0"},
      {"Flow Rate2", "m^3/t or ft^3/t", "Real", "0"},
      {"Fluid Temperature1", "C or F", "Real", "VORAX Grid.T0"},
      {"Time2", "t", "Real", "$N/A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set.Field("Wells", c.param, "Units"), c.units) << c.param;
    EXPECT_EQ(set.Field("Wells", c.param, "Value Type"), c.type) << c.param;
    EXPECT_EQ(set.Value("Wells", c.param), c.value) << c.param;
  }
  const std::vector<std::string> names = set.ParameterNames("Wells");
  // Skips the fixed parameters: 5 of the description, 4 of the riser and 6 of its heat data make
  // 15. Adding a parameter to one of those groups moves this offset.
  const std::vector<std::string> lists(names.begin() + 15, names.end());
  // The element layers come first, with two names each, then the periods with four each: 2 * 2 + 2
  // * 4 = 12 names. Within a group the names of one index stay together, so "Time2" follows "Fluid
  // Temperature1".
  EXPECT_EQ(lists, (std::vector<std::string>{
                       "Well Completion Element Layer1", "Well Skin Factor Element Layer1",
                       "Well Completion Element Layer2", "Well Skin Factor Element Layer2", "Time1",
                       "Flow Rate1", "Datum Pressure1", "Fluid Temperature1", "Time2", "Flow Rate2",
                       "Datum Pressure2", "Fluid Temperature2"}));
}

TEST(WellLayers, LandSurfacePressureNeedsSoluteTransportAndTheRiser) {
  struct Case {
    std::vector<Box> boxes;
    int mass_fraction;
    std::vector<std::string> period;
  };
  // The first two cases set one of the two boxes and get no "Land Surface Pressure1"; the third
  // sets both and gets it between flow rate and datum pressure. The mass fraction follows solute
  // transport alone, and choice 1 renames it to "Scaled Mass Fraction1".
  const Case cases[] = {
      {{Box::cbWellRiser}, 0, {"Time1", "Flow Rate1", "Datum Pressure1", "Fluid Temperature1"}},
      {{Box::cbSolute},
       0,
       {"Time1", "Flow Rate1", "Datum Pressure1", "Fluid Temperature1", "Mass Fraction1"}},
      {{Box::cbSolute, Box::cbWellRiser},
       1,
       {"Time1", "Flow Rate1", "Land Surface Pressure1", "Datum Pressure1", "Fluid Temperature1",
        "Scaled Mass Fraction1"}},
  };
  for (const Case& c : cases) {
    TLayerOptionValues o = Options({Box::cbWells});
    for (const Box b : c.boxes) o.Set(b);
    // Set in each case, but without solute transport it shows no effect: the first case has no
    // mass fraction at all.
    o.Set(Choice::rgMassFrac, c.mass_fraction);
    LayerSet set(o);
    std::vector<std::string> period;
    // Keeps the names of period 1. The prefix test removes "Well Completion Element Layer1" and
    // "Well Skin Factor Element Layer1", which also end in 1 but belong to an element layer.
    for (const auto& name : set.ParameterNames("Wells"))
      if (name.back() == '1' && !name.starts_with("Well ")) period.push_back(name);
    EXPECT_EQ(period, c.period);
  }
}

}  // namespace
}  // namespace vorax_gui
