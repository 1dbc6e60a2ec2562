#include "plugin/host/ExpressionFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/PluginState.h"
#include "plugin/platform/exceptions.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/stand_in_dialog.h"

namespace vorax_gui {
namespace {

// Differs from 0, the value a test stores in CurrentModelHandle beforehand to see that a call
// replaces it.
constexpr ANE_HANDLE kModel = 5;
// Any handle other than kModel would do: the fixture's callback then reports success but hands
// back a null project.
constexpr ANE_HANDLE kModelWithoutProject = 6;

// A host holding one project, for model 5, with a stand-in dialog; the error
// boxes shown are recorded.
class FunctionsTest : public ::testing::Test {
 protected:
  // The dialog moves into the project, which owns it from then on; dialog_ is a plain pointer
  // taken before the move and is valid as long as project_ lives.
  FunctionsTest() {
    auto owned = std::make_unique<StandInDialog>();
    dialog_ = owned.get();
    project_ = std::make_unique<TPIE_Data>(std::move(owned));
    ANE_HostTable table{};
    table.size = sizeof table;
    // The callback has to be a lambda without captures to convert to a function pointer, so the
    // project reaches it through the context.
    table.context = project_.get();
    table.get_pie_project_handle = [](void* context, ANE_HANDLE host, void** project) -> ANE_BOOL {
      *project = host == kModel ? context : nullptr;
      return ANE_TRUE;
    };
    ANE_InstallHost(&table);
    // PIEData and PIEBusy are shared by all tests, so whatever an earlier test left there is wiped
    // before this one starts.
    Plugin() = PluginState{};
  }
  // The body runs before the members are destroyed, so the host is uninstalled while the project
  // its context points to still exists.
  ~FunctionsTest() override {
    ANE_InstallHost(nullptr);
    Plugin() = PluginState{};
  }

  // Calls fn with the argument and returns the 8 bytes of result memory,
  // which start as a pattern no answer writes.
  using Function = void (*)(void*, void*, void*, const void* const*, ANE_HANDLE, void*);
  // Eight bytes hold the widest result, a double. After a four-byte answer the last four must
  // still read 0xA5, so a function that writes too wide a result fails the comparison.
  std::array<unsigned char, 8> call(Function fn, std::int32_t argument, ANE_HANDLE host = kModel) {
    std::array<unsigned char, 8> result;
    result.fill(0xA5);
    const void* args[] = {&argument};
    fn(nullptr, nullptr, nullptr, args, host, result.data());
    return result;
  }

  // The expected memory after a four-byte answer: for 7 on a little-endian machine, 07 00 00 00 A5
  // A5 A5 A5. Copying the value's own bytes keeps this right for either byte order.
  static std::array<unsigned char, 8> int32_then_pattern(std::int32_t value) {
    std::array<unsigned char, 8> bytes;
    bytes.fill(0xA5);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
  }
  // A double covers all eight bytes, so no pattern remains. The comparison is by bits, stricter
  // than ==: 0.0 and -0.0 would count as different.
  static std::array<unsigned char, 8> double_bytes(double value) {
    std::array<unsigned char, 8> bytes;
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
  }

  StandInDialog* dialog_;
  std::unique_ptr<TPIE_Data> project_;
  testdesk::TestDesk desk_;
};

// Flags and integers take four bytes and reals eight. True is written as -1, not 1, and -1e-300
// would collapse to zero if the value passed through a float on its way.
TEST_F(FunctionsTest, WritesEachResultKindInItsWidth) {
  dialog_->flags["GetAutots"] = true;
  dialog_->flags["GetCntmap"] = false;
  dialog_->integers["GetPrislm"] = 7;
  dialog_->integers["GetIprptc"] = -210;
  dialog_->reals["GetTimchg"] = 2.5;
  dialog_->reals["GetWellFlow"] = -1e-300;
  const struct {
    const char* name;
    Function fn;
    std::array<unsigned char, 8> written;
  } cases[] = {
      {"VORAX_Autots", VORAX_Autots, int32_then_pattern(-1)},
      {"VORAX_Cntmap", VORAX_Cntmap, int32_then_pattern(0)},
      {"VORAX_Prislm", VORAX_Prislm, int32_then_pattern(7)},
      {"VORAX_Iprptc", VORAX_Iprptc, int32_then_pattern(-210)},
      {"VORAX_Timchg", VORAX_Timchg, double_bytes(2.5)},
      {"VORAX_WellFlow", VORAX_WellFlow, double_bytes(-1e-300)},
  };
  for (const auto& c : cases) EXPECT_EQ(call(c.fn, 3), c.written) << c.name;
  EXPECT_TRUE(box_texts(desk_).empty());
}

TEST_F(FunctionsTest, PassesTheArgumentToItsOwnGetterAndRecordsTheModel) {
  const struct {
    Function fn;
    const char* getter;
  } cases[] = {
      {VORAX_Deltim, "GetDeltim"},       {VORAX_Dptas, "GetDptas"},
      {VORAX_Dttas, "GetDttas"},         {VORAX_Dctas, "GetDctas"},
      {VORAX_Dtimmn, "GetDtimmn"},       {VORAX_Dtimmx, "GetDtimmx"},
      {VORAX_Prikd, "GetPrikd"},         {VORAX_Priptc, "GetPriptc"},
      {VORAX_Pridv, "GetPridv"},         {VORAX_Privel, "GetPrivel"},
      {VORAX_Prigfb, "GetPrigfb"},       {VORAX_Pribcf, "GetPribcf"},
      {VORAX_Priwel, "GetPriwel"},       {VORAX_Chkptd, "GetChkptd"},
      {VORAX_Pricpd, "GetPricpd"},       {VORAX_Savldo, "GetSavldo"},
      {VORAX_Vecmap, "GetVecmap"},       {VORAX_Primap, "GetPrimap"},
      {VORAX_UnitTop, "GetUnitTop"},     {VORAX_UnitBottom, "GetUnitBottom"},
      {VORAX_CellTop, "GetCellTop"},     {VORAX_CellBottom, "GetCellBottom"},
      {VORAX_HeatNodeLoc, "GetHeatNodeLoc"}, {VORAX_GetZ, "GetZ"},
      {VORAX_WellCompletion, "GetWellCompletion"},
      {VORAX_WellSkinFactor, "GetWellSkinFactor"},
      {VORAX_WellTime, "GetWellTime"},   {VORAX_WellSurfPres, "GetWellSurfPres"},
      {VORAX_WellDatumPres, "GetWellDatumPres"},
      {VORAX_WellTemperature, "GetWellTemperature"},
      {VORAX_WellMassFrac, "GetWellMassFrac"},
  };
  // Incremented before each call, so the first function gets 41 and each later one a new number;
  // an argument left over from the previous call can't match.
  std::int32_t argument = 40;
  for (const auto& c : cases) {
    // The call log, the model handle and PIEData are reset for each case, so every function has to
    // set them itself and can't pass on what the one before it did.
    dialog_->calls.clear();
    dialog_->CurrentModelHandle = 0;
    Plugin().PIEData = nullptr;
    call(c.fn, ++argument);
    // Comparing the whole list demands exactly one getter call, with the right name and the right
    // argument.
    EXPECT_EQ(dialog_->calls, (std::vector<StandInDialog::Call>{{c.getter, argument}}));
    EXPECT_EQ(dialog_->CurrentModelHandle, kModel) << c.getter;
    EXPECT_EQ(Plugin().PIEData, project_.get()) << c.getter;
  }
}

TEST_F(FunctionsTest, CountsTakeNoArgument) {
  dialog_->integers["GetMaxSolverTimes"] = 4;
  dialog_->integers["GetWellTimeCount"] = 3;
  dialog_->integers["GetWellElementCount"] = 12;
  const struct {
    Function fn;
    const char* getter;
    std::int32_t value;
  } cases[] = {{VORAX_MaxSolverTimes, "GetMaxSolverTimes", 4},
               {VORAX_WellTimeCount, "GetWellTimeCount", 3},
               {VORAX_WellElementCount, "GetWellElementCount", 12}};
  for (const auto& c : cases) {
    dialog_->calls.clear();
    std::array<unsigned char, 8> result;
    result.fill(0xA5);
    // The host passes no argument array for these.
    c.fn(nullptr, nullptr, nullptr, nullptr, kModel, result.data());
    EXPECT_EQ(result, int32_then_pattern(c.value)) << c.getter;
    EXPECT_EQ(dialog_->calls, (std::vector<StandInDialog::Call>{{c.getter, -999}}));
  }
}

// Rows are numbered from 1, so argument 2 picks {1.5, 13.0}: 1.5 as location, 13.0 as temperature.
// Argument 9 lies past the three rows and gets the last row's temperature, 15.5.
TEST_F(FunctionsTest, TheInitialProfileGivesLocationsAndTemperaturesFromTheirOwnColumns) {
  dialog_->initial_heat_nodes = {{0.5, 12.0}, {1.5, 13.0}, {4.0, 15.5}};
  EXPECT_EQ(call(VORAX_InitHeatNodeLoc, 2), double_bytes(1.5));
  EXPECT_EQ(call(VORAX_InitHeatNodeTemp, 2), double_bytes(13.0));
  EXPECT_EQ(call(VORAX_InitHeatNodeTemp, 9), double_bytes(15.5));
}

// Unlike the import commands, which do nothing while PIEBusy is set, the functions must still
// answer, and they must leave the flag to the command that holds it.
TEST_F(FunctionsTest, AnswersWhileACommandIsBusy) {
  dialog_->reals["GetTimchg"] = 86400;
  Plugin().PIEBusy = true;
  EXPECT_EQ(call(VORAX_Timchg, 2), double_bytes(86400));
  EXPECT_TRUE(Plugin().PIEBusy);
}

// The exception has to be caught inside the function, since one that escaped would fail the test.
// The zero has the width of the function's normal result: eight bytes for Deltim, four for the
// other two.
TEST_F(FunctionsTest, AFailingGetterWritesZeroThenShowsItsMessageOnce) {
  dialog_->fail = [] { throw EConvertError("'abc' is not a valid floating point value"); };
  const struct {
    Function fn;
    std::array<unsigned char, 8> written;
  } cases[] = {{VORAX_Deltim, double_bytes(0.0)},
               {VORAX_Autots, int32_then_pattern(0)},
               {VORAX_Prislm, int32_then_pattern(0)}};
  for (const auto& c : cases) {
    // A new desk for each case, so the list holds this case's boxes alone and its single entry
    // proves that the message came once.
    testdesk::TestDesk desk;
    EXPECT_EQ(call(c.fn, 1), c.written);
    EXPECT_EQ(box_texts(desk),
              std::vector<std::string>{"'abc' is not a valid floating point value"});
  }
}

TEST_F(FunctionsTest, AFailureWithoutAMessageShowsUnknownError) {
  // The unary plus turns each lambda into a plain function pointer. Without it the two have
  // different types and the braced list could not be deduced. The cases are an Exception with
  // empty text and a thrown int, which carries no text at all.
  for (auto raise : {+[] { throw Exception(""); }, +[] { throw 42; }}) {
    dialog_->fail = raise;
    testdesk::TestDesk desk;
    EXPECT_EQ(call(VORAX_GetZ, 1), double_bytes(0.0));
    EXPECT_EQ(box_texts(desk), std::vector<std::string>{"Unknown error"});
  }
}

TEST_F(FunctionsTest, AModelWithoutAProjectShowsSoAndWritesZero) {
  EXPECT_EQ(call(VORAX_Timchg, 1, kModelWithoutProject), double_bytes(0.0));
  EXPECT_EQ(call(VORAX_Vecmap, 1, kModelWithoutProject), int32_then_pattern(0));
  // Error boxes, as the test host prints them.
  EXPECT_EQ(desk_.driver.Log({"message"}),
            (std::vector<std::string>{"message error: No VORAX project in this model.",
                                      "message error: No VORAX project in this model."}));
  // The missing project is noticed before any getter is reached.
  EXPECT_TRUE(dialog_->calls.empty());
  // Nor does a host without an answer have one.
  ANE_InstallHost(nullptr);
  // The default handle is kModel, which had a project until the host was removed. The last box is
  // compared because desk_ still holds the two from above.
  EXPECT_EQ(call(VORAX_Timchg, 1), double_bytes(0.0));
  EXPECT_EQ(box_texts(desk_).back(), "No VORAX project in this model.");
}


// ---- the project dialog itself behind the functions

class DialogFunctionsTest : public ::testing::Test {
 protected:
  // The form is released from its Owned pointer and taken over by a unique_ptr to the base class,
  // which then moves into the project. The form thus has one owner at each step.
  DialogFunctionsTest() {
    auto owned = std::unique_ptr<ProjectDialog>(CreateOwned<TVORAXForm>().release());
    project_ = std::make_unique<TPIE_Data>(std::move(owned));
    ANE_HostTable table{};
    table.size = sizeof table;
    table.context = project_.get();
    // The handle is ignored here: every model has this one project.
    table.get_pie_project_handle = [](void* context, ANE_HANDLE, void** project) -> ANE_BOOL {
      *project = context;
      return ANE_TRUE;
    };
    ANE_InstallHost(&table);
    Plugin() = PluginState{};
  }
  ~DialogFunctionsTest() override {
    ANE_InstallHost(nullptr);
    Plugin() = PluginState{};
  }
  TStringGrid& Grid(std::string_view name) { return project_->Dialog()->Control<TStringGrid>(name); }
  using Function = void (*)(void*, void*, void*, const void* const*, ANE_HANDLE, void*);
  // T must have the width the function writes, std::int32_t for flags and counts and double for
  // reals; a narrower one would be overrun.
  template <class T>
  T Call(Function fn, std::int32_t argument = 0) {
    T result{};
    const void* args[] = {&argument};
    fn(nullptr, nullptr, nullptr, args, kModel, &result);
    return result;
  }

  // Declared before project_, so the desk exists before the form is created and is destroyed after
  // it.
  testdesk::TestDesk desk_;
  std::unique_ptr<TPIE_Data> project_;
};

// The first time counts even though it is 0; after that a 0 ends the list. So 0, 10, 20, 0 gives
// 3, and a lone 0 gives 1.
TEST_F(DialogFunctionsTest, WellTimesAreCountedUpToTheFirstZeroAfterTheFirst) {
  auto& well_time = Grid("sgWellTime");
  const struct {
    std::vector<std::string> times;
    std::int32_t count;
  } cases[] = {{{"0", "10", "20", "0"}, 3}, {{"0", "5"}, 2}, {{"0"}, 1}};
  for (const auto& c : cases) {
    // Row 0 is not a time row, so n times need n + 1 rows and time i goes to row i + 1.
    well_time.SetRowCount(static_cast<int>(c.times.size()) + 1);
    for (size_t i = 0; i < c.times.size(); ++i) well_time.SetCells(0, static_cast<int>(i) + 1, c.times[i]);
    EXPECT_EQ(Call<std::int32_t>(VORAX_WellTimeCount), c.count);
  }
  EXPECT_TRUE(box_texts(desk_).empty());
}

TEST_F(DialogFunctionsTest, WellValuesOfANewDialog) {
  EXPECT_EQ(Call<double>(VORAX_WellTemperature, 1), 20);
  EXPECT_EQ(Call<std::int32_t>(VORAX_WellElementCount), 1);
  EXPECT_EQ(Call<double>(VORAX_WellCompletion, 1), 0);
  EXPECT_EQ(Call<double>(VORAX_InitHeatNodeTemp, 1), 20);
  EXPECT_EQ(Call<double>(VORAX_GetZ, 2), 0);
  EXPECT_TRUE(box_texts(desk_).empty());
  // A row the table does not have: the error box, and 0 for the export.
  EXPECT_EQ(Call<double>(VORAX_WellFlow, 9), 0);
  EXPECT_EQ(box_texts(desk_), std::vector<std::string>{"'' is not a valid floating point value"});
}

// A new dialog has one period. Timchg also answers for period 2, since that is where period 1
// ends, so the two boxes come from Autots with 2 and Timchg with 3.
TEST_F(DialogFunctionsTest, PeriodsOutsideTheTableAreErrors) {
  EXPECT_EQ(Call<std::int32_t>(VORAX_Autots, 1), ANE_TRUE);
  EXPECT_EQ(Call<std::int32_t>(VORAX_Autots, 2), ANE_FALSE);
  EXPECT_EQ(Call<double>(VORAX_Timchg, 2), 0);  // where the last period ends
  EXPECT_EQ(Call<double>(VORAX_Timchg, 3), 0);
  EXPECT_EQ(box_texts(desk_), (std::vector<std::string>{"The project has no time period 2; it has 1.",
                                                         "The project has no time period 3; it has 1."}));
  EXPECT_EQ(Call<std::int32_t>(VORAX_MaxSolverTimes), 0);
}

}  // namespace
}  // namespace vorax_gui
