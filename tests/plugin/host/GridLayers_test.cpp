// The grid layers: the block parameters per element layer by option, their
// expressions, the layer-type parameters and their locks, the node-layer
// elevations and the template lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

// Adds the number without a space, as the layer set spells its names: "Kx Element Layer" and 2
// give "Kx Element Layer2".
std::vector<std::string> numbered(const std::vector<std::string>& names, int n) {
  std::vector<std::string> out;
  for (const auto& name : names) out.push_back(name + std::to_string(n));
  return out;
}

// The order counts, because the test below compares whole lists of names.
const std::vector<std::string> kAlways = {"Active Element Layer",   "Kx Element Layer",
                                          "Ky Element Layer",       "Kz Element Layer",
                                          "Porosity Element Layer", "Vertical Compr Element Layer"};

// The expected order is T0 and W0, then all parameters of element layer 1, then those of layer 2,
// then the elevations. With two element layers that makes 2 + 2 * 6 + 3 = 17 names without
// transport, 23 with solute and 29 with heat.
TEST(GridLayers, ElementLayerListsHoldTheParametersTheTransportOptionsAskFor) {
  struct Case {
    std::vector<Box> boxes;
    std::vector<std::string> extra;
  };
  // Both transport options bring the two dispersivities, but solute puts them first and heat puts
  // them after the heat capacity and conductivities.
  const Case cases[] = {
      {{}, {}},
      {{Box::cbSolute},
       {"Longitudinal Dispersivity Element Layer", "Transverse Dispersivity Element Layer",
        "Distribution Coef Element Layer"}},
      {{Box::cbHeat},
       {"Heat Cap Element Layer", "X Thermal Conductivity Element Layer",
        "Y Thermal Conductivity Element Layer", "Z Thermal Conductivity Element Layer",
        "Longitudinal Dispersivity Element Layer", "Transverse Dispersivity Element Layer"}},
  };
  for (const Case& c : cases) {
    // Options start afresh for each case, so the solute box does not stay ticked in the heat case.
    TLayerOptionValues o = Options({}, 2);
    for (const Box b : c.boxes) o.Set(b);
    LayerSet set(o);
    std::vector<std::string> names = set.ParameterNames("VORAX Grid");
    std::vector<std::string> expected = {"T0", "W0"};
    for (int n = 1; n <= 2; ++n) {
      std::vector<std::string> list = kAlways;
      list.insert(list.end(), c.extra.begin(), c.extra.end());
      for (const auto& name : numbered(list, n)) expected.push_back(name);
    }
    // Node layers bound the element layers above and below, so there is one more of them: three
    // for two element layers.
    for (int m = 1; m <= 3; ++m) expected.push_back("Elevation NL" + std::to_string(m));
    EXPECT_EQ(names, expected) << c.extra.size();
  }
}

// The number at the end of a parameter's name must recur in every layer its expression names.
// Cases with 1 and with 2 are mixed, so an expression with a fixed number would fail one of them.
TEST(GridLayers, BlockParametersReadTheElementLayersOfTheirOwnNumber) {
  LayerSet set(AllOptions(2, 1));
  // The If chooses by whether the active-area layer's default is N/A, and both branches also
  // require BlockIsActive(). The layer is named four times, and each mention has to carry the 2.
  EXPECT_EQ(set.Value("VORAX Grid", "Active Element Layer2"),
            "If(IsNA(DefaultValue(Active Area Element Layer2)), (BlockIsActive()&(Active Area "
            "Element Layer2!=0)&(IsNA(Active Area Element Layer2))), (BlockIsActive()&(Active Area "
            "Element Layer2)))");
  EXPECT_EQ(set.Field("VORAX Grid", "Active Element Layer2", "Value Type"), "Boolean");
  EXPECT_EQ(set.Field("VORAX Grid", "Active Element Layer2", "Parameter Type"), "Block");
  struct Case {
    std::string param, value;
  };
  // A value held as one of several parameters is read as layer, dot, parameter; a layer with a
  // single value is read by its bare name. Parameter and layer names may differ: "Heat Cap" reads
  // "Heat Capacity".
  const Case cases[] = {
      {"Kx Element Layer2", "Permeability Element Layer2.kx"},
      {"Ky Element Layer1", "Permeability Element Layer1.ky"},
      {"Kz Element Layer2", "Permeability Element Layer2.kz"},
      {"Porosity Element Layer2", "Porosity Element Layer2"},
      {"Vertical Compr Element Layer2", "Vertical Compressibility Element Layer2"},
      {"Heat Cap Element Layer2", "Heat Capacity Element Layer2"},
      {"X Thermal Conductivity Element Layer2",
       "Thermal Conductivity Element Layer2.X Conductivity"},
      {"Y Thermal Conductivity Element Layer1",
       "Thermal Conductivity Element Layer1.Y Conductivity"},
      {"Z Thermal Conductivity Element Layer2",
       "Thermal Conductivity Element Layer2.Z Conductivity"},
      {"Longitudinal Dispersivity Element Layer2", "Dispersivity Element Layer2.Longitudinal"},
      {"Transverse Dispersivity Element Layer2", "Dispersivity Element Layer2.Transverse"},
      {"Distribution Coef Element Layer2", "Distribution Coefficient Element Layer2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set.Value("VORAX Grid", c.param), c.value) << c.param;
    EXPECT_EQ(set.Field("VORAX Grid", c.param, "Parameter Type"), "Block") << c.param;
  }
}

// A renumbered list names the renumbered layers.
TEST(GridLayers, ExpressionsFollowTheListIndex) {
  LayerSet set(Options({}, 2));
  T_ANE_Layer& grid =
      *dynamic_cast<T_ANE_Layer*>(set.structure().PreUnitLayers().GetLayerByName("VORAX Grid"));
  // Emptying the first list removes element layer 1's parameters from the grid. The second list
  // moves up, so its Kx is now called Layer1 and must read the permeability of layer 1; keeping
  // the old number in either place would fail.
  grid.UnitParamLists().GetItem(0)->DeleteAll();
  EXPECT_EQ(set.Value("VORAX Grid", "Kx Element Layer1"), "Permeability Element Layer1.kx");
  EXPECT_FALSE(set.HasParameter("VORAX Grid", "Kx Element Layer2"));
}

TEST(GridLayers, ReferenceValuesAreLayerParametersThatHostsMayNotOverride) {
  TLayerOptionValues o = Options({});
  // Has a decimal comma on purpose: the text must reach the template as typed, without being
  // parsed or rewritten.
  o.Set(Entry::adeRefTemp, "15,5");
  o.Set(Entry::adeRefMassFrac, "0.01");
  LayerSet set(o, "4.20d");
  const testhost::TemplateLayer& grid = set.Layer("VORAX Grid");
  // The test indexes parameters[0] next, so a shorter list has to stop it here.
  ASSERT_GE(grid.parameters.size(), 2u);
  const testhost::TemplateParameter& t0 = grid.parameters[0];
  EXPECT_EQ(t0.name, "T0");
  // Compares all fields together, so an added or missing one fails too. "Dont Override" in the
  // lock is what keeps the value from being overridden.
  EXPECT_EQ(t0.fields, (testhost::Fields{
                           {"Units", "C or F"},
                           {"Value Type", "Real"},
                           {"Value", "15,5"},
                           {"Parameter Type", "Layer"},
                           {"Lock",
                            "Lock Name, Lock Type, Lock Def Val, Dont Override, Inhibit "
                            "Delete, Lock Kind"},
                       }));
  EXPECT_EQ(set.Value("VORAX Grid", "W0"), "0.01");
  EXPECT_EQ(set.Field("VORAX Grid", "W0", "Units"), "");
  EXPECT_EQ(set.Field("VORAX Grid", "W0", "Parameter Type"), "Layer");
}

// The entry's text as the user typed it, read when the template is written.
TEST(GridLayers, TheReferenceTemperatureFollowsItsEntry) {
  // The entry changes after the layer set is built, so a value captured at construction would show
  // up as something other than 25.
  LayerSet set(Options({}));
  set.options().Set(Entry::adeRefTemp, "25");
  set.Layers();
  EXPECT_EQ(set.Value("VORAX Grid", "T0"), "25");
}

// Three element layers give four elevations: the tops 12,5 and 7 and 2,25, then the bottom of the
// last layer. Unlike the reference temperature these are numbers, parsed and written anew: "2.25"
// becomes "2,25" and "-1e-3" becomes "-0,001".
TEST(GridLayers, NodeLayerElevationsAreTheTopsAndTheLastBottomInTheUsersDecimalMark) {
  TLayerOptionValues o = Options({});
  // Each pair is a layer's top and bottom, and each bottom is repeated as the top of the next
  // layer.
  o.element_layers = {{"12,5", "7"}, {"7", "2.25"}, {"2.25", "-1e-3"}};
  LayerSet set(o, "4.20g", ',');
  EXPECT_EQ(set.Value("VORAX Grid", "Elevation NL1"), "12,5");
  EXPECT_EQ(set.Value("VORAX Grid", "Elevation NL2"), "7");
  EXPECT_EQ(set.Value("VORAX Grid", "Elevation NL3"), "2,25");
  EXPECT_EQ(set.Value("VORAX Grid", "Elevation NL4"), "-0,001");
  EXPECT_FALSE(set.HasParameter("VORAX Grid", "Elevation NL5"));
  EXPECT_EQ(set.Field("VORAX Grid", "Elevation NL4", "Units"), "m or ft");
  EXPECT_EQ(set.Field("VORAX Grid", "Elevation NL4", "Parameter Type"), "Layer");
  EXPECT_EQ(set.Field("VORAX Grid", "Elevation NL4", "Lock"),
            "Lock Name, Lock Type, Lock Def Val, Dont Override, Inhibit Delete, Lock Kind");
}

// Building the layer set with a bad elevation succeeds. The text is converted when the template is
// written, so that is where the exception comes out.
TEST(GridLayers, AnElevationThatIsNoNumberFailsTheTemplateWithTheConversionError) {
  TLayerOptionValues o = Options({});
  o.element_layers = {{"top", "0"}};
  LayerSet set(o);
  EXPECT_THROW(set.Template(), EConvertError);
}

TEST(GridLayers, TheGridIsMadeFromTheDomainOutlineAndTheGridDensity) {
  // Ticked for the node grid, whose one parameter reads the observation surface.
  LayerSet set(Options({Box::cbObsElev}));
  for (const char* grid : {"VORAX Grid", "VORAX Node Grid"}) {
    EXPECT_EQ(set.LayerField(grid, "Type"), "Grid") << grid;
    EXPECT_EQ(set.LayerField(grid, "Domain Layer"), "Domain Outline") << grid;
    EXPECT_EQ(set.LayerField(grid, "Density Layer"), "Grid Density") << grid;
  }
  EXPECT_EQ(set.LayerField("Domain Outline", "Type"), "Domain");
  EXPECT_EQ(set.LayerField("Domain Outline", "Units"), "Density");
  EXPECT_EQ(set.LayerField("Grid Density", "Units"), "Grid Density");
  // The outline and the density layer each carry a parameter of the same name, with 0 as its
  // default.
  for (const char* layer : {"Domain Outline", "Grid Density"}) {
    EXPECT_EQ(set.ParameterNames(layer), std::vector<std::string>{"Grid Density"});
    EXPECT_EQ(set.Field(layer, "Grid Density", "Units"), "Grid Density");
    EXPECT_EQ(set.Value(layer, "Grid Density"), "0");
  }
  EXPECT_EQ(set.ParameterNames("VORAX Node Grid"),
            std::vector<std::string>{"Observation Elevation Nodes"});
  EXPECT_EQ(set.Value("VORAX Node Grid", "Observation Elevation Nodes"),
            "Observation Surface.Observation Elevation");
  EXPECT_EQ(set.Field("VORAX Node Grid", "Observation Elevation Nodes", "Parameter Type"), "Layer");
  // The node grid has no export template of its own; the lines belong to the main grid.
  EXPECT_TRUE(set.Layer("VORAX Node Grid").lines.empty());
}

// The lines of StrSet1: tabs that begin each line, then its text.
const std::pair<int, const char*> kNodeExportLines[] = {
    {0, "# "},
    {0, "# You can use this template to export a series of points at"},
    {0, "# each of the node locations."},
    {0, "# "},
    {0, "Define Variable: RowIndex [Real]"},
    {0, "Define Variable: ColumnIndex [Real]"},
    {0, "Define Variable: NodeX [Real]"},
    {0, "Define Variable: NodeY [Real]"},
    {0, "Define Variable: Distance [Real]"},
    {0, "Define Variable: Angle [Real]"},
    {0, "Redirect output to: $BaseName$"},
    {1, "Loop for: Variable RowIndex from: 0 to: NumRows() step: 1"},
    {2, "Loop for: Variable ColumnIndex from: 0 to: NumColumns() step: 1"},
    {3, "Start a new line"},
    {4, "Export expression: 1 [G0]"},
    {3, "End line"},
    {3, "Start a new line"},
    {4, "If: (GridAngle()=0)"},
    {5, "Export expression: NthColumnPos(ColumnIndex); [G0]"},
    {5, "Export expression: NthRowPos(RowIndex) [G0]"},
    {4, "Else"},
    {5,
     "Set Variable: Distance:= Sqrt(NthColumnPos(ColumnIndex)*NthColumnPos(ColumnIndex)+"
     "NthRowPos(RowIndex)*NthRowPos(RowIndex))"},
    {5, "Set Variable: Angle:= ATan2(NthColumnPos(ColumnIndex), NthRowPos(RowIndex))"},
    {5, "Set Variable: Angle:= Angle - GridAngle()"},
    {5, "Set Variable: NodeY:= Cos(Angle) * Distance"},
    {5, "Set Variable: NodeX:= Sin(Angle) * Distance"},
    {5, "Export expression: NodeX; [G0]"},
    {5, "Export expression: NodeY; [G0]"},
    {4, "End if"},
    {3, "End line"},
    {2, "End loop"},
    {1, "End loop"},
    {0, "End file"},
    {0, ""},
};

TEST(GridLayers, TheGridTemplateHoldsTheDialogsExportLines) {
  TLayerOptionValues o = Options({});
  // The lines under test come from the dialog's function, while the expected text is built from
  // the separate table above, so a change to either one alone shows up.
  for (const std::string_view line : VORAXNodeExportLines()) o.node_export_lines.emplace_back(line);
  // Two tabs indent each entry outside the quotes, and the line's own tabs go inside them. The
  // entry {1, "Loop for: ..."} therefore has one tab right after the opening quote.
  std::string expected = "\n\tTemplate: \n\t{\n";
  for (const auto& [tabs, text] : kNodeExportLines)
    expected += "\t\tLine: \"" + std::string(static_cast<size_t>(tabs), '\t') + text + "\"\n";
  expected += "\t}\n}\n";
  LayerSet set(o);
  const std::string text = set.Template();
  const size_t grid = text.find("\tName: \"VORAX Grid\"");
  ASSERT_NE(grid, std::string::npos);
  // The grid's block ends at the first closing brace followed by another layer. Searching
  // backwards from there finds the last Template section before that end, which is the grid's.
  const size_t end = text.find("}\nLayer:", grid);
  const size_t start = text.rfind("\n\tTemplate: ", end);
  ASSERT_NE(start, std::string::npos);
  // The two extra characters are the closing brace and its line break, with which the expected
  // text ends as well.
  EXPECT_EQ(text.substr(start, end + 2 - start), expected);
  // Checks the expected text itself: an entry with two tabs must have both inside the quotes.
  EXPECT_NE(expected.find("\t\tLine: \"\t\tLoop for: Variable ColumnIndex from: 0 to: NumColumns() "
                          "step: 1\"\n"),
            std::string::npos);
  // The count includes the empty last line, which a parser could easily drop.
  EXPECT_EQ(set.Layer("VORAX Grid").lines.size(), 34u);
}

}  // namespace
}  // namespace vorax_gui
