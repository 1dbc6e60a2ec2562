/*
 * Checks the post-processing form and the command that opens it, from reading a map file to the
 * layers made in the host. The tests compose map files line by line from a head for a 3 x 2 x 2
 * grid and blocks of values, then feed them in through scripted file dialogs. Reader tests call
 * the form directly, form tests show it with a script of clicks, and command tests run the whole
 * path and look at the data and chart layers. Scripted answers have to be queued before the call
 * that opens the dialog or form, and many expected numbers follow from the node order, with i
 * fastest, then j, then k.
 */
#include "plugin/host/PostProcessingUnit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/post_test_support.h"

namespace vorax_gui {
namespace {

using Lines = std::vector<std::string>;

// Right-aligns text in a field. Text longer than the width is returned whole, and the test before
// the subtraction keeps the unsigned difference from wrapping around.
std::string right(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
// Text must not exceed 80 characters, as 80 - size() is unsigned and would wrap to a huge length.
std::string padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }
// Expects n to be no more than the number of lines.
Lines first(const Lines& lines, std::size_t n) { return Lines(lines.begin(), lines.begin() + n); }
// The left operand is taken by value, so joining blocks leaves the shared constants unchanged.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The head of a map file of the 3 x 2 x 2 grid as the simulator writes it:
// titles, flags, counts, cell codes (-1 at node 1, 100000000 at node 2,
// 3000000 at node 12) and coordinates.
Lines Head(const std::string& counts = "       3       2       2       6      12") {
  // The counts are 3, 2 and 2 nodes, then 3 * 2 = 6 per layer and 6 * 2 = 12 in all. Twelve codes
  // follow, then three X, two Y and two Z coordinates on a line each. Tests rely on the positions:
  // element 5 is the X line, and cutting after 4 or 6 lines ends the file before the codes or
  // before the Y coordinates.
  return {padded("Map files of the tiny grid"),
          padded("second title line"),
          "    F    F    F    F",
          counts,
          "        -1 100000000         0         0         0         0         0         0         0         0         0   3000000",
          "   0.000000       10.00000       20.00000",
          "   0.000000       10.00000",
          "   0.000000       5.000000"};
}

const std::string kInitialTime = " Initial Conditions;  Time     0.00     (d)";
const std::string kStepTime = " Time Step No.     3 Time   2.50000     (d)";
// Ends in column 75 of 80, so the reader has to strip blanks on both sides to get the title.
const std::string kPressures = right("Pressures", 75) + "     ";
// Pressures of nodes 1 ... 12, nine to a line; node 3 with a three-digit exponent.
const Lines kInitialPressures = {
    "   150000.       300000.      2.500000-120   600000.       750000.       900000.      1.050000E+06  1.200000E+06  1.350000E+06",
    "  1.500000E+06  1.650000E+06  1.800000E+06"};
// The forms of values a reader must take.
const Lines kStepPressures = {
    "  2.500000-120  1.234567-100       1.5E-03          -2.0       150000.  1.000000E+06  7.000000E+06  8.000000E+06  9.000000E+06",
    "  1.000000E+07  1.100000E+07  1.200000E+07"};

// Two data sets, each made of a time line, a title line and twelve values on two lines.
Lines Pmap() {
  return Head() + Lines{kInitialTime, kPressures} + kInitialPressures + Lines{kStepTime, kPressures} +
         kStepPressures;
}

class ReaderTest : public PostTest {
 protected:
  // The form is only created here, not shown; these tests call its reader directly.
  ReaderTest() : form(Create<TfrmPostProcessingForm>(nullptr)) {}
  // Reads the file through the form's open dialog.
  void read(const std::string& path) {
    // The answer is queued first because ReadMapFile opens the dialog itself.
    desk.driver.AnswerDialog(CommonDialogKind::Open, path);
    form->ReadMapFile(nullptr);
  }
  // The message of the error the reading of path ends with.
  std::string read_error(const std::string& path) {
    // Only the program's own Exception type is turned into text; anything else still fails the
    // test.
    try {
      read(path);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "no error";
  }
  // The form offers the data sets twice: as a single choice for the preview and as a check list
  // for plotting. Both have to stay in step with the stored sets.
  Lines items() const { return form->rgDataSet->Items().Lines(); }
  Lines checks() const { return form->clbDataSet->Items().Lines(); }
  Owned<TfrmPostProcessingForm> form;
};

TEST_F(ReaderTest, ReadsTheCodesCoordinatesAndEachBlockOfAPmapFile) {
  read(write_file("Pmap.run1", Pmap()));
  EXPECT_EQ(form->NX, 3);
  EXPECT_EQ(form->NY, 2);
  EXPECT_EQ(form->NZ, 2);
  const T3DIntegerList& codes = *form->BoundaryCodes;
  EXPECT_EQ(codes.GetValue(0, 0, 0), -1);
  EXPECT_EQ(codes.GetValue(1, 0, 0), 100000000);
  // Indexes count from 0, and node number = 1 + i + 3j + 6k. For (2, 1, 1) that is 1 + 2 + 3 + 6 =
  // 12, the last code of the file.
  EXPECT_EQ(codes.GetValue(2, 1, 1), 3000000);
  EXPECT_EQ(codes.GetValue(2, 0, 0), 0);
  // Cells takes column, then row, and index 0 of each holds the headings. Cell (3, 2) of the
  // second page is therefore i = 2, j = 1, k = 1.
  EXPECT_EQ(form->sg3dBoundary->GetGrid(0)->Cells(1, 1), "-1");
  EXPECT_EQ(form->sg3dBoundary->GetGrid(1)->Cells(3, 2), "3000000");
  EXPECT_EQ(form->XCoordinates->Items(2), 20);
  EXPECT_EQ(form->YCoordinates->Count(), 2);
  EXPECT_EQ(form->ZCoordinates->Items(1), 5);
  // There are three X but only two Y and Z coordinates, so the last row ends in empty cells.
  EXPECT_EQ(form->sgGrid->Rows(3), (std::vector<std::string>{"", "20", "", ""}));
  const Lines names = {"Initial Conditions;  Time     0.00     (d) Pressures",
                       "Time Step No.     3 Time   2.50000     (d) Pressures"};
  // A name is the trimmed time line, a blank and the trimmed title; blanks inside are kept.
  EXPECT_EQ(items(), names);
  EXPECT_EQ(checks(), names);
  // The stored names differ from those shown: the semicolon, point and parentheses are replaced by
  // underscores.
  EXPECT_EQ(form->GridStorage->GetNames(),
            (TStringList{"Initial Conditions_  Time     0_00     _d_ Pressures",
                         "Time Step No_     3 Time   2_50000     _d_ Pressures"}));
  // Values run i fastest, then j, then k.
  const T3DRealList& initial = form->GridStorage->GetDataSet(0);
  EXPECT_EQ(initial.GetValue(0, 0, 0), 150000);
  // Written as "2.500000-120", without the letter E, which a plain conversion to a number would
  // refuse.
  EXPECT_EQ(initial.GetValue(2, 0, 0), 2.5e-120);
  EXPECT_EQ(initial.GetValue(0, 1, 0), 600000);
  EXPECT_EQ(initial.GetValue(2, 1, 1), 1.8e6);
  EXPECT_EQ(form->sg3dBoundary->Pages(1)->Caption(), "Layer 2");
  EXPECT_EQ(form->sg3dData->GetGrid(0)->Cells(0, 2), "Row 2");
  EXPECT_EQ(form->sg3dData->GetGrid(0)->Cells(3, 0), "Col 3");
  // The bound has become the file's number of node layers, since the plot direction starts out at
  // layers.
  EXPECT_EQ(form->adeWhich->Max(), 2);
  EXPECT_EQ(form->lblWhich->Caption(), "Which Layer");
}

TEST_F(ReaderTest, ValuesReadWithThePointUnderEitherDecimalMark) {
  for (const char mark : {'.', ','}) {
    SCOPED_TRACE(mark);
    // The mark is changed before the form is built and the file read. The file has points in both
    // rounds, so with ',' the reader must not depend on the user's setting.
    desk.platform.settings().SetDecimalSeparator(mark);
    form.reset(Create<TfrmPostProcessingForm>(nullptr));
    read(write_file("Pmap.run1", Pmap()));
    ASSERT_EQ(form->GridStorage->Count(), 2);
    EXPECT_EQ(form->XCoordinates->Items(1), 10);
    const T3DRealList& step = form->GridStorage->GetDataSet(1);
    const double want[] = {2.5e-120, 1.234567e-100, 1.5e-3, -2.0, 150000.0, 1e6};
    // The first six nodes all lie in layer k = 0. For n = 4, n % 3 = 1 and n / 3 = 1 give node (1,
    // 1, 0), whose value is 150000.
    for (int n = 0; n < 6; ++n) EXPECT_DOUBLE_EQ(step.GetValue(n % 3, n / 3, 0), want[n]) << n;
  }
}

TEST_F(ReaderTest, TheFreeSurfaceIndexIsReadPastAndVelocityBlocksAreNamedByTheirComponent) {
  const Lines twelve = {"   1.00000       2.00000       3.00000       4.00000       5.00000       6.00000       7.00000"
                        "       8.00000       9.00000",
                        "   10.0000       11.0000       12.0000"};
  const std::string index = right("Free surface index array", 80);
  const Lines columns = {"         7         8         9        10        11        12"};
  // The index block has six entries, one for each column of nodes, not twelve. Were it skipped by
  // the wrong length, the title after it would be taken for data.
  read(write_file("Pmap2.run1", Head() + Lines{kInitialTime, index} + columns + Lines{right("Density", 80)} +
                                    twelve + Lines{kStepTime, index} + columns +
                                    Lines{right("Head (local density)", 80)} + twelve +
                                    Lines{right("Density", 80)} + twelve));
  // One time line serves every block up to the next one, so the head and the second density share
  // a name prefix. The index array leaves no entry.
  EXPECT_EQ(items(), (Lines{"Initial Conditions;  Time     0.00     (d) Density",
                            "Time Step No.     3 Time   2.50000     (d) Head (local density)",
                            "Time Step No.     3 Time   2.50000     (d) Density"}));
  EXPECT_EQ(form->GridStorage->GetDataSet(1).GetValue(2, 1, 1), 12);

  // A new form, so that the sets counted below are those of the velocity file alone.
  form.reset(Create<TfrmPostProcessingForm>(nullptr));
  const std::string vtime = " Time Step No.     3 Time     2.50     (d)";
  // Eleven values to a line here against nine in the other files: a block ends after twelve
  // values, however they are spread over lines.
  const Lines velocities = {"   1.00E-06   2.00E-06   3.00E-06   4.00E-06   5.00E-06   6.00E-06   7.00E-06"
                            "   8.00E-06   9.00E-06  -1.00E-05  -1.10E-05",
                            "  -1.20E-05"};
  Lines vmap = Head() + Lines{vtime};
  for (const char* axis : {"X", "Y", "Z"})
    vmap = vmap + Lines{"     " + right(std::string(axis) + "-direction - interstitial pore velocity ", 80)} +
           velocities;
  read(write_file("Vmap.run1", vmap));
  EXPECT_EQ(items(), (Lines{"Time Step No.     3 Time     2.50     (d) X-direction - interstitial pore velocity",
                            "Time Step No.     3 Time     2.50     (d) Y-direction - interstitial pore velocity",
                            "Time Step No.     3 Time     2.50     (d) Z-direction - interstitial pore velocity"}));
  // The last node of the third block shows that no value was lost or shifted between the three.
  EXPECT_EQ(form->GridStorage->GetDataSet(2).GetValue(2, 1, 1), -1.2e-5);
}

TEST_F(ReaderTest, AFileEndingInsideABlockKeepsTheSetsBeforeItAndWarns) {
  // The first file ends right after a block's title, the second after nine of its twelve values.
  const Lines cut[] = {
      Head() + Lines{kInitialTime, kPressures} + kInitialPressures + Lines{kStepTime, kPressures},
      Head() + Lines{kInitialTime, kPressures} + kInitialPressures + Lines{kStepTime, kPressures} +
          Lines{kStepPressures[0]},
  };
  for (const Lines& lines : cut) {
    form.reset(Create<TfrmPostProcessingForm>(nullptr));
    // Without this the second round would also see the first one's warning.
    desk.driver.ClearLog();
    read(write_file("Pmap.run1", lines));
    // A short file is a warning and no exception, so the complete sets remain usable.
    EXPECT_EQ(desk.driver.Log({"message"}),
              (Lines{"message warning: Map file ends inside data set "
                     "Time Step No.     3 Time   2.50000     (d) Pressures"}));
    EXPECT_EQ(form->GridStorage->Count(), 1);
    EXPECT_EQ(items().size(), 1u);
    // The incomplete set must not appear in either list, or the entries would no longer match the
    // stored sets by index.
    EXPECT_EQ(checks().size(), 1u);
  }
}

TEST_F(ReaderTest, FaultsOfTheFileStopTheReadingWithTheirMessage) {
  // sets is the number of complete data sets that must remain after the error. The first three
  // cases fail on the counts line: 13 is not 3 * 2 * 2, a dimension is 0, or counts are missing.
  // In the last case an empty line stands where values should begin, and the set read before it is
  // kept.
  const struct {
    Lines lines;
    const char* message;
    int sets;
  } cases[] = {
      {Head("       3       2       2       6      13") + Lines{kInitialTime, kPressures} + kInitialPressures,
       "Invalid grid dimensions in map file", 0},
      {Head("       3       0       2       0       0"), "Invalid grid dimensions in map file", 0},
      {Head("       3       2"), "Invalid grid dimensions in map file", 0},
      {first(Head(), 6), "Map file ends inside the node coordinates", 0},
      {first(Head(), 4), "Map file ends inside the cell codes", 0},
      {Head() + Lines{kInitialTime, kPressures} + kInitialPressures + Lines{kStepTime, kPressures, ""} +
           kStepPressures,
       "'' is not a valid floating point value", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case needs a form without sets or dimensions from the one before.
    form.reset(Create<TfrmPostProcessingForm>(nullptr));
    EXPECT_EQ(read_error(write_file("Pmap.run1", c.lines)), c.message);
    EXPECT_EQ(form->GridStorage->Count(), c.sets);
    EXPECT_EQ(static_cast<int>(items().size()), c.sets);
  }
  // What was read stays in the form, sized for the file's grid.
  EXPECT_EQ(form->sg3dBoundary->GetGridCount(), 2);
  // One heading row and three X coordinates, from the last case.
  EXPECT_EQ(form->sgGrid->RowCount(), 4);
}

TEST_F(ReaderTest, ASecondFileKeepsTheFirstCoordinatesAndRefusesOtherDimensions) {
  read(write_file("Pmap.run1", Pmap()));
  Lines moved = Pmap();
  // Element 5 is the X line of the head; the dimensions stay the same, so the file is still
  // accepted.
  moved[5] = "   1.000000       11.00000       21.00000";
  read(write_file("Pmap.run2", moved));
  EXPECT_EQ(form->XCoordinates->Count(), 3);
  // Still 20 and not the 21 of the second file, although that file's two sets were added.
  EXPECT_EQ(form->XCoordinates->Items(2), 20);
  EXPECT_EQ(form->GridStorage->Count(), 4);
  // One node layer instead of two, with 3 * 2 * 1 = 6 nodes. The counts agree with each other, so
  // the file is refused for differing from the stored sets.
  Lines larger = Head("       3       2       1       6       6");
  EXPECT_EQ(read_error(write_file("Pmap.run3", larger)),
            "Error adding a T3DRealList to T3DGridStorage because of invalid dimensions");
  // The refused file must not leave its own dimension behind, because the stored sets are still
  // indexed with the old one.
  EXPECT_EQ(form->NZ, 2);
  EXPECT_EQ(form->GridStorage->Count(), 4);
}

TEST_F(ReaderTest, ACancelledDialogReadsNothing) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, std::nullopt);
  form->ReadMapFile(nullptr);
  EXPECT_EQ(form->BoundaryCodes, nullptr);
  // The starting value, which bounds the row number until a file is read.
  EXPECT_EQ(form->NY, 16384);
  EXPECT_EQ(desk.driver.Dialogs().at(0).filter,
            "Pressure, Temp., Mass Frac. (PMap.*)|PMap.*|Potentiometric Head, Density (PMap2.*)|PMap2.*|"
            "X-, Y-, Z-Velocities (VMap.*)|VMap.*|All Files (*.*)|*.*");
}

TEST(LocaleStrToFloatTest, TakesThePointAsTheUsersMark) {
  testdesk::TestDesk desk;
  EXPECT_EQ(LocaleStrToFloat("2.5"), 2.5);
  // With a comma as the mark, both "2.5" and "-1,5E-3" have to convert.
  desk.platform.settings().SetDecimalSeparator(',');
  EXPECT_EQ(LocaleStrToFloat("2.5"), 2.5);
  EXPECT_EQ(LocaleStrToFloat("-1,5E-3"), -1.5e-3);
  // Empty text is an error and not zero. A map file with an empty line among its values is stopped
  // this way.
  EXPECT_THROW(LocaleStrToFloat(""), EConvertError);
}

// The form shown, answered by a script.
class FormTest : public PostTest {
 protected:
  // The form belongs to the caller and outlives the call, so tests can inspect its controls after
  // it is closed. A form passed in from an earlier call is replaced.
  TModalResult show(const std::string& script, Owned<TfrmPostProcessingForm>& form) {
    form.reset(Create<TfrmPostProcessingForm>(nullptr));
    desk.driver.AnswerModal("TfrmPostProcessingForm", script);
    return form->ShowModal();
  }
};

TEST_F(FormTest, TheWhichBoundFollowsThePlotDirectionAlsoBeforeAFileIsRead) {
  Owned<TfrmPostProcessingForm> form;
  show("set rgPlotDirection 0; result Cancel", form);
  // No file has been read, so the bounds are the form's starting values: 256 columns, and 16384
  // rows below.
  EXPECT_EQ(form->adeWhich->Max(), 256);
  EXPECT_EQ(form->lblWhich->Caption(), "Which Column");
  show("set rgPlotDirection Row; result Cancel", form);
  EXPECT_EQ(form->adeWhich->Max(), 16384);
  EXPECT_EQ(form->rgPlotDirection->Items().Count(), 3);
  EXPECT_EQ(form->Caption(), "Post-Processing");
  EXPECT_EQ(form->ClientWidth(), 584);
  EXPECT_EQ(desk.driver.Beeps(), 0);

  // Has to be ticked before the next form is made and shown; the form above, without the tick, had
  // three directions only.
  dialog->cbObsElev->SetChecked(true);
  // Direction 0 is chosen first so that the label has a known text. Direction 3 then disables the
  // label and its field but does not rewrite it.
  show("set rgPlotDirection 0; set rgPlotDirection 3; result Cancel", form);
  EXPECT_EQ(form->rgPlotDirection->Items().Get(3), "Obs. Elev.");
  EXPECT_FALSE(form->adeWhich->Enabled());
  EXPECT_FALSE(form->lblWhich->Enabled());
  EXPECT_EQ(form->lblWhich->Caption(), "Which Column");
}

TEST_F(FormTest, SaveWritesTheVisibleGridWithTabsBetweenTheCells) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, write_file("Pmap.run1", Pmap()));
  const std::string saved = (folder / "grid.txt").string();
  // Answers of the two kinds are queued up front; the script opens the file dialog first and the
  // save dialog second.
  desk.driver.AnswerDialog(CommonDialogKind::Save, saved);
  Owned<TfrmPostProcessingForm> form;
  // The save button writes the grid on the page in front, so the script turns to the coordinates
  // page first.
  show("click btnReadData; set PageControl1 tabGrid; click btnSave; result Cancel", form);
  EXPECT_EQ(form->btnSave->Caption(), "Save Grid Configuration");
  // Binary mode keeps the carriage returns, which the comparison below includes.
  std::ifstream in(saved, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Every row has four cells and so three tabs, even where cells are empty: the row of X = 20 ends
  // in two tabs.
  EXPECT_EQ(text.str(), "\tX\tY\tZ\r\n\t0\t0\t0\r\n\t10\t10\t5\r\n\t20\t\t\r\n");
  EXPECT_EQ(desk.driver.Dialogs().at(1).default_ext, "txt");
}

TEST_F(FormTest, ThePreviewFillsOnePageOfDataPerNodeLayer) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, write_file("Pmap.run1", Pmap()));
  Owned<TfrmPostProcessingForm> form;
  // Set 1 is the second data set, whose values are spelled in different forms in the file.
  show("click btnReadData; set rgDataSet 1; result Cancel", form);
  EXPECT_TRUE(form->tabData->TabVisible());
  EXPECT_EQ(form->sg3dData->GetGridCount(), 2);
  EXPECT_EQ(form->sg3dData->GetGrid(0)->Cells(1, 1), "2.5E-120");
  // Cell (3, 1) is node 3, written as "1.5E-03" in the file; the preview shows the number in its
  // own format.
  EXPECT_EQ(form->sg3dData->GetGrid(0)->Cells(3, 1), "0.0015");
  EXPECT_EQ(form->sg3dData->GetGrid(1)->Cells(3, 2), "12000000");
}

TEST_F(FormTest, HelpOpensThePostProcessingPage) {
  // The help folder is looked for beside the executable's folder and not inside it.
  desk.platform.SetExecutableFolder((folder / "DatFiles").string());
  const std::filesystem::path help = folder / "ArgusHelp/VORAX_Help";
  // The command writes lasthelp.htm into this folder, so the folder has to exist.
  std::filesystem::create_directories(help);
  Owned<TfrmPostProcessingForm> form;
  show("click BitBtn1; result Cancel", form);
  std::ifstream in(help / "lasthelp.htm");
  std::stringstream text;
  text << in.rdbuf();
  // The frame page is written anew to point at the topic, and that page is what the shell opens.
  EXPECT_NE(text.str().find("<FRAME src=\"vorax_text/postproc.htm\" name=\"main\">"), std::string::npos);
  EXPECT_EQ(desk.driver.Log({"shell"}),
            (Lines{"shell open " + (help / "lasthelp.htm").string() + " in " + help.string()}));
}

TEST_F(FormTest, AFaultOfTheFileShowsInTheFormsErrorBox) {
  desk.driver.AnswerDialog(CommonDialogKind::Open,
                           write_file("Pmap.run1", Head() + Lines{kInitialTime, kPressures, ""}));
  Owned<TfrmPostProcessingForm> form;
  // The error does not end the form: the script still reaches its Cancel step.
  show("click btnReadData; result Cancel", form);
  EXPECT_EQ(desk.driver.Log({"message"}), (Lines{"message error: '' is not a valid floating point value"}));
}

// The menu command on the model of the test's project.
class CommandTest : public PostTest {
 protected:
  void run(const std::string& script) {
    desk.driver.AnswerModal("TfrmPostProcessingForm", script);
    PostProcessCommand(model, nullptr, 0);
  }
};

TEST_F(CommandTest, TheTickedSetsOfOneRowBecomeADataLayerAndItsCharts) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, write_file("Pmap.run1", Pmap()));
  // Direction 1 is rows, and adeWhich counts from 1, so 2 means j = 1.
  run("click btnReadData; set clbDataSet[0] 1; set clbDataSet[1] 1; set rgPlotDirection 1; "
      "set adeWhich 2; set rgPlotType 2; click btnOK");
  const auto& data = layer("VORAX Data");
  ASSERT_TRUE(data.triangulated.has_value());
  // Row 2 (j = 1) of both node layers, x from X, y from Z; all cells active.
  EXPECT_EQ(data.triangulated->x, (std::vector<double>{0, 0, 10, 10, 20, 20}));
  EXPECT_EQ(data.triangulated->y, (std::vector<double>{0, 5, 0, 5, 0, 5}));
  EXPECT_EQ(data.triangulated->names,
            (std::vector<std::string>{"Initial Conditions_  Time     0_00     _d_ Pressures Row 2",
                                      "Time Step No_     3 Time   2_50000     _d_ Pressures Row 2"}));
  // Nodes 4, 10, 5, 11, 6 and 12 of the second set: for each i the bottom node comes first, then
  // the one above it, matching the x and y lists.
  EXPECT_EQ(data.triangulated->values.at(1), (std::vector<double>{-2.0, 1e7, 150000, 1.1e7, 1e6, 1.2e7}));
  const auto& charts = layer("VORAX PostProcessing Charts");
  ASSERT_EQ(charts.imported.size(), 1u);
  // Two charts side by side over 0 ... 20 x 0 ... 5.
  EXPECT_EQ(charts.imported[0].substr(0, 18), "*\nContours Chart:\n");
  // Each of the two charts has half of the 20 by 5 range, which is 10 by 5. The extent of 9 by 4.5
  // is nine tenths of that, and x: 10 is where the second half starts.
  EXPECT_NE(charts.imported[0].find("\t\tExtent:\n\t\t{\n\t\t\tx: 9\n\t\t\ty: 4.5\n"), std::string::npos);
  EXPECT_NE(charts.imported[0].find("\t\t\tx: 10\n\t\t\ty: 0\n"), std::string::npos);
  // The flag must be down after the command, or the next one would open no form.
  EXPECT_FALSE(Plugin().PIEBusy);
  EXPECT_EQ(frmPostProcessingForm, nullptr);
}

TEST_F(CommandTest, ALayerCountsFromTheTopAndColumnsFromOne) {
  const std::string path = write_file("Pmap.run1", Pmap());
  // The expected values come from the second data set: nodes 7, 10, 8, 11, 9 and 12 for the layer,
  // and nodes 3, 9, 6 and 12 for the column.
  const struct {
    const char* choice;
    std::vector<double> values;
  } cases[] = {
      // Layer 1 is the top node layer (k = 1): nodes (i, j, 1) in the order i, j.
      {"set rgPlotDirection 2; set adeWhich 1", {7e6, 1e7, 8e6, 1.1e7, 9e6, 1.2e7}},
      // Column 3: nodes (2, j, k) in the order j, k.
      {"set rgPlotDirection 0; set adeWhich 3", {1.5e-3, 9e6, 1e6, 1.2e7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    desk.driver.AnswerDialog(CommonDialogKind::Open, path);
    desk.driver.AnswerModal("TfrmPostProcessingForm",
                            std::string("click btnReadData; set clbDataSet[1] 1; ") + c.choice + "; click btnOK");
    // Only the second round finds the layers in place. It is asked once for the data layer and
    // once for the chart layer, so two answers are queued.
    if (host.layer_named(model, "VORAX Data") != nullptr) {
      // Both layers are there from the first run: overwrite them.
      desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 0; result OK");
      desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 0; result OK");
    }
    PostProcessCommand(model, nullptr, 0);
    ASSERT_TRUE(layer("VORAX Data").triangulated.has_value());
    EXPECT_EQ(layer("VORAX Data").triangulated->values.at(0), c.values);
  }
}

TEST_F(CommandTest, TheObservationElevationTakesEachNodeFromTheLayerOfItsElevation) {
  dialog->cbObsElev->SetChecked(true);
  dialog->tops = {10};
  dialog->bottoms = {0};
  const std::string path = write_file("Pmap.run1", Pmap());
  const std::string script =
      "click btnReadData; set clbDataSet[1] 1; set rgPlotDirection \"Obs. Elev.\"; click btnOK";
  // Without the grids the message says why and nothing is made.
  desk.driver.AnswerDialog(CommonDialogKind::Open, path);
  run(script);
  EXPECT_EQ(desk.driver.Log({"message"}), (Lines{"message error: VORAX Grid not found."}));
  // The failure must come before any layer is added, so the model stays empty.
  EXPECT_TRUE(host.model(model)->layers.empty());

  // A grid of 1 x 2 cells under the 2 x 3 nodes of the map file.
  ane::layer_add_by_template(model, "Layer:\n{\n\tName: \"VORAX Grid\"\n}\n", 0);
  ane::layer_add_by_template(model,
                             "Layer:\n{\n\tName: \"VORAX Node Grid\"\n\tParameter:\n\t{\n"
                             "\t\tName: \"Observation Elevation Nodes\"\n\t}\n}\n",
                             0);
  // The counts have to fit the map file: 3 x 2 nodes in a layer enclose 2 x 1 cells.
  for (const auto& [layer, rows, columns] : {std::tuple("VORAX Grid", "1", "2"), std::tuple("VORAX Node Grid", "2", "3")}) {
    host.set_expression(layer, "NumRows()", rows);
    host.set_expression(layer, "NumColumns()", columns);
  }
  // Lines Cn + (P + 2) Rn + 1 = 8 and 9: layers 1 1 0 and 0 1 0 of the two node layers.
  host.layer_named(model, "VORAX Node Grid")->export_text = "0\n1\n2\n3\n4\n5\n6\n7\n 20 5 -1\n -3 12 -7\n";
  // Drops the message of the first run, since the second must give none.
  desk.driver.ClearLog();
  desk.driver.AnswerDialog(CommonDialogKind::Open, path);
  run(script);
  EXPECT_TRUE(desk.driver.Log({"message"}).empty());
  const auto& data = layer("VORAX Data");
  ASSERT_TRUE(data.triangulated.has_value());
  EXPECT_EQ(data.triangulated->names,
            (std::vector<std::string>{"Time Step No_     3 Time   2_50000     _d_ Pressures Obs_ Elev_"}));
  // Node (0, 0) is inactive in the bottom layer, active in the top one it takes.
  EXPECT_EQ(data.triangulated->values.at(0), (std::vector<double>{7e6, -2.0, 8e6, 1.1e7, 1.5e-3, 1e6}));
  EXPECT_EQ(data.triangulated->x, (std::vector<double>{0, 0, 10, 10, 20, 20}));
  EXPECT_EQ(data.triangulated->y, (std::vector<double>{0, 10, 0, 10, 0, 10}));
}

TEST_F(CommandTest, NothingTickedMakesNoLayerAndABusyPlugInOpensNoForm) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, write_file("Pmap.run1", Pmap()));
  run("click btnReadData; click btnOK");
  EXPECT_TRUE(host.model(model)->layers.empty());
  // Stands for a command that is still running.
  Plugin().PIEBusy = true;
  PostProcessCommand(model, nullptr, 0);
  // A call that is turned away must leave the flag set, because it belongs to the command that
  // raised it.
  EXPECT_TRUE(Plugin().PIEBusy);
  // Only the first command showed its form.
  EXPECT_EQ(desk.driver.Log({"modal"}).size(), 1u);
}

TEST_F(CommandTest, ErrorsReachTheUserInTheCommandsBoxAndTheFlagIsCleared) {
  // The second set has one value all over the top node layer (nodes 7 to 12).
  Lines uniform = Pmap();
  // Nine values for nodes 1 to 9, of which the last three are in the top layer; the line after it
  // completes that layer. Nodes 1 to 6 differ, so only the chosen layer is uniform and not the
  // whole set.
  uniform[uniform.size() - 2] = "  2.0  3.0  4.0  5.0  6.0  7.0  1.000000E+06  1.000000E+06  1.000000E+06";
  uniform.back() = "  1.000000E+06  1.000000E+06  1.000000E+06";
  desk.driver.AnswerDialog(CommonDialogKind::Open, write_file("Pmap.run1", uniform));
  // Layer 1 is the top one. The first set varies there and passes, which is why the message names
  // set 2.
  run("click btnReadData; set clbDataSet[0] 1; set clbDataSet[1] 1; set adeWhich 1; click btnOK");
  EXPECT_EQ(desk.driver.Log({"message"}),
            (Lines{"message error: Error in Postprocessing PIE. (Aborting: data values are uniform for data set 2) "
                   "Is the PIE installed correctly?"}));
  EXPECT_FALSE(Plugin().PIEBusy);

  desk.driver.ClearLog();
  // A handle for which there is no project: the command reports it in the same box and does not
  // let the error out to its caller.
  PostProcessCommand(model + 1, nullptr, 0);
  EXPECT_EQ(desk.driver.Log({"message"}),
            (Lines{"message error: Error in Postprocessing PIE. (No VORAX project in this model.) "
                   "Is the PIE installed correctly?"}));
  // Cleared on the error path too; otherwise one failure would block the command from then on.
  EXPECT_FALSE(Plugin().PIEBusy);
}

}  // namespace
}  // namespace vorax_gui
