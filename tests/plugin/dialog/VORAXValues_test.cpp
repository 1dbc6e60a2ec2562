// The project dialog's state text: its exact layout, reading it back, what
// reading does with versions, unknown names, check boxes and bad sizes, the
// element layers LoadValues rebuilds, and the ".val" files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/FormLayerOptions.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/host/VORAXLayers.h"
#include "plugin/host/VORAXTableLists.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/user_input.h"
#include "tests/common/io/temp_dir.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

using testdesk::TestDesk;

// Kinds of the stored items: how many value lines follow the name.
enum Kind { edit, check, radio, entry, combo, grid };

// One stored item. A grid is followed by its row count, its column count and its cells; each of
// the other kinds is followed by one line.
struct Item {
  const char* name;
  Kind kind;
};

// The 160 items of a text this dialog writes, in their order.
const std::vector<Item> kItems = {
    {"EdVersion", edit},
    // Project
    {"edTitleLine1", edit}, {"edTitleLine2", edit}, {"cbRestart", check}, {"rgUnits", radio},
    {"rgTimeUnits", radio}, {"cbTiltCoord", check}, {"adeTime", entry}, {"adeThetxz", entry},
    {"adeThetyz", entry}, {"adeThetzz", entry}, {"rgCoord", radio}, {"rgMassFrac", radio},
    {"rgAngleChoice", radio}, {"cbObsElev", check},
    // Elements
    {"sgGeology", grid}, {"edNumLayers", edit},
    // Processes/Boundary
    {"cbHeat", check}, {"cbSolute", check}, {"cbFreeSurf", check}, {"cbHeatInterpInit", check},
    {"cbSoluteInterpInitial", check}, {"cbSpecPres", check}, {"cbSpecTemp", check},
    {"cbSpecMass", check}, {"cbSpecFlow", check}, {"cbSpecHeat", check}, {"cbSpecSolute", check},
    {"cbLeakage", check}, {"cbET", check}, {"cbAqInfl", check}, {"cbHeatCond", check},
    {"cbWells", check}, {"cbRiver", check}, {"cbWellRiser", check}, {"cbSpecFlowInterp", check},
    {"cbSpecHeatInterp", check}, {"cbSpecSoluteInterp", check}, {"cbLeakageInterp", check},
    {"cbRiverInterp", check}, {"cbETInterp", check}, {"cbAqInflInterp", check},
    {"cbHeatCondInterp", check}, {"cbSpecPresInterp", check}, {"cbSpecTempInterp", check},
    {"cbSpecMassInterp", check},
    // Interpolation
    {"cbInterpSpecPres", check}, {"cbInterpTempSpecPres", check}, {"cbInterpMassSpecPress", check},
    {"cbInterpScMassFracSpecPres", check}, {"cbFluidFluxInterp", check},
    {"cbFluxDensityInterp", check}, {"cbFluxTempInterp", check}, {"cbFluxScMassFracInterp", check},
    {"cbFluxMassFracInterp", check},
    // Fluid Properties
    {"adeCompress", entry}, {"adeRefPres", entry}, {"adeRefTemp", entry}, {"adeRefMassFrac", entry},
    {"adeFluidDensity", entry}, {"adeMaxMassFrac", entry}, {"adeFluidDenseMax", entry},
    {"adeVisMultFact", entry}, {"adeViscosity", entry}, {"rgViscMeth", radio},
    // Ref. Cond./Thermal/Solute Prop.
    {"adeAtmPres", entry}, {"adeRefPresEnth", entry}, {"adeRefTempEnth", entry},
    {"adeFluidHeatCap", entry}, {"adeFluidThermCond", entry}, {"adeFluidCoefExp", entry},
    {"adeEffMolDiff", entry}, {"adeSolDecConst", entry},
    // Wells
    {"adeWellTop", entry}, {"adeWellBottom", entry}, {"adeWellOD", entry}, {"adeWellMethod", entry},
    {"edWellElements", edit}, {"sgWellTime", grid}, {"sgWellCompletion", grid},
    // Well-Riser
    {"adeMaxIterWell", entry}, {"adeTolWell", entry}, {"adeTolFracPresWell", entry},
    {"adeTolFracFlowWell", entry}, {"adeDampWell", entry}, {"adeMinStepWell", entry},
    {"adeFracTolIntWell", entry}, {"adeWellLength", entry}, {"adeWellRiseID", entry},
    {"adeWellRough", entry}, {"adeWellAngle", entry}, {"adeHeatTransf", entry},
    {"adeWellRiseDiff", entry}, {"adeWellRiseCondMedium", entry}, {"adeWellRiseCondPipe", entry},
    {"adeWellBotTemp", entry}, {"adeWellTopTemp", entry},
    // Aquifer Influence
    {"rgAqInflChoice", radio}, {"adeBulkCompOut", entry}, {"adePorOut", entry}, {"adeVolOut", entry},
    {"adePermOut", entry}, {"adeViscOut", entry}, {"adeThickOut", entry}, {"adeRadius", entry},
    {"adeAngInflOut", entry}, {"comboAquiferInflZoneW", combo},
    // Heat Conduction B.C.
    {"sgHeatCondBoundInitialCond", grid}, {"edInitialHeatCondBoundNodeN", edit},
    {"sgHeatCondBoundNodeSpacing", grid}, {"edHeatCondBoundNodeN", edit},
    // Initial Conditions
    {"cbSpecInitPres", check}, {"cbInitWatTable", check}, {"adeElevInitPres", entry},
    {"adeInitPres", entry}, {"cbWatTableInitialInterp", check}, {"cbInitPresInterp", check},
    // Calculation
    {"adeSpatDiscFac", entry}, {"adeTempDiscFact", entry}, {"adeTolFracDens", entry},
    {"adeMaxIter", entry}, {"adeNumTime", entry}, {"adeTolerance", entry}, {"adeTolerance2", entry},
    {"adeMaxIt1", entry}, {"adeMaxIt2", entry}, {"adeNumSteps", entry}, {"comboRenumDir", combo},
    {"comboIORDER", combo}, {"rgSolutionMethod", radio},
    // Output
    {"cbPriPorous", check}, {"cbPrFluidProp", check}, {"cbPrStat", check}, {"cbPrSolMeth", check},
    {"cbPrStatWell", check}, {"cbPrDensVisc", check}, {"comboPrPres", combo}, {"comboPrTemp", combo},
    {"comboPrMassFr", combo}, {"comboPrOrientation", combo}, {"cbPrInit", check},
    {"cbPrPorZone", check}, {"cbPrPostProc", check}, {"edExtension", edit}, {"edInput", edit},
    {"edPath", edit}, {"rgExportDecision", radio}, {"cbPauseDos", check},
    // Time
    {"sgSolver", grid}, {"edMaxTimes", edit},
    // TALVEN
    {"cbUseTALVEN", check}, {"cbTALVENUseSpecState", check}, {"cbTALVENUseSpecFlux", check},
    {"cbTALVENUseLeakage", check}, {"cbTALVENUseAqInfl", check}, {"cbTALVENUseHeatCond", check},
    {"cbTALVENUseET", check}, {"edTALVENPath", edit}, {"adeTALVENTitle1", entry},
    {"adeTALVENTitle2", entry},
};

// The lines of a text that ends every line with CR LF; a text that breaks
// that rule fails the test.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    // The failure is recorded without ending the test, so the break is needed to leave the loop
    // when no line end is found.
    EXPECT_NE(end, std::string::npos) << "no CR LF after " << text.substr(at);
    if (end == std::string::npos) break;
    // A lone CR or LF inside a line would also break the rule, and a search for the pair alone
    // would not notice it.
    EXPECT_EQ(text.substr(at, end - at).find_first_of("\r\n"), std::string::npos);
    lines.push_back(text.substr(at, end - at));
    // Steps over the two characters of the line end. A text that ends properly brings this to its
    // size, which ends the loop without an extra empty line.
    at = end + 2;
  }
  return lines;
}

// The plugin state is shared by the whole process, so it is reset before and after each test. The
// form is a member and is therefore created before the constructor's body sets the plugin folder:
// what depends on the folder has to look it up when it is used.
class ValuesTest : public vorax::testing::TempDirTest {
 protected:
  ValuesTest() {
    // Starts from a default state, then points the plugin folder at the temporary one, so a
    // default file name lies there and not in a real folder.
    Plugin() = PluginState{};
    Plugin().PluginFolder = dir_.path().string();
  }
  ~ValuesTest() override { Plugin() = PluginState{}; }

  TestDesk desk_;
  Owned<TVORAXForm> form_ = CreateOwned<TVORAXForm>();

  template <class T>
  T& C(std::string_view name) {
    return form_->Control<T>(name);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : desk_.driver.Messages()) texts.push_back(m.text);
    return texts;
  }
  // A text of the version line pair and the given lines, each ended by CR LF.
  static std::string Text(std::initializer_list<std::string_view> lines, std::string_view version = "1.73") {
    std::string text = "EdVersion\r\n" + std::string(version) + "\r\n";
    for (std::string_view line : lines) text += std::string(line) + "\r\n";
    return text;
  }
  std::string file(const std::string& name) const { return (dir_.path() / name).string(); }
  std::string read_file(const std::string& name) const {
    // Binary mode keeps CR LF as it is on disk, which the comparison with the written text relies
    // on.
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
};

// ---- writing

TEST_F(ValuesTest, AFreshDialogWritesItsItemsInTheStoredOrder) {
  const std::string text = form_->WriteValues();
  // A table is stored as its row count, its column count and then its cells row by row, headers
  // included: for sgGeology 2, 4, the four headers and the four cells of the first layer.
  EXPECT_TRUE(text.starts_with(
      "EdVersion\r\n1.73\r\nedTitleLine1\r\nTitle Line 1\r\nedTitleLine2\r\nTitle Line 2\r\ncbRestart\r\n0\r\n"
      "rgUnits\r\n0\r\nrgTimeUnits\r\n0\r\ncbTiltCoord\r\n0\r\nadeTime\r\n0\r\nadeThetxz\r\n90\r\n"
      "adeThetyz\r\n90\r\nadeThetzz\r\n0\r\nrgCoord\r\n0\r\nrgMassFrac\r\n1\r\nrgAngleChoice\r\n2\r\n"
      "cbObsElev\r\n0\r\nsgGeology\r\n2\r\n4\r\nElement Layer Number\r\nElement Layer Name\r\n"
      "Top Elevation\r\nBottom Elevation\r\n1\r\nElement Layer1\r\n1\r\n0\r\nedNumLayers\r\n1\r\n"))
      << text.substr(0, 600);
  EXPECT_NE(text.find("\r\nsgSolver\r\n27\r\n2\r\nStart Time (TIMCHG) (t)\r\n0\r\nDuration (t)\r\n0\r\n"),
            std::string::npos);
  EXPECT_TRUE(text.ends_with(
      "adeTALVENTitle1\r\nTALVEN Title Line 1\r\nadeTALVENTitle2\r\nTALVEN Title Line 2\r\n"));

  const std::vector<std::string> lines = Lines(text);
  // The 154 items that are no tables take 2 lines each, 308 in all. The 6 tables take 3 lines each
  // plus 8 + 12 + 8 + 12 + 8 + 54 cells, 120 in all.
  EXPECT_EQ(lines.size(), 428u);
  std::vector<std::string> names, expected;
  // Walks from name to name and uses the kind to skip the value lines, so a value that looks like
  // a name is not taken for one.
  for (size_t at = 0; at < lines.size();) {
    const std::string& name = lines[at];
    names.push_back(name);
    const auto item = std::find_if(kItems.begin(), kItems.end(), [&](const Item& i) { return i.name == name; });
    // Without a known kind the length of the item is unknown, so the walk cannot go on past an
    // unknown name.
    ASSERT_NE(item, kItems.end()) << name;
    // For sgGeology with 2 rows and 4 columns this steps over 3 + 2 * 4 = 11 lines: the name, two
    // sizes and eight cells.
    if (item->kind == grid) at += 3 + std::stoul(lines.at(at + 1)) * std::stoul(lines.at(at + 2));
    else at += 2;
  }
  for (const Item& item : kItems) expected.push_back(item.name);
  EXPECT_EQ(expected.size(), 160u);
  // Comparing the whole sequence catches a missing, repeated or misplaced item, not just a wrong
  // total.
  EXPECT_EQ(names, expected);
}

TEST_F(ValuesTest, EachKindWritesItsValue) {
  // An empty text still takes its line, so the name is followed by two line ends in a row. Without
  // that line the next name would be read as the value.
  C<TEdit>("edTitleLine2").SetText("");
  C<TCheckBox>("cbHeat").SetChecked(true);
  C<TRadioGroup>("rgUnits").SetItemIndex(1);
  // No choice is a value too and is stored as -1.
  C<TComboBox>("comboPrPres").SetItemIndex(-1);
  // The entry's text is stored as it stands, with no conversion to a number and back, so the small
  // e survives.
  C<TArgusDataEntry>("adeCompress").SetText("1e-7");
  const std::string text = form_->WriteValues();
  // Each pattern starts with the line end before the name, so it matches whole lines and not the
  // tail of a longer name.
  for (const char* item : {"\r\nedTitleLine2\r\n\r\n", "\r\ncbHeat\r\n1\r\n", "\r\nrgUnits\r\n1\r\n",
                           "\r\ncomboPrPres\r\n-1\r\n", "\r\nadeCompress\r\n1e-7\r\n"})
    EXPECT_NE(text.find(item), std::string::npos) << item;
}

// ---- reading

TEST_F(ValuesTest, AWrittenTextReadsBackToTheSameText) {
  C<TEdit>("edTitleLine1").SetText("Aquifer test");
  C<TEdit>("edTitleLine2").SetText("");
  C<TCheckBox>("cbSolute").SetChecked(true);
  C<TRadioGroup>("rgTimeUnits").SetItemIndex(3);
  C<TArgusDataEntry>("adeRefTemp").SetText("12.5");
  C<TComboBox>("comboIORDER").SetItemIndex(0);
  auto& geology = C<TStringGrid>("sgGeology");
  // Three rows are the header and two layers, so the layer count set below is 2.
  geology.SetRowCount(3);
  geology.SetCells(1, 2, "Clay");
  geology.SetCells(2, 2, "0");
  geology.SetCells(3, 2, "-4");
  C<TEdit>("edNumLayers").SetText("2");
  C<TEdit>("edInput").SetText("model.dat");
  const std::string text = form_->WriteValues();

  Owned<TVORAXForm> other = CreateOwned<TVORAXForm>();
  // The second dialog must differ at first, or equal texts after the reading would prove nothing.
  ASSERT_NE(other->WriteValues(), text);
  other->ReadValues(text);
  EXPECT_EQ(other->WriteValues(), text);
  // An empty stored line has to replace the default title and not be taken for a missing value.
  EXPECT_EQ(other->Control<TEdit>("edTitleLine2").Text(), "");
  EXPECT_EQ(other->Control<TStringGrid>("sgGeology").Cells(1, 2), "Clay");
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ValuesTest, ARealWrittenUnderACommaReadsUnderAPointWithAPoint) {
  // The separator is the point again before the text is read, so the reader has to accept a comma
  // that is not the current separator.
  desk_.platform.settings().SetDecimalSeparator(',');
  C<TArgusDataEntry>("adeCompress").SetText("2,5");
  const std::string text = form_->WriteValues();
  EXPECT_NE(text.find("\r\nadeCompress\r\n2,5\r\n"), std::string::npos);
  desk_.platform.settings().SetDecimalSeparator('.');
  Owned<TVORAXForm> other = CreateOwned<TVORAXForm>();
  other->ReadValues(text);
  EXPECT_EQ(other->Control<TArgusDataEntry>("adeCompress").Text(), "2.5");
}

TEST_F(ValuesTest, ALaterVersionIsSaidAndTheTextReadAnyway) {
  form_->ReadValues(Text({"edTitleLine1", "Later"}, "1.8"));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Attempting to read data from a later version of the VORAX PIE."});
  EXPECT_EQ(desk_.driver.Messages().at(0).buttons, mbOK);
  EXPECT_EQ(C<TEdit>("edTitleLine1").Text(), "Later");
  // The version item of the text is compared but not stored in the control, so a text written next
  // carries this dialog's version again.
  EXPECT_EQ(C<TEdit>("EdVersion").Text(), "1.73");

  desk_.driver.Messages();
  Owned<TVORAXForm> other = CreateOwned<TVORAXForm>();
  // The version 1,5 is read despite its comma and is earlier than 1.73, so no second message
  // comes. The EdVersion item further down, with 1.8, brings none either: the comparison belongs
  // to the first pair of lines.
  other->ReadValues(Text({"EdVersion", "1.8"}, "1,5"));
  EXPECT_EQ(other->Control<TEdit>("EdVersion").Text(), "1.73");
  EXPECT_EQ(MessageTexts().size(), 1u);
  // A version that is no number ends the reading with an exception.
  EXPECT_THROW(other->ReadValues(Text({}, "new")), EConvertError);
}

// Lines added after the version pair and what the memo must then hold. An empty memo means the
// lines are dropped without a warning.
struct UnknownCase {
  std::vector<std::string_view> lines;
  std::vector<std::string> memo;
};

TEST_F(ValuesTest, NamesOfNoStoredControlGoToTheUnreadDataTab) {
  // An unknown name goes to the memo, and so does the name of a button or a label, controls that
  // are not stored. cbWatTableInitial is dropped silently with its value, and an empty line where
  // a name is due is skipped alone, so the title after it is still found.
  const UnknownCase cases[] = {
      {{"cbFoo", "1"}, {"cbFoo", "1"}},
      {{"btnLoad", "x", "edTitleLine1", "After"}, {"btnLoad", "x"}},
      {{"lblVersion", "Version 9"}, {"lblVersion", "Version 9"}},
      {{"cbWatTableInitial", "1", "edTitleLine1", "After"}, {}},
      {{"", "edTitleLine1", "After"}, {}},
  };
  for (const UnknownCase& c : cases) {
    Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
    desk_.driver.ClearLog();
    const size_t messages = desk_.driver.Messages().size();
    std::string text = Text({});
    for (std::string_view line : c.lines) text += std::string(line) + "\r\n";
    SCOPED_TRACE(text);
    form->ReadValues(text);
    EXPECT_EQ(form->Control<TMemo>("memoUnreadData").Lines().Lines(), c.memo);
    auto& problem = form->Control<TTabSheet>("tabProblem");
    auto& pages = form->Control<TPageControl>("PageControl1");
    // For a silent case nothing may show: no tab, message or beep. The title "After" proves that
    // the reading went on at the right line.
    if (c.memo.empty()) {
      EXPECT_FALSE(problem.TabVisible());
      EXPECT_EQ(desk_.driver.Messages().size(), messages);
      EXPECT_TRUE(desk_.driver.Log({"beep"}).empty());
      EXPECT_EQ(form->Control<TEdit>("edTitleLine1").Text(), "After");
      continue;
    }
    EXPECT_TRUE(problem.TabVisible());
    EXPECT_EQ(pages.ActivePage(), &problem);
    // One warning covers all unread lines of a text, here two, not one for each line.
    EXPECT_EQ(desk_.driver.Log({"beep"}).size(), 1u);
    ASSERT_EQ(desk_.driver.Messages().size(), messages + 1);
    const auto& warning = desk_.driver.Messages().back();
    EXPECT_EQ(warning.type, TMsgDlgType::mtWarning);
    EXPECT_EQ(warning.buttons, mbOK);
    EXPECT_EQ(warning.text,
              "Unable to read some data from this file. If you save this file, the extra data will be lost. "
              "Contact PIE developer for assistance.");
    // The next text leaves them out.
    const std::string next = form->WriteValues();
    // The unread name must not come back in a written text, which keeps its usual 428 lines.
    EXPECT_EQ(next.find("\r\n" + c.memo[0] + "\r\n"), std::string::npos);
    EXPECT_EQ(Lines(next).size(), 428u);
  }
  // A later reading starts the memo afresh.
  form_->ReadValues(Text({"cbFoo", "1"}));
  // A last name without a value is shown as well. The lines of the reading before are gone.
  form_->ReadValues(Text({"cbBar"}));
  EXPECT_EQ(C<TMemo>("memoUnreadData").Lines().Lines(), std::vector<std::string>{"cbBar"});
}

// One reading of a stored check box: the state before, the stored text, the state after, and how
// often the handler ran.
struct CheckCase {
  bool checked_before;
  const char* stored;
  bool checked_after;
  int runs;
};

TEST_F(ValuesTest, ACheckBoxsHandlerRunsOnceMoreAfterTheBoxIsSet) {
  // The handler runs when the state changes and once more in any case: from unchecked, "1" gives 2
  // runs, while "0" gives 1. The texts "7" and "" leave the box as it was in the two cases here,
  // with the one extra run.
  const CheckCase cases[] = {
      {true, "1", true, 1}, {false, "1", true, 2}, {false, "0", false, 1},
      {true, "0", false, 2}, {true, "7", true, 1}, {false, "", false, 1},
  };
  auto& box = C<TCheckBox>("cbHeat");
  int runs = 0;
  std::vector<TObject*> senders;
  box.OnClick = [&](TObject* sender) {
    ++runs;
    senders.push_back(sender);
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.checked_before ? "checked, " : "unchecked, ") + c.stored);
    box.SetChecked(c.checked_before);
    // Setting the start state may run the handler too, so the counts are cleared after it.
    runs = 0;
    senders.clear();
    form_->ReadValues(Text({"cbHeat", c.stored}));
    EXPECT_EQ(box.Checked(), c.checked_after);
    EXPECT_EQ(runs, c.runs);
    // The extra run passes the box as sender as well, so a handler that looks at its sender works
    // the same both times.
    EXPECT_EQ(senders, std::vector<TObject*>(static_cast<size_t>(c.runs), &box));
  }
  // A box without a handler is only set.
  C<TCheckBox>("cbSolute").OnClick = nullptr;
  form_->ReadValues(Text({"cbSolute", "1"}));
  EXPECT_TRUE(C<TCheckBox>("cbSolute").Checked());
}

TEST_F(ValuesTest, ARadioGroupsHandlerRunsWhenItsChoiceChanges) {
  auto& units = C<TRadioGroup>("rgUnits");
  int runs = 0;
  units.OnClick = [&](TObject*) { ++runs; };
  // The group already stands at 0, so nothing runs. Unlike a check box, a radio group gets no
  // extra run for an unchanged value.
  form_->ReadValues(Text({"rgUnits", "0"}));
  EXPECT_EQ(runs, 0);
  form_->ReadValues(Text({"rgUnits", "1"}));
  EXPECT_EQ(units.ItemIndex(), 1);
  EXPECT_EQ(runs, 1);
}

TEST_F(ValuesTest, ANumberThatIsNoneStopsTheReadingAtThatItem) {
  // These are the kinds with whole numbers: the choice of a group, the choice of a combo box, and
  // the row count of a table.
  for (const char* name : {"rgUnits", "comboPrPres", "sgGeology"}) {
    Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
    SCOPED_TRACE(name);
    EXPECT_THROW(form->ReadValues(Text({"edTitleLine1", "Before", name, "abc", "2", "edTitleLine2", "After"})),
                 EConvertError);
    // The reading is not undone: what came before the bad item stays changed, and what comes after
    // keeps its old value.
    EXPECT_EQ(form->Control<TEdit>("edTitleLine1").Text(), "Before");
    EXPECT_EQ(form->Control<TEdit>("edTitleLine2").Text(), "Title Line 2");
  }
}

TEST_F(ValuesTest, ATableSizeTheTextCannotHoldStopsTheReadingNamingTheTable) {
  // In turn: a negative row count, no columns, far more cells than lines, a product of 65536 *
  // 65536 = 2^32 that would wrap to 0 in 32 bits and seem to fit, and 4 cells with only 3 lines
  // left.
  const std::vector<std::vector<std::string_view>> cases = {
      {"sgGeology", "-1", "4"},
      {"sgGeology", "2", "0"},
      {"sgGeology", "100000", "100000"},
      {"sgGeology", "65536", "65536"},  // a product beyond 32 bits
      {"sgGeology", "2", "2", "a", "b", "c"},
  };
  for (const auto& lines : cases) {
    Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
    std::string text = Text({});
    for (std::string_view line : lines) text += std::string(line) + "\r\n";
    SCOPED_TRACE(text);
    try {
      form->ReadValues(text);
      // Reached only when the reading did not throw, which is a failure here.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find("sgGeology"), std::string::npos) << e.what();
    }
    // The sizes are checked before the table is resized, so it still has the 2 rows and 4 columns
    // of a new dialog.
    EXPECT_EQ(form->Control<TStringGrid>("sgGeology").RowCount(), 2);
    EXPECT_EQ(form->Control<TStringGrid>("sgGeology").ColCount(), 4);
  }
  // Exactly as many cells as lines is a table.
  form_->ReadValues(Text({"sgGeology", "1", "2", "a", "b"}));
  EXPECT_EQ(C<TStringGrid>("sgGeology").Cells(1, 0), "b");
}

TEST_F(ValuesTest, OnlyLinesWithAnEndAreRead) {
  C<TEdit>("edInput").SetText("model.dat");
  form_->ReadValues("EdVersion\r\n1.73\r\nedTitleLine1\r\nFirst\r\nedInput\r\nabc");
  EXPECT_EQ(C<TEdit>("edTitleLine1").Text(), "First");
  // The line abc has no end and is not read, but the name before it is, so the edit gets an empty
  // text and loses model.dat.
  EXPECT_EQ(C<TEdit>("edInput").Text(), "");
  // Lines ended by LF alone are lines too.
  form_->ReadValues("EdVersion\n1.73\nedTitleLine1\nSecond\n");
  EXPECT_EQ(C<TEdit>("edTitleLine1").Text(), "Second");
  // No text at all leaves the dialog as it is.
  const std::string before = form_->WriteValues();
  // Not even the version is asked for here, so an empty text raises no conversion error.
  form_->ReadValues("");
  EXPECT_EQ(form_->WriteValues(), before);
}

TEST_F(ValuesTest, ThePeriodTableSetsThePeriodCount) {
  auto& solver = C<TStringGrid>("sgSolver");
  // One label column and three periods. The new columns are filled from the first period, so each
  // cell has a usable text.
  solver.SetColCount(4);
  for (int col = 2; col < 4; ++col)
    for (int row = 0; row < solver.RowCount(); ++row) solver.SetCells(col, row, solver.Cells(1, row));
  std::string text = form_->WriteValues();
  const size_t at = text.find("\r\nedMaxTimes\r\n1\r\n");
  ASSERT_NE(at, std::string::npos);
  // Erases the line end before the name, the name and its value. The line end after the value
  // stays and separates the neighbouring items.
  text.erase(at, std::string("\r\nedMaxTimes\r\n1").size());  // no count item of its own

  Owned<TVORAXForm> other = CreateOwned<TVORAXForm>();
  other->ReadValues(text);
  // The count comes from the table alone: 4 columns less the label column are 3 periods.
  EXPECT_EQ(other->Control<TEdit>("edMaxTimes").Text(), "3");
  EXPECT_EQ(other->Control<TStringGrid>("sgSolver").ColCount(), 4);
}

// The live period lists of every time-varying layer of the structure (one
// with lists of time parameters), by layer name; the grid layer's lists
// belong to node layers and are left out.
std::vector<std::pair<std::string, int>> PeriodLists(const TLayerStructure& structure) {
  std::vector<std::pair<std::string, int>> counts;
  auto visit = [&](const T_ANE_MapsLayer& layer) {
    // Not every layer of the lists is of the class that owns parameter lists, so the cast may give
    // null and such a layer is passed over.
    const auto* owner = dynamic_cast<const T_ANE_Layer*>(&layer);
    if (owner == nullptr || owner->TimeParamLists().Count() == 0) return;
    if (layer.LayerClass().InheritsFrom(TVORAXGridLayer) || layer.Status == kMarkedForRemoval) return;
    // A removed period list keeps its place and is only marked, so Count() alone would be too high
    // after the number of periods shrinks.
    int live = 0;
    for (int i = 0; i < owner->TimeParamLists().Count(); ++i)
      live += owner->TimeParamLists().GetItem(i)->Status != kMarkedForRemoval;
    counts.emplace_back(layer.LayerName(), live);
  };
  auto visit_list = [&](const T_ANE_LayerList& list) {
    for (int i = 0; i < list.Count(); ++i) visit(*list.GetItem(i));
  };
  // The fixed order, before the units, unit by unit, after the units, lets two results be compared
  // pair by pair.
  visit_list(structure.PreUnitLayers());
  for (int u = 0; u < structure.UnitLayerLists().Count(); ++u) visit_list(*structure.UnitLayerLists().GetItem(u));
  visit_list(structure.PostUnitLayers());
  return counts;
}

// A dialog with one number of periods reads a text with another.
struct PeriodCase {
  int dialog_periods;
  int text_periods;
  bool count_item;  // whether the text holds edMaxTimes after sgSolver
};

TEST_F(ValuesTest, ThePeriodTableGivesEveryTimeVaryingLayerItsPeriodLists) {
  // The cases cover growing, staying equal and shrinking. Two of them leave out the count item, so
  // the table alone has to bring the lists into step.
  const PeriodCase cases[] = {
      {1, 3, true}, {1, 3, false}, {3, 3, true}, {4, 2, true}, {4, 1, false},
  };
  const char* boxes[] = {"cbWells", "cbRiver", "cbSpecPres", "cbSpecFlow", "cbLeakage", "cbHeat"};
  // The new count takes effect through the edit's handlers, so they are called around the change
  // as they would run when a user enters and leaves the edit.
  auto set_periods = [](TVORAXForm& form, int count) {
    form.edMaxTimesEnter(nullptr);
    form.Control<TEdit>("edMaxTimes").SetText(std::to_string(count));
    form.edMaxTimesExit(nullptr);
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.dialog_periods) + " periods read " + std::to_string(c.text_periods) +
                 (c.count_item ? "" : " without the count"));
    Owned<TVORAXForm> source = CreateOwned<TVORAXForm>();
    for (const char* box : boxes) source->Control<TCheckBox>(box).SetChecked(true);
    set_periods(*source, c.text_periods);
    // Marks the last period, so the later check can tell that its column was really read and not
    // just created with defaults.
    source->Control<TStringGrid>("sgSolver").SetCells(c.text_periods, 1, "7");
    std::string text = source->WriteValues();
    if (!c.count_item) {
      const std::string item = "\r\nedMaxTimes\r\n" + std::to_string(c.text_periods);
      // The search includes the line end, so a count of 1 cannot match the start of a longer
      // number. Only the item is erased, and that line end is left to part the neighbours.
      const size_t at = text.find(item + "\r\n");
      ASSERT_NE(at, std::string::npos);
      text.erase(at, item.size());
    }

    // The dialog as the project keeps it: its structure in the host.
    Owned<TVORAXForm> form = CreateOwned<TVORAXForm>();
    // The boxes and the period count come before the structure, which is built from the form and
    // so starts with those layers and lists.
    for (const char* box : boxes) form->Control<TCheckBox>(box).SetChecked(true);
    set_periods(*form, c.dialog_periods);
    form->LayerStructure = NewLayerStructure(*form);
    // Marks everything as already held by the host, so a list added later stands out as new and
    // one dropped later is marked for removal. Binding the tables comes last because it needs the
    // finished structure.
    form->LayerStructure->SetStatus(kPresent);
    BindTableLayerLists(*form);
    const auto* grid = dynamic_cast<const T_ANE_Layer*>(
        form->LayerStructure->PreUnitLayers().GetLayerByName(TVORAXGridLayer.LayerName()));
    ASSERT_NE(grid, nullptr);
    const int node_lists = grid->TimeParamLists().Count();
    const std::vector<std::pair<std::string, int>> before = PeriodLists(*form->LayerStructure);
    // Makes sure the boxes did bring layers with period lists. With an empty result the comparison
    // at the end would pass for nothing.
    ASSERT_GE(before.size(), 6u);
    for (const auto& [name, count] : before) ASSERT_EQ(count, c.dialog_periods) << name;

    form->ReadValues(text);
    EXPECT_EQ(form->Control<TEdit>("edMaxTimes").Text(), std::to_string(c.text_periods));
    EXPECT_EQ(form->Control<TStringGrid>("sgSolver").ColCount(), c.text_periods + 1);
    EXPECT_EQ(form->Control<TStringGrid>("sgSolver").Cells(c.text_periods, 1), "7");
    // The same layers in the same order are expected, with only the number of live lists changed.
    std::vector<std::pair<std::string, int>> expected = before;
    for (auto& entry : expected) entry.second = c.text_periods;
    EXPECT_EQ(PeriodLists(*form->LayerStructure), expected);
    // The grid layer's lists stand for node layers, so a change in the number of periods must
    // leave them alone.
    EXPECT_EQ(grid->TimeParamLists().Count(), node_lists);
    // Holds for a text without the count item too: the count derived from the table gives the same
    // full text as the source.
    EXPECT_EQ(form->WriteValues(), source->WriteValues());
  }
}

// ---- LoadValues and the layer structure

class LoadValuesTest : public ValuesTest {
 protected:
  // A dialog of n element layers with wells on, its structure as the host holds it.
  void MakeDialog(Owned<TVORAXForm>& form, int layers) {
    // Replaces the form that is passed in, so a loop can call this again and start from a new
    // dialog each time.
    form = CreateOwned<TVORAXForm>();
    // The layer count and the wells box are set first, since the structure takes its lists from
    // them.
    SetLayerCount(*form, layers);
    form->Control<TCheckBox>("cbWells").SetChecked(true);
    form->LayerStructure = NewLayerStructure(*form);
    form->LayerStructure->SetStatus(kPresent);
    BindTableLayerLists(*form);
  }
  static void SetLayerCount(TVORAXForm& form, int layers) {
    auto& geology = form.Control<TStringGrid>("sgGeology");
    // One row more than there are layers, for the header.
    geology.SetRowCount(layers + 1);
    for (int row = 1; row <= layers; ++row) {
      geology.SetCells(1, row, "Element Layer" + std::to_string(row));
      // The layers join without gaps: layer 1 runs from 0 to -1 and layer 2 from -1 to -2.
      geology.SetCells(2, row, std::to_string(1 - row));
      geology.SetCells(3, row, std::to_string(-row));
    }
    // Sets the text only. The table rows above are already made to match, so no handler is needed
    // to resize them.
    form.Control<TEdit>("edNumLayers").SetText(std::to_string(layers));
  }
  // The text of a dialog like form_ with n element layers and wells on.
  std::string TextWithLayers(int layers) {
    Owned<TVORAXForm> source = CreateOwned<TVORAXForm>();
    SetLayerCount(*source, layers);
    source->Control<TCheckBox>("cbWells").SetChecked(true);
    // The source dialog has no layer structure. Only its text matters, and the dialog is gone when
    // the text is returned.
    return source->WriteValues();
  }
  TLayerStructure& Structure() { return *form_->LayerStructure; }
  T_ANE_Layer& Layer(const TLayerClass& cls) {
    auto* layer = dynamic_cast<T_ANE_Layer*>(Structure().PreUnitLayers().GetLayerByName(cls.LayerName()));
    EXPECT_NE(layer, nullptr) << cls.LayerName();
    return *layer;
  }
  template <class Lists>
  static std::vector<TStatus> Statuses(const Lists& lists) {
    // A template because the layer lists and the parameter lists are different classes with the
    // same way of access.
    std::vector<TStatus> statuses;
    for (int i = 0; i < lists.Count(); ++i) statuses.push_back(lists.GetItem(i)->Status);
    return statuses;
  }
};

TEST_F(LoadValuesTest, FewerElementLayersMarkTheLastOnesListsForRemoval) {
  MakeDialog(form_, 4);
  form_->LoadValues(TextWithLayers(2), form_.get());
  // Four element layers shrink to two: the upper two stay, and the lower two are marked but keep
  // their places, because the host still holds them.
  const std::vector<TStatus> two_of_four = {kPresent, kPresent, kMarkedForRemoval, kMarkedForRemoval};
  std::vector<TStatus> units = two_of_four;
  units.push_back(kPresent);  // the bottom node layer's list
  EXPECT_EQ(Statuses(Structure().UnitLayerLists()), units);
  EXPECT_EQ(Statuses(Layer(TVORAXGridLayer).UnitParamLists()), two_of_four);
  std::vector<TStatus> node_layers = two_of_four;
  // The grid's time lists count node layers, one more than element layers: for 4 layers there are
  // 5 lists, and the last belongs to the bottom and stays.
  node_layers.push_back(kPresent);
  EXPECT_EQ(Statuses(Layer(TVORAXGridLayer).TimeParamLists()), node_layers);
  EXPECT_EQ(Statuses(Layer(TWellLayer).UnitParamLists()), two_of_four);
  EXPECT_EQ(C<TEdit>("edNumLayers").Text(), "2");
}

TEST_F(LoadValuesTest, MoreElementLayersAddListsBeforeTheBottomOne) {
  MakeDialog(form_, 2);
  // Remembered before the load, so the test can tell that the bottom list is still the same object
  // afterwards.
  T_ANE_IndexedLayerList* bottom = Structure().UnitLayerLists().Last();
  form_->LoadValues(TextWithLayers(4), form_.get());
  auto& units = Structure().UnitLayerLists();
  // From 2 layers to 4 the two new lists go in before the last one. Adding them at the end would
  // turn the old bottom list into an element layer's.
  EXPECT_EQ(Statuses(units), (std::vector<TStatus>{kPresent, kPresent, kNew, kNew, kPresent}));
  EXPECT_EQ(units.Last(), bottom);
  // The indices start at 1 and are renumbered after the insertion, so the bottom list moves from 3
  // to 5.
  for (int i = 0; i < units.Count(); ++i) EXPECT_EQ(units.GetItem(i)->Index, i + 1);
  EXPECT_EQ(Statuses(Layer(TVORAXGridLayer).UnitParamLists()),
            (std::vector<TStatus>{kPresent, kPresent, kNew, kNew}));
  EXPECT_EQ(Layer(TVORAXGridLayer).TimeParamLists().Count(), 5);
  EXPECT_EQ(Statuses(Layer(TWellLayer).UnitParamLists()), (std::vector<TStatus>{kPresent, kPresent, kNew, kNew}));
}

TEST_F(LoadValuesTest, WellListsFollowTheLiveElementLayersAfterADeletion) {
  // Deleting the first layer leaves the marked list in front of the live one. Code that took a
  // position in the list for a layer number would go wrong there, while deleting the second would
  // hide it.
  for (const int deleted_row : {1, 2}) {
    SCOPED_TRACE("element layer " + std::to_string(deleted_row) + " deleted");
    MakeDialog(form_, 2);
    // Deleted in this edit with the table's button.
    user::SelectCell(C<TStringGrid>("sgGeology"), 1, deleted_row);
    // The button asks before it deletes, so the answer has to be queued before the click.
    desk_.driver.AnswerMessage(mrYes);
    user::Click(C<TButton>("btnDeleteLayer"));
    ASSERT_EQ(C<TEdit>("edNumLayers").Text(), "1");
    // Two lists for one live layer is the state this test is about: the deleted layer's list is
    // marked but still counted.
    ASSERT_EQ(Layer(TWellLayer).UnitParamLists().Count(), 2);
    ASSERT_EQ(Layer(TWellLayer).UnitParamLists().GetItem(deleted_row - 1)->Status, kMarkedForRemoval);

    form_->LoadValues(TextWithLayers(2), form_.get());
    auto& wells = Layer(TWellLayer).UnitParamLists();
    // Positions among the live lists start at 0, so finding number 1 but not number 2 means
    // exactly two live lists, whatever marked ones lie between.
    EXPECT_NE(wells.GetNonDeletedItem(1), nullptr);
    EXPECT_EQ(wells.GetNonDeletedItem(2), nullptr);
    EXPECT_NE(Layer(TVORAXGridLayer).UnitParamLists().GetNonDeletedItem(1), nullptr);
    EXPECT_EQ(Layer(TVORAXGridLayer).UnitParamLists().GetNonDeletedItem(2), nullptr);
    EXPECT_NE(Layer(TVORAXGridLayer).TimeParamLists().GetNonDeletedItem(2), nullptr);  // + the bottom node layer
    EXPECT_EQ(Layer(TVORAXGridLayer).TimeParamLists().GetNonDeletedItem(3), nullptr);
    EXPECT_NE(Structure().UnitLayerLists().GetNonDeletedItem(2), nullptr);  // 2 layers + the bottom
    EXPECT_EQ(Structure().UnitLayerLists().GetNonDeletedItem(3), nullptr);
  }
}

TEST_F(LoadValuesTest, WithoutAWellLayerOnlyTheOtherListsChange) {
  form_ = CreateOwned<TVORAXForm>();
  form_->LayerStructure = NewLayerStructure(*form_);
  form_->LayerStructure->SetStatus(kPresent);
  // Wells are off in a new dialog, so its structure has no well layer, and the load has to cope
  // with the lookup giving null.
  ASSERT_EQ(Structure().PreUnitLayers().GetLayerByName(TWellLayer.LayerName()), nullptr);
  std::string text = TextWithLayers(3);
  form_->LoadValues(text, form_.get());
  // The text turned wells on, but the layer comes with the options' handler, not here.
  EXPECT_EQ(Structure().UnitLayerLists().Count(), 4);
  EXPECT_EQ(Layer(TVORAXGridLayer).UnitParamLists().Count(), 3);
}

TEST_F(LoadValuesTest, TheTablesGetTheirLabelsAndTheFirstLayerIsSelected) {
  MakeDialog(form_, 1);
  auto& geology = C<TStringGrid>("sgGeology");
  std::string text = TextWithLayers(3);
  const std::string first = "\r\nElement Layer1\r\n";
  // The pattern includes both line ends, so only the full name is replaced and the number of lines
  // stays the same.
  text.replace(text.find(first), first.size(), "\r\nSand\r\n");
  geology.SetRow(1);
  form_->LoadValues(text, form_.get());
  EXPECT_EQ(geology.Row(), 1);
  // The selected row is 1 before and after, so the saved cell text has to be refreshed even though
  // the selection did not move.
  EXPECT_EQ(form_->GeologyCellText, "Sand");
  // SetLayerCount writes nothing in column 0, so this number is a label the load fills in.
  EXPECT_EQ(geology.Cells(0, 3), "3");
  EXPECT_EQ(C<TStringGrid>("sgSolver").Cells(0, 0), "Start Time (TIMCHG) (t)");
}

TEST_F(LoadValuesTest, AServedDialogWithoutAStructureIsOnlyRead) {
  // This form has no layer structure, so there are no lists to adjust, but the table still gets
  // its layer numbers.
  form_->LoadValues(TextWithLayers(2), form_.get());
  EXPECT_EQ(C<TEdit>("edNumLayers").Text(), "2");
  EXPECT_EQ(C<TStringGrid>("sgGeology").Cells(0, 2), "2");
}

// ---- the "Val" files

TEST_F(ValuesTest, SavingAValFileProposesTheDefaultNameAndWritesTheText) {
  EXPECT_EQ(C<TButton>("btnSaveDefault").Hint,
            "Use the default name and directory to create a file of default values that will be read each time "
            "you start a new VORAX model.");
  C<TEdit>("edTitleLine1").SetText("Saved");
  // The answer differs from the proposed name, which lets the test tell that the file goes where
  // the user said and not to the default.
  desk_.driver.AnswerDialog(CommonDialogKind::Save, file("mine.val"));
  user::Click(C<TButton>("btnSaveDefault"));
  ASSERT_EQ(desk_.driver.Dialogs().size(), 1u);
  const CommonDialogRequest& request = desk_.driver.Dialogs()[0];
  EXPECT_EQ(request.kind, CommonDialogKind::Save);
  EXPECT_EQ(request.file_name, file("VoraxCartesian.val"));
  EXPECT_EQ(request.default_ext, "val");
  EXPECT_EQ(request.filter, "Val Files|*.val|All Files|*.*");
  // The file holds exactly the written text, byte for byte, with no header or changed line ends.
  EXPECT_EQ(read_file("mine.val"), form_->WriteValues());

  // The default name follows the coordinate choice: 0 gives the Cartesian name, 1 the cylindrical
  // one.
  C<TRadioGroup>("rgCoord").SetItemIndex(1);
  EXPECT_EQ(form_->DefaultValFileName(), file("VoraxCylindrical.val"));
  // Cancel writes nothing.
  desk_.driver.AnswerDialog(CommonDialogKind::Save, std::nullopt);
  user::Click(C<TButton>("btnSaveDefault"));
  // The cancelled save would have used this name, so its absence shows that nothing was written.
  EXPECT_FALSE(std::filesystem::exists(file("VoraxCylindrical.val")));
}

TEST_F(ValuesTest, LoadingAValFileGivesTheTextThatSavedIt) {
  C<TEdit>("edTitleLine1").SetText("Saved");
  C<TCheckBox>("cbHeat").SetChecked(true);
  desk_.driver.AnswerDialog(CommonDialogKind::Save, file("a.val"));
  user::Click(C<TButton>("btnSaveDefault"));

  Owned<TVORAXForm> other = CreateOwned<TVORAXForm>();
  // The open dialog's answer is queued only now, after the save, and is used by the click in the
  // second form.
  desk_.driver.AnswerDialog(CommonDialogKind::Open, file("a.val"));
  user::Click(other->Control<TButton>("btnLoad"));
  EXPECT_EQ(desk_.driver.Dialogs().back().kind, CommonDialogKind::Open);
  EXPECT_EQ(desk_.driver.Dialogs().back().filter, "Val Files|*.val|All Files|*.*");
  EXPECT_EQ(other->WriteValues(), form_->WriteValues());
}

TEST_F(ValuesTest, AValFileWithLineFeedsAndNoLastLineEndLoads) {
  {
    // The block closes the stream, so the whole file is on disk before the dialog opens it.
    std::ofstream out(file("lf.val"), std::ios::binary);
    // The byte e9 is not valid UTF-8 on its own, so it comes through only if the text is passed on
    // without being decoded.
    out << "EdVersion\n1.73\nedTitleLine1\nCaf\xe9\nedInput\nrun.dat";
  }
  desk_.driver.AnswerDialog(CommonDialogKind::Open, file("lf.val"));
  user::Click(C<TButton>("btnLoad"));
  EXPECT_EQ(C<TEdit>("edTitleLine1").Text(), "Caf\xe9");
  // ReadValues on its own leaves out a line without an end, so loading a file has to take care of
  // the last line before it hands the text over.
  EXPECT_EQ(C<TEdit>("edInput").Text(), "run.dat");
}

TEST_F(ValuesTest, AValFileTheDialogCannotReadIsReportedWhereItStops) {
  {
    std::ofstream out(file("bad.val"), std::ios::binary);
    out << "EdVersion\r\n1.73\r\nedTitleLine1\r\nRead\r\nrgUnits\r\nabc\r\nedInput\r\nUnread\r\n";
  }
  desk_.driver.AnswerDialog(CommonDialogKind::Open, file("bad.val"));
  user::Click(C<TButton>("btnLoad"));
  // The exception does not escape the click: it ends in one error message that quotes the bad
  // text.
  ASSERT_EQ(desk_.driver.Messages().size(), 1u);
  EXPECT_EQ(desk_.driver.Messages()[0].type, TMsgDlgType::mtError);
  EXPECT_EQ(desk_.driver.Messages()[0].text, "'abc' is not a valid integer value");
  // What stood before the bad item stays read. The input name after it keeps the value of a new
  // dialog.
  EXPECT_EQ(C<TEdit>("edTitleLine1").Text(), "Read");
  EXPECT_EQ(C<TEdit>("edInput").Text(), "Userspec");
}

}  // namespace
}  // namespace vorax_gui
