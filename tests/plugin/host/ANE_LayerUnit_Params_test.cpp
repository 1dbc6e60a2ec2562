// Parameters: their template, names, statuses and host work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/layer_test_support.h"

namespace vorax_gui {
namespace {

// A parameter class is described by its name, its parent class and the function that constructs
// it, so one C++ type can serve several names: kLayerParam and kOther both construct a
// T_ANE_LayerParam and differ just in name.
const TParamClass kTestParam{"Test Param", &T_ANE_GridParam::Class,
                             ConstructParam<T_ANE_GridParam>};
const TParamClass kLayerParam{"Layer Param", &T_ANE_LayerParam::Class,
                              ConstructParam<T_ANE_LayerParam>};
const TParamClass kOther{"Other", &T_ANE_LayerParam::Class, ConstructParam<T_ANE_LayerParam>};

// A grid layer in a structure: the smallest home a parameter has.
struct GridHome {
  // Must stay declared before layer: members are initialised in declaration order, and the
  // initialiser of layer creates the grid layer in this structure's PreUnitLayers list.
  TLayerStructure structure;
  T_ANE_Layer& layer =
      *static_cast<T_ANE_Layer*>(T_ANE_GridLayer::Class.Create(&structure.PreUnitLayers()));
  // A call makes a further list and does not return an earlier one, so a test that needs the same
  // list twice has to keep the reference. The first list takes index 1 and the second index 2,
  // which is where the digit in "Test Param1" comes from.
  T_ANE_IndexedParameterList& indexed_list() {
    return *new T_ANE_IndexedParameterList(&layer.UnitParamLists(), -1);
  }
};

// The grid class's default lock is 213 = 1 + 4 + 16 + 64 + 128, which gives the five texts of the
// Lock line. The last of them, Lock Kind, is there because the host reports 4.20d.
TEST(ParamTemplateTest, AGridParameterOfListOneOnHost420d) {
  RecordingHostFixture host("4.20d");
  GridHome home;
  T_ANE_Param* p = kTestParam.Create(&home.indexed_list());
  EXPECT_EQ(p->TemplateText(host.model),
            "\tParameter: \n\t{\n\t\tName: \"Test Param1\"\n\t\tUnits: \"\"\n"
            "\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter Type: Block\n"
            "\t\tLock: \"Lock Name, Lock Type, Lock Def Val, Inhibit Delete, Lock Kind\"\n\t}\n");
}

// Lock options are bits, written from the lowest up; 511 sets the nine lowest and yields nine
// texts. Two depend on the host version: Lock Kind is left out on 4.20c but written on 4.20d, and
// Dont Eval Color is left out on 4.20f but written on 4.20g. When no text remains, as for LockKind
// alone on 4.20c, the whole Lock line is dropped instead of being written empty.
TEST(ParamTemplateTest, LockLinesByOptionAndHostVersion) {
  const struct {
    const char* version;
    TParamLockSet lock;
    const char* line;
  } cases[] = {
      {"4.20c", 213, "\t\tLock: \"Lock Name, Lock Type, Lock Def Val, Inhibit Delete\"\n"},
      {"4.20d", 213, "\t\tLock: \"Lock Name, Lock Type, Lock Def Val, Inhibit Delete, Lock Kind\"\n"},
      {"4.20c", TParamLock::LockKind, ""},
      {"4.20f", TParamLock::DontEvalColor, ""},
      {"4.20g", TParamLock::DontEvalColor, "\t\tLock: \"Dont Eval Color\"\n"},
      {"4.21a", 511,
       "\t\tLock: \"Lock Name, Lock Units, Lock Type, Lock Info, Lock Def Val, Dont Override, "
       "Inhibit Delete, Lock Kind, Dont Eval Color\"\n"},
      {"4.20g", 0, ""},
  };
  for (const auto& c : cases) {
    RecordingHostFixture host(c.version);
    GridHome home;
    T_ANE_Param* p = kTestParam.Create(&home.layer.ParamList());
    // Replaces the class default of 213, so the case alone decides what is written.
    p->Lock = c.lock;
    EXPECT_EQ(p->LockText(host.model), c.line) << c.version << " lock " << c.lock;
    // Compares the end of the template up to its closing brace. With an empty lock line the brace
    // must follow the Parameter Type line directly, which a mere search for the lock text would
    // not show.
    const std::string end = "\t\tParameter Type: Block\n" + std::string(c.line) + "\t}\n";
    const std::string t = p->TemplateText(host.model);
    // For a text shorter than the expected end, the unsigned subtraction below would wrap and
    // substr would throw instead of reporting a plain failure.
    ASSERT_GE(t.size(), end.size());
    EXPECT_EQ(t.substr(t.size() - end.size()), end) << c.version << " lock " << c.lock;
  }
}

// Two templates with two version-dependent options make four queries. A version remembered between
// options or between calls would lower the count.
TEST(ParamTemplateTest, VersionIsAskedAtEveryLockLine) {
  RecordingHostFixture host("4.20d");
  GridHome home;
  T_ANE_Param* p = kTestParam.Create(&home.layer.ParamList());
  p->Lock = TParamLock::LockKind | TParamLock::DontEvalColor;
  p->TemplateText(host.model);
  p->TemplateText(host.model);
  EXPECT_EQ(host.log({"GetVersion"}).size(), 4u);
}

// The default lock of a layer parameter holds neither version-dependent option, so this test can
// leave the host version at its default.
TEST(ParamTemplateTest, LayerParameterTypesAndTexts) {
  RecordingHostFixture host;
  GridHome home;
  auto* p = static_cast<T_ANE_LayerParam*>(kLayerParam.Create(&home.layer.ParamList()));
  EXPECT_EQ(p->TemplateText(host.model),
            "\tParameter: \n\t{\n\t\tName: \"Layer Param\"\n\t\tUnits: \"\"\n"
            "\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter Type: Layer\n"
            "\t\tLock: \"Lock Name, Lock Type, Inhibit Delete\"\n\t}\n");
  // The mark empties the type text but keeps its line in the template.
  p->NotLayerParam = true;
  EXPECT_NE(p->TemplateText(host.model).find("\t\tParameter Type: \n"), std::string::npos);
  const char* types[] = {"String", "Real", "Integer", "Boolean", ""};
  // Code 4 lies one past the known value types and must give an empty text, not an error.
  for (uint8_t code = 0; code < 5; ++code) {
    p->ValueTypeCode = code;
    EXPECT_EQ(p->ValueType(), types[code]);
  }
  auto* g = static_cast<T_ANE_GridParam*>(kTestParam.Create(&home.layer.ParamList()));
  const char* kinds[] = {"Layer", "Block", ""};
  // Codes 0 and 1 are the known parameter types, and 2 tests the empty text for an unknown one.
  for (uint8_t code = 0; code < 3; ++code) {
    g->ParamTypeCode = code;
    g->NotLayerParam = true;  // a grid parameter's type is its code's
    EXPECT_EQ(g->ParameterType(), kinds[code]);
  }
}

// The template already carries the units, so writing it uses up that mark. The value mark stays
// set until SendExpression takes it.
TEST(ParamTemplateTest, WritingClearsTheUnitsMarkOnly) {
  RecordingHostFixture host;
  GridHome home;
  T_ANE_Param* p = kTestParam.Create(&home.layer.ParamList());
  p->UnitsChanged = true;
  p->ValueChanged = true;
  p->TemplateText(host.model);
  EXPECT_FALSE(p->UnitsChanged);
  EXPECT_TRUE(p->ValueChanged);
}

// The layer class's lock is 69 = 1 + 4 + 64: name, type and inhibit delete. The grid class adds 16
// and 128 (default value and lock kind) to reach 213.
TEST(ParamTest, DefaultsOfTheFrameworkClasses) {
  GridHome home;
  const T_ANE_Param* l = kLayerParam.Create(&home.layer.ParamList());
  const T_ANE_Param* g = kTestParam.Create(&home.layer.ParamList());
  EXPECT_EQ(l->Status, kNew);
  EXPECT_EQ(l->Lock, 69);
  EXPECT_FALSE(l->HasExpression);
  EXPECT_EQ(g->Lock, 213);
  EXPECT_TRUE(g->HasExpression);
  EXPECT_EQ(g->ValueType(), "Real");
  EXPECT_EQ(g->ParameterType(), "Block");
}

// A name is put together on request from the class name and the list's index, so renumbering a
// list renames its members without touching them. The old name uses the list's old index, by which
// the host still knows the parameter. Parameters in the unindexed list get no number in either
// name.
TEST(ParamTest, NamesCarryTheListIndexAndTheOldIndex) {
  GridHome home;
  T_ANE_Param* plain = kTestParam.Create(&home.layer.ParamList());
  EXPECT_EQ(plain->FullName(), "Test Param");
  EXPECT_EQ(plain->OldFullName(), "Test Param");
  // Made just to take index 1, so that the list below gets index 2.
  home.indexed_list();
  T_ANE_IndexedParameterList& second = home.indexed_list();
  T_ANE_Param* indexed = kTestParam.Create(&second);
  EXPECT_EQ(indexed->FullName(), "Test Param2");
  // Setting Index leaves OldIndex at 2; the two names differ from here on.
  second.Index = 5;
  EXPECT_EQ(indexed->FullName(), "Test Param5");
  EXPECT_EQ(indexed->OldFullName(), "Test Param2");
  EXPECT_EQ(indexed->Layer(), &home.layer);
  EXPECT_EQ(plain->Layer(), &home.layer);
}

// The list grows as [a], then [b, a] after the insertion at 0, then [b, a, c] and [b, a, c, d]. A
// position equal to the count or below zero appends and raises no error.
TEST(ParamTest, CreationInsertsAtAPositionInsideTheListElseAppends) {
  GridHome home;
  T_ANE_ParameterList& list = home.layer.ParamList();
  EXPECT_TRUE(list.NeverFilled);
  T_ANE_Param* a = kLayerParam.Create(&list);
  T_ANE_Param* b = kOther.Create(&list, 0);
  T_ANE_Param* c = kTestParam.Create(&list, 2);  // = count: appended
  T_ANE_Param* d = kTestParam.Create(&list, -5);
  EXPECT_FALSE(list.NeverFilled);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(0), b);
  EXPECT_EQ(list.GetItem(1), a);
  EXPECT_EQ(list.GetItem(2), c);
  EXPECT_EQ(list.GetItem(3), d);
}

TEST(ParamTest, AClassTheListDoesNotAllowLeavesNothingInIt) {
  GridHome home;
  T_ANE_ParameterList& list = home.layer.ParamList();
  // The first allowed name turns the restriction on; the other tests put several classes into such
  // a list without adding a name.
  list.AllowedNames.Add("Other");
  kOther.Create(&list);
  try {
    kTestParam.Create(&list);
    FAIL() << "no exception";
  } catch (const EInvalidParameter& e) {
    EXPECT_EQ(e.Message(), "Invalid Parameter; Contact PIE developer for assistance.");
  }
  EXPECT_EQ(list.Count(), 1);
  // Allowed names are looked up as the string list does, case ignored.
  list.AllowedNames.Add("test param");
  EXPECT_NO_THROW(kTestParam.Create(&list));
}

// A class whose own constructor fails after the framework's has run.
class TFailingParam : public T_ANE_LayerParam {
 public:
  // The base constructor has finished when this body throws, so by the language rules the base
  // destructor runs during unwinding while the destructor of TFailingParam does not. Taking the
  // parameter out of its list cannot be left to the derived class.
  TFailingParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : T_ANE_LayerParam(cls, Owner, Position) {
    throw Exception("failed");
  }
};
const TParamClass kFailing{"Failing", &T_ANE_LayerParam::Class, ConstructParam<TFailingParam>};

// Asking for position 0 with "Other" already there shows that the failed parameter is gone and
// that the member it would have pushed back is still the one in first place.
TEST(ParamTest, ADerivedConstructorThatRaisesLeavesNothingInTheList) {
  GridHome home;
  kOther.Create(&home.layer.ParamList());
  EXPECT_THROW(kFailing.Create(&home.layer.ParamList(), 0), Exception);
  ASSERT_EQ(home.layer.ParamList().Count(), 1);
  EXPECT_EQ(home.layer.ParamList().GetItem(0)->ParameterName(), "Other");
}

// InheritsFrom follows the class descriptions upward: a grid parameter also counts as a layer
// parameter, but not the other way round.
TEST(ParamTest, TheAbstractBaseCannotBeCreated) {
  GridHome home;
  EXPECT_THROW(T_ANE_Param::Class.Create(&home.layer.ParamList()), Exception);
  EXPECT_EQ(home.layer.ParamList().Count(), 0);
  EXPECT_TRUE(kTestParam.InheritsFrom(T_ANE_LayerParam::Class));
  EXPECT_FALSE(kLayerParam.InheritsFrom(T_ANE_GridParam::Class));
}

TEST(ParamStatusTest, DeleteDestroysANewParameterAndMarksAPresentOne) {
  GridHome home;
  T_ANE_ParameterList& list = home.layer.ParamList();
  // Delete destroys a parameter that is still new, so the pointer is dead after this call and is
  // deliberately not kept.
  kLayerParam.Create(&list)->Delete();
  EXPECT_EQ(list.Count(), 0);
  T_ANE_Param* p = kLayerParam.Create(&list);
  p->Status = kPresent;
  p->Delete();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(p->Status, kMarkedForRemoval);
  p->Undelete();
  EXPECT_EQ(p->Status, kPresent);
  // Undelete acts on the removal mark; a second call on a present parameter changes nothing.
  p->Undelete();
  EXPECT_EQ(p->Status, kPresent);
  // Destroys the parameter just when its status equals the argument, so p survives this call but
  // not the one with kPresent below.
  p->FreeIfStatus(kNew);
  EXPECT_EQ(list.Count(), 1);
  p->FreeIfStatus(kPresent);
  EXPECT_EQ(list.Count(), 0);
}

// ---- host work

struct HostedParam {
  RecordingHostFixture host;
  GridHome home;
  // Handle of the host's layer, 10001 in the logs below. Zero stands for no layer.
  ANE_HANDLE layer = 0;
  HostedParam() {
    // The host holds the layer "Grid" with "Before", "Test Param1" and "After".
    layer = ane::layer_add_by_template(
        host.model,
        "Layer:\n{\n\tName: \"Grid\"\n\t\n" + param("Before") + param("Test Param1") +
            param("After") + "}\n",
        0);
    // Clears the setup call from the log, so that the tests see just the calls of the parameter
    // methods.
    host.host.clear_log();
  }
  // The host numbers parameters from 0 in template order, so "Before" is 0, "Test Param1" is 1 and
  // "After" is 2.
  static std::string param(const std::string& name) {
    return "\tParameter: \n\t{\n\t\tName: \"" + name + "\"\n\t\tValue: \"0\"\n\t}\n";
  }
};

// Both methods look the parameter up by its old name. With Index 2 and OldIndex 1 the rename finds
// "Test Param1" and turns it into "Test Param2". It also marks the value as changed, so that the
// expression is sent again.
TEST(ParamHostTest, RemovalAndRenameFindTheOldName) {
  HostedParam h;
  T_ANE_IndexedParameterList& list = h.home.indexed_list();
  T_ANE_Param* p = kTestParam.Create(&list);
  list.Index = 2;
  p->RenameReindexed(h.host.model, h.layer);
  EXPECT_TRUE(p->ValueChanged);
  // Brings the old index in line with what the host now holds; with 1 the removal would search for
  // "Test Param1", which is gone.
  list.OldIndex = 2;
  p->RemoveFromHost(h.host.model, h.layer);
  EXPECT_EQ(h.host.host.log(),
            (std::vector<std::string>{
                "LayerGetParameterByName(1, 10001, \"Test Param1\") = 1",
                "LayerRenameParameter(1, 10001, 1, \"Test Param2\") = true",
                "LayerGetParameterByName(1, 10001, \"Test Param2\") = 1",
                "LayerRemoveParameter(1, 10001, 1, -1) = true",
            }));
}

// A zero handle ends the methods before they call the host, and the parameter stays new, so a
// later AddToHost can still add it. With a real layer, rename and removal make one lookup apiece
// for "Other", find nothing and stop. The value mark is set by a rename that took place, not by an
// attempt.
TEST(ParamHostTest, NothingIsAskedWithoutALayerAndNothingDoneForAMissingName) {
  HostedParam h;
  T_ANE_Param* p = kOther.Create(&h.home.layer.ParamList());
  EXPECT_EQ(p->FindInHost(h.host.model, false, 0), -1);
  p->RemoveFromHost(h.host.model, 0);
  p->RenameReindexed(h.host.model, 0);
  p->AddToHost(h.host.model, 0);
  EXPECT_EQ(p->Status, kNew);
  EXPECT_TRUE(h.host.host.log().empty());
  p->RenameReindexed(h.host.model, h.layer);
  p->RemoveFromHost(h.host.model, h.layer);
  EXPECT_FALSE(p->ValueChanged);
  EXPECT_EQ(h.host.changes(), std::vector<std::string>{});
  EXPECT_EQ(h.host.log({"LayerGetParameterByName"}).size(), 2u);
}

// The position passed to the host is the index after which to insert. "Other" follows "Before" at
// index 0, and -1 means first, used when no present parameter comes earlier in the list.
TEST(ParamHostTest, AddedAfterTheNearestPresentParameterOrFirst) {
  HostedParam h;
  T_ANE_ParameterList& list = h.home.layer.ParamList();
  const TParamClass before{"Before", &T_ANE_LayerParam::Class, ConstructParam<T_ANE_LayerParam>};
  T_ANE_Param* present = before.Create(&list);
  present->Status = kPresent;
  kTestParam.Create(&list)->Status = kNew;  // not present: passed over
  T_ANE_Param* added = kOther.Create(&list);
  added->AddToHost(h.host.model, h.layer);
  EXPECT_EQ(added->Status, kPresent);
  T_ANE_Param* first = kLayerParam.Create(&list, 0);
  first->AddToHost(h.host.model, h.layer);
  EXPECT_EQ(h.host.changes(),
            (std::vector<std::string>{
                "LayerAddParametersByTemplate(1, 10001, template{\"Other\"}, 0) = true",
                "LayerAddParametersByTemplate(1, 10001, template{\"Layer Param\"}, -1) = true"}));
  EXPECT_EQ(h.host.layers(),
            std::vector<std::string>{"Grid[Layer Param, Before, Other, Test Param1, After]"});
  added->AddToHost(h.host.model, h.layer);  // present now: nothing
  EXPECT_EQ(h.host.changes().size(), 2u);
}

// A mark is used up by the first send, so repeated updates cost no further changes in the host.
// Sending needs both the mark and, for expressions, HasExpression.
TEST(ParamHostTest, ExpressionsAndUnitsAreSentOncePerMark) {
  HostedParam h;
  T_ANE_Param* p = kTestParam.Create(&h.home.indexed_list());
  p->SendExpression(h.host.model, h.layer);  // no mark
  p->SetValueChanged(true);
  p->SendExpression(h.host.model, h.layer);
  p->SendExpression(h.host.model, h.layer);
  p->UnitsChanged = true;
  p->SendUnits(h.host.model, h.layer, false);
  p->SendUnits(h.host.model, h.layer, false);
  EXPECT_EQ(h.host.changes(),
            (std::vector<std::string>{
                "LayerSetParameterExpression(1, 10001, 1, \"0\") = true",
                "LayerParameterPropertySet(1, 1, 10001, \"Units\", 4160, \"\") = true"}));
  // Without an expression nothing is sent, mark or not.
  T_ANE_Param* plain = kLayerParam.Create(&h.home.layer.ParamList());
  plain->SetValueChanged(true);
  plain->SendExpression(h.host.model, h.layer);
  EXPECT_TRUE(plain->ValueChanged);
  // A parameter the host lacks: no call, and the marks are gone all the same.
  plain->HasExpression = true;
  plain->UnitsChanged = true;
  plain->SendExpression(h.host.model, h.layer);
  plain->SendUnits(h.host.model, h.layer, false);
  EXPECT_FALSE(plain->ValueChanged);
  EXPECT_FALSE(plain->UnitsChanged);
  EXPECT_EQ(h.host.changes().size(), 2u);
}

// Index 3 with OldIndex 1: the current name would be "Test Param3", which the host lacks, so the
// lookup succeeds just because the last argument asks for the old name.
TEST(ParamHostTest, UnitsFoundByTheOldNameWhenAsked) {
  HostedParam h;
  T_ANE_IndexedParameterList& list = h.home.indexed_list();
  T_ANE_Param* p = kTestParam.Create(&list);
  list.Index = 3;
  p->UnitsChanged = true;
  p->SendUnits(h.host.model, h.layer, true);
  EXPECT_EQ(h.host.log({"LayerGetParameterByName"}),
            std::vector<std::string>{"LayerGetParameterByName(1, 10001, \"Test Param1\") = 1"});
}

// Two lookups for three parameters: the one marked for removal is not checked. It must keep its
// mark, since turning it into a new one would have it added instead of removed.
TEST(ParamHostTest, APresentParameterTheHostLacksBecomesNew) {
  HostedParam h;
  T_ANE_ParameterList& list = h.home.layer.ParamList();
  const TParamClass after{"After", &T_ANE_LayerParam::Class, ConstructParam<T_ANE_LayerParam>};
  T_ANE_Param* kept = after.Create(&list);
  T_ANE_Param* lost = kOther.Create(&list);
  T_ANE_Param* marked = kLayerParam.Create(&list);
  kept->Status = lost->Status = kPresent;
  marked->Status = kMarkedForRemoval;
  list.MarkMissingAsNew(h.host.model, h.layer);
  EXPECT_EQ(kept->Status, kPresent);
  EXPECT_EQ(lost->Status, kNew);
  EXPECT_EQ(marked->Status, kMarkedForRemoval);
  EXPECT_EQ(h.host.log({"LayerGetParameterByName"}).size(), 2u);
}

}  // namespace
}  // namespace vorax_gui
