// The element-layer and initial-condition layers: their parameters, names,
// defaults in both unit systems, and the initial-condition parameters that
// the options and the node-layer number decide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

TEST(ElementLayers, DefaultsFollowTheUnitSystemWhenTheTemplateIsWritten) {
  struct Case {
    std::string layer, param, metric, us;
  };
  // ky and kz default to expressions on kx, so their texts are the same in both systems and follow
  // the converted kx. The heat capacity is a product left unevaluated, and it is compared as
  // written.
  const Case cases[] = {
      {"Permeability Element Layer1", "kx", "1.0e-10", "1.076391041671e-9"},
      {"Permeability Element Layer1", "ky", "kx", "kx"},
      {"Permeability Element Layer1", "kz", "kx/10", "kx/10"},
      {"Vertical Compressibility Element Layer1", "Vertical Compressibility Element Layer1",
       "1.0e-8", "6.894759086775e-5"},
      {"Heat Capacity Element Layer1", "Heat Capacity Element Layer1", "800 * 2800",
       "0.19107672 * 174.798316"},
      {"Porosity Element Layer1", "Porosity Element Layer1", "0.2", "0.2"},
      {"Active Area Element Layer1", "Active Area Element Layer1", "$N/A", "$N/A"},
      {"Distribution Coefficient Element Layer1", "Distribution Coefficient Element Layer1", "0",
       "0"},
  };
  LayerSet set(Options({Box::cbHeat, Box::cbSolute}));
  // Layers() works with the options as they stand at the call. If the defaults were fixed when the
  // layer objects are created, the second round below would still find the metric texts.
  set.Layers();
  for (const Case& c : cases) EXPECT_EQ(set.Value(c.layer, c.param), c.metric) << c.param;
  // The same objects, asked again after the choice changed.
  set.options().Set(Choice::rgUnits, 1);
  set.Layers();
  for (const Case& c : cases) EXPECT_EQ(set.Value(c.layer, c.param), c.us) << c.param;
}

// Units texts as stored: the heat capacity layer's differ from its parameter's.
TEST(ElementLayers, ElementLayerLayersAndTheirParameters) {
  struct Case {
    std::string layer, units, interpretation;
    std::vector<std::string> params;
    std::vector<std::string> param_units;
  };
  // A layer's Units field and those of its parameters are separate texts: thermal conductivity has
  // the plain word Units on the layer and a real unit on each of its three parameters. Active area
  // is the one layer here with Exact; the others have Nearest. An empty text means a parameter
  // without a unit.
  const Case cases[] = {
      {"Active Area Element Layer2", "Units", "Exact", {"Active Area Element Layer2"}, {""}},
      {"Permeability Element Layer2",
       "m^2 or ft^2",
       "Nearest",
       {"kx", "ky", "kz"},
       {"m^2 or ft^2", "m^2 or ft^2", "m^2 or ft^2"}},
      {"Porosity Element Layer2", "Units", "Nearest", {"Porosity Element Layer2"}, {""}},
      {"Vertical Compressibility Element Layer2",
       "Pa^-1 or psi^-1",
       "Nearest",
       {"Vertical Compressibility Element Layer2"},
       {"Pa^-1 or psi^-1"}},
      {"Heat Capacity Element Layer2",
       "J/kg-C or BTU/lb-F",
       "Nearest",
       {"Heat Capacity Element Layer2"},
       {"J/m^3-C or BTU/ft^3-F"}},
      {"Thermal Conductivity Element Layer2",
       "Units",
       "Nearest",
       {"X Conductivity", "Y Conductivity", "Z Conductivity"},
       {"W/m-degC or BTU/ft-h-degF", "W/m-degC or BTU/ft-h-degF", "W/m-degC or BTU/ft-h-degF"}},
      {"Dispersivity Element Layer2",
       "m or ft",
       "Nearest",
       {"Longitudinal", "Transverse"},
       {"m or ft", "m or ft"}},
      {"Distribution Coefficient Element Layer2",
       "Units",
       "Nearest",
       {"Distribution Coefficient Element Layer2"},
       {""}},
  };
  LayerSet set(Options({Box::cbHeat, Box::cbSolute}, 2));
  for (const Case& c : cases) {
    EXPECT_EQ(set.LayerField(c.layer, "Units"), c.units) << c.layer;
    EXPECT_EQ(set.LayerField(c.layer, "Interpretation Method"), c.interpretation) << c.layer;
    EXPECT_EQ(set.LayerField(c.layer, "Lock"), "Lock Name, Lock Type, Inhibit Delete") << c.layer;
    // ASSERT, because the loop indexes params and param_units together and a missing parameter
    // must end the test first. Both lists of a case need the same length.
    ASSERT_EQ(set.ParameterNames(c.layer), c.params) << c.layer;
    for (size_t i = 0; i < c.params.size(); ++i)
      EXPECT_EQ(set.Field(c.layer, c.params[i], "Units"), c.param_units[i]) << c.params[i];
  }
  EXPECT_EQ(set.Field("Active Area Element Layer2", "Active Area Element Layer2", "Value Type"),
            "Boolean");
}

// A parameter named like its layer is found by the class name, without number.
TEST(ElementLayers, ParametersNamedLikeTheirLayerAreFoundByTheClassName) {
  LayerSet set(Options({}, 2));
  // The unit lists count from 0, so item 1 is the unit whose names end in 2.
  T_ANE_IndexedLayerList& unit2 = *set.structure().UnitLayerLists().GetItem(1);
  auto& porosity = *dynamic_cast<T_ANE_Layer*>(unit2.GetLayerByName("Porosity Element Layer"));
  // The search takes the parameter's class, not a text. FullName adds the unit number to what
  // ParameterName gives, which is why the two differ by the 2 at the end.
  T_ANE_Param* p = porosity.ParamList().FindByName(TPorosityParam);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FullName(), "Porosity Element Layer2");
  EXPECT_EQ(p->ParameterName(), "Porosity Element Layer");
}

TEST(ElementLayers, InitialConditionLayersAndTheirParameters) {
  struct Case {
    std::string layer, units;
    std::vector<std::string> params;
    std::vector<std::string> values;
  };
  // Two element layers have three node layers, hence NL3 in the table. The two interpolation boxes
  // add end values for the pressure and the water table; temperature and mass fraction get none.
  TLayerOptionValues o = Options({Box::cbHeat, Box::cbSolute, Box::cbFreeSurf,
                                  Box::cbInitPresInterp, Box::cbWatTableInitialInterp},
                                 2);
  o.Set(Choice::rgMassFrac, 0);
  // The end values differ in their defaults: the pressure's starts at 0 like the pressure itself,
  // the water table's at $N/A although the water table reads the grid's elevation. The mass
  // fraction's parameter carries no node-layer number, unlike those of pressure and temperature.
  const Case cases[] = {
      {"Initial Pressure NL3",
       "Pa or psi",
       {"Initial Pressure NL3", "End Initial Pressure NL3"},
       {"0", "0"}},
      {"Initial Temperature NL3", "C or F", {"Initial Temperature NL3"}, {"VORAX Grid.T0"}},
      {"Initial Mass Fraction NL3", "Units", {"Initial Mass Fraction"}, {"VORAX Grid.W0"}},
      {"Initial Water Table",
       "m or ft",
       {"Initial Water Table", "End Initial Water Table"},
       {"VORAX Grid.Elevation NL1", "$N/A"}},
  };
  LayerSet set(o);
  for (const Case& c : cases) {
    EXPECT_EQ(set.LayerField(c.layer, "Units"), c.units) << c.layer;
    EXPECT_EQ(set.LayerField(c.layer, "Interpretation Method"), "Exact") << c.layer;
    EXPECT_EQ(set.LayerField(c.layer, "Lock"),
              "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete")
        << c.layer;
    ASSERT_EQ(set.ParameterNames(c.layer), c.params) << c.layer;
    for (size_t i = 0; i < c.params.size(); ++i)
      EXPECT_EQ(set.Value(c.layer, c.params[i]), c.values[i]) << c.params[i];
  }
}

TEST(ElementLayers, ScaledMassFractionsGiveOnlyTheScaledInitialValue) {
  LayerSet set(Options({Box::cbSolute}));  // scaled is the dialog's default
  // The layer keeps the name Initial Mass Fraction; the choice changes its parameter, whose
  // default is then 0 instead of W0.
  EXPECT_EQ(set.ParameterNames("Initial Mass Fraction NL1"),
            std::vector<std::string>{"Initial Scaled Mass Fraction"});
  EXPECT_EQ(set.Value("Initial Mass Fraction NL1", "Initial Scaled Mass Fraction"), "0");
  EXPECT_EQ(set.ParameterNames("Initial Mass Fraction NL2"),
            std::vector<std::string>{"Initial Scaled Mass Fraction"});
}

TEST(ElementLayers, EndValuesExistOnlyWithTheirInterpolationBox) {
  // cbFreeSurf is on so that there is a water table layer to ask. Neither interpolation box is
  // set, so each list shrinks to its start value.
  LayerSet set(Options({Box::cbFreeSurf}));
  EXPECT_EQ(set.ParameterNames("Initial Pressure NL1"),
            std::vector<std::string>{"Initial Pressure NL1"});
  EXPECT_EQ(set.ParameterNames("Initial Water Table"),
            std::vector<std::string>{"Initial Water Table"});
}

// The initial pressure's names carry the node layer, and follow its renumbering.
TEST(ElementLayers, InitialPressuresAreNamedAfterTheirNodeLayer) {
  LayerSet set(Options({Box::cbInitPresInterp}, 3));
  set.Template();
  set.structure().SetStatus(kPresent);
  // The first unit's layers are deleted, those marked for removal freed and the remaining units
  // renumbered, in that order. The unit that was second is then item 0, and its NL2 becomes NL1.
  set.structure().UnitLayerLists().GetItem(0)->DeleteAll();
  set.structure().FreeByStatus(kMarkedForRemoval);
  set.structure().RenumberIndexedLists();
  auto& layer = *dynamic_cast<T_ANE_Layer*>(
      set.structure().UnitLayerLists().GetItem(0)->GetLayerByName("Initial Pressure NL"));
  EXPECT_EQ(layer.FullName(), "Initial Pressure NL1");
  ASSERT_EQ(layer.ParamList().Count(), 2);
  EXPECT_EQ(layer.ParamList().GetItem(0)->FullName(), "Initial Pressure NL1");
  // The old full name still carries the 2, so the name before the renumbering can be told from the
  // new one.
  EXPECT_EQ(layer.ParamList().GetItem(0)->OldFullName(), "Initial Pressure NL2");
  EXPECT_EQ(layer.ParamList().GetItem(1)->FullName(), "End Initial Pressure NL1");
  EXPECT_EQ(layer.ParamList().GetItem(1)->OldFullName(), "End Initial Pressure NL2");
  // The end value's class derives from the start value's, so an InheritsFrom check for the start
  // value matches both.
  EXPECT_TRUE(TEndInitialPresParam.InheritsFrom(TInitialPresParam));
}

}  // namespace
}  // namespace vorax_gui
