/*
 * Runs the time series command from the file dialog to the chart, with the host's answers to each
 * expression set beforehand. The command reads a map file, evaluates block list functions on the
 * grid layer to find the cells under the observation points, combines them with the points'
 * elevations, and shows a form with one series per position. The tests look at the form while it
 * is open, at the order of evaluations in the host's log and at the message boxes. Failures are
 * made by changing one answer or the map file; the last test covers the error texts alone.
 */
#include "plugin/host/TimeSeriesCommand.h"

#include <gtest/gtest.h>

#include <new>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/PostProcessingUnit.h"
#include "plugin/host/TimeSeriesUnit.h"
#include "plugin/platform/exceptions.h"
#include "tests/plugin/host/post_test_support.h"

namespace vorax_gui {
namespace {

using Lines = std::vector<std::string>;

constexpr ANE_HANDLE kGrid = 501;
constexpr ANE_HANDLE kPoints = 502;

// Gives the value of IsLayerEmpty if it is a number and 2 if it is not, so one evaluation tells
// apart a layer with contours (0), an empty one (1) and one that could not be evaluated.
const std::string kEmptyTest =
    "If(IsNumber(IsLayerEmpty(Observation Points.Observation Elevation1)), "
    "IsLayerEmpty(Observation Points.Observation Elevation1), 2)";

// A map file of 3 x 1 x 3 nodes with the pressures of the initial
// conditions and of two steps, the value of node (c, 0, l) at step s being
// 100 s + 10 c + l; heat adds the temperatures of step 1.
Lines MapFile(bool heat = false) {
  Lines lines = {"Map files of a column of nodes", "second title line", "    F    F    F    F",
                 "       3       1       3       3       9", " 0 0 0 0 0 0 0 0 0", " 0 10 20", " 0",
                 " 0 5 10"};
  const char* times[] = {" Initial Conditions;  Time     0.00     (d)",
                         " Time Step No.     1 Time   100.000     (d)",
                         " Time Step No.     2 Time   200.000     (d)"};
  for (int s = 0; s < 3; ++s) {
    lines.push_back(times[s]);
    lines.push_back("                Pressures");
    std::string values;
    // Columns run fastest within a layer, and all nine values go on one line. At step 2, column 2
    // and layer 2 hold 200 + 20 + 2 = 222.
    for (int l = 0; l < 3; ++l)
      for (int c = 0; c < 3; ++c) values += " " + std::to_string(100 * s + 10 * c + l) + ".";
    lines.push_back(values);
    // Temperatures in a single step must be enough for the data type to be offered.
    if (heat && s == 1) {
      lines.push_back("                Temperatures");
      lines.push_back(" 20. 20. 20. 21. 21. 21. 22. 22. 22.");
    }
  }
  return lines;
}

// The contour text of the points layer: one contour per value line.
std::string Contours(const Lines& value_lines) {
  // A value line holds the points count and the two elevations, separated by tabs in the order of
  // the heading.
  std::string text;
  for (const auto& values : value_lines)
    text += "## Name: point\n## Icon: 0\n# Points Count\tObservation Elevation1\tObservation Elevation2\n" +
            values + "\n# X pos\tY pos\n5\t0.5\n\n";
  return text;
}

// The expression and result type of each evaluation the host saw, in order.
Lines Evaluations(const testhost::RecordingHost& host) {
  static const std::regex kCall(R"re(EvaluateStringAtLayer\(\d+, (\d+), (\d+), "(.*)"\) = .*)re");
  Lines found;
  for (const std::string& line : host.log({"EvaluateStringAtLayer"})) {
    std::smatch m;
    // A line that does not match is kept with a mark, so it breaks the comparison instead of
    // disappearing from it.
    if (!std::regex_match(line, m, kCall)) {
      found.push_back("unread: " + line);
      continue;
    }
    // The log escapes quotes inside an expression; they are turned back so that the result can be
    // compared with the text as it is written in the tests.
    found.push_back(std::regex_replace(m[3].str(), std::regex(R"(\\")"), "\"") + " (" + m[2].str() + ")");
  }
  return found;
}

class TimeSeriesCommandTest : public PostTest {
 protected:
  // Sets up a run that succeeds, from which the tests change single answers. The node layers are
  // bounded by 10, 7.5 and 2.5. The one contour has the elevation 12.5 and no second one, and its
  // cell list holds the two cells (1, 0) and (2, 0).
  TimeSeriesCommandTest() {
    dialog->edNumLayers->SetText("2");
    dialog->tops = {10, 7.5};
    dialog->bottoms = {7.5, 2.5};
    testhost::HostModel& m = *host.model(model);
    testhost::HostLayer grid;
    grid.handle = kGrid;
    grid.name = "VORAX Grid";
    m.layers.push_back(grid);
    testhost::HostLayer points;
    points.handle = kPoints;
    points.name = "Observation Points";
    points.parameters = {{"Observation Elevation1", {}}, {"Observation Elevation2", {}}};
    points.export_text = Contours({"1\t12.5\t$N/A"});
    m.layers.push_back(points);
    answer("NumRows()", "4");
    answer("NumColumns()", "3");
    answer("BL_InitializeGridInformation(\"VORAX Grid\",1)", "true");
    answer(kEmptyTest, "0");
    answer("BL_AddVertexLayer(\"Observation Points\")", "true");
    // These expressions subtract one, so the answers are last indexes and not counts: 0 means one
    // list, and 1 below means two cells in it.
    answer("BL_GetCountOfCellLists() - 1", "0");
    answer("BL_GetCountOfACellList(0) - 1", "1");
    cell(0, 0, 1, 0);
    cell(0, 1, 2, 0);
    answer("BL_FreeAllBlockLists()", "true");
    map = write_file("Pmap.run1", MapFile());
  }

  void answer(const std::string& expression, const std::string& value) {
    host.set_expression("VORAX Grid", expression, value);
  }
  // Column and row are zero-based, since the expressions already take one off what the functions
  // return.
  void cell(int list, int index, int column, int row) {
    const std::string at = std::to_string(list) + "," + std::to_string(index);
    answer("BL_GetCellColumn(" + at + ") - 1", std::to_string(column));
    answer("BL_GetCellRow(" + at + ") - 1", std::to_string(row));
  }
  // Runs the menu command on the map file; a form that shows is looked at
  // by look and closed.
  void run(std::function<void(TfrmTimeSeries&)> look = nullptr) {
    desk.driver.AnswerDialog(CommonDialogKind::Open, map);
    // Without look no answer is queued for the form, which suits the runs that must end before it
    // shows.
    if (look)
      desk.driver.AnswerModal("TfrmTimeSeries", [look, this](TCustomForm& f) {
        shown = true;
        look(dynamic_cast<TfrmTimeSeries&>(f));
      });
    TimeSeriesCommand(model, nullptr, 0);
    // Checked after each run, failed ones included: the busy flag must be down again, or the next
    // command would be refused, and the form pointer must be cleared.
    EXPECT_FALSE(Plugin().PIEBusy);
    EXPECT_EQ(frmPostProcessingForm, nullptr);
  }

  std::string map;
  bool shown = false;
};

TEST_F(TimeSeriesCommandTest, EvaluatesTheBlockListFunctionsInOrderAndPlotsEachCellAtItsElevation) {
  run([](TfrmTimeSeries& f) {
    // One contour with one usable elevation over two cells gives two positions. Since 12.5 lies
    // above the highest boundary, both fall into the top node layer, 2.
    ASSERT_EQ(f.Positions.size(), 2u);
    EXPECT_EQ((std::vector<int>{f.Positions[0]->Column, f.Positions[0]->Row, f.Positions[0]->Layer}),
              (std::vector<int>{1, 0, 2}));
    EXPECT_EQ((std::vector<int>{f.Positions[1]->Column, f.Positions[1]->Row, f.Positions[1]->Layer}),
              (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(f.clbDataSets->Items().Lines(),
              (Lines{"Column: 1; Row: 0; Elevation: 12.5", "Column: 2; Row: 0; Elevation: 12.5"}));
    EXPECT_TRUE(f.clbDataSets->Checked(0));
    EXPECT_TRUE(f.clbDataSets->Checked(1));
    EXPECT_EQ(f.rgDataTypes->Items().Lines(), (Lines{"Pressures"}));
    EXPECT_EQ(f.rgDataTypes->ItemIndex(), 0);
    EXPECT_EQ(f.rgDataTypes->Height(), 30);
    ASSERT_EQ(f.Chart1->SeriesCount(), 2);
    // The second series belongs to column 2 in layer 2, so its values are 22, 122 and 222 at the
    // three times.
    const TLineSeries& s = *f.Chart1->Series(1);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ((std::vector<double>{s.XValue(2), s.YValue(0), s.YValue(1), s.YValue(2)}),
              (std::vector<double>{200, 22, 122, 222}));
  });
  EXPECT_TRUE(shown);
  // The number in brackets is the result type asked for: 32 with the counts and indexes, 16 with
  // the calls that answer true or false. The grid is initialized before the points layer is added,
  // and freeing comes last.
  EXPECT_EQ(Evaluations(host), (Lines{"NumRows() (32)",
                                      "NumColumns() (32)",
                                      "BL_InitializeGridInformation(\"VORAX Grid\",1) (16)",
                                      kEmptyTest + " (32)",
                                      "BL_AddVertexLayer(\"Observation Points\") (16)",
                                      "BL_GetCountOfCellLists() - 1 (32)",
                                      "BL_GetCountOfACellList(0) - 1 (32)",
                                      "BL_GetCellColumn(0,0) - 1 (32)",
                                      "BL_GetCellRow(0,0) - 1 (32)",
                                      "BL_GetCellColumn(0,1) - 1 (32)",
                                      "BL_GetCellRow(0,1) - 1 (32)",
                                      "BL_FreeAllBlockLists() (16)"}));
  EXPECT_TRUE(desk.driver.Messages().empty());
}

TEST_F(TimeSeriesCommandTest, ElevationsFindTheirNodeLayersAndEachElevationIsASeries) {
  // Both elevations are given and a single cell is left, so the two series come from the
  // elevations: 6 lies between 2.5 and 7.5 and gives layer 1, while 1 lies below 2.5 and gives
  // layer 0.
  host.layer(model, kPoints)->export_text = Contours({"1\t6\t1"});
  answer("BL_GetCountOfACellList(0) - 1", "0");
  run([](TfrmTimeSeries& f) {
    ASSERT_EQ(f.Positions.size(), 2u);
    EXPECT_EQ(f.Positions[0]->Layer, 1);
    EXPECT_EQ(f.Positions[1]->Layer, 0);
    EXPECT_EQ(f.clbDataSets->Items().Lines(),
              (Lines{"Column: 1; Row: 0; Elevation: 6", "Column: 1; Row: 0; Elevation: 1"}));
  });
  EXPECT_TRUE(shown);
}

TEST_F(TimeSeriesCommandTest, AHeatRunAddsTheTemperatures) {
  map = write_file("Pmap.heat", MapFile(true));
  run([](TfrmTimeSeries& f) {
    EXPECT_EQ(f.rgDataTypes->Items().Lines(), (Lines{"Pressures", "Temperatures"}));
    // The group grows with its entries: 45 for two types against 30 for one.
    EXPECT_EQ(f.rgDataTypes->Height(), 45);
  });
}

TEST_F(TimeSeriesCommandTest, EachFailingStageSaysWhyAndTheBlockListsAreStillFreed) {
  // The last field tells whether the form still opens. An unreadable empty test and a failed
  // freeing are reported but do not stop the command; the other faults do.
  const struct {
    const char* expression;
    const char* value;
    Lines boxes;
    bool form;
  } cases[] = {
      {"IsLayerEmpty", "1", {"No contours on Observation Points layer"}, false},
      {"IsLayerEmpty", "2", {"Unable to evaluate \"IsLayerEmpty()\". "}, true},
      {"BL_InitializeGridInformation(\"VORAX Grid\",1)", "false", {"VORAX Grid failed to initialize."}, false},
      {"BL_AddVertexLayer(\"Observation Points\")", "false", {"Error evaluating Observation Points layer"}, false},
      {"BL_FreeAllBlockLists()", "false", {"Error freeing blocklists."}, true},
      {"NumRows()", "0", {"No grid on VORAX Grid layer."}, false},
      {"NumColumns()", "0", {"No grid on VORAX Grid layer."}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.expression) + " " + c.value);
    const std::string expression = std::string(c.expression) == "IsLayerEmpty" ? kEmptyTest : c.expression;
    answer(expression, c.value);
    host.clear_log();
    desk.driver.ClearLog();
    // The messages are not emptied with the log, so those of this row are the ones past this
    // count.
    const std::size_t before = desk.driver.Messages().size();
    shown = false;
    if (c.form) run([](TfrmTimeSeries&) {});
    else run();
    EXPECT_EQ(shown, c.form);
    Lines boxes;
    for (std::size_t m = before; m < desk.driver.Messages().size(); ++m) boxes.push_back(desk.driver.Messages()[m].text);
    EXPECT_EQ(boxes, c.boxes);
    const Lines evaluated = Evaluations(host);
    ASSERT_FALSE(evaluated.empty());
    // Freeing must be the last evaluation whichever stage failed, even when the grid was never
    // initialized.
    EXPECT_EQ(evaluated.back(), "BL_FreeAllBlockLists() (16)");
    // Puts back a good answer so that the next row has one fault only. Any count above zero will
    // do for the grid, so the rows go on with 3.
    answer(expression, std::string(c.expression) == "IsLayerEmpty" ? "0"
                       : std::string(c.value) == "0"               ? "3"
                                                                   : "true");
  }
  // The first two messages come from the first two rows: an empty layer is an error, a layer that
  // could not be evaluated only a warning.
  EXPECT_EQ(desk.driver.Messages()[1].type, TMsgDlgType::mtWarning);
  EXPECT_EQ(desk.driver.Messages()[0].type, TMsgDlgType::mtError);
}

TEST_F(TimeSeriesCommandTest, WithoutTheGridLayerNothingIsEvaluated) {
  auto& layers = host.model(model)->layers;
  // The fixture adds the grid layer first. Without it there is no layer to evaluate on, so not
  // even the freeing call is made.
  layers.erase(layers.begin());
  run();
  EXPECT_EQ(box_texts(desk), (Lines{"No grid on VORAX Grid layer."}));
  EXPECT_TRUE(Evaluations(host).empty());
}

TEST_F(TimeSeriesCommandTest, ACancelledFileDialogOrABusyPlugInDoesNothing) {
  desk.driver.AnswerDialog(CommonDialogKind::Open, std::nullopt);
  TimeSeriesCommand(model, nullptr, 0);
  EXPECT_TRUE(desk.driver.Messages().empty());
  EXPECT_TRUE(Evaluations(host).empty());
  EXPECT_FALSE(Plugin().PIEBusy);

  // The flag belongs to the command already running, so a refused one must leave it set. The count
  // of dialogs stays at 1 from the cancelled run above, which shows that no second one was opened.
  Plugin().PIEBusy = true;
  TimeSeriesCommand(model, nullptr, 0);
  EXPECT_TRUE(Plugin().PIEBusy);
  EXPECT_EQ(desk.driver.Dialogs().size(), 1u);
  Plugin().PIEBusy = false;
}

TEST_F(TimeSeriesCommandTest, AFaultOfTheMapFileIsAConversionErrorAtStep9) {
  Lines lines = MapFile();
  // Index 10 is the first line of values, right after the first "Pressures" heading, so the reader
  // meets an empty text where a number should be. The file is read before the host is asked
  // anything.
  lines.insert(lines.begin() + 10, "");
  map = write_file("Pmap.bad", lines);
  run();
  EXPECT_EQ(box_texts(desk), (Lines{"\"'' is not a valid floating point value\" Conversion Error. Step: 9"}));
  EXPECT_TRUE(Evaluations(host).empty());
}

TEST_F(TimeSeriesCommandTest, MoreCellListsThanContoursIsAListErrorAtStep68) {
  // A last index of 1 announces two cell lists, but the points layer has one contour, so looking
  // up contour 1 is out of bounds.
  answer("BL_GetCountOfCellLists() - 1", "1");
  answer("BL_GetCountOfACellList(0) - 1", "0");
  run();
  EXPECT_EQ(box_texts(desk), (Lines{"\"List index out of bounds (1)\" String List Error. Step: 68"}));
  EXPECT_EQ(Evaluations(host).back(), "BL_FreeAllBlockLists() (16)");
}

// The step number is passed in and only copied into the text. A failed opening and a failed
// creation of a file share one wording, and a standard exception with no wording of its own gets
// the general one.
TEST(TimeSeriesErrorTextTest, NamesTheKindOfEachError) {
  const struct {
    std::function<void()> raise;
    const char* text;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "\"Out of memory\" Out of memory. Step: 12"},
      {[] { throw EOutOfResources("r"); }, "\"r\" Out of resources. Step: 12"},
      {[] { throw EAccessViolation("a"); }, "\"a\" Access Violation. Step: 12"},
      {[] { throw EFOpenError("o"); }, "\"o\" Error opening file. Step: 12"},
      {[] { throw EFCreateError("c"); }, "\"c\" Error opening file. Step: 12"},
      {[] { throw EConvertError("v"); }, "\"v\" Conversion Error. Step: 12"},
      {[] { throw EOverflow("o"); }, "\"o\" Math Error: overflow. Step: 12"},
      {[] { throw EUnderflow("u"); }, "\"u\" Math Error: underflow. Step: 12"},
      {[] { throw EZeroDivide("z"); }, "\"z\" Math Error: divide by zero. Step: 12"},
      {[] { throw EListError("l"); }, "\"l\" String List Error. Step: 12"},
      {[] { throw Exception("e"); }, "\"e\" Error in Postprocessing PIE. Step: 12"},
      {[] { throw std::runtime_error("x"); }, "\"x\" Error in Postprocessing PIE. Step: 12"},
  };
  for (const auto& c : cases) {
    try {
      // The error is thrown and caught as std::exception, so the function has to find the kind
      // from the object itself and not from its declared type.
      c.raise();
    } catch (const std::exception& e) {
      EXPECT_EQ(TimeSeriesErrorText(e, 12), c.text);
    }
  }
}

}  // namespace
}  // namespace vorax_gui
