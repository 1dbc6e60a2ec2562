// The simulator's layer set: which layers exist for which options, in the
// host's order, and that every combination of options gives a set the layer
// model accepts.
#include "plugin/host/VORAXLayerStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

// One element layer lies between two node layers, which is why "Node Layer2" follows with nothing
// but its initial pressure. Another test inserts names into a copy of this list at fixed
// positions, so a change of order here has to be followed there.
const std::vector<std::string> kNoOptionOneElementLayer = {
    "Domain Outline",
    "Grid Density",
    "VORAX Grid",
    "Map Layers",
    "Maps",
    "Unindexed Layers",
    "Node Layer1",
    "Initial Pressure NL1",
    "Element Layer1",
    "Active Area Element Layer1",
    "Permeability Element Layer1",
    "Porosity Element Layer1",
    "Vertical Compressibility Element Layer1",
    "Node Layer2",
    "Initial Pressure NL2",
    "VORAX Output",
};

TEST(LayerSet, WithoutOptionsHoldsTheGridTheElementLayerAndTheInitialPressures) {
  LayerSet set(Options({}));
  EXPECT_EQ(set.LayerNames(), kNoOptionOneElementLayer);
}

TEST(LayerSet, ObservationElevationsBringTheNodeGridAfterTheGridAndTwoLayersAfterTheGroups) {
  LayerSet set(Options({Box::cbObsElev}));
  std::vector<std::string> expected = kNoOptionOneElementLayer;
  expected.insert(expected.begin() + 3, "VORAX Node Grid");
  // This position counts the name inserted just before: "Unindexed Layers" has moved from 5 to 6,
  // so 7 is the place right after it and ahead of "Node Layer1".
  expected.insert(expected.begin() + 7, {"Observation Surface", "Observation Points"});
  EXPECT_EQ(set.LayerNames(), expected);
}

// The order of creation is not the host's: the template is sorted.
TEST(LayerSet, LayersBeforeTheElementLayersFollowTheAllowedOrder) {
  LayerSet set(Options(
      {Box::cbObsElev, Box::cbWells, Box::cbRiver, Box::cbFreeSurf, Box::cbUseTALVEN, Box::cbET}));
  const std::vector<std::string> names = set.LayerNames();
  // Six names are there without options. The observation elevations add three and the other five
  // options one each, which makes the 14 that stand before the first node layer.
  const std::vector<std::string> before(names.begin(), names.begin() + 14);
  EXPECT_EQ(before, (std::vector<std::string>{
                        "Domain Outline", "Grid Density", "VORAX Grid", "VORAX Node Grid",
                        "Map Layers", "Maps", "Unindexed Layers", "Observation Surface",
                        "Observation Points", "Wells", "River Leakage", "Initial Water Table",
                        "TALVEN Zones", "Horizontal Evapotranspiration Boundary"}));
}

TEST(LayerSet, NodeLayerBoundariesSortIntoTheAllowedOrder) {
  LayerSet set(Options({Box::cbHeat, Box::cbSolute, Box::cbSpecPres, Box::cbSpecFlow,
                        Box::cbLeakage, Box::cbAqInfl, Box::cbHeatCond}));
  // The final "2" picks out the second unit. With a single element layer that unit has a node
  // layer but no element layer, so the names collected are the node layer and its boundaries.
  std::vector<std::string> unit2;
  for (const std::string& name : set.LayerNames())
    if (name.ends_with("2")) unit2.push_back(name);
  EXPECT_EQ(
      unit2,
      (std::vector<std::string>{
          "Node Layer2", "Initial Pressure NL2", "Initial Temperature NL2",
          "Initial Mass Fraction NL2", "Specified State NL2",
          "Horizontal Specified Flux Boundary NL2", "Vertical Specified Flux Boundary NL2",
          "Horizontal Aquifer Leakage Boundary NL2", "Vertical Aquifer Leakage Boundary NL2",
          "Horizontal Aquifer Influence Boundary NL2", "Vertical Aquifer Influence Boundary NL2",
          "Horizontal Heat Conduction Boundary NL2", "Vertical Heat Conduction Boundary NL2"}));
}

TEST(LayerSet, ThreeElementLayersGiveFourUnitListsTheLastWithTheBottomNodeLayerAlone) {
  LayerSet set(Options({}, 3));
  const T_ANE_ListOfIndexedLayerLists& units = set.structure().UnitLayerLists();
  // Three element layers lie between four node layers, so there is one unit more than there are
  // element layers. Items are counted from 0 but indices from 1, and in a fresh set the old index
  // equals the new one.
  ASSERT_EQ(units.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(units.GetItem(i)->Index, i + 1);
    EXPECT_EQ(units.GetItem(i)->OldIndex, i + 1);
  }
  // The seven are the node layer, its initial pressure, the element layer and the four layers that
  // belong to it: active area, permeability, porosity and compressibility.
  EXPECT_EQ(units.GetItem(2)->Count(), 7);
  const T_ANE_IndexedLayerList& last = *units.GetItem(3);
  ASSERT_EQ(last.Count(), 2);
  EXPECT_EQ(last.GetItem(0)->FullName(), "Node Layer4");
  EXPECT_EQ(last.GetItem(1)->FullName(), "Initial Pressure NL4");
  // The parameter carries the number of its unit just as the layer does, in the last unit as well
  // as in a full one.
  EXPECT_EQ(set.ParameterNames("Initial Pressure NL4"),
            std::vector<std::string>{"Initial Pressure NL4"});
  EXPECT_EQ(set.ParameterNames("Initial Pressure NL3"),
            std::vector<std::string>{"Initial Pressure NL3"});
}

TEST(LayerSet, LayersExistAsTheirOptionsSay) {
  struct Case {
    TLayerOptionValues options;
    std::string layer;
    bool exists;
  };
  // The wells option stays on and the coordinate choice alone differs, so the missing layer in
  // this case is due to the coordinates.
  TLayerOptionValues cylindrical_wells = Options({Box::cbWells});
  cylindrical_wells.Set(Choice::rgCoord, 1);
  // Some layers answer to more than one option: heat or solute is enough for dispersivity, and a
  // specified temperature or mass fraction for the specified state. Others need their own, as the
  // distribution coefficient is absent with heat alone. An option can also take a layer away, as
  // the first two cases show for the initial pressure.
  const Case cases[] = {
      {Options({Box::cbSpecInitPres}), "Initial Pressure NL1", false},
      {Options({Box::cbInitWatTable}), "Initial Pressure NL2", false},
      {Options({Box::cbWells}), "Wells", true},
      {cylindrical_wells, "Wells", false},
      // The water table needs the free surface alone.
      {Options({Box::cbFreeSurf}), "Initial Water Table", true},
      {Options({Box::cbInitWatTable}), "Initial Water Table", false},
      {Options({Box::cbHeat}), "Dispersivity Element Layer1", true},
      {Options({Box::cbHeat}), "Distribution Coefficient Element Layer1", false},
      {Options({Box::cbSolute}), "Dispersivity Element Layer1", true},
      {Options({Box::cbSolute}), "Heat Capacity Element Layer1", false},
      {Options({Box::cbHeat}), "Initial Temperature NL2", true},
      {Options({Box::cbSpecTemp}), "Specified State NL1", true},
      {Options({Box::cbSpecMass}), "Specified State NL2", true},
      {Options({Box::cbSpecHeat}), "Vertical Specified Flux Boundary NL1", true},
      {Options({Box::cbSpecSolute}), "Horizontal Specified Flux Boundary NL2", true},
      {Options({Box::cbSpecFlowInterp}), "Horizontal Specified Flux Boundary NL1", false},
  };
  for (const Case& c : cases) {
    LayerSet set(c.options);
    const std::vector<std::string> names = set.LayerNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), c.layer) != names.end(), c.exists) << c.layer;
  }
}

TEST(LayerSet, TheOutputGroupIsAfterTheElementLayers) {
  LayerSet set(Options({}, 2));
  ASSERT_EQ(set.structure().PostUnitLayers().Count(), 1);
  EXPECT_EQ(set.structure().PostUnitLayers().GetItem(0)->FullName(), "VORAX Output");
  EXPECT_EQ(set.LayerField("VORAX Output", "Type"), "Group");
}

// Every option alone and all together, in both unit systems, both mass
// fractions, one and three element layers: the model accepts every layer and
// parameter, and no name is taken twice.
TEST(LayerSet, EveryCombinationIsAValidSetWithUniqueNames) {
  std::vector<TLayerOptionValues> sets;
  for (int b = 0; b < TLayerSetOptions::kBoxCount; ++b)
    sets.push_back(Options({static_cast<Box>(b)}));
  sets.push_back(AllOptions(1, 1));
  TLayerOptionValues user_weighting = AllOptions(1, 1);
  user_weighting.Set(Choice::comboAquiferInflZoneW, 1);
  sets.push_back(user_weighting);
  // The size is fixed before the loop, because the loop appends to the same vector and a bound
  // read afresh would keep moving ahead of i. Each base set gains 2 x 2 x 2 = 8 variants and is
  // itself tested too, nine sets in total.
  const size_t base = sets.size();
  for (size_t i = 0; i < base; ++i)
    for (const int units : {0, 1})
      for (const int mass_fraction : {0, 1})
        for (const int element_layers : {1, 3}) {
          // A copy, not a reference: the push_back below may move the vector's elements and would
          // leave a reference dangling.
          TLayerOptionValues o = sets[i];
          o.Set(Choice::rgUnits, units);
          o.Set(Choice::rgMassFrac, mass_fraction);
          o.SetElementLayerCount(element_layers);
          o.periods = 2;
          sets.push_back(o);
        }
  for (const TLayerOptionValues& o : sets) {
    // The try block is inside the loop, so a set that is refused is reported and the remaining
    // ones are still checked.
    try {
      LayerSet set(o);
      set.structure().CheckUniqueNames();
      EXPECT_FALSE(set.Layers().empty());
    } catch (const Exception& e) {
      ADD_FAILURE() << e.Message();
    }
  }
}

// Every layer and parameter of the fullest set against the tables, as
// written out by hand: any misspelt name, units text, type or default shows.
TEST(LayerSet, EveryOptionOnGivesTheLayersAndParametersOfTheTables) {
  std::ifstream in(VORAX_HOST_FIXTURES "/all_options_layers.txt");
  ASSERT_TRUE(in) << "all_options_layers.txt not found";
  std::vector<std::string> expected;
  // Lines that begin with "#" are remarks in the fixture and take no part in the comparison.
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("#")) expected.push_back(line);

  TLayerOptionValues o = AllOptions(2, 2);
  o.Set(Choice::rgMassFrac, 0);
  o.Set(Choice::comboAquiferInflZoneW, 1);
  LayerSet set(o);
  std::vector<std::string> actual;
  for (const auto& l : set.Layers()) {
    const std::string interpretation = LayerSet::FieldOf(l.fields, "Interpretation Method");
    actual.push_back(l.name + " | " + LayerSet::FieldOf(l.fields, "Units") + " | " +
                     LayerSet::FieldOf(l.fields, "Type") + " | " +
                     (interpretation == "<none>" ? "-" : interpretation));
    for (const auto& p : l.parameters)
      actual.push_back("\t" + p.name + " | " + LayerSet::FieldOf(p.fields, "Units") + " | " +
                       LayerSet::FieldOf(p.fields, "Value Type") + " | " +
                       LayerSet::FieldOf(p.fields, "Value"));
  }
  // Runs to the end of the longer list and fills the shorter with "<end>", so missing or surplus
  // lines at the tail are found as well. It stops at the first difference, since one extra line
  // would shift those after it and report them too.
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string e = i < expected.size() ? expected[i] : "<end>";
    const std::string a = i < actual.size() ? actual[i] : "<end>";
    if (e != a) {
      ADD_FAILURE() << "line " << i + 1 << " of the set:\n  expected " << e << "\n  actual   " << a;
      break;
    }
  }
  EXPECT_EQ(actual.size(), expected.size());
}

// Every period list comes from the period table, the specified-flux layers' too.
TEST(LayerSet, EveryTimeVaryingLayerHasOneListPerPeriodOfTheTable) {
  // One element layer and two periods; the one element layer gives the two node layers counted at
  // the end.
  TLayerOptionValues o = AllOptions(1, 2);
  LayerSet set(o);
  int time_varying = 0;
  auto check = [&](const T_ANE_LayerList& list) {
    for (int i = 0; i < list.Count(); ++i) {
      // Entries of a list that are not of this layer class give null here and are passed over.
      const auto* layer = dynamic_cast<const T_ANE_Layer*>(list.GetItem(i));
      if (layer == nullptr || layer->TimeParamLists().Count() == 0) continue;
      if (layer->LayerName() == "VORAX Grid") continue;  // its lists are node layers
      ++time_varying;
      EXPECT_EQ(layer->TimeParamLists().Count(), 2) << layer->FullName();
    }
  };
  check(set.structure().PreUnitLayers());
  for (int u = 0; u < set.structure().UnitLayerLists().Count(); ++u)
    check(*set.structure().UnitLayerLists().GetItem(u));
  // Wells, river, evapotranspiration; per node layer (2) specified state, two
  // fluxes, two leakages, two influences.
  EXPECT_EQ(time_varying, 3 + 2 * 7);
}

TEST(LayerSet, AddingAPeriodAddsOneListToTimeVaryingLayersOnly) {
  // Two element layers, so three node layers, and one period to begin with.
  LayerSet set(Options({Box::cbSpecFlow, Box::cbRiver}, 2, 1));
  T_ANE_LayerList& pre = set.structure().PreUnitLayers();
  // The call goes to each layer and not just to those with periods. The grid must take it without
  // a new list, because its lists stand for node layers and one more would bring an elevation for
  // a fourth.
  for (int i = 0; i < pre.Count(); ++i) pre.GetItem(i)->AddTimeParameters();
  for (int u = 0; u < set.structure().UnitLayerLists().Count(); ++u) {
    T_ANE_IndexedLayerList& unit = *set.structure().UnitLayerLists().GetItem(u);
    for (int i = 0; i < unit.Count(); ++i) unit.GetItem(i)->AddTimeParameters();
  }
  // The four river bed parameters hold for the whole simulation and stay single, while the
  // numbered group from time to mass fraction comes once per period.
  EXPECT_EQ(set.ParameterNames("River Leakage"),
            (std::vector<std::string>{"River Bed Permeability", "River Bed Width",
                                      "River Bed Thickness", "River Bed Top Elevation", "Time1",
                                      "Head1", "Density1", "Viscosity1", "Temperature1",
                                      "Scaled Mass Fraction1", "Time2", "Head2", "Density2",
                                      "Viscosity2", "Temperature2", "Scaled Mass Fraction2"}));
  EXPECT_EQ(set.Value("River Leakage", "Time2"), "$N/A");
  EXPECT_EQ(set.ParameterNames("Vertical Specified Flux Boundary NL3"),
            (std::vector<std::string>{"Time1", "XFlux Positive1", "YFlux Positive1", "Fluid Flux1",
                                      "Density1", "Time2", "XFlux Positive2", "YFlux Positive2",
                                      "Fluid Flux2", "Density2"}));
  // Three node layers still, however many periods.
  EXPECT_TRUE(set.HasParameter("VORAX Grid", "Elevation NL3"));
  EXPECT_FALSE(set.HasParameter("VORAX Grid", "Elevation NL4"));
}

// What a period adds reaches the host with the layer's template: the
// horizontal flux and evapotranspiration layers lock their interpretation.
TEST(LayerSet, AddingAPeriodLocksTheInterpretationOfSomeLayers) {
  LayerSet set(Options({Box::cbSpecFlow, Box::cbET}));
  // Read before a period is added, to show that the lock on the interpretation method is absent at
  // first and comes with the added period.
  const std::string lock_before = set.LayerField("Horizontal Specified Flux Boundary NL1", "Lock");
  EXPECT_EQ(lock_before, "Lock Name, Lock Type, Inhibit Delete");
  struct Case {
    std::string layer;
    std::string lock;
  };
  const Case cases[] = {
      {"Horizontal Specified Flux Boundary NL1",
       "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete"},
      {"Vertical Specified Flux Boundary NL1",
       "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete"},
      {"Horizontal Evapotranspiration Boundary",
       "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete"},
  };
  set.structure()
      .PreUnitLayers()
      .GetLayerByName("Horizontal Evapotranspiration Boundary")
      ->AddTimeParameters();
  T_ANE_IndexedLayerList& unit1 = *set.structure().UnitLayerLists().GetItem(0);
  // Within a unit a layer is looked up by its name without the number, "NL" here, whereas the
  // names of the finished set end in "NL1".
  unit1.GetLayerByName("Horizontal Specified Flux Boundary NL")->AddTimeParameters();
  unit1.GetLayerByName("Vertical Specified Flux Boundary NL")->AddTimeParameters();
  set.Layers();
  for (const Case& c : cases) {
    EXPECT_EQ(set.LayerField(c.layer, "Lock"), c.lock) << c.layer;
    EXPECT_EQ(set.LayerField(c.layer, "Interpretation Method"), "Exact") << c.layer;
  }
}

// The dialog adds element layers and boundary layers through the classes.
TEST(LayerSet, TheDialogsOperationsCreateTheSameLayers) {
  LayerSet set(Options({Box::cbHeat}, 1));
  // Position 0 puts the new unit in front, so the names numbered 1 below belong to it and the
  // units that were there move down by one. It takes up the heat option of the set, as its initial
  // temperature and heat capacity layers show.
  TGeologicUnit.Create(&set.structure().UnitLayerLists(), 0);
  // Asked of the list of units, the layer is added to each of them, the bottom node layer's
  // included, which is why "Specified State NL3" exists at the end. Though added last, it takes
  // its allowed place before the element layer.
  set.structure().UnitLayerLists().AddOrRemoveLayer(TSpecifiedStateLayer, true);
  set.structure().PreUnitLayers().AddOrRemoveLayer(TRiverLayer, true);
  std::vector<std::string> names = set.LayerNames();
  const std::vector<std::string> expected_units = {"Node Layer1",
                                                   "Initial Pressure NL1",
                                                   "Initial Temperature NL1",
                                                   "Specified State NL1",
                                                   "Element Layer1",
                                                   "Active Area Element Layer1",
                                                   "Permeability Element Layer1",
                                                   "Porosity Element Layer1",
                                                   "Vertical Compressibility Element Layer1",
                                                   "Heat Capacity Element Layer1",
                                                   "Thermal Conductivity Element Layer1",
                                                   "Dispersivity Element Layer1"};
  const auto first_unit = std::find(names.begin(), names.end(), "Node Layer1");
  // The test has to stop here if the name is missing, because an end iterator cannot be moved on
  // by the twelve places used next.
  ASSERT_NE(first_unit, names.end());
  EXPECT_EQ(std::vector<std::string>(first_unit, first_unit + 12), expected_units);
  EXPECT_NE(std::find(names.begin(), names.end(), "River Leakage"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Specified State NL3"), names.end());
}

}  // namespace
}  // namespace vorax_gui
