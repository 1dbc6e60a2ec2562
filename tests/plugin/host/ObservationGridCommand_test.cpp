/*
 * Checks the command that fills the node grid layer with a copy of the element grid whose nodes
 * can be matched to it. The command reads the element grid through host expressions, clears the
 * node layer, imports a text built from the sizes and the rotated origin, and then compares the
 * node grid's counts and outer lines with the element grid's. A mismatch clears the node layer
 * again. The host's answers are set in advance and do not follow from the imported text, so each
 * test chooses what the check will find.
 */
#include "plugin/host/ObservationGridCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/host/layer_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

constexpr char kElement[] = "VORAX Grid";
constexpr char kNode[] = "VORAX Node Grid";
// Answers are looked up by expression text, so this has to match what the command sends character
// by character.
constexpr char kAngle[] = "If(IsNA(GridAngle()), 0.0, GridAngle())";
constexpr char kMisfit[] = "VORAX Node Grid must be a Grid-Centered Grid.";

// An element grid of 10 rows (heights 1 to 10) and 20 columns (widths 2 to
// 40) at angle 0 with the origin (100, 200), and a node grid that answers as
// a grid-centred one: 11 rows, 21 columns, the same outer lines.
class ObservationGridTest : public ::testing::Test {
 protected:
  ObservationGridTest() {
    // Both layers must exist before the command runs; their handles also serve to look up what was
    // imported and cleared.
    element = add_layer(kElement);
    node = add_layer(kNode);
    at(kElement, "NumRows()", "10");
    at(kElement, "NumColumns()", "20");
    at(kElement, kAngle, "0");
    at(kElement, "NthRowPos(0)", "200");
    at(kElement, "NthColumnPos(0)", "100");
    for (int i = 0; i < 10; ++i)
      at(kElement, "NthRowHeight(" + std::to_string(i) + ")", std::to_string(i + 1));
    for (int i = 0; i < 20; ++i)
      at(kElement, "NthColumnWidth(" + std::to_string(i) + ")", std::to_string(2 * (i + 1)));
    // The far lines are the origin plus the sizes: 100 + 2 * (1 + ... + 20) = 520 and 200 + (1 +
    // ... + 10) = 255. The element grid is asked for them at its count plus one, 20 columns giving
    // index 21.
    at(kElement, "NthColumnPos(21)", "520");
    at(kElement, "NthRowPos(11)", "255");
    // One more line than the element grid has cells, in each direction. The node grid's far lines
    // are asked for at its count less one, so 21 columns give index 20.
    at(kNode, "NumRows()", "11");
    at(kNode, "NumColumns()", "21");
    at(kNode, "NthColumnPos(0)", "100");
    at(kNode, "NthRowPos(0)", "200");
    at(kNode, "NthColumnPos(20)", "520");
    at(kNode, "NthRowPos(10)", "255");
  }

  ANE_HANDLE add_layer(const std::string& name) {
    return ane::layer_add_by_template(host.model, "Layer:\n{\n\tName: \"" + name + "\"\n}\n", 0);
  }
  void at(const std::string& layer, const std::string& expression, const std::string& value) {
    host.host.set_expression(layer, expression, value);
  }
  // The handle must name a layer still in the model, since the result of the lookup is
  // dereferenced.
  const testhost::HostLayer& layer(ANE_HANDLE handle) { return *host.host.layer(host.model, handle); }
  bool run() {
    // Drops the calls the fixture made, so a test sees those of this run. Messages on the desk are
    // not cleared and add up over several runs.
    host.host.clear_log();
    return CreateObservationGrid(host.model);
  }

  testdesk::TestDesk desk;
  RecordingHostFixture host;
  ANE_HANDLE element = 0;
  ANE_HANDLE node = 0;
};

TEST_F(ObservationGridTest, ImportsTheGridCentredCopyAndPassesItsChecks) {
  EXPECT_TRUE(run());
  EXPECT_TRUE(box_texts(desk).empty());
  // The text gives the line counts, each one above the number of cells, and the angle, then the Y
  // origin with the row heights and the X origin with the column widths.
  std::string expected = "11 21 0 0\n200\n";
  for (int i = 1; i <= 10; ++i) expected += std::to_string(i) + "\n";
  expected += "100\n";
  for (int i = 1; i <= 20; ++i) expected += std::to_string(2 * i) + "\n";
  ASSERT_EQ(layer(node).imported, std::vector<std::string>{expected});
  EXPECT_EQ(layer(node).clears, 1);
  EXPECT_EQ(layer(element).clears, 0);
  EXPECT_TRUE(layer(element).imported.empty());
  // Cleared before the text goes in, and only the node grid.
  const auto changes = host.log({"LayerClear", "ImportTextToLayerByHandle"});
  ASSERT_EQ(changes.size(), 2u);
  // Tests that the entry starts with this call: rfind from position 0 can match only there.
  EXPECT_EQ(changes[0].rfind("LayerClear(1, " + std::to_string(node) + ", 0)", 0), 0u) << changes[0];
}

TEST_F(ObservationGridTest, RotatesTheOriginIntoMapCoordinates) {
  // The host gives radians and the text holds degrees. With the origin at (100, 0), X becomes 100
  // * cos 30 = 86.6 and Y becomes 100 * sin 30 = 50.
  at(kElement, kAngle, "0.5235987755982988");  // 30 degrees
  at(kElement, "NthColumnPos(0)", "100");
  at(kElement, "NthRowPos(0)", "0");
  // The node grid has to follow the element grid's new first row, or the check of the outer lines
  // would fail. The positions compared are the unrotated ones.
  at(kNode, "NthRowPos(0)", "0");
  EXPECT_TRUE(run());
  const std::string& text = layer(node).imported.at(0);
  EXPECT_EQ(text.substr(0, text.find('\n')), "11 21 0 30");
  // The number after each origin tells which one it is: 1 is the first row height, 2 the first
  // column width.
  EXPECT_NE(text.find("\n50\n1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n86.6025403784439\n2\n"), std::string::npos) << text;
}

TEST(NodeGridText, OriginInEveryQuadrantAndOnTheAxes) {
  struct Case {
    double x0, y0;
  } cases[] = {{100, 200}, {-100, 200}, {-100, -200}, {100, -200}, {0, 50}, {0, -50}, {0, 0}};
  // For the origin (0, 50) this angle gives X = -50 * sin 0.3 = -14.776 and Y = 50 * cos 0.3 =
  // 47.767, so a point on an axis leaves it.
  const double angle = 0.3;
  for (const Case& c : cases) {
    const std::string text = NodeGridText(angle, c.x0, c.y0, {1}, {1});
    // Y on line 2, X on line 4.
    std::vector<std::string> lines;
    // Collects only lines that end in a newline, so the count of five below also shows that the
    // last line is terminated.
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
      lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), 5u);
    const double x = c.x0 * std::cos(angle) - c.y0 * std::sin(angle);
    const double y = c.x0 * std::sin(angle) + c.y0 * std::cos(angle);
    EXPECT_NEAR(std::stod(lines[3]), x, 1e-12) << c.x0 << " " << c.y0;
    EXPECT_NEAR(std::stod(lines[1]), y, 1e-12) << c.x0 << " " << c.y0;
  }
}

TEST(NodeGridText, RealsInTheUsersDecimalMark) {
  testdesk::TestDesk desk;
  desk.driver.SetSetting("decimal-separator", ",");
  // At angle 0 the origin passes through unchanged, and the five different numbers show the place
  // of each argument: X is given before Y but written after it.
  EXPECT_EQ(NodeGridText(0, 1.5, 2.25, {0.5}, {0.75}), "2 2 0 0\n2,25\n0,5\n1,5\n0,75\n");
}

TEST_F(ObservationGridTest, MissingLayersEndTheCommandUntouched) {
  // From here on the handles kept by the fixture name no layer, so the checks use messages and the
  // log only.
  host.host.model(host.model)->layers.clear();
  EXPECT_FALSE(run());
  EXPECT_EQ(box_texts(desk), std::vector<std::string>{"VORAX Grid layer not found"});
  EXPECT_TRUE(host.log({"LayerClear", "EvaluateStringAtLayer"}).empty());

  add_layer(kElement);
  // Drops the first message, leaving the one about the node grid as the newest.
  desk.driver.ClearLog();
  EXPECT_FALSE(run());
  EXPECT_EQ(desk.driver.Messages().back().text, "VORAX Node Grid layer not found");
  EXPECT_EQ(desk.driver.Messages().back().type, TMsgDlgType::mtError);
  EXPECT_TRUE(host.log({"LayerClear"}).empty());
}

TEST_F(ObservationGridTest, AnElementGridWithoutRowsOrColumnsIsNoGrid) {
  for (const char* empty : {"NumRows()", "NumColumns()"}) {
    // Both counts are restored on each pass, so that just one of them is zero at a time.
    at(kElement, "NumRows()", "10");
    at(kElement, "NumColumns()", "20");
    at(kElement, empty, "0");
    EXPECT_FALSE(run());
    EXPECT_EQ(box_texts(desk).back(), "No Grid on VORAX Grid layer.");
    EXPECT_TRUE(host.log({"LayerClear", "ImportTextToLayerByHandle"}).empty());
  }
}

TEST_F(ObservationGridTest, ABlockCentredNodeGridIsClearedAgain) {
  at(kNode, "NumRows()", "10");
  at(kNode, "NumColumns()", "20");
  EXPECT_FALSE(run());
  EXPECT_EQ(box_texts(desk), std::vector<std::string>{kMisfit});
  // Once before the import and once after the failed check, which is why no imported text remains.
  EXPECT_EQ(layer(node).clears, 2);
  EXPECT_TRUE(layer(node).imported.empty());
  EXPECT_EQ(layer(element).clears, 0);
}

// One outer line of the node grid (at_node) moved against the element
// grid's (at_element); equal values of both are the default fixture's.
struct OuterLine {
  const char* at_node;
  const char* node;
  const char* at_element;
  const char* element;
  bool fits;
};

class OuterLineTest : public ObservationGridTest, public ::testing::WithParamInterface<OuterLine> {};

TEST_P(OuterLineTest, AgreesWithinTheToleranceOrClearsTheNodeGrid) {
  const OuterLine& c = GetParam();
  at(kNode, c.at_node, c.node);
  // Both values are set in each case, even where one repeats the fixture's, so a case reads as a
  // complete pair.
  at(kElement, c.at_element, c.element);
  EXPECT_EQ(run(), c.fits);
  if (c.fits) {
    EXPECT_TRUE(box_texts(desk).empty());
    EXPECT_EQ(layer(node).imported.size(), 1u);
  } else {
    EXPECT_EQ(box_texts(desk), std::vector<std::string>{kMisfit});
    EXPECT_TRUE(layer(node).imported.empty());
  }
}

// The limit lies near 1e-8 of the sum of the two positions: 200.000005 against 200 differs by 5e-6
// / 400 = 1.25e-8 and fails, while 100.000001 against 100 differs by 5e-9 and fits. Where the two
// cancel to a sum of zero, a difference of 1e-16 still fits and 2e-16 does not.
INSTANTIATE_TEST_SUITE_P(
    Lines, OuterLineTest,
    ::testing::Values(OuterLine{"NthColumnPos(0)", "100.000003", "NthColumnPos(0)", "100", false},
                      OuterLine{"NthColumnPos(0)", "100.000001", "NthColumnPos(0)", "100", true},
                      OuterLine{"NthRowPos(0)", "200.000005", "NthRowPos(0)", "200", false},
                      OuterLine{"NthColumnPos(20)", "5e-17", "NthColumnPos(21)", "-5e-17", true},
                      OuterLine{"NthColumnPos(20)", "1e-16", "NthColumnPos(21)", "-1e-16", false},
                      OuterLine{"NthColumnPos(20)", "520", "NthColumnPos(21)", "519", false},
                      OuterLine{"NthRowPos(10)", "255.00001", "NthRowPos(11)", "255", false},
                      OuterLine{"NthRowPos(10)", "0", "NthRowPos(11)", "0", true}));

TEST(SameGridLine, ToleranceRelativeToTheSumAndAbsoluteAtZero) {
  EXPECT_TRUE(SameGridLine(100 + 1e-6, 100));
  EXPECT_FALSE(SameGridLine(100 + 3e-6, 100));
  EXPECT_TRUE(SameGridLine(5e-17, -5e-17));
  EXPECT_FALSE(SameGridLine(1e-16, -1e-16));
  EXPECT_TRUE(SameGridLine(0, 0));
  // The sum is negative here, so its magnitude must set the tolerance: 5e-6 / 600 is about 8.3e-9,
  // which fits.
  EXPECT_TRUE(SameGridLine(-300, -300 - 5e-6));
}

TEST_F(ObservationGridTest, AFailingEvaluationIsAnUnknownException) {
  // One bad height among ten stops the command before any text goes in, and the user sees a
  // general message instead of the conversion error.
  host.host.set_expression(kElement, "NthRowHeight(4)", "not a number");
  EXPECT_FALSE(run());
  EXPECT_EQ(box_texts(desk), std::vector<std::string>{"Unknown Exception"});
  EXPECT_TRUE(layer(node).imported.empty());
}

TEST_F(ObservationGridTest, TheMenuCommandRunsItWithoutAProject) {
  host.host.clear_log();
  // The null project and the zero are enough for the command, which works from the model handle.
  CreateObservationGridCommand(host.model, nullptr, 0);
  EXPECT_EQ(layer(node).imported.size(), 1u);
  EXPECT_TRUE(box_texts(desk).empty());
}

}  // namespace
}  // namespace vorax_gui
