/*
 * Checks that MigrateOldProject brings a stored project's layer and parameter names up to the
 * current ones, adds missing grid parameters and sets expressions on renamed ones. Each test
 * restores layers into a recording host from template text, builds the plug-in's own layer
 * structure for a number of element layers, and hands both to the migration. Results are read back
 * from the host's layers, parameter values and call log, so the tests judge what reached the host
 * and not what the plug-in holds.
 */
#include "plugin/host/OldProjectMigration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/plugin/host/layer_test_support.h"

namespace vorax_gui {
namespace {

// ---- the plug-in's side: a grid layer "VORAX Grid" with "T0", "W0" and one
// "Elevation NL" per node layer, as the simulator's set has it.

class TLayerKindParam : public T_ANE_GridParam {
 public:
  TLayerKindParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : T_ANE_GridParam(cls, Owner, Position) {
    ParamTypeCode = 0;
  }
  std::string Value() const override { return "0"; }
};

const TParamClass kT0{"T0", &T_ANE_GridParam::Class, ConstructParam<TLayerKindParam>};
const TParamClass kW0{"W0", &T_ANE_GridParam::Class, ConstructParam<TLayerKindParam>};
const TParamClass kElevation{"Elevation NL", &T_ANE_GridParam::Class,
                             ConstructParam<TLayerKindParam>};

class TNodeLayerParameters : public T_ANE_IndexedParameterList {
 public:
  TNodeLayerParameters(T_ANE_ListOfIndexedParameterLists* Owner, int Position)
      : T_ANE_IndexedParameterList(Owner, Position) {
    AllowedNames.Add(std::string(kElevation.ParameterName()));
    kElevation.Create(this);
  }
};

class TGridLayer : public T_ANE_GridLayer {
 public:
  static const TLayerClass Class;
  TGridLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
      : T_ANE_GridLayer(cls, Owner, Position) {
    kT0.Create(&ParamList());
    kW0.Create(&ParamList());
  }
};
const TLayerClass TGridLayer::Class{"VORAX Grid", &T_ANE_GridLayer::Class,
                                    ConstructLayer<TGridLayer>};

class TGridStructure : public TLayerStructure {
 public:
  // There is one more node layer than element layers, hence the <= in the loop: TGridStructure(2)
  // holds three lists, for Elevation NL1 to Elevation NL3.
  explicit TGridStructure(int ElementLayers) {
    PreUnitLayers().AllowedNames.Add(std::string(TGridLayer::Class.LayerName()));
    auto* grid = static_cast<TGridLayer*>(TGridLayer::Class.Create(&PreUnitLayers()));
    for (int m = 0; m <= ElementLayers; ++m) new TNodeLayerParameters(&grid->TimeParamLists(), -1);
    // Numbering and committing come after the loop, when the set of lists is complete.
    RenumberIndexedLists();
    CommitIndexes();
    SetStatus(kPresent);
  }
};

// ---- the host's side: layers with parameters, taken in as a restored project's.

struct Layer {
  std::string name;
  std::vector<std::string> parameters;  // "Name" or "Name=Value"; Block parameters
};

std::string layer_template(const std::vector<Layer>& layers) {
  std::string t;
  for (const Layer& l : layers) {
    t += "Layer:\n{\n\tName: \"" + l.name + "\"\n\tType: \"Information\"\n";
    for (const std::string& p : l.parameters) {
      // Splits at the first '=': "Porosity Unit1=0.3" gives the name "Porosity Unit1" and the
      // value "0.3". Without '=' the substr below takes the whole text and no Value line is
      // written.
      const size_t eq = p.find('=');
      t += "\tParameter:\n\t{\n\t\tName: \"" + p.substr(0, eq) + "\"\n";
      if (eq != std::string::npos) t += "\t\tValue: \"" + p.substr(eq + 1) + "\"\n";
      t += "\t\tParameter Type: Block\n\t}\n";
    }
    t += "}\n";
  }
  return t;
}

class MigrationTest : public ::testing::Test {
 protected:
  // A rejected template or a note fails here, so a wrong starting project is not mistaken for a
  // fault of the migration.
  void restore(const std::vector<Layer>& layers) {
    std::string note;
    EXPECT_NE(host_.host.add_project_layers(host_.model, layer_template(layers), note), 0);
    EXPECT_EQ(note, "");
  }
  // "(none)" stands alike for a missing layer, parameter or Value field, so a comparison fails
  // with readable text.
  std::string value(const std::string& layer, const std::string& parameter) const {
    for (const auto& l : host_.host_model().layers)
      if (l.name == layer)
        for (const auto& p : l.parameters)
          if (p.name == parameter)
            for (const auto& [key, text] : p.fields)
              if (key == "Value") return text;
    return "(none)";
  }
  int dirty_calls() const { return static_cast<int>(host_.log({"MakeDirty"}).size()); }

  RecordingHostFixture host_;
};

TEST_F(MigrationTest, AnOldProjectTakesTheCurrentNames) {
  restore({
      {"River", {}},
      {"Wells", {"Well Completion Unit1", "Well Skin Factor Unit2", "Well Completion Unit3"}},
      {"VORAX Grid",
       {"T0", "Kx Unit1", "Kx Unit2", "Lonitudinal Dispersivity Unit2", "Active Cell Unit1",
        "Vertical Compressibilty Unit2"}},
      {"Unit1", {}},
      {"Porosity Unit1", {"Porosity Unit1=0.3"}},
      {"Permeability Unit1", {"kx", "ky"}},
      {"Unit2", {}},
      {"Vertical Compressibilty Unit2", {"Vertical Compressibilty Unit2"}},
  });
  TGridStructure structure(2);
  // Numbers beyond the element layer count are left alone: with 2 layers, "Well Completion Unit3"
  // keeps its old name below.
  MigrateOldProject(host_.model, structure, 2);

  // W0, absent from the restored grid, is expected before T0, while the three elevations go behind
  // everything else. The same old name can have two successors: "Vertical Compressibilty Unit2"
  // turns into "Vertical Compr Element Layer2" as a grid parameter, but into "Vertical
  // Compressibility Element Layer2" as a layer and as that layer's own parameter.
  EXPECT_EQ(host_.layers(),
            (std::vector<std::string>{
                "River Leakage",
                "Wells[Well Completion Element Layer1, Well Skin Factor Element Layer2, "
                "Well Completion Unit3]",
                "VORAX Grid[W0, T0, Kx Element Layer1, Kx Element Layer2, "
                "Longitudinal Dispersivity Element Layer2, Active Element Layer1, "
                "Vertical Compr Element Layer2, Elevation NL1, Elevation NL2, Elevation NL3]",
                "Element Layer1",
                "Porosity Element Layer1[Porosity Element Layer1]",
                "Permeability Element Layer1[kx, ky]",
                "Element Layer2",
                "Vertical Compressibility Element Layer2[Vertical Compressibility Element Layer2]",
            }));
  EXPECT_EQ(value("VORAX Grid", "Kx Element Layer1"), "Permeability Element Layer1.kx");
  // The expression is composed from names alone: no permeability layer for Unit2 was restored, yet
  // the parameter refers to one.
  EXPECT_EQ(value("VORAX Grid", "Kx Element Layer2"), "Permeability Element Layer2.kx");
  EXPECT_EQ(value("VORAX Grid", "Longitudinal Dispersivity Element Layer2"),
            "Dispersivity Element Layer2.Longitudinal");
  // This expression names just the layer, without the ".parameter" part that Kx and the
  // dispersivity have.
  EXPECT_EQ(value("VORAX Grid", "Vertical Compr Element Layer2"),
            "Vertical Compressibility Element Layer2");
  EXPECT_EQ(value("VORAX Grid", "Active Element Layer1"),
            "If(IsNA(DefaultValue(Active Area Element Layer1)), (BlockIsActive()&(Active Area "
            "Element Layer1!=0)&(IsNA(Active Area Element Layer1))), (BlockIsActive()&(Active "
            "Area Element Layer1)))");
  // A layer's own parameter keeps its value.
  EXPECT_EQ(value("Porosity Element Layer1", "Porosity Element Layer1"), "0.3");
  // Many renames still mark the project once.
  EXPECT_EQ(dirty_calls(), 1);
}

TEST_F(MigrationTest, MissingElevationsAreAddedBehindTheParametersTheHostCountsThen) {
  restore({{"VORAX Grid", {"T0", "W0", "Elevation NL2", "Top"}}});
  TGridStructure structure(2);
  MigrateOldProject(host_.model, structure, 2);
  // The last argument is the index of the last parameter at that moment. The host has four
  // parameters at first, so 3; the first addition makes five, so 4. One position computed for both
  // calls would be out of date for the second.
  EXPECT_EQ(host_.log({"LayerAddParametersByTemplate"}),
            (std::vector<std::string>{
                "LayerAddParametersByTemplate(1, 10001, template{\"Elevation NL1\"}, 3) = true",
                "LayerAddParametersByTemplate(1, 10001, template{\"Elevation NL3\"}, 4) = true"}));
  EXPECT_EQ(host_.layers(),
            std::vector<std::string>{
                "VORAX Grid[T0, W0, Elevation NL2, Top, Elevation NL1, Elevation NL3]"});
  // Additions alone are no change of the project.
  EXPECT_EQ(dirty_calls(), 0);
}

TEST_F(MigrationTest, RiverAndWellsAloneAreMigratedButNotMarked) {
  restore({{"River", {}}, {"Wells", {"Well Skin Factor Unit1"}}});
  TGridStructure structure(1);
  MigrateOldProject(host_.model, structure, 1);
  EXPECT_EQ(host_.layers(), (std::vector<std::string>{"River Leakage",
                                                      "Wells[Well Skin Factor Element Layer1]"}));
  // Renaming these two layers and the parameters of the wells does not count as a change that
  // marks the project, unlike the unit layers in the next test.
  EXPECT_EQ(dirty_calls(), 0);
}

TEST_F(MigrationTest, WithoutAGridLayerOnlyLayersAreRenamed) {
  // "Kx Unit1" is an old name for a grid parameter. As the name of a layer it must stay untouched.
  restore({{"Unit1", {}}, {"Kx Unit1", {}}});
  TGridStructure structure(1);
  MigrateOldProject(host_.model, structure, 1);
  EXPECT_EQ(host_.layers(), (std::vector<std::string>{"Element Layer1", "Kx Unit1"}));
  EXPECT_TRUE(host_.log({"LayerAddParametersByTemplate", "LayerSetParameterExpression"}).empty());
  EXPECT_EQ(dirty_calls(), 1);
}

TEST_F(MigrationTest, ACurrentProjectPassesWithoutAnyHostChange) {
  // One element layer needs two elevations. Both are present, as are T0 and W0, so there is
  // nothing to add.
  restore({
      {"River Leakage", {}},
      {"Wells", {"Well Completion Element Layer1"}},
      {"VORAX Grid",
       {"T0", "W0", "Kx Element Layer1", "Elevation NL1", "Elevation NL2"}},
      {"Element Layer1", {}},
      {"Porosity Element Layer1", {"Porosity Element Layer1"}},
  });
  TGridStructure structure(1);
  MigrateOldProject(host_.model, structure, 1);
  // Kx was restored without a value and still gets no expression, because its name is already
  // current.
  EXPECT_EQ(host_.changes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorax_gui
