// Lists of parameters and layers: ownership, indexes, look-ups, sorting,
// the dialog's changes and the rename passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/layer_test_support.h"

namespace vorax_gui {
namespace {

// A parameter class that writes into a log when one of its parameters is destroyed.
struct TLoggedClass : TParamClass {
  // Not owned, and null turns logging off. The vector must outlive the parameters, whose
  // destructors write to it.
  std::vector<std::string>* destroyed;
};
class TLoggedParam : public T_ANE_LayerParam {
 public:
  // FullName can be asked here because the base constructor has already put the parameter into its
  // list, from which the index comes.
  TLoggedParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : T_ANE_LayerParam(cls, Owner, Position), name_(FullName()) {}
  ~TLoggedParam() override {
    // The cast holds because a TLoggedParam is created solely through TLoggedClass objects in
    // these tests. A plain TParamClass with this constructor would make it read past the object.
    if (auto* log = static_cast<const TLoggedClass&>(ParamClass()).destroyed) log->push_back(name_);
  }

 private:
  std::string name_;  // as created: a list being destroyed is no longer indexed
};

// These three have no log. The ownership test builds its own classes that do.
const TLoggedClass kA{{"A", &T_ANE_LayerParam::Class, ConstructParam<TLoggedParam>}, nullptr};
const TLoggedClass kB{{"B", &T_ANE_LayerParam::Class, ConstructParam<TLoggedParam>}, nullptr};
const TLoggedClass kC{{"C", &T_ANE_LayerParam::Class, ConstructParam<TLoggedParam>}, nullptr};

const TLayerClass kLayerA{"A", &T_ANE_InfoLayer::Class, ConstructLayer<T_ANE_InfoLayer>};
const TLayerClass kLayerB{"B", &T_ANE_InfoLayer::Class, ConstructLayer<T_ANE_InfoLayer>};
const TLayerClass kLayerC{"C", &T_ANE_InfoLayer::Class, ConstructLayer<T_ANE_InfoLayer>};
// Shares the name "A" with kLayerA but has another parent class, for look-ups that must tell the
// two apart.
const TLayerClass kGroupA{"A", &T_ANE_GroupLayer::Class, ConstructLayer<T_ANE_GroupLayer>};

// A structure with one information layer in its first list. The order of the members matters:
// layer is initialised from structure, and the structure owns it.
struct Home {
  TLayerStructure structure;
  T_ANE_Layer& layer =
      *static_cast<T_ANE_Layer*>(T_ANE_InfoLayer::Class.Create(&structure.PreUnitLayers()));
};

// Collects the bare names without index, so "A" stands for A1 and A2 alike. Tests that care about
// the index use FullName.
std::vector<std::string> names(const T_ANE_ParameterList& list) {
  std::vector<std::string> n;
  for (int i = 0; i < list.Count(); ++i) n.push_back(list.GetItem(i)->ParameterName());
  return n;
}

std::vector<std::string> names(const T_ANE_LayerList& list) {
  std::vector<std::string> n;
  for (int i = 0; i < list.Count(); ++i) n.push_back(list.GetItem(i)->LayerName());
  return n;
}

// Reads OldIndex when old is true and Index otherwise. The two differ between a renumbering and
// its commit.
std::vector<int> indexes(const T_ANE_ListOfIndexedParameterLists& lists, bool old) {
  std::vector<int> n;
  for (int i = 0; i < lists.Count(); ++i)
    n.push_back(old ? lists.GetItem(i)->OldIndex : lists.GetItem(i)->Index);
  return n;
}

TEST(TestStringListTest, RefusesANameItHoldsCaseIgnored) {
  TTestStringList list;
  list.Add("Head");
  list.Insert(0, "Storage");
  // Covers the same spelling, upper case and lower case. The message repeats the name as the
  // caller spelled it, not as the list holds it.
  for (const char* taken : {"Head", "HEAD", "storage"}) {
    try {
      list.Add(taken);
      ADD_FAILURE() << taken;
    } catch (const EInvalidName& e) {
      EXPECT_EQ(e.Message(), "Invalid Name:" + std::string(taken) +
                                 "; Contact PIE developer for assistance.");
    }
    // Position 1 is valid, so the refusal is about the name and not the place.
    EXPECT_THROW(list.Insert(1, taken), EInvalidName);
  }
  // After six refused calls the list is as it was, so the check comes before any change.
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Storage", "Head"}));
}

TEST(ListOwnerTest, ListsRefuseOwnersOfTheWrongKind) {
  Home h;
  try {
    // It compiles because the constructor accepts a layer and a structure alike. The kind is
    // therefore checked at run time, and the constructor throws.
    T_ANE_ParameterList wrong(&h.structure);
    FAIL() << "no exception";
  } catch (const EInvalidParameterListOwner& e) {
    EXPECT_EQ(e.Message(), "Invalid Parameter List Owner; Contact Pie Developer for assistance.");
  }
  try {
    T_ANE_LayerList wrong(&h.layer);
    FAIL() << "no exception";
  } catch (const EInvalidLayerListOwner& e) {
    EXPECT_EQ(e.Message(), "Invalid Layer List Owner; Contact PIE developer for assistance.");
  }
  // A null owner is refused with the same exception as one of the wrong kind.
  EXPECT_THROW(T_ANE_LayerList(nullptr), EInvalidLayerListOwner);
}

TEST(ListOwnershipTest, AListFreesItsMembersLastFirstAndAFreedMemberLeavesIt) {
  // Declared before the classes and the structure, so that it is still alive when the last
  // parameter's destructor writes to it.
  std::vector<std::string> destroyed;
  const TLoggedClass a{{"A", &T_ANE_LayerParam::Class, ConstructParam<TLoggedParam>}, &destroyed};
  const TLoggedClass b{{"B", &T_ANE_LayerParam::Class, ConstructParam<TLoggedParam>}, &destroyed};
  {
    // The inner block ends the structure's life, and with it that of everything it owns, before
    // the log is compared.
    Home h;
    auto* family = &h.layer.TimeParamLists();
    for (int i = 0; i < 2; ++i) {
      auto* list = new T_ANE_IndexedParameterList(family, -1);
      a.Create(list);
      b.Create(list);
    }
    // A member deleted directly takes itself out of its list, so the list will not free it a
    // second time.
    delete family->GetItem(0)->GetItem(1);  // B1
    EXPECT_EQ(names(*family->GetItem(0)), std::vector<std::string>{"A"});
    // Deleting a list deletes its remaining members and takes the list out of the family. Position
    // 0 is then the list that was second.
    delete family->GetItem(0);  // A1 with its list
    ASSERT_EQ(family->Count(), 1);
    // In a list without an index, so it is logged as plain "A", after B2 and A2 of the time list.
    a.Create(&h.layer.ParamList());
  }
  // The structure goes with its layers, their lists and parameters; each list last first.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"B1", "A1", "B2", "A2", "A"}));
}

TEST(IndexRuleTest, ANewListCountsTheListsUpToItselfThatAreNotMarked) {
  Home h;
  T_ANE_ListOfIndexedParameterLists& family = h.layer.UnitParamLists();
  for (int i = 0; i < 2; ++i) new T_ANE_IndexedParameterList(&family, -1);
  family.SetStatus(kPresent);
  // Inserted in front, so it counts itself alone and gets 1. The old first list still has 1 as
  // well: insertion does not renumber the others, and RenumberIndexedLists has to do that.
  const auto* front = new T_ANE_IndexedParameterList(&family, 0);
  EXPECT_EQ(front->Index, 1);
  EXPECT_EQ(front->OldIndex, 1);
  // The insertion moved the old second list to position 2. It is present, so DeleteAll marks it
  // and it stays in the family without being counted.
  family.GetItem(2)->DeleteAll();  // the last of the first two
  // Four lists stand in the family but one is marked, so the new last one is the third: front, the
  // old first and itself.
  const auto* back = new T_ANE_IndexedParameterList(&family, -1);
  EXPECT_EQ(back->Index, 3);
  EXPECT_EQ(back->OldIndex, 3);
  // Layer lists count the same way.
  TLayerStructure s;
  T_ANE_ListOfIndexedLayerLists& units = s.UnitLayerLists();
  new T_ANE_IndexedLayerList(&units, -1);
  new T_ANE_IndexedLayerList(&units, -1);
  units.GetItem(0)->DeleteAll();
  // Position 0 holds the marked list, so the new one at position 1 counts itself alone and gets 1.
  // The list pushed behind it keeps its 2.
  EXPECT_EQ((new T_ANE_IndexedLayerList(&units, 1))->Index, 1);
  EXPECT_EQ(units.Last()->Index, 2);
}

TEST(IndexRuleTest, RenumberingGivesPositionsAndTheOldIndexWaitsForTheCommit) {
  Home h;
  T_ANE_ListOfIndexedParameterLists& family = h.layer.TimeParamLists();
  for (int i = 0; i < 3; ++i) new T_ANE_IndexedParameterList(&family, -1);
  // Leaves indexes 1 and 3, a gap that stays until the lists are renumbered.
  delete family.GetItem(1);
  family.RenumberIndexedLists();
  EXPECT_EQ(indexes(family, false), (std::vector<int>{1, 2}));
  // The old index has to outlast the renumbering, because the rename passes need both numbers: 3
  // finds the name in the host and 2 makes the new one.
  EXPECT_EQ(indexes(family, true), (std::vector<int>{1, 3}));
  family.CommitIndexes();
  EXPECT_EQ(indexes(family, true), (std::vector<int>{1, 2}));
}

TEST(ListLookupTest, NonDeletedListsAndTheirRawPositions) {
  Home h;
  T_ANE_ListOfIndexedParameterLists& family = h.layer.TimeParamLists();
  for (int i = 0; i < 4; ++i) new T_ANE_IndexedParameterList(&family, -1);
  // With positions 0 and 2 marked, the unmarked lists 0 and 1 stand at raw positions 1 and 3.
  family.GetItem(0)->Status = kMarkedForRemoval;
  family.GetItem(2)->Status = kMarkedForRemoval;
  EXPECT_EQ(family.GetNonDeletedItem(0), family.GetItem(1));
  EXPECT_EQ(family.GetNonDeletedItem(1), family.GetItem(3));
  // Past the last unmarked list the result is nullptr, and -1 from RawIndexOfNonDeleted, with no
  // exception.
  EXPECT_EQ(family.GetNonDeletedItem(2), nullptr);
  EXPECT_EQ(family.RawIndexOfNonDeleted(1), 3);
  EXPECT_EQ(family.RawIndexOfNonDeleted(2), -1);
  EXPECT_EQ(family.RawIndexOfNonDeleted(-1), -1);
  try {
    // Raw access is strict in contrast: with four lists 4 is one too far, and it throws.
    family.GetItem(4);
    FAIL() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (4)");
  }
}

TEST(ListLookupTest, NamesCompareExactlyAndLayersByNameAndClass) {
  Home h;
  kA.Create(&h.layer.ParamList());
  EXPECT_NE(h.layer.ParamList().FindByName("A"), nullptr);
  EXPECT_EQ(h.layer.ParamList().FindByName("a"), nullptr);
  // Looks up by class instead of by text. A parameter of class A does not answer for class B.
  EXPECT_EQ(h.layer.ParamList().FindByName(kB), nullptr);
  T_ANE_LayerList& list = h.structure.PostUnitLayers();
  kGroupA.Create(&list);
  EXPECT_NE(list.GetLayerByName("A"), nullptr);
  // The look-up takes the layer's own name, with no index or copy number attached.
  EXPECT_EQ(list.GetLayerByName("A1"), nullptr);
  // A layer of the name but of another class is not the one asked for.
  list.AddOrRemoveLayer(kLayerA, true);
  // The group layer was not taken for kLayerA, so a second layer named "A" was created beside it.
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "A"}));
}

TEST(SortTest, MembersFollowTheAllowedNamesAndNothingIsDropped) {
  const struct {
    std::vector<std::string> allowed;
    std::vector<const TParamClass*> created;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"A", "B", "C"}, {&kC, &kA, &kB}, {"A", "B", "C"}},
      {{"C", "B", "A"}, {&kA, &kB, &kC}, {"C", "B", "A"}},
      // One allowed name, or none, fixes no order.
      {{"B"}, {&kC, &kB}, {"C", "B"}},
      {{}, {&kC, &kA}, {"C", "A"}},
  };
  for (const auto& c : cases) {
    Home h;
    T_ANE_ParameterList& list = h.layer.ParamList();
    for (const TParamClass* cls : c.created) cls->Create(&list);
    // Names are allowed after the members exist, so that a list can hold members outside its
    // allowed names, such as C in the {"B"} case.
    for (const auto& name : c.allowed) list.AllowedNames.Add(name);
    list.SortParameters();
    EXPECT_EQ(names(list), c.sorted);
  }
  Home h;
  T_ANE_ParameterList& list = h.layer.ParamList();
  // The order C, B, A, B mixes a name that is not allowed with a duplicate, the two kinds of
  // member a sort by allowed names could lose.
  for (const TParamClass* cls : {&kC, &kB, &kA, &kB}) cls->Create(&list);
  list.AllowedNames.Add("A");
  list.AllowedNames.Add("B");
  list.SortParameters();
  // C is not allowed and B is there twice: both kept, C behind the allowed names.
  EXPECT_EQ(names(list), (std::vector<std::string>{"A", "B", "B", "C"}));
  // Layers sort the same way.
  T_ANE_LayerList& layers = h.structure.PostUnitLayers();
  for (const TLayerClass* cls : {&kLayerC, &kLayerA, &kLayerB}) cls->Create(&layers);
  for (const char* name : {"A", "B", "C"}) layers.AllowedNames.Add(name);
  layers.SortLayers();
  EXPECT_EQ(names(layers), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(ChangeTest, AddOrRemoveParameterUndeletesCreatesAndDeletes) {
  Home h;
  T_ANE_ParameterList& list = h.layer.ParamList();
  h.layer.AddOrRemoveParameter(kA, false);  // missing, unwanted: nothing
  EXPECT_EQ(list.Count(), 0);
  h.layer.AddOrRemoveParameter(kA, true);
  h.layer.AddOrRemoveParameter(kA, true);  // found: stays one
  ASSERT_EQ(list.Count(), 1);
  h.layer.AddOrRemoveParameter(kA, false);  // new: destroyed
  EXPECT_EQ(list.Count(), 0);
  h.layer.AddOrRemoveParameter(kA, true);
  // Makes the next removal act on a parameter the host has, which must be marked and not
  // destroyed.
  list.SetStatus(kPresent);
  h.layer.AddOrRemoveParameter(kA, false);
  EXPECT_EQ(list.GetItem(0)->Status, kMarkedForRemoval);
  // Wanted again, the marked parameter goes back to present and no second one is made.
  h.layer.AddOrRemoveParameter(kA, true);
  EXPECT_EQ(list.GetItem(0)->Status, kPresent);
  // The same rule in every period list.
  for (int i = 0; i < 2; ++i) new T_ANE_IndexedParameterList(&h.layer.TimeParamLists(), -1);
  h.layer.AddOrRemoveTimeParameter(kB, true);
  // Each period list got its own B, and the one in the second list takes index 2.
  EXPECT_EQ(h.layer.TimeParamLists().GetItem(1)->GetItem(0)->FullName(), "B2");
}

TEST(ChangeTest, LayerListsFindTheLayerOrSayItDoesNotExist) {
  TLayerStructure s;
  T_ANE_LayerList& list = s.PreUnitLayers();
  list.AddOrRemoveLayer(kLayerA, true);
  list.AddOrRemoveParameter(kLayerA, kB, true);
  // Nothing is wanted and there are no time lists yet, so this passes without effect.
  list.AddOrRemoveTimeParameter(kLayerA, kB, false);
  EXPECT_EQ(static_cast<T_ANE_Layer*>(list.GetItem(0))->ParamList().Count(), 1);
  try {
    // The exception names the missing layer B, not the parameter, which has the same name here.
    list.AddOrRemoveParameter(kLayerB, kB, true);
    FAIL() << "no exception";
  } catch (const ELayerNotFound& e) {
    EXPECT_EQ(e.Message(), "B does not exist. Contact PIE developer for assistance.");
  }
  // For a missing layer an unwanted parameter is already absent, so nothing is raised, unlike the
  // wanted one above.
  EXPECT_NO_THROW(list.AddOrRemoveUnitParameter(kLayerB, kB, false));
  // A list marked for removal whose layer is gone: nothing, wanted or not.
  list.GetItem(0)->Status = kPresent;
  // The layer was set to present first. While new, it would have been destroyed here and there
  // would be nothing left to check.
  list.DeleteAll();
  EXPECT_EQ(list.Status, kMarkedForRemoval);
  EXPECT_EQ(list.GetItem(0)->Status, kMarkedForRemoval);
  T_ANE_LayerList& post = s.PostUnitLayers();
  // An empty list marked for removal: even a wanted parameter raises nothing and creates nothing,
  // while the same call on an unmarked list throws.
  post.Status = kMarkedForRemoval;
  EXPECT_NO_THROW(post.AddOrRemoveParameter(kLayerB, kB, true));
  EXPECT_EQ(post.Count(), 0);
}

TEST(ChangeTest, ValueMarksOnlyOnTheNamedParameterOfTheClass) {
  TLayerStructure s;
  s.PreUnitLayers().AddOrRemoveLayer(kLayerA, true);
  auto& layer = *static_cast<T_ANE_Layer*>(s.PreUnitLayers().GetItem(0));
  T_ANE_Param* a = kA.Create(&layer.ParamList());
  // The name alone is not enough: "A" exists, but it is not of class B or derived from it, so its
  // mark stays off.
  s.PreUnitLayers().SetParameterChanged(kLayerA, kB, true, "A");  // not of class B
  EXPECT_FALSE(a->ValueChanged);
  // An ancestor class will do, because kA names T_ANE_LayerParam::Class as its parent.
  s.PreUnitLayers().SetParameterChanged(kLayerA, T_ANE_LayerParam::Class, true, "A");
  EXPECT_TRUE(a->ValueChanged);
  auto* period = new T_ANE_IndexedParameterList(&layer.TimeParamLists(), -1);
  T_ANE_Param* b = kB.Create(period);
  s.PreUnitLayers().SetTimeParameterChanged(kLayerA, kB, true, "B");
  EXPECT_TRUE(b->ValueChanged);
  // A missing layer is passed over quietly here, while AddOrRemoveParameter throws for a wanted
  // parameter.
  s.PreUnitLayers().SetParameterChanged(kLayerB, kB, true, "B");  // no such layer: nothing
}

TEST(ChangeTest, ElementLayerListsApplyTheLayerRuleInEachList) {
  TLayerStructure s;
  T_ANE_ListOfIndexedLayerLists& units = s.UnitLayerLists();
  for (int i = 0; i < 2; ++i) new T_ANE_IndexedLayerList(&units, -1);
  units.AddOrRemoveLayer(kLayerA, true);
  // The layer must already be in the lists, which is why the layers are added first.
  units.AddOrRemoveParameter(kLayerA, kB, true);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(units.GetItem(i)->Count(), 1);
    EXPECT_EQ(static_cast<T_ANE_Layer*>(units.GetItem(i)->GetItem(0))->ParamList().Count(), 1);
  }
  units.AddOrRemoveLayer(kLayerA, false);
  // The layers were still new, so being unwanted destroyed them. The lists themselves remain.
  EXPECT_EQ(units.GetItem(1)->Count(), 0);
}

TEST(FreeByStatusTest, MarkedIndexedListsGoWholeAndPlainListsStay) {
  Home h;
  T_ANE_ListOfIndexedParameterLists& family = h.layer.TimeParamLists();
  for (int i = 0; i < 2; ++i) kA.Create(new T_ANE_IndexedParameterList(&family, -1));
  kA.Create(&h.layer.ParamList());
  // Everything must be present first, so that the DeleteAll calls below mark the members for
  // FreeByStatus to find.
  h.structure.SetStatus(kPresent);
  family.GetItem(0)->DeleteAll();
  h.layer.ParamList().DeleteAll();
  h.structure.FreeByStatus(kMarkedForRemoval);
  // The marked time list is gone with its parameter, and the unmarked one still holds its own.
  ASSERT_EQ(family.Count(), 1);
  EXPECT_EQ(family.GetItem(0)->Count(), 1);
  // The plain list was marked too, but it is part of the layer, so it is emptied and can still be
  // used.
  EXPECT_EQ(h.layer.ParamList().Count(), 0);
  EXPECT_EQ(h.structure.PreUnitLayers().Count(), 1);
}

// ---- rename passes

// A layer "L" in the host with the parameters "P1" .. "Pn".
struct RenameHost {
  RecordingHostFixture host;
  Home home;
  ANE_HANDLE layer = 0;
  // The parameters alternate, A1, B1, A2, B2, so the host numbers them 0 to 3 for n = 2. The lists
  // are built in the same order, which lets the tests predict each parameter index.
  explicit RenameHost(int n) {
    std::string t = "Layer:\n{\n\tName: \"L\"\n\t\n";
    for (int i = 1; i <= n; ++i)
      t += "\tParameter: \n\t{\n\t\tName: \"A" + std::to_string(i) + "\"\n\t}\n"
           "\tParameter: \n\t{\n\t\tName: \"B" + std::to_string(i) + "\"\n\t}\n";
    layer = ane::layer_add_by_template(host.model, t + "}\n", 0);
    for (int i = 0; i < n; ++i) {
      auto* list = new T_ANE_IndexedParameterList(&home.layer.TimeParamLists(), -1);
      kA.Create(list);
      kB.Create(list);
    }
    // The host already has these parameters. Left as new, they would be skipped by the rename
    // pass.
    home.structure.SetStatus(kPresent);
    // Drops the call that set up the layer, so the log holds just what the test itself causes.
    host.host.clear_log();
  }
  std::vector<std::string> renames() const { return host.log({"LayerRenameParameter"}); }
};

TEST(RenamePassTest, ListsMovingUpGoFromTheLastListAndParameter) {
  RenameHost h(2);
  T_ANE_ListOfIndexedParameterLists& family = h.home.layer.TimeParamLists();
  // Put in front and new, so its own parameters play no part. Its effect is that the other two
  // lists move from 1 and 2 to 2 and 3.
  new T_ANE_IndexedParameterList(&family, 0);
  family.RenumberIndexedLists();
  // Must start at the top: if A1 became A2 first, the host would still hold the old A2. With A2
  // moved to A3 beforehand, each new name is free when it is given.
  family.RenameReindexed(h.host.model, h.layer);
  EXPECT_EQ(h.renames(), (std::vector<std::string>{
                             "LayerRenameParameter(1, 10001, 3, \"B3\") = true",
                             "LayerRenameParameter(1, 10001, 2, \"A3\") = true",
                             "LayerRenameParameter(1, 10001, 1, \"B2\") = true",
                             "LayerRenameParameter(1, 10001, 0, \"A2\") = true"}));
}

TEST(RenamePassTest, ListsMovingDownGoFromTheFirstListAndParameter) {
  RenameHost h(3);
  T_ANE_ListOfIndexedParameterLists& family = h.home.layer.TimeParamLists();
  family.GetItem(0)->DeleteAll();
  // Removes A1 and B1 from the host while the marked list still exists to name them, so this has
  // to come before FreeByStatus. The host's remaining parameters A2, B2, A3 and B3 then have the
  // numbers 0 to 3.
  family.DeleteMarked(h.host.model, h.layer);
  family.FreeByStatus(kMarkedForRemoval);
  family.RenumberIndexedLists();
  // Lists moving down start at the front: A2 becomes A1, whose name was just freed, and that frees
  // A2 for the parameter A3.
  family.RenameReindexed(h.host.model, h.layer);
  EXPECT_EQ(h.renames(), (std::vector<std::string>{
                             "LayerRenameParameter(1, 10001, 0, \"A1\") = true",
                             "LayerRenameParameter(1, 10001, 1, \"B1\") = true",
                             "LayerRenameParameter(1, 10001, 2, \"A2\") = true",
                             "LayerRenameParameter(1, 10001, 3, \"B2\") = true"}));
  // The host turned down no call, so no rename met a name still in use.
  EXPECT_EQ(h.host.host.refused(), 0);
}

TEST(RenamePassTest, NewAndMarkedMembersAndUnchangedListsAreLeftAlone) {
  RenameHost h(2);
  T_ANE_ListOfIndexedParameterLists& family = h.home.layer.TimeParamLists();
  // The second list will move, but one member is not in the host yet and the other is on its way
  // out. Neither has a name there to change.
  family.GetItem(1)->GetItem(0)->Status = kNew;
  family.GetItem(1)->GetItem(1)->Status = kMarkedForRemoval;
  // Differs from OldIndex 2, so this list counts as moved while the first one keeps its index.
  family.GetItem(1)->Index = 3;
  family.RenameReindexed(h.host.model, h.layer);
  // Even look-ups would show in this log, so the pass decides from status and index before it
  // calls the host.
  EXPECT_TRUE(h.host.host.log().empty());
}

}  // namespace
}  // namespace vorax_gui
