// Layers: their template, names, statuses and host work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/host_calls.h"
#include "plugin/testhost/host_template.h"
#include "tests/plugin/host/layer_test_support.h"

namespace vorax_gui {
namespace {

// The three parameter classes differ in name alone. The name found in a template therefore tells
// which list a parameter was put in.
const TParamClass kUnitParam{"Unit Param", &T_ANE_LayerParam::Class,
                             ConstructParam<T_ANE_LayerParam>};
const TParamClass kTimeParam{"Time Param", &T_ANE_LayerParam::Class,
                             ConstructParam<T_ANE_LayerParam>};
const TParamClass kPlainParam{"Plain Param", &T_ANE_LayerParam::Class,
                              ConstructParam<T_ANE_LayerParam>};

// The cast is unchecked, so T must be the C++ type that cls constructs or one of its bases. The
// list owns the new layer and the caller gets a reference that dies with it. Position -1 appends.
template <class T = T_ANE_MapsLayer>
T& make(const TLayerClass& cls, T_ANE_LayerList& list, int position = -1) {
  return *static_cast<T*>(cls.Create(&list, position));
}

TEST(LayerTemplateTest, ADataLayerAlone) {
  RecordingHostFixture host;
  TLayerStructure s;
  EXPECT_EQ(make(T_ANE_DataLayer::Class, s.PostUnitLayers()).TemplateText(host.model),
            "Layer:\n{\n\tName: \"Data\"\n\tUnits: \"\"\n\tType: \"Data\"\n\tVisible: No\n"
            "\tInterpretation Method: Nearest\n\t\n}\n");
}

// The two reverse lines depend on the host version: 4.20d gets none and 4.20e gets both, placed
// between the Visible line and the domain and density lines.
TEST(LayerTemplateTest, GridReverseLinesFromHost420eThenDomainAndDensity) {
  const std::string head =
      "Layer:\n{\n\tName: \"Grid\"\n\tUnits: \"Units\"\n\tType: \"Grid\"\n\tVisible: Yes\n";
  const std::string tail =
      "\tDomain Layer: \"Domain Outline\"\n\tDensity Layer: \"Density\"\n"
      "\tLock: \"Lock Name, Lock Type, Inhibit Delete\"\n\t\n}\n";
  const struct {
    const char* version;
    std::string reverse;
  } cases[] = {
      {"4.20d", ""},
      {"4.20e", "\tReverse Grid X Direction: No\n\tReverse Grid Y Direction: No\n"},
  };
  for (const auto& c : cases) {
    // The version is fixed when the fixture is built, so each case needs a host of its own.
    RecordingHostFixture host(c.version);
    TLayerStructure s;
    EXPECT_EQ(make(T_ANE_GridLayer::Class, s.PreUnitLayers()).TemplateText(host.model),
              head + c.reverse + tail)
        << c.version;
  }
  RecordingHostFixture host("4.20e");
  TLayerStructure s;
  auto& grid = make<T_ANE_GridLayer>(T_ANE_GridLayer::Class, s.PreUnitLayers());
  // Setting one direction and leaving the other at its default shows that the two lines do not
  // share a flag.
  grid.ReverseY = true;
  EXPECT_EQ(grid.ReverseXText(host.model), "\tReverse Grid X Direction: No\n");
  EXPECT_EQ(grid.ReverseYText(host.model), "\tReverse Grid Y Direction: Yes\n");
  // Each reverse line asks the host again.
  EXPECT_EQ(host.log({"GetVersion"}).size(), 2u);
}

TEST(LayerTemplateTest, LockOptionsAndTheTextOfBitFourByHostVersion) {
  // A lock set is a bit mask. 127 is 1+2+4+8+16+32+64, so all seven options appear, joined by
  // commas in bit order, while 0 gives no line at all rather than an empty Lock entry. The same
  // option reads "Lock Eval Alg" for 4.20c and "Lock Interp. Method" from 4.20d.
  const struct {
    const char* version;
    TLayerLockSet lock;
    const char* line;
  } cases[] = {
      {"4.20d", TLayerLock::LockInterpMethod, "\tLock: \"Lock Interp. Method\"\n"},
      {"4.20c", TLayerLock::LockInterpMethod, "\tLock: \"Lock Eval Alg\"\n"},
      {"4.20g", 127,
       "\tLock: \"Lock Name, Lock Units, Lock Type, Lock Info, Lock Interp. Method, "
       "Lock All Params, Inhibit Delete\"\n"},
      {"4.20g", 0, ""},
  };
  for (const auto& c : cases) {
    RecordingHostFixture host(c.version);
    TLayerStructure s;
    T_ANE_MapsLayer& layer = make(T_ANE_InfoLayer::Class, s.PreUnitLayers());
    layer.Lock = c.lock;
    // The cast makes a failure message print the mask as a number.
    EXPECT_EQ(layer.LockText(host.model), c.line) << c.version << " lock " << int(c.lock);
    // Checks where the line stands in the whole template: straight after the interpretation method
    // and before the line with a single tab. For the empty mask the search text shrinks to those
    // two neighbours, so a stray Lock line would fail it too.
    EXPECT_NE(layer.TemplateText(host.model).find("Nearest\n" + std::string(c.line) + "\t\n"),
              std::string::npos);
  }
}

TEST(LayerTemplateTest, TemplateLinesWithTheirQuotesEscaped) {
  RecordingHostFixture host("4.20d");
  TLayerStructure s;
  auto& mesh = make<T_ANE_TriMeshLayer>(T_ANE_TriMeshLayer::Class, s.PreUnitLayers());
  // With no lock bits set the Lock line drops out of the expected text.
  mesh.Lock = 0;
  mesh.TemplateLines.Add("say \"hi\"");
  // A line made of quotes alone: each one gains a backslash, so two characters become four between
  // the enclosing quotes.
  mesh.TemplateLines.Add("\"\"");
  // An empty template line still has to produce a Line entry, or the host would read back fewer
  // lines than were added.
  mesh.TemplateLines.Add("");
  EXPECT_EQ(mesh.TemplateText(host.model),
            "Layer:\n{\n\tName: \"TriMesh\"\n\tUnits: \"Units\"\n\tType: \"Mesh\"\n\tVisible: Yes\n"
            "\tDomain Layer: \"Domain Outline\"\n\tDensity Layer: \"Density\"\n\t\n"
            "\n\tTemplate: \n\t{\n\t\tLine: \"say \\\"hi\\\"\"\n\t\tLine: \"\\\"\\\"\"\n"
            "\t\tLine: \"\"\n\t}\n}\n");
  // The host reads them back as they were.
  const auto parsed = testhost::parse_layer_template(mesh.TemplateText(host.model));
  // Stops the test here if parsing gave nothing, since the next line reads element 0.
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(parsed[0].lines, (std::vector<std::string>{"say \"hi\"", "\"\"", ""}));
}

TEST(LayerTemplateTest, TypesUnitsAndInterpretationOfTheFrameworkClasses) {
  RecordingHostFixture host;
  TLayerStructure s;
  // The last column says whether the class writes an Interpretation Method line. Maps, group, mesh
  // and grid layers do not, and neither does the plain T_ANE_Layer, although its type is
  // "Information" like that of T_ANE_InfoLayer.
  const struct {
    const TLayerClass& cls;
    const char* name;
    const char* units;
    const char* type;
    bool interpretation;
  } cases[] = {
      {T_ANE_MapsLayer::Class, "Maps", "", "Maps", false},
      {T_ANE_GroupLayer::Class, "New Group Layer", "", "Group", false},
      {T_ANE_Layer::Class, "New Layer", "Units", "Information", false},
      {T_ANE_InfoLayer::Class, "New Information Layer", "Units", "Information", true},
      {T_ANE_DomainOutlineLayer::Class, "Domain Outline", "Density", "Domain", true},
      {T_ANE_DensityLayer::Class, "Density", "", "Information", true},
      {T_ANE_DataLayer::Class, "Data", "", "Data", true},
      {T_ANE_TriMeshLayer::Class, "TriMesh", "Units", "Mesh", false},
      {T_ANE_GridLayer::Class, "Grid", "Units", "Grid", false},
  };
  for (const auto& c : cases) {
    // All the layers pile up in one list, which takes any class because it has no allowed names.
    // TemplateText covers just the layer it is called on, so the earlier ones do not show.
    const std::string t = make(c.cls, s.PreUnitLayers()).TemplateText(host.model);
    const std::string head = "Layer:\n{\n\tName: \"" + std::string(c.name) + "\"\n\tUnits: \"" +
                             c.units + "\"\n\tType: \"" + c.type + "\"\n";
    // Compares the opening lines alone, as what follows differs by class. A template shorter than
    // the head fails the comparison rather than reading past its end.
    EXPECT_EQ(t.substr(0, head.size()), head) << c.name;
    // Tests both ways: the line must be there for true and absent for false.
    EXPECT_EQ(t.find("\tInterpretation Method: ") != std::string::npos, c.interpretation) << c.name;
  }
  auto& info = make<T_ANE_InfoLayer>(T_ANE_InfoLayer::Class, s.PreUnitLayers());
  const char* methods[] = {"Nearest", "Exact", "Interpolate"};
  // The method is a plain number that selects the text: 0 is Nearest, 1 is Exact and 2 is
  // Interpolate.
  for (uint8_t m = 0; m < 3; ++m) {
    info.InterpMethod = m;
    EXPECT_EQ(info.InterpretationText(), "\tInterpretation Method: " + std::string(methods[m]) + "\n");
  }
}

TEST(LayerTemplateTest, ParametersComeUnindexedThenElementLayerListsThenPeriodLists) {
  RecordingHostFixture host;
  TLayerStructure s;
  auto& layer = make<T_ANE_InfoLayer>(T_ANE_InfoLayer::Class, s.PreUnitLayers());
  // The parameters are made in the reverse of the expected order, time lists first and the plain
  // one last, so the order in the template must come from the kind of list and not from creation.
  // Each new indexed list enters the family given as its owner, and the family then owns it. Its
  // index, 1 or 2, becomes the suffix of the parameter names.
  for (int i = 0; i < 2; ++i) kTimeParam.Create(new T_ANE_IndexedParameterList(&layer.TimeParamLists(), -1));
  for (int i = 0; i < 2; ++i) kUnitParam.Create(new T_ANE_IndexedParameterList(&layer.UnitParamLists(), -1));
  kPlainParam.Create(&layer.ParamList());
  const auto parsed = testhost::parse_layer_template(layer.TemplateText(host.model));
  ASSERT_EQ(parsed.size(), 1u);
  std::vector<std::string> names;
  for (const auto& p : parsed[0].parameters) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Plain Param", "Unit Param1", "Unit Param2",
                                             "Time Param1", "Time Param2"}));
}

TEST(LayerTest, NamesCarryTheElementLayerIndexThenTheCopyNumber) {
  TLayerStructure s;
  T_ANE_MapsLayer& data = make(T_ANE_DataLayer::Class, s.PostUnitLayers());
  EXPECT_EQ(data.FullName(), "Data");
  // The layer stands in a list without an index, so the copy number is the whole tail: 3 gives
  // "Data3" and 0 gives nothing.
  data.CopyNumber = 3;
  EXPECT_EQ(data.FullName(), "Data3");
  data.CopyNumber = 0;
  EXPECT_EQ(data.NameTail(), "");
  // Made just to take index 1, so that the next list gets 2.
  new T_ANE_IndexedLayerList(&s.UnitLayerLists(), -1);
  auto* second = new T_ANE_IndexedLayerList(&s.UnitLayerLists(), -1);
  T_ANE_MapsLayer& unit = make(T_ANE_InfoLayer::Class, *second);
  // Index 2 and copy number 3 are written side by side, which gives the tail "23" and not a sum.
  unit.CopyNumber = 3;
  EXPECT_EQ(unit.FullName(), "New Information Layer23");
  // Changes the current index alone. FullName follows it to "13", while OldFullName still uses
  // OldIndex 2 and so gives "23", the name by which the host would know the layer.
  second->Index = 1;
  EXPECT_EQ(unit.FullName(), "New Information Layer13");
  EXPECT_EQ(unit.OldFullName(), "New Information Layer23");
  EXPECT_EQ(unit.Structure(), &s);
  EXPECT_EQ(data.Structure(), &s);
}

TEST(LayerTest, AClassTheListDoesNotAllowLeavesNothingInIt) {
  TLayerStructure s;
  // One allowed name is enough to make the list refuse others. An empty set of names lets any
  // class in, as other tests here rely on.
  s.PreUnitLayers().AllowedNames.Add("Data");
  make(T_ANE_DataLayer::Class, s.PreUnitLayers());
  try {
    // Asks for position 0, so a layer wrongly left behind would stand before the data layer.
    make(T_ANE_GridLayer::Class, s.PreUnitLayers(), 0);
    FAIL() << "no exception";
  } catch (const EInvalidLayer& e) {
    EXPECT_EQ(e.Message(), "Invalid Layer; Contact PIE developer for assistance.");
  }
  // The refused layer has to be out of the list again, or the list would keep a pointer to an
  // object whose construction failed.
  ASSERT_EQ(s.PreUnitLayers().Count(), 1);
  EXPECT_FALSE(s.PreUnitLayers().NeverFilled);
}

// A layer whose own constructor fails after its parameters were made.
class TFailingLayer : public T_ANE_InfoLayer {
 public:
  // When the body throws, the base part is already complete, so C++ runs the base destructor but
  // not this class's own. Taking the layer out of its list and freeing the parameter made here
  // must therefore work from the base.
  TFailingLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
      : T_ANE_InfoLayer(cls, Owner, Position) {
    kPlainParam.Create(&ParamList());
    throw Exception("failed");
  }
};
const TLayerClass kFailing{"Failing", &T_ANE_InfoLayer::Class, ConstructLayer<TFailingLayer>};

TEST(LayerTest, ADerivedConstructorThatRaisesLeavesNothingInTheList) {
  TLayerStructure s;
  make(T_ANE_DataLayer::Class, s.PreUnitLayers());
  EXPECT_THROW(kFailing.Create(&s.PreUnitLayers(), 0), Exception);
  ASSERT_EQ(s.PreUnitLayers().Count(), 1);
  // The failing layer was to be inserted at 0, so finding "Data" there shows that it is gone and
  // that its neighbour was not removed in its place.
  EXPECT_EQ(s.PreUnitLayers().GetItem(0)->LayerName(), "Data");
}

TEST(LayerTest, DeleteDestroysANewLayerAndMarksAPresentOne) {
  TLayerStructure s;
  T_ANE_LayerList& list = s.PreUnitLayers();
  // The layer is still new, so Delete destroys it at once and the reference must not be used
  // afterwards.
  make(T_ANE_DataLayer::Class, list).Delete();
  EXPECT_EQ(list.Count(), 0);
  T_ANE_MapsLayer& layer = make(T_ANE_DataLayer::Class, list);
  // Set by hand in place of adding it to a host. A present layer has to survive Delete, because
  // its removal from the host is still to be done.
  layer.Status = kPresent;
  layer.Delete();
  EXPECT_EQ(layer.Status, kMarkedForRemoval);
  layer.Undelete();
  EXPECT_EQ(layer.Status, kPresent);
  // Destroys the layer itself because its status matches, so the reference is dead after this
  // line.
  layer.FreeByStatus(kPresent);
  EXPECT_EQ(list.Count(), 0);
}

// ---- host work

TEST(LayerHostTest, AddedWithItsParametersAfterItsPredecessorWhichTurnsThemPresent) {
  RecordingHostFixture host;
  TLayerStructure s;
  T_ANE_MapsLayer& first = make(T_ANE_DomainOutlineLayer::Class, s.PreUnitLayers());
  auto& second = make<T_ANE_InfoLayer>(T_ANE_InfoLayer::Class, s.PreUnitLayers());
  kPlainParam.Create(&second.ParamList());
  T_ANE_Param* period =
      kTimeParam.Create(new T_ANE_IndexedParameterList(&second.TimeParamLists(), -1));
  // The first layer has no predecessor and is added after handle 0. The second is added after
  // 10001, the handle the host gave the first, so the calls must go in list order.
  first.AddToHost(host.model);
  second.AddToHost(host.model);
  second.AddToHost(host.model);  // present now: nothing
  EXPECT_EQ(host.changes(),
            (std::vector<std::string>{
                "LayerAddByTemplate(1, template{\"Domain Outline\"}, 0) = 10001",
                "LayerAddByTemplate(1, template{\"New Information Layer\"[\"Plain Param\", "
                "\"Time Param1\"]}, 10001) = 10002"}));
  // One template carries the layer with its parameters, so a single call must turn the layer, its
  // lists and their members present. Any left new would count as still to be added.
  EXPECT_EQ(second.Status, kPresent);
  EXPECT_EQ(second.ParamList().Status, kPresent);
  EXPECT_EQ(second.TimeParamLists().GetItem(0)->Status, kPresent);
  EXPECT_EQ(period->Status, kPresent);
}

TEST(LayerHostTest, RemovalAndRenameFindTheOldName) {
  RecordingHostFixture host;
  TLayerStructure s;
  auto* list = new T_ANE_IndexedLayerList(&s.UnitLayerLists(), -1);
  T_ANE_MapsLayer& layer = make(T_ANE_GroupLayer::Class, *list);
  layer.AddToHost(host.model);
  // Index moves to 2 while OldIndex stays 1. The rename looks the layer up as "New Group Layer1"
  // and gives it the name with 2.
  list->Index = 2;
  layer.RenameReindexed(host.model);
  // Stands in for the commit of the indexes. Without it the removal would look for "New Group
  // Layer1", which the host no longer has after the rename.
  list->OldIndex = 2;
  layer.RemoveFromHost(host.model);
  EXPECT_EQ(host.changes(),
            (std::vector<std::string>{
                "LayerAddByTemplate(1, template{\"New Group Layer1\"}, 0) = 10001",
                "LayerRename(1, 10001, \"New Group Layer2\") = true",
                "LayerRemove(1, 10001, -1) = true"}));
  EXPECT_EQ(host.log({"LayerGetHandleByName"}),
            (std::vector<std::string>{"LayerGetHandleByName(1, \"New Group Layer1\") = 10001",
                                      "LayerGetHandleByName(1, \"New Group Layer2\") = 10001"}));
}

TEST(LayerHostTest, ANewLayerWhoseIndexDidNotChangeIsNotRenamed) {
  RecordingHostFixture host;
  TLayerStructure s;
  // The list's Index and OldIndex are both 1, so there is nothing to rename and the host is not
  // even asked for the layer.
  T_ANE_MapsLayer& layer = make(T_ANE_GroupLayer::Class, *new T_ANE_IndexedLayerList(&s.UnitLayerLists(), -1));
  layer.RenameReindexed(host.model);
  EXPECT_TRUE(host.host.log().empty());
  // A zero argument gives back 0 without a host call, as the still empty log shows.
  EXPECT_EQ(layer.FindInHost(0), 0);
  EXPECT_TRUE(host.host.log().empty());
}

TEST(LayerHostTest, WhatTheHostLostBecomesNew) {
  RecordingHostFixture host;
  TLayerStructure s;
  auto& kept = make<T_ANE_InfoLayer>(T_ANE_InfoLayer::Class, s.PreUnitLayers());
  T_ANE_Param* kept_param = kPlainParam.Create(&kept.ParamList());
  T_ANE_Param* lost_param = kUnitParam.Create(&kept.ParamList());
  // The cast to T_ANE_InfoLayer is valid because the data layer class derives from it.
  auto& lost = make<T_ANE_InfoLayer>(T_ANE_DataLayer::Class, s.PreUnitLayers());
  T_ANE_Param* lost_layer_param = kPlainParam.Create(&lost.ParamList());
  // Adds the layers in list order, which gives them handles 10001 and 10002. The removals below
  // rely on those numbers.
  s.PreUnitLayers().AddNew(host.model);
  s.SetStatus(kPresent);
  // Parameters count from 0 within the layer, so 1 is the second one created.
  ane::layer_remove_parameter(host.model, 10001, 1, -1);  // "Unit Param"
  ane::layer_remove(host.model, 10002, -1);               // "Data"
  // Compares the tree with the host and resets to new whatever the host no longer has, so that a
  // later pass adds it again. What is still there keeps its status.
  s.MarkMissingAsNew(host.model);
  EXPECT_EQ(kept.Status, kPresent);
  EXPECT_EQ(kept_param->Status, kPresent);
  EXPECT_EQ(lost_param->Status, kNew);
  EXPECT_EQ(lost.Status, kNew);
  // Its parameters come back with its template.
  EXPECT_EQ(lost_layer_param->Status, kPresent);
}

}  // namespace
}  // namespace vorax_gui
