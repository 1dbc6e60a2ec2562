// The boundary-condition layers: their period lists by option, the end values
// that need their interpolation boxes, the flux lists' own rules, and the
// layer parameters with their defaults in both unit systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/VORAXLayers.h"
#include "tests/plugin/host/layer_set_test_support.h"

namespace vorax_gui {
namespace {

// Options() alone leaves mass fractions scaled, as the cases below that call it directly show.
// Setting rgMassFrac to 0 switches parameter names and defaults to the unscaled form. One element
// layer lies between two node layers, so the default count gives both an NL1 and an NL2 to ask
// for.
TLayerOptionValues Unscaled(std::initializer_list<Box> boxes, int element_layers = 1,
                            int periods = 1) {
  TLayerOptionValues o = Options(boxes, element_layers, periods);
  o.Set(Choice::rgMassFrac, 0);
  return o;
}

TEST(BoundaryLayers, SpecifiedPressureWithHeatAndSoluteNamesEveryParameterByItsPeriod) {
  // Two periods with pressure, heat and solute on give two blocks of four parameters, the first
  // block complete before the second begins. The number at the end of a parameter name is the
  // period; the one in the layer name is the node layer.
  LayerSet set(Unscaled({Box::cbSpecPres, Box::cbHeat, Box::cbSolute}, 1, 2));
  EXPECT_EQ(set.ParameterNames("Specified State NL1"),
            (std::vector<std::string>{"Time1", "Specified Pressure1", "Temp at Spec Pres1",
                                      "Mass Frac at Spec Pres1", "Time2", "Specified Pressure2",
                                      "Temp at Spec Pres2", "Mass Frac at Spec Pres2"}));
  EXPECT_EQ(set.Value("Specified State NL1", "Time1"), "0");
  EXPECT_EQ(set.Value("Specified State NL1", "Time2"), "$N/A");
  EXPECT_EQ(set.Field("Specified State NL1", "Time2", "Units"), "t");
  // The defaults for temperature and mass fraction are expressions on the grid layer, not numbers,
  // and no period number enters them. The pressure has no such source and stays at $N/A.
  EXPECT_EQ(set.Value("Specified State NL2", "Temp at Spec Pres2"), "VORAX Grid.T0");
  EXPECT_EQ(set.Value("Specified State NL2", "Mass Frac at Spec Pres1"), "VORAX Grid.W0");
  EXPECT_EQ(set.Value("Specified State NL2", "Specified Pressure1"), "$N/A");
  EXPECT_EQ(set.Field("Specified State NL2", "Specified Pressure1", "Units"), "Pa or psi");
}

TEST(BoundaryLayers, EndValuesAtSpecifiedPressureNeedTheInterpolationBoxToo) {
  // One box per end value. On their own they add nothing; cbSpecPresInterp, set further down, is
  // the switch that lets them take effect, and the list then grows from four names to seven.
  const std::vector<Box> interpolation = {Box::cbInterpSpecPres, Box::cbInterpTempSpecPres,
                                          Box::cbInterpMassSpecPress};
  TLayerOptionValues o = Unscaled({Box::cbSpecPres, Box::cbHeat, Box::cbSolute});
  for (const Box b : interpolation) o.Set(b);
  {
    LayerSet set(o);
    EXPECT_EQ(set.ParameterNames("Specified State NL1"),
              (std::vector<std::string>{"Time1", "Specified Pressure1", "Temp at Spec Pres1",
                                        "Mass Frac at Spec Pres1"}));
  }
  o.Set(Box::cbSpecPresInterp);
  {
    LayerSet set(o);
    EXPECT_EQ(set.ParameterNames("Specified State NL1"),
              (std::vector<std::string>{"Time1", "Specified Pressure1", "End Specified Pressure1",
                                        "Temp at Spec Pres1", "End Temp at Spec Pres1",
                                        "Mass Frac at Spec Pres1", "End Mass Frac at Spec Pres1"}));
  }
  // Each end value needs its own box.
  TLayerOptionValues only_pressure =
      Unscaled({Box::cbSpecPres, Box::cbSpecPresInterp, Box::cbInterpSpecPres, Box::cbHeat});
  // cbInterpTempSpecPres is left out here, so the pressure gets its end value and the temperature
  // does not, although cbSpecPresInterp is on.
  LayerSet set(only_pressure);
  EXPECT_EQ(set.ParameterNames("Specified State NL1"),
            (std::vector<std::string>{"Time1", "Specified Pressure1", "End Specified Pressure1",
                                      "Temp at Spec Pres1"}));
}

TEST(BoundaryLayers, SpecifiedTemperatureAndMassFractionsByOption) {
  struct Case {
    TLayerOptionValues options;
    std::vector<std::string> params;
  };
  // The third and fourth cases hold the same boxes and differ in rgMassFrac alone, which swaps in
  // the scaled names. In the last case cbInterpSpecPres is off, so the pressure has no end value
  // while the scaled mass fraction has one.
  const Case cases[] = {
      {Unscaled({Box::cbSpecTemp, Box::cbHeat, Box::cbSpecTempInterp}),
       {"Time1", "Specified Temperature1", "End Specified Temperature1"}},
      // Without heat transport nothing but the time.
      {Unscaled({Box::cbSpecTemp, Box::cbSpecTempInterp}), {"Time1"}},
      {Unscaled({Box::cbSpecMass, Box::cbSolute, Box::cbSpecMassInterp}),
       {"Time1", "Specified Mass Fraction1", "End Specified Mass Fraction1"}},
      {Options({Box::cbSpecMass, Box::cbSolute, Box::cbSpecMassInterp}),
       {"Time1", "Specified Scaled Mass Fraction1", "End Specified Scaled Mass Fraction1"}},
      {Options({Box::cbSpecPres, Box::cbSolute, Box::cbSpecPresInterp,
                Box::cbInterpScMassFracSpecPres}),
       {"Time1", "Specified Pressure1", "Scaled Mass Frac at Spec Pres1",
        "End Scaled Mass Frac at Spec Pres1"}},
  };
  for (const Case& c : cases) {
    LayerSet set(c.options);
    // The last expected name labels a failure, so a new case needs at least one name: back() on an
    // empty vector is undefined.
    EXPECT_EQ(set.ParameterNames("Specified State NL1"), c.params) << c.params.back();
  }
  LayerSet set(Unscaled({Box::cbSpecTemp, Box::cbHeat}));
  // This text says F or C, while the flux lists say C or F for Temperature1. The comparison is
  // exact, so the two can't be exchanged.
  EXPECT_EQ(set.Field("Specified State NL1", "Specified Temperature1", "Units"), "F or C");
}

TEST(BoundaryLayers, VerticalFluxListsAlwaysHoldTheFluxDirections) {
  // cbSpecSolute without cbSolute adds no solute flux, so what remains in each list is its fixed
  // part.
  LayerSet set(Options({Box::cbSpecSolute}));
  EXPECT_EQ(set.ParameterNames("Vertical Specified Flux Boundary NL1"),
            (std::vector<std::string>{"Time1", "XFlux Positive1", "YFlux Positive1"}));
  for (const char* p : {"XFlux Positive1", "YFlux Positive1"}) {
    EXPECT_EQ(set.Field("Vertical Specified Flux Boundary NL1", p, "Value Type"), "Boolean");
    EXPECT_EQ(set.Value("Vertical Specified Flux Boundary NL1", p), "1");
  }
  // The horizontal list has no direction flags; its flux names say Upward instead.
  EXPECT_EQ(set.ParameterNames("Horizontal Specified Flux Boundary NL1"),
            std::vector<std::string>{"Time1"});
}

// In the vertical list the temperature and three end values depend on their
// own boxes; in the horizontal list they need the flux and its interpolation.
TEST(BoundaryLayers, FluxListsByOption) {
  struct Case {
    TLayerOptionValues options;
    std::vector<std::string> horizontal, vertical;
  };
  // In the first case cbHeat alone brings Temperature1 into the vertical list, while the
  // horizontal one lacks it because cbSpecFlow is off. In the third the vertical list holds three
  // end values without the values they end, since neither cbSpecFlow nor cbHeat is set. In the
  // last, cbSpecFlowInterp is on, but the scaled mass fraction's is the only single box set, so it
  // alone gets an end value.
  const Case cases[] = {
      {Options({Box::cbSpecHeat, Box::cbHeat}),
       {"Time1", "Upward Heat Flux1"},
       {"Time1", "XFlux Positive1", "YFlux Positive1", "Temperature1", "Heat Flux1"}},
      {Options({Box::cbSpecFlow, Box::cbHeat}),
       {"Time1", "Upward Fluid Flux1", "Density1", "Temperature1"},
       {"Time1", "XFlux Positive1", "YFlux Positive1", "Fluid Flux1", "Density1", "Temperature1"}},
      {Options({Box::cbSpecHeat, Box::cbFluidFluxInterp, Box::cbFluxDensityInterp,
                Box::cbFluxTempInterp}),
       {"Time1"},
       {"Time1", "XFlux Positive1", "YFlux Positive1", "End Fluid Flux1", "End Density1",
        "End Temperature1"}},
      {Unscaled({Box::cbSpecFlow, Box::cbSpecFlowInterp, Box::cbHeat, Box::cbSolute,
                 Box::cbFluidFluxInterp, Box::cbFluxDensityInterp, Box::cbFluxTempInterp,
                 Box::cbFluxMassFracInterp, Box::cbSpecSolute}),
       {"Time1", "Upward Fluid Flux1", "End Upward Fluid Flux1", "Density1", "End Density1",
        "Temperature1", "End Temperature1", "Mass Fraction1", "End Mass Fraction1",
        "Upward Solute Flux1"},
       {"Time1", "XFlux Positive1", "YFlux Positive1", "Fluid Flux1", "End Fluid Flux1", "Density1",
        "End Density1", "Temperature1", "End Temperature1", "Mass Fraction1", "End Mass Fraction1",
        "Solute Flux1"}},
      {Options(
           {Box::cbSpecFlow, Box::cbSpecFlowInterp, Box::cbSolute, Box::cbFluxScMassFracInterp}),
       {"Time1", "Upward Fluid Flux1", "Density1", "Scaled Mass Fraction1",
        "End Scaled Mass Fraction1"},
       {"Time1", "XFlux Positive1", "YFlux Positive1", "Fluid Flux1", "Density1",
        "Scaled Mass Fraction1", "End Scaled Mass Fraction1"}},
  };
  for (const Case& c : cases) {
    LayerSet set(c.options);
    EXPECT_EQ(set.ParameterNames("Horizontal Specified Flux Boundary NL2"), c.horizontal);
    EXPECT_EQ(set.ParameterNames("Vertical Specified Flux Boundary NL2"), c.vertical);
  }
}

TEST(BoundaryLayers, FluxUnitsAndInterpretation) {
  // These options put every parameter named in the table into the lists. rgMassFrac stays at
  // scaled, which is why the last row asks for Scaled Mass Fraction1; a fraction has no unit, so
  // its text is empty.
  LayerSet set(
      Options({Box::cbSpecFlow, Box::cbSpecHeat, Box::cbSpecSolute, Box::cbHeat, Box::cbSolute}));
  struct Case {
    std::string layer, param, units;
  };
  const Case cases[] = {
      {"Horizontal Specified Flux Boundary NL1", "Upward Fluid Flux1", "m^3/m^2-t or ft^3/ft^2-t"},
      {"Horizontal Specified Flux Boundary NL1", "Upward Heat Flux1", "W/m^2 or BTU/ft^2-h"},
      {"Horizontal Specified Flux Boundary NL1", "Upward Solute Flux1", "kg/m^2-t or lb/ft^2-t"},
      {"Vertical Specified Flux Boundary NL1", "Fluid Flux1", "m^3/m^2-t or ft^3/ft^2-t"},
      {"Vertical Specified Flux Boundary NL1", "Heat Flux1", "W/m^2 or BTU/ft^2-h"},
      {"Vertical Specified Flux Boundary NL1", "Solute Flux1", "kg/m^2-t or lb/ft^2-t"},
      {"Vertical Specified Flux Boundary NL1", "Density1", "kg/m^3 or lb/ft^3"},
      {"Vertical Specified Flux Boundary NL1", "Temperature1", "C or F"},
      {"Vertical Specified Flux Boundary NL1", "Scaled Mass Fraction1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(set.Field(c.layer, c.param, "Units"), c.units) << c.param;
  for (const char* layer :
       {"Horizontal Specified Flux Boundary NL1", "Vertical Specified Flux Boundary NL1"}) {
    // LayerField reads a field of the layer itself, Field one of a parameter. The layer's Units
    // field holds the plain word Units, while its parameters have units of their own.
    EXPECT_EQ(set.LayerField(layer, "Interpretation Method"), "Exact");
    EXPECT_EQ(set.LayerField(layer, "Lock"), "Lock Name, Lock Type, Inhibit Delete");
    EXPECT_EQ(set.LayerField(layer, "Units"), "Units");
  }
}

TEST(BoundaryLayers, LeakageAndInfluenceLayers) {
  TLayerOptionValues o = Unscaled({Box::cbLeakage, Box::cbAqInfl, Box::cbHeat, Box::cbSolute});
  {
    LayerSet set(o);
    // The three values of the confining unit have no period number: they stand once, before the
    // block that belongs to a period. Temperature and mass fraction close that block here, with
    // cbHeat and cbSolute both on.
    const std::vector<std::string> leakage = {"Confining Unit Permeability",
                                              "Confining Unit Thickness",
                                              "Elevation of Opposite Side of Confining Unit",
                                              "Time1",
                                              "Potential Energy per Unit Mass1",
                                              "Density1",
                                              "Viscosity1",
                                              "Temperature1",
                                              "Mass Fraction1"};
    EXPECT_EQ(set.ParameterNames("Horizontal Aquifer Leakage Boundary NL1"), leakage);
    EXPECT_EQ(set.ParameterNames("Vertical Aquifer Leakage Boundary NL2"), leakage);
    const std::vector<std::string> influence = {"Time1", "Density1", "Temperature1",
                                                "Mass Fraction1"};
    EXPECT_EQ(set.ParameterNames("Horizontal Aquifer Influence Boundary NL1"), influence);
    EXPECT_EQ(set.ParameterNames("Vertical Aquifer Influence Boundary NL2"), influence);
    EXPECT_EQ(set.Field("Horizontal Aquifer Leakage Boundary NL1", "Confining Unit Permeability",
                        "Units"),
              "m^2 or ft^2");
    EXPECT_EQ(set.Field("Horizontal Aquifer Leakage Boundary NL1",
                        "Potential Energy per Unit Mass1", "Units"),
              "J/kg or BTU/lb");
    // The locks run crosswise: Lock Interp. Method belongs to the horizontal leakage layer and the
    // vertical influence layer, and is missing from the other two. Giving both directions of a
    // kind the same text would break one check of each pair.
    EXPECT_EQ(set.LayerField("Horizontal Aquifer Leakage Boundary NL1", "Lock"),
              "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete");
    EXPECT_EQ(set.LayerField("Vertical Aquifer Leakage Boundary NL1", "Lock"),
              "Lock Name, Lock Type, Inhibit Delete");
    EXPECT_EQ(set.LayerField("Horizontal Aquifer Influence Boundary NL1", "Lock"),
              "Lock Name, Lock Type, Inhibit Delete");
    EXPECT_EQ(set.LayerField("Vertical Aquifer Influence Boundary NL1", "Lock"),
              "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete");
  }
  // The weighting factor only with "User Specified Weighting".
  o.Set(Choice::comboAquiferInflZoneW, 1);
  LayerSet set(o);
  for (const char* layer :
       {"Horizontal Aquifer Influence Boundary NL1", "Vertical Aquifer Influence Boundary NL2"}) {
    // The factor stands before Time1 and has no period number, like the confining unit's values in
    // the leakage layers.
    EXPECT_EQ(set.ParameterNames(layer).front(), "Weighting Factor") << layer;
    EXPECT_EQ(set.Value(layer, "Weighting Factor"), "$N/A");
    EXPECT_EQ(set.Field(layer, "Weighting Factor", "Units"), "");
  }
}

TEST(BoundaryLayers, RiverListsHoldTemperatureAndAMassFractionWhateverTheTransport) {
  for (const int mass_fraction : {0, 1}) {
    // Neither cbHeat nor cbSolute is set, yet each period ends with a temperature and a mass
    // fraction. The horizontal flux lists, in contrast, drop each of them without its transport.
    TLayerOptionValues o = Options({Box::cbRiver}, 1, 2);
    o.Set(Choice::rgMassFrac, mass_fraction);
    LayerSet set(o);
    const std::string mf = mass_fraction == 0 ? "Mass Fraction" : "Scaled Mass Fraction";
    // Four riverbed values without a number come first, then six values for each period: 4 + 2 x 6
    // = 16 names. rgMassFrac changes the last name of each block and nothing else in the list.
    EXPECT_EQ(
        set.ParameterNames("River Leakage"),
        (std::vector<std::string>{
            "River Bed Permeability", "River Bed Width", "River Bed Thickness",
            "River Bed Top Elevation", "Time1", "Head1", "Density1", "Viscosity1", "Temperature1",
            mf + "1", "Time2", "Head2", "Density2", "Viscosity2", "Temperature2", mf + "2"}));
    EXPECT_EQ(set.Value("River Leakage", "River Bed Top Elevation"), "VORAX Grid.Elevation NL1");
    EXPECT_EQ(set.Value("River Leakage", "Temperature2"), "VORAX Grid.T0");
    // The choice changes the default along with the name: the unscaled fraction reads W0 from the
    // grid, the scaled one starts at 0.
    EXPECT_EQ(set.Value("River Leakage", mf + "2"), mass_fraction == 0 ? "VORAX Grid.W0" : "0");
    EXPECT_EQ(set.LayerField("River Leakage", "Interpretation Method"), "Exact");
  }
}

TEST(BoundaryLayers, HeatConductionLayersDifferOnlyInTheirNames) {
  LayerSet set(Options({Box::cbHeatCond}));
  const testhost::TemplateLayer& h = set.Layer("Horizontal Heat Conduction Boundary NL1");
  const testhost::TemplateLayer& v = set.Layer("Vertical Heat Conduction Boundary NL1");
  EXPECT_EQ(h.fields, v.fields);
  // ASSERT ends the test on a wrong count, since the loop reads items 0 and 1 of both lists.
  ASSERT_EQ(h.parameters.size(), 2u);
  ASSERT_EQ(v.parameters.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(h.parameters[i].name, v.parameters[i].name);
    EXPECT_EQ(h.parameters[i].fields, v.parameters[i].fields);
  }
  EXPECT_EQ(set.LayerField("Vertical Heat Conduction Boundary NL1", "Lock"),
            "Lock Name, Lock Type, Lock Interp. Method, Inhibit Delete");
  EXPECT_EQ(set.ParameterNames("Vertical Heat Conduction Boundary NL2"),
            (std::vector<std::string>{"Thermal Diffusivity", "Thermal Conductivity"}));
}

TEST(BoundaryLayers, EvapotranspirationLayer) {
  // The layer name carries no NL number; the node layer is a parameter instead, an integer that
  // starts at 1. Three values without a period number come first, then two for each of the two
  // periods.
  LayerSet set(Options({Box::cbET}, 1, 2));
  EXPECT_EQ(set.ParameterNames("Horizontal Evapotranspiration Boundary"),
            (std::vector<std::string>{
                "Node Layer", "Land Surface Elevation", "Evapotranspiration Extinction Depth",
                "Time1", "Max Evapotranspiration1", "Time2", "Max Evapotranspiration2"}));
  EXPECT_EQ(set.Field("Horizontal Evapotranspiration Boundary", "Node Layer", "Value Type"),
            "Integer");
  EXPECT_EQ(set.Value("Horizontal Evapotranspiration Boundary", "Node Layer"), "1");
  EXPECT_EQ(set.Field("Horizontal Evapotranspiration Boundary", "Max Evapotranspiration2", "Units"),
            "L^3/L^2-t");
}

TEST(BoundaryLayers, DefaultsFollowTheUnitSystem) {
  struct Case {
    std::string layer, param, metric, us;
  };
  // Defaults are compared as text, so 3. and 3.0 would not be equal. The lengths show the
  // conversion: a bed width of 10 m becomes 10 x 3.280839895013 = 32.80839895013 ft. A default
  // that is changed in one system usually needs its counterpart changed too.
  const Case cases[] = {
      {"River Leakage", "River Bed Permeability", "1.0e-10", "1.076391041671e-9"},
      {"River Leakage", "River Bed Width", "10", "32.80839895013"},
      {"River Leakage", "River Bed Thickness", "1", "3.280839895013"},
      {"River Leakage", "Density1", "998.23", "62.317"},
      {"River Leakage", "Viscosity1", "0.001002", "1.002"},
      {"River Leakage", "Head1", "0", "0"},
      {"Horizontal Heat Conduction Boundary NL1", "Thermal Diffusivity", "2.e-6", "1.8600036"},
      {"Horizontal Heat Conduction Boundary NL1", "Thermal Conductivity", "3.", "1.73336784616551"},
      {"Vertical Aquifer Leakage Boundary NL1", "Density1", "998.23", "62.317"},
      {"Vertical Aquifer Leakage Boundary NL1", "Viscosity1", "0.001002", "1.002"},
  };
  for (const int units : {0, 1}) {
    // The table asks for river, heat conduction and leakage layers, so all three boxes must be on.
    // rgUnits 0 selects the metric column and 1 the US one.
    TLayerOptionValues o = Options({Box::cbRiver, Box::cbHeatCond, Box::cbLeakage});
    o.Set(Choice::rgUnits, units);
    LayerSet set(o);
    for (const Case& c : cases)
      EXPECT_EQ(set.Value(c.layer, c.param), units == 0 ? c.metric : c.us) << c.param;
  }
}

}  // namespace
}  // namespace vorax_gui
