/*
 * Tests the form that finds the grid crossing nearest to a point and gives its column, row and map
 * coordinates, and then the menu command that opens it. RotationTest makes the form itself and has
 * the recording host answer the grid expressions that set_grid registers; calculate then fills in
 * the form and clicks its button. CalculateCommandTest goes through CalculateCoordinateCommand on
 * a project held by the host, and looks at the busy flag, the reuse of the form and the handling
 * of errors.
 */
#include "plugin/host/RotationCalculator.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/PluginState.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/host/form_dialog.h"
#include "tests/plugin/host/host_test_support.h"
#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

// The shortest text that reads back as the same double.
std::string exact(double value) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
  // no terminating zero, hence the string is built from the end pointer. It also ignores locale
  // and user settings, so the host's answers keep their point when a test changes the decimal
  // mark.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The layer name has to match the one in the set_expression calls of set_grid.
constexpr char kGridLayer[] =
    "Layer:\n{\n\tName: \"VORAX Grid\"\n\tUnits: \"Units\"\n\tType: \"Grid\"\n}\n";

// A grid layer whose column and row lines lie at the given positions.
class RotationTest : public ::testing::Test {
 protected:
  RotationTest() {
    std::string note;
    // The layer comes first because set_grid addresses it by name.
    EXPECT_NE(host_.host.add_project_layers(host_.model, kGridLayer, note), 0) << note;
    set_grid({0, 10, 20, 30}, {0, 10, 20, 30}, 0);
  }

  // Registers the host's answer for every expression about the grid. The arguments are line
  // positions, one more than there are cells: four column lines give NumColumns() = 3. A smaller
  // grid set later does not remove the answers for higher line numbers; just the counts shrink.
  void set_grid(const std::vector<double>& columns, const std::vector<double>& rows,
                double angle) {
    auto& h = host_.host;
    h.set_expression("VORAX Grid", "If(IsNA(GridAngle()), 0.0, GridAngle())",
                     exact(angle));
    h.set_expression("VORAX Grid", "NumColumns()", IntToStr(int(columns.size()) - 1));
    h.set_expression("VORAX Grid", "NumRows()", IntToStr(int(rows.size()) - 1));
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string f = "NthColumnPos(" + std::to_string(i) + ")";
      h.set_expression("VORAX Grid", "If(IsNA(" + f + "), 0.0, " + f + ")",
                       exact(columns[i]));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string f = "NthRowPos(" + std::to_string(i) + ")";
      h.set_expression("VORAX Grid", "If(IsNA(" + f + "), 0.0, " + f + ")",
                       exact(rows[i]));
    }
  }

  // The four results after a calculation of (x, y) put into the form.
  std::vector<std::string> calculate(const std::string& x, const std::string& y) {
    // The handler runs inside ShowModal, so it has to be queued first. The same form serves all
    // calls of a test, which is why results of an earlier calculation can still be there after a
    // failed one.
    desk_.driver.AnswerModal("TfrmRotation", [&](TCustomForm&) {
      form_->adeVORAXX->SetText(x);
      form_->adeVORAXY->SetText(y);
      user::Click(*form_->btnCalc);
    });
    form_->ShowModal();
    return {form_->adeColumn->Text(), form_->adeRow->Text(), form_->adeArgusX->Text(),
            form_->adeArgusY->Text()};
  }

  // The order matters: form_ is initialised last because its initialiser reads host_.model, and it
  // is destroyed first, while the desk and the host still exist.
  testdesk::TestDesk desk_;
  RecordingHostFixture host_;
  Owned<TfrmRotation> form_ = [this] {
    Owned<TfrmRotation> form = CreateOwned<TfrmRotation>();
    form->Host = host_.model;
    return form;
  }();
};

TEST_F(RotationTest, ResultsStayDisabledUntilTheFirstCalculation) {
  EXPECT_EQ(form_->Caption(), "Calculate Rotated Coordinates");
  for (auto* result : {form_->adeArgusX, form_->adeArgusY, form_->adeColumn, form_->adeRow})
    EXPECT_FALSE(result->Enabled()) << result->Name();
  // Any valid point will do here; what counts is that a calculation has succeeded.
  calculate("1", "1");
  for (auto* result : {form_->adeArgusX, form_->adeArgusY, form_->adeColumn, form_->adeRow})
    EXPECT_TRUE(result->Enabled()) << result->Name();
}

// Points off the grid go to the outermost line: 100 gives column 3 at 30 and -50 gives row 0 at 0.
// For 26 the line at 30 is 4 away and the one at 20 is 6 away, so column 3 wins.
TEST_F(RotationTest, FindsTheNearestLinesOfAnUnrotatedGrid) {
  const struct {
    const char *x, *y;
    std::vector<std::string> results;  // column, row, X, Y
  } cases[] = {
      {"12", "12", {"1", "1", "10", "10"}},
      {"5", "15", {"0", "1", "0", "10"}},  // ties: the earlier line
      {"100", "-50", {"3", "0", "30", "0"}},
      {"26", "24", {"3", "2", "30", "20"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calculate(c.x, c.y), c.results) << c.x << ", " << c.y;
}

TEST_F(RotationTest, TheFirstLineNeedNotLieAtZero) {
  set_grid({5, 15, 25}, {-40, -20}, 0);
  // Column and row are line numbers counted from 0, not positions: 0 is nearest to the line at 5
  // and -100 to the one at -40, both number 0.
  EXPECT_EQ(calculate("0", "-100"), (std::vector<std::string>{"0", "0", "5", "-40"}));
}

TEST_F(RotationTest, ARotatedGridTurnsTheCrossingIntoMapCoordinates) {
  set_grid({0, 10, 20, 30}, {0, 10, 20, 30}, std::numbers::pi / 2);
  // The point is taken in the grid's own axes and not turned: (9, 21) is nearest to the crossing
  // (10, 20). Only that crossing is turned, by x cos a - y sin a and x sin a + y cos a, which at
  // 90 degrees gives (-20, 10).
  EXPECT_EQ(calculate("9", "21"), (std::vector<std::string>{"1", "2", "-20", "10"}));
  set_grid({0, 10, 20, 30}, {0, 10, 20, 30}, std::numbers::pi / 6);
  // (10, 20) turned by 30 degrees.
  const auto results = calculate("9", "21");
  // A tolerance is needed since the sine and cosine are rounded and the result has passed through
  // text.
  EXPECT_NEAR(StrToFloat(results[2], '.'), 10 * std::sqrt(3.0) / 2 - 20 * 0.5, 1e-12);
  EXPECT_NEAR(StrToFloat(results[3], '.'), 10 * 0.5 + 20 * std::sqrt(3.0) / 2, 1e-12);
}

TEST_F(RotationTest, ResultsUseTheUsersDecimalMark) {
  desk_.platform.settings().SetDecimalSeparator(',');
  set_grid({0, 2.5, 5}, {0, 0.25}, 0);
  // The inputs mix both marks on purpose: "2,4" and "0.3" are each read as numbers, while the
  // results use the comma throughout.
  EXPECT_EQ(calculate("2,4", "0.3"), (std::vector<std::string>{"1", "1", "2,5", "0,25"}));
}

// The entry keeps a number while it is typed into; texts that are still
// being typed ("-", "1e") are not numbers yet.
TEST_F(RotationTest, ACoordinateThatIsNoNumberIsShownAndTheResultsKept) {
  const auto before = calculate("12", "12");
  for (const char* bad : {"-", "1e"}) {
    // Clearing the log on each round makes the check below mean exactly one message per bad text.
    desk_.driver.ClearLog();
    EXPECT_EQ(calculate(bad, "3"), before) << bad;
    EXPECT_EQ(desk_.driver.Log({"message"}),
              std::vector<std::string>{"message error: '" + std::string(bad) +
                                       "' is not a valid floating point value"});
  }
}

// The menu command on a project of the host.
class CalculateCommandTest : public ::testing::Test {
 protected:
  // Declared before host_, so the desk is still there when the project and its dialog are
  // destroyed.
  testdesk::TestDesk desk_;
  ProjectOnHost host_;
};

TEST_F(CalculateCommandTest, ShowsTheDialogsOneCalculatorBusyMeanwhile) {
  // Kept to compare with the form of the second command. The project dialog owns the form, so it
  // lives on between the two commands and still has the "7" typed the first time.
  TCustomForm* first = nullptr;
  desk_.driver.AnswerModal("TfrmRotation", [&](TCustomForm& form) {
    first = &form;
    EXPECT_TRUE(Plugin().PIEBusy);
    EXPECT_EQ(form.Owner(), host_.dialog);
    EXPECT_EQ(static_cast<TfrmRotation&>(form).Host, host_.model);
    static_cast<TfrmRotation&>(form).adeVORAXX->SetText("7");
  });
  CalculateCoordinateCommand(host_.model, nullptr, 0);
  EXPECT_FALSE(Plugin().PIEBusy);
  EXPECT_EQ(Plugin().PIEData, host_.project.get());
  EXPECT_EQ(host_.dialog->CurrentModelHandle, host_.model);

  desk_.driver.AnswerModal("TfrmRotation", [&](TCustomForm& form) {
    EXPECT_EQ(&form, first);
    EXPECT_EQ(static_cast<TfrmRotation&>(form).adeVORAXX->Text(), "7");
  });
  CalculateCoordinateCommand(host_.model, nullptr, 0);
  EXPECT_FALSE(Plugin().PIEBusy);
}

TEST_F(CalculateCommandTest, WhileBusyNothingHappens) {
  Plugin().PIEBusy = true;
  CalculateCoordinateCommand(host_.model, nullptr, 0);  // an unscripted form would fail
  EXPECT_TRUE(Plugin().PIEBusy);
  // The current project is not set either, so the busy check comes before the model's project is
  // looked up.
  EXPECT_EQ(Plugin().PIEData, nullptr);
}

// The exception must not travel through the command into the host, and the busy flag has to be
// cleared on this path too, or every later command would be refused.
TEST_F(CalculateCommandTest, AnErrorInsideTheFormIsSwallowedAndTheFlagCleared) {
  desk_.driver.AnswerModal("TfrmRotation", [](TCustomForm&) { throw Exception("inside"); });
  CalculateCoordinateCommand(host_.model, nullptr, 0);
  EXPECT_FALSE(Plugin().PIEBusy);
  EXPECT_TRUE(desk_.driver.Messages().empty());
}

TEST_F(CalculateCommandTest, AModelWithoutProjectIsToldSo) {
  // With no project there is no dialog to own a form, so the user gets a message instead, unlike
  // the silent error above.
  host_.host.model(host_.model)->project = nullptr;
  CalculateCoordinateCommand(host_.model, nullptr, 0);
  EXPECT_EQ(box_texts(desk_), std::vector<std::string>{"No VORAX project in this model."});
  EXPECT_FALSE(Plugin().PIEBusy);
}

}  // namespace
}  // namespace vorax_gui
