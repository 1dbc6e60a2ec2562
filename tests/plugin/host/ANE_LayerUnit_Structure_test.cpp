// The layer structure: its template, the host update, discarding changes and
// the name check, on the test structure and the recording host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/platform.h"
#include "plugin/testhost/host_template.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/test_structure.h"

namespace vorax_gui {
namespace {

using test_layers::Dump;
using test_layers::TTestStructure;

// A project as New leaves it: the structure's template in the host, everything present.
struct Project {
  explicit Project(int element_layers = 3, const std::string& version = "4.20g")
      : host(version), structure(element_layers) {}
  // Must run before a test changes the structure: it makes host and structure agree, so that later
  // calls come from the test's own changes.
  void accept_template() {
    std::string note;
    const ANE_HANDLE first =
        host.host.add_project_layers(host.model, structure.WriteTemplate(host.model), note);
    EXPECT_NE(first, 0);
    EXPECT_EQ(note, "");
    // Without this the members would still count as new, and the next update would add them to the
    // host a second time.
    structure.SetStatus(kPresent);
    host.host.clear_log();
  }
  RecordingHostFixture host;
  TTestStructure structure;
};

// Turns a template into one line per layer, such as "Test Grid[Grid Top, Test Param1]", so that
// order and nesting can be compared without the rest of the text. A layer without parameters gets
// no brackets.
std::vector<std::string> layer_names(const std::string& layer_template) {
  std::vector<std::string> names;
  for (const auto& l : testhost::parse_layer_template(layer_template)) {
    std::string s = l.name;
    for (size_t i = 0; i < l.parameters.size(); ++i)
      s += (i == 0 ? "[" : ", ") + l.parameters[i].name;
    names.push_back(l.parameters.empty() ? s : s + "]");
  }
  return names;
}

// "Test Grid" has one numbered parameter per element layer, while a storage layer has one Head per
// period, of which the test structure starts with two.
const std::vector<std::string> kThreeElementLayers = {
    "Domain Outline",
    "Test Grid[Grid Top, Test Param1, Test Param2, Test Param3]",
    "Element Layer1",
    "Storage Element Layer1[Storage, Head1, Head2]",
    "Element Layer2",
    "Storage Element Layer2[Storage, Head1, Head2]",
    "Element Layer3",
    "Storage Element Layer3[Storage, Head1, Head2]",
    "Data",
};

// The host layers and structure of a project accepted as it stands.
struct Fresh {
  // Serves as the expected result: a project changed to a number of element layers must end up
  // equal to one made with that number.
  explicit Fresh(int element_layers) : project(element_layers) { project.accept_template(); }
  Project project;
};

TEST(WriteTemplateTest, EveryLayerInStructureOrderWithItsParameters) {
  RecordingHostFixture host;
  TTestStructure s(3);
  EXPECT_EQ(layer_names(s.WriteTemplate(host.model)), kThreeElementLayers);
}

// Three element layers plus one inserted minus one deleted leave three, but not the same three, so
// the names come out right just if the lists are renumbered.
TEST(WriteTemplateTest, DropsWhatIsMarkedRenumbersAndSorts) {
  RecordingHostFixture host;
  TTestStructure s(3);
  s.InsertElementLayer(0);
  s.DeleteElementLayer(2);  // the second of the first three
  // Created against the allowed order: the grid first, then the domain outline.
  s.PreUnitLayers().GetItem(0)->Delete();
  // Appended behind the grid; the template must still put it first.
  T_ANE_DomainOutlineLayer::Class.Create(&s.PreUnitLayers());
  EXPECT_EQ(layer_names(s.WriteTemplate(host.model)), kThreeElementLayers);
  // Writing also brings the old indexes in line with the new ones. Otherwise the next update would
  // search for names that the host was not given.
  for (int i = 0; i < s.UnitLayerLists().Count(); ++i)
    EXPECT_EQ(s.UnitLayerLists().GetItem(i)->OldIndex, i + 1);
}

// Seven rounds of event processing take place even when there is nothing to send.
TEST(UpdateHostTest, WithoutChangesOnlyLooksUpAndLetsTheHostProcessEvents) {
  Project p;
  p.accept_template();
  const auto layers = p.host.layers();
  const std::string before = Dump(p.structure);
  p.structure.UpdateHost(p.host.model);
  EXPECT_EQ(p.host.changes(), std::vector<std::string>{});
  EXPECT_EQ(p.host.log({"ProcessEvents"}).size(), 7u);
  EXPECT_FALSE(p.host.log({"LayerGetHandleByName"}).empty());
  EXPECT_EQ(p.host.layers(), layers);
  EXPECT_EQ(Dump(p.structure), before);
}

// Removal comes first, which frees the name "Element Layer1". Then the renames go upward: 2
// becomes 1, which frees 2 for the former 3. In the other order, 3 would be renamed to 2 while the
// host still had a layer of that name. The grid's parameters follow the same order, and because a
// rename marks the value as changed, their expressions are sent again at the end.
TEST(UpdateHostTest, DeletingElementLayerOneRemovesByOldNamesThenRenamesUpward) {
  Project p;
  p.accept_template();
  p.structure.DeleteElementLayer(0);
  p.structure.UpdateHost(p.host.model);
  // Host handles in template order: 10001 "Domain Outline", 10002 "Test Grid",
  // then two per element layer from 10003, and 10009 "Data".
  EXPECT_EQ(p.host.changes(),
            (std::vector<std::string>{
                "LayerRemove(1, 10004, -1) = true",
                "LayerRemove(1, 10003, -1) = true",
                "LayerRemoveParameter(1, 10002, 1, -1) = true",
                "LayerRename(1, 10005, \"Element Layer1\") = true",
                "LayerRename(1, 10006, \"Storage Element Layer1\") = true",
                "LayerRename(1, 10007, \"Element Layer2\") = true",
                "LayerRename(1, 10008, \"Storage Element Layer2\") = true",
                "LayerRenameParameter(1, 10002, 1, \"Test Param1\") = true",
                "LayerRenameParameter(1, 10002, 2, \"Test Param2\") = true",
                "LayerSetParameterExpression(1, 10002, 1, \"0\") = true",
                "LayerSetParameterExpression(1, 10002, 2, \"0\") = true",
            }));
  // The names looked up first are the old ones; by then "Element Layer1" is already the new name
  // of the former second element layer.
  const auto lookups = p.host.log({"LayerGetHandleByName", "LayerGetParameterByName"});
  ASSERT_GE(lookups.size(), 2u);
  EXPECT_EQ(lookups[0], "LayerGetHandleByName(1, \"Storage Element Layer1\") = 10004");
  EXPECT_EQ(lookups[1], "LayerGetHandleByName(1, \"Element Layer1\") = 10003");
  EXPECT_EQ(p.host.log({"ProcessEvents"}).size(), 7u);
  // The host turned down no call, so no name collided along the way.
  EXPECT_EQ(p.host.host.refused(), 0);
  // Host and structure are those of a project made with two element layers.
  Fresh two(2);
  EXPECT_EQ(p.host.layers(), two.project.host.layers());
  EXPECT_EQ(Dump(p.structure), Dump(two.project.structure));
}

// Here the renames start at the highest number: 3 becomes 4, then 2 becomes 3, then 1 becomes 2,
// so that the new name is free at each step. Only then is "Element Layer1" free for the added
// layer. It goes after the grid, 10002, and its storage layer goes after the handle just returned,
// 10010. The expressions use indexes 2 to 4 because the new "Test Param1" has moved the renamed
// parameters up by one; the new one needs no expression call.
TEST(UpdateHostTest, InsertingBeforeTheFirstRenamesFromTheLastDownThenAdds) {
  Project p;
  p.accept_template();
  p.structure.InsertElementLayer(0);
  p.structure.UpdateHost(p.host.model);
  EXPECT_EQ(p.host.changes(),
            (std::vector<std::string>{
                "LayerRename(1, 10007, \"Element Layer4\") = true",
                "LayerRename(1, 10008, \"Storage Element Layer4\") = true",
                "LayerRename(1, 10005, \"Element Layer3\") = true",
                "LayerRename(1, 10006, \"Storage Element Layer3\") = true",
                "LayerRename(1, 10003, \"Element Layer2\") = true",
                "LayerRename(1, 10004, \"Storage Element Layer2\") = true",
                "LayerRenameParameter(1, 10002, 3, \"Test Param4\") = true",
                "LayerRenameParameter(1, 10002, 2, \"Test Param3\") = true",
                "LayerRenameParameter(1, 10002, 1, \"Test Param2\") = true",
                "LayerAddByTemplate(1, template{\"Element Layer1\"}, 10002) = 10010",
                "LayerAddByTemplate(1, template{\"Storage Element Layer1\"[\"Storage\", "
                "\"Head1\", \"Head2\"]}, 10010) = 10011",
                "LayerAddParametersByTemplate(1, 10002, template{\"Test Param1\"}, 0) = true",
                "LayerSetParameterExpression(1, 10002, 2, \"0\") = true",
                "LayerSetParameterExpression(1, 10002, 3, \"0\") = true",
                "LayerSetParameterExpression(1, 10002, 4, \"0\") = true",
            }));
  EXPECT_EQ(p.host.host.refused(), 0);
  Fresh four(4);
  EXPECT_EQ(p.host.layers(), four.project.host.layers());
  EXPECT_EQ(Dump(p.structure), Dump(four.project.structure));
}

// With one element layer the storage layer is 10004 and holds Storage, Head1 and Head2 at indexes
// 0 to 2. "Head3" is therefore added after index 2, and no other call is needed.
TEST(UpdateHostTest, NewPeriodParametersGoAfterThePeriodBefore) {
  Project p(1);
  p.accept_template();
  p.structure.AddPeriod();
  p.structure.UpdateHost(p.host.model);
  EXPECT_EQ(p.host.changes(),
            std::vector<std::string>{
                "LayerAddParametersByTemplate(1, 10004, template{\"Head3\"}, 2) = true"});
}

TEST(UpdateHostTest, WhatTheUserDeletedInTheHostComesBack) {
  Project p(2);
  p.accept_template();
  const auto layers = p.host.layers();
  // Bypasses the structure, which still holds this layer as present. The update has to notice the
  // loss, treat the layer as new and add it after 10005, its element layer. It gets a fresh
  // handle, 10008.
  ane::layer_remove(p.host.model, 10006, -1);  // "Storage Element Layer2"
  // Drops the removal from the log, which would otherwise count among the update's changes.
  p.host.host.clear_log();
  p.structure.UpdateHost(p.host.model);
  EXPECT_EQ(p.host.changes(),
            std::vector<std::string>{
                "LayerAddByTemplate(1, template{\"Storage Element Layer2\"[\"Storage\", "
                "\"Head1\", \"Head2\"]}, 10005) = 10008"});
  EXPECT_EQ(p.host.layers(), layers);
}

TEST(UpdateHostTest, AUnitSwitchSendsTheUnitsOfEveryInformationLayerOnce) {
  Project p(2);
  // A second unindexed parameter shows the order within a list.
  auto& storage = *static_cast<T_ANE_Layer*>(p.structure.UnitLayerLists().GetItem(0)->GetItem(1));
  // Has to come before accept_template, so that the host gets this parameter as well. The layer
  // then holds Storage, Head, Head1 and Head2 at indexes 0 to 3.
  test_layers::kHead.Create(&storage.ParamList());
  p.accept_template();
  p.structure.USUnits = true;
  p.structure.MarkUnitsChanged();
  p.structure.UpdateHost(p.host.model);
  // The unindexed list is sent from its last member to its first, hence 1 before 0, and the period
  // lists follow in rising order. In layer 10006, which has one unindexed parameter, the result is
  // plain 0, 1, 2. The grid layer, 10002, is sent no units.
  EXPECT_EQ(p.host.changes(),
            (std::vector<std::string>{
                "LayerParameterPropertySet(1, 1, 10004, \"Units\", 4160, \"ft\") = true",
                "LayerParameterPropertySet(1, 0, 10004, \"Units\", 4160, \"1/ft\") = true",
                "LayerParameterPropertySet(1, 2, 10004, \"Units\", 4160, \"ft\") = true",
                "LayerParameterPropertySet(1, 3, 10004, \"Units\", 4160, \"ft\") = true",
                "LayerParameterPropertySet(1, 0, 10006, \"Units\", 4160, \"1/ft\") = true",
                "LayerParameterPropertySet(1, 1, 10006, \"Units\", 4160, \"ft\") = true",
                "LayerParameterPropertySet(1, 2, 10006, \"Units\", 4160, \"ft\") = true",
            }));
  // The second update must send nothing, because the first one used up the marks.
  p.host.host.clear_log();
  p.structure.UpdateHost(p.host.model);
  EXPECT_EQ(p.host.changes(), std::vector<std::string>{});
}

// Records what a user would see of the cursor; current for its lifetime.
class CursorWatch : public NullDriver {
 public:
  // Making the platform current and setting the driver happen here, so a test has to create the
  // watch before the code whose cursor it wants to see.
  CursorWatch() : scope_(platform_) { platform_.SetDriver(this); }
  // Copies the line into a string, since a view need not outlive the call.
  void Trace(std::string_view line) override { traces.emplace_back(line); }
  TCursor cursor() { return platform_.screen().Cursor(); }
  std::vector<std::string> traces;

 private:
  // Must stay declared before scope_, which is built from it and, members being destroyed in
  // reverse order, also goes first.
  Platform platform_;
  ScopedPlatform scope_;
};

// The name check runs after the additions, so an update that fails there has already changed the
// host. The exception still passes through the code that restores the cursor.
TEST(UpdateHostTest, ADuplicateNameEndsTheUpdateAfterTheAdditionsWithTheCursorRestored) {
  CursorWatch watch;
  Project p(2);
  p.accept_template();
  // The list already has a storage layer, and both take their number from it, so the two share the
  // name "Storage Element Layer1".
  test_layers::TStorageLayer::Class.Create(p.structure.UnitLayerLists().GetItem(0));
  p.structure.AddPeriod();
  try {
    p.structure.UpdateHost(p.host.model);
    FAIL() << "no exception";
  } catch (const EInvalidName& e) {
    EXPECT_EQ(e.Message(),
              "Invalid Name:Storage Element Layer1; Contact PIE developer for assistance.");
  }
  const auto log = p.host.host.log();
  // The additions of steps 11 and 12 reached the host; nothing after them did.
  EXPECT_EQ(p.host.log({"ProcessEvents"}).size(), 6u);
  EXPECT_EQ(p.host.log({"LayerAddByTemplate"}).size(), 1u);
  // One call for each of the two storage layers the host already had, which gain the parameter of
  // the added period.
  EXPECT_EQ(p.host.log({"LayerAddParametersByTemplate"}).size(), 2u);
  // Calling back() on an empty log would be undefined, so the test stops here if there is none.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "ProcessEvents(1)");
  EXPECT_EQ(watch.traces, (std::vector<std::string>{"cursor crHourGlass", "cursor crDefault"}));
  EXPECT_EQ(watch.cursor(), crDefault);
}

// The insertion leaves new members to destroy and the deletion leaves a present one to restore, so
// both directions of discarding are covered, along with the renumbering they cause.
TEST(DiscardChangesTest, AddedDeletedAndPeriodChangesAreForgotten) {
  Project p(3);
  p.accept_template();
  const std::string before = Dump(p.structure);
  p.structure.InsertElementLayer(1);
  p.structure.DeleteElementLayer(0);
  p.structure.AddPeriod();
  p.structure.MarkUnitsChanged();
  // Makes sure that the changes show in the dump at all; otherwise the final comparison would
  // prove nothing.
  ASSERT_NE(Dump(p.structure), before);
  p.structure.DiscardChanges();
  // The units marks wait for the next update; everything else is as before.
  std::string after = Dump(p.structure);
  // Removes one mark per pass and ends when find reports no more, so that the rest of the dump can
  // be compared as it is.
  for (size_t at; (at = after.find(" units changed")) != std::string::npos;)
    after.erase(at, std::string(" units changed").size());
  EXPECT_EQ(after, before);
  // Discarding works on the structure alone and calls nothing in the host.
  EXPECT_TRUE(p.host.host.log().empty());
}

const TLayerClass kUpperCaseData{"DATA", &T_ANE_DataLayer::Class, ConstructLayer<T_ANE_DataLayer>};

// The untouched structure also shows the scope of the check: its three storage layers have a
// "Head1" each, which is no duplicate because parameter names need to be unique just within their
// layer.
TEST(CheckUniqueNamesTest, LayerNamesWithIndexesAndParameterNamesPerLayer) {
  const struct {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so a case cannot refer to
    // local variables.
    void (*spoil)(TTestStructure&);
    const char* message;  // null: no duplicate
  } cases[] = {
      {"as made", [](TTestStructure&) {}, nullptr},
      {"a second data layer after the element layers",
       [](TTestStructure& s) { T_ANE_DataLayer::Class.Create(&s.PostUnitLayers()); }, "Data"},
      {"two element layers of one number",
       [](TTestStructure& s) { s.UnitLayerLists().GetItem(2)->Index = 2; }, "Element Layer2"},
      {"two period lists of one number",
       [](TTestStructure& s) {
         static_cast<T_ANE_Layer*>(s.UnitLayerLists().GetItem(0)->GetItem(1))
             ->TimeParamLists()
             .GetItem(1)
             ->Index = 1;
       },
       "Head1"},
      {"names differing in case",
       [](TTestStructure& s) { kUpperCaseData.Create(&s.PostUnitLayers()); }, "DATA"},
  };
  // A case gets its own structure, so the damage done by one does not reach the next.
  for (const auto& c : cases) {
    TTestStructure s(3);
    c.spoil(s);
    if (c.message == nullptr) {
      EXPECT_NO_THROW(s.CheckUniqueNames()) << c.what;
      continue;
    }
    try {
      s.CheckUniqueNames();
      // Records the failure without leaving the loop, so that the remaining cases still run.
      ADD_FAILURE() << c.what;
    } catch (const EInvalidName& e) {
      EXPECT_EQ(e.Message(), "Invalid Name:" + std::string(c.message) +
                                 "; Contact PIE developer for assistance.")
          << c.what;
    }
  }
}

// ---- the nearest present layer and parameter before a new one

TEST(PresentPredecessorTest, LayersSearchBackThroughTheStructure) {
  TTestStructure s(3);
  s.SetStatus(kPresent);
  T_ANE_ListOfIndexedLayerLists& units = s.UnitLayerLists();
  // The layer made here is new and so does not count as a predecessor itself. It also moves the
  // members at and after its position back by one, which the indexes below rely on.
  auto new_in = [](T_ANE_LayerList& list, int position) {
    return test_layers::TStorageLayer::Class.Create(&list, position);
  };
  // Nothing present before it in its list: the last layer before the element layers.
  EXPECT_EQ(new_in(*units.GetItem(0), 0)->PresentPredecessor(), &s.Grid());
  // Earlier element-layer lists from their ends, passing over what is not present.
  units.GetItem(1)->GetItem(1)->Status = kNew;
  // The new layer is first in the third list, so the search moves to the second list. Its storage
  // layer at 1 was just set to new, which leaves the element layer at 0.
  EXPECT_EQ(new_in(*units.GetItem(2), 0)->PresentPredecessor(), units.GetItem(1)->GetItem(0));
  // After the element layers: the last present layer of the last list that has one.
  units.GetItem(2)->GetItem(1)->Status = kNew;
  units.GetItem(2)->GetItem(2)->Status = kNew;
  // With this the third list has no present member: 0 is the layer created above, and 1 and 2 are
  // the original two, moved back by it.
  units.GetItem(2)->GetItem(0)->Status = kNew;
  EXPECT_EQ(s.PostUnitLayers().GetItem(0)->PresentPredecessor(), units.GetItem(1)->GetItem(0));
  // Before the element layers only its own list counts; none there: none at all.
  s.PreUnitLayers().SetStatus(kNew);
  EXPECT_EQ(s.PreUnitLayers().GetItem(1)->PresentPredecessor(), nullptr);
  EXPECT_EQ(units.GetItem(0)->GetItem(0)->PresentPredecessor(), nullptr);
}

// With no element layers and the first lists emptied, the host starts without a layer. The first
// addition passes 0 as the layer to follow. An added layer becomes present at once, so the next
// one finds it: 10001 is followed by 10002, and "Data" goes after that.
TEST(PresentPredecessorTest, ANewLayerWithNothingPresentBeforeItGoesFirst) {
  Project p(0);
  p.structure.PreUnitLayers().DeleteAll();  // all new: destroyed
  // No template has been accepted, so this unit and its layers are still new, as AddNewLayers
  // needs them to be.
  new test_layers::TTestUnit(&p.structure.UnitLayerLists(), -1);
  p.structure.AddNewLayers(p.host.model);
  EXPECT_EQ(p.host.log({"LayerAddByTemplate"}),
            (std::vector<std::string>{
                "LayerAddByTemplate(1, template{\"Element Layer1\"}, 0) = 10001",
                "LayerAddByTemplate(1, template{\"Storage Element Layer1\"[\"Storage\", "
                "\"Head1\", \"Head2\"]}, 10001) = 10002",
                "LayerAddByTemplate(1, template{\"Data\"}, 10002) = 10003"}));
}

const TParamClass kP{"P", &T_ANE_LayerParam::Class, ConstructParam<T_ANE_LayerParam>};

TEST(PresentPredecessorTest, ParametersSearchBackInTheReverseOfTheTemplateOrder) {
  // The members are created in template order: the unindexed list, two element-layer lists, then
  // two period lists, of which the second stays empty for the tests to fill.
  struct Layer {
    TLayerStructure structure;
    T_ANE_Layer& y =
        *static_cast<T_ANE_Layer*>(T_ANE_InfoLayer::Class.Create(&structure.PreUnitLayers()));
    T_ANE_Param* unindexed = kP.Create(&y.ParamList());
    T_ANE_Param* unit1 = kP.Create(new T_ANE_IndexedParameterList(&y.UnitParamLists(), -1));
    T_ANE_Param* unit2 = kP.Create(new T_ANE_IndexedParameterList(&y.UnitParamLists(), -1));
    T_ANE_Param* time1 = kP.Create(new T_ANE_IndexedParameterList(&y.TimeParamLists(), -1));
    T_ANE_IndexedParameterList& time2 = *new T_ANE_IndexedParameterList(&y.TimeParamLists(), -1);
    // Runs after the member initialisers, so the four parameters become present, while those a
    // test creates later stay new.
    Layer() { structure.SetStatus(kPresent); }
  };
  {
    Layer l;
    EXPECT_EQ(kP.Create(&l.time2)->PresentPredecessor(), l.time1);
  }
  {
    Layer l;  // an earlier period list marked for removal is passed over
    // The mark is set on the list, not on the parameter: a list marked for removal is skipped as a
    // whole, and the search goes on to the last element-layer list.
    l.time1->Owner()->Status = kMarkedForRemoval;
    EXPECT_EQ(kP.Create(&l.time2)->PresentPredecessor(), l.unit2);
  }
  {
    Layer l;  // earlier period lists without a present member: the element-layer lists, last first
    l.time1->Status = kNew;
    l.unit2->Status = kMarkedForRemoval;
    EXPECT_EQ(kP.Create(&l.time2)->PresentPredecessor(), l.unit1);
  }
  {
    Layer l;  // and else the unindexed list
    l.time1->Status = l.unit1->Status = l.unit2->Status = kNew;
    EXPECT_EQ(kP.Create(&l.time2)->PresentPredecessor(), l.unindexed);
    // An element-layer list searches no period list.
    l.time1->Status = kPresent;
    // The new parameter joins the list of unit2. Both unit parameters are new, so the search falls
    // through to the unindexed list, although time1 is present again: period lists come later in
    // the template and cannot precede it.
    EXPECT_EQ(kP.Create(l.unit2->Owner())->PresentPredecessor(), l.unindexed);
    l.time1->Status = kNew;
    l.unindexed->Status = kNew;
    EXPECT_EQ(kP.Create(&l.time2)->PresentPredecessor(), nullptr);
  }
  {
    Layer l;  // within its own list, the nearest present member before it
    T_ANE_Param* second = kP.Create(&l.y.ParamList());
    T_ANE_Param* third = kP.Create(&l.y.ParamList());
    // The second parameter is nearer but still new, so it is passed over until the line below
    // marks it present.
    EXPECT_EQ(third->PresentPredecessor(), l.unindexed);
    second->Status = kPresent;
    EXPECT_EQ(third->PresentPredecessor(), second);
    // At position 0 nothing comes before it. The present members behind it do not count, and the
    // unindexed list has no earlier list to search.
    EXPECT_EQ(kP.Create(&l.y.ParamList(), 0)->PresentPredecessor(), nullptr);
  }
}

}  // namespace
}  // namespace vorax_gui
