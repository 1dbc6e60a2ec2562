/*
 * Drives the time-series form through its controls and checks the chart, the tab-separated text,
 * the clipboard, the saved files and the printed page that come out of it. A test first adds data
 * sets and points and then chooses a data type, because that choice builds the chart's series from
 * what is there. The form finds its data sets through the global frmPostProcessingForm, which the
 * fixture sets and clears. Dialogs and message boxes are answered by a scripted driver, so an
 * answer has to be queued before the click that asks for it. The format tests work inside a modal
 * showing, where edits stay in the tab's controls until they are applied.
 */
#include "plugin/host/TimeSeriesUnit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/host/PostProcessingUnit.h"
#include "plugin/platform/services.h"
#include "plugin/platform/user_input.h"
#include "tests/plugin/host/post_test_support.h"
#include "tests/plugin/platform/support/xml_reader.h"

namespace vorax_gui {
namespace {

using Lines = std::vector<std::string>;

// Binary mode keeps the "\r\n" line ends that the tests compare. A file that cannot be opened
// gives an empty string, so a missing file shows up as a text mismatch.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The time-series form over the data sets of a post-processing form that
// the test fills: 3 x 1 x 3 nodes, the value at (c, r, l) the set's base
// plus 10 c plus l.
class TimeSeriesFormTest : public PostTest {
 protected:
  // Both forms are created before the global is set, so the creation of the time-series form runs
  // while frmPostProcessingForm does not yet point at post.
  TimeSeriesFormTest()
      : post(Create<TfrmPostProcessingForm>(nullptr)), form(Create<TfrmTimeSeries>(nullptr)) {
    frmPostProcessingForm = post.get();
  }
  // The time-series form goes first, while the global still points at a living form. Left to the
  // members' own destruction, it would go after the global had been cleared.
  ~TimeSeriesFormTest() override {
    form.reset();
    frmPostProcessingForm = nullptr;
  }

  // Storage and radio group are filled in step, so item i of rgDataSet names data set i of
  // GridStorage. With base 1000 the node at column 2, layer 1 holds 1000 + 20 + 1 = 1021.
  void add_set(const std::string& name, double base) {
    auto set = std::make_unique<T3DRealList>(3, 1, 3);
    for (int c = 0; c < 3; ++c)
      for (int l = 0; l < 3; ++l) set->SetValue(c, 0, l, base + 10 * c + l);
    post->GridStorage->AddDataSet(std::move(set), name);
    post->rgDataSet->Items().Add(name);
  }
  // Position i and list item i describe the same point: the position picks the node, the text
  // becomes the title of the series and the tick decides whether it is drawn. Row is not set here;
  // the data sets have the single row 0.
  void add_point(int column, int layer, const std::string& text, bool ticked = true) {
    auto position = std::make_unique<TGridPosition>();
    position->Column = column;
    position->Layer = layer;
    form->Positions.push_back(std::move(position));
    const int item = form->clbDataSets->Items().Add(text);
    form->clbDataSets->SetChecked(item, ticked);
  }
  // Chooses the data type as the command does: the first of the types.
  void plot(const Lines& types) {
    for (const auto& type : types) form->rgDataTypes->Items().Add(type);
    // Setting the index is what starts the plotting, so the types must be listed, and the points
    // and data sets added, before this line.
    form->rgDataTypes->SetItemIndex(0);
  }
  Lines data_lines() {
    TStringList lines;
    form->GetDataText(lines);
    return lines.Lines();
  }
  // Runs act while the form is shown modally, as the user would.
  void shown(std::function<void(TfrmTimeSeries&)> act) {
    // ShowModal returns once a modal result is set, so the answer is registered beforehand and act
    // runs inside that call. A form of another class under this name would make the cast throw.
    desk.driver.AnswerModal("TfrmTimeSeries", [act](TCustomForm& f) {
      act(dynamic_cast<TfrmTimeSeries&>(f));
      f.SetModalResult(mrOk);
    });
    form->ShowModal();
  }

  // Declared before form, so that it is created first and would outlive it.
  Owned<TfrmPostProcessingForm> post;
  Owned<TfrmTimeSeries> form;
};

// The first "Time" of a name may belong to "Time Step No.", so the last one counts, in capitals as
// well. The number is taken as written, without converting units: "1.500E+03 (d)" gives 1500 and
// "2.5E-01 (s)" gives 0.25.
TEST_F(TimeSeriesFormTest, ReadsTheTimeAfterTheLastTimeBeforeTheUnitsUnderEitherMark) {
  const struct {
    const char* name;
    double time;
  } cases[] = {
      {"Time Step No.     5 Time   1500.00     (d) Pressures", 1500},
      {"Initial Conditions;  Time     0.00     (d) Pressures", 0},
      {"Initial Conditions;  Time    1.500E+03 (d) Pressures", 1500},
      {"TIME STEP NO.    12 TIME   2.5E-01     (s) Temperatures", 0.25},
  };
  for (const char* mark : {".", ","}) {
    // The names are written with a full stop whatever the setting, so a comma as the user's mark
    // must not change what is read.
    desk.driver.SetSetting("decimal-separator", mark);
    for (const auto& c : cases) {
      // Clearing first puts the name under test at index 0, the one DataSetTime is asked for.
      post->rgDataSet->Items().Clear();
      post->rgDataSet->Items().Add(c.name);
      EXPECT_EQ(form->DataSetTime(0), c.time) << c.name << " under " << mark;
    }
  }
  post->rgDataSet->Items().Clear();
  // With no number between "Time" and "(d)" the result is a conversion error and not a time of 0,
  // which would pass for the initial conditions.
  post->rgDataSet->Items().Add("Time Step No.     5 Time  (d) Pressures");
  EXPECT_THROW(form->DataSetTime(0), EConvertError);
}

// The type is searched for anywhere in the name, so "Temp" is found inside "Temperatures", while a
// small first letter is enough to miss it.
TEST_F(TimeSeriesFormTest, ATypeIsACaseSensitivePartOfTheName) {
  add_set("Initial Conditions;  Time     0.00     (d) Temperatures", 0);
  EXPECT_TRUE(form->DataSetHasType("Temperatures", 0));
  EXPECT_TRUE(form->DataSetHasType("Temp", 0));
  EXPECT_FALSE(form->DataSetHasType("temperatures", 0));
  EXPECT_FALSE(form->DataSetHasType("Pressures", 0));
}

TEST_F(TimeSeriesFormTest, EachPointIsASeriesOfItsNodeAtTheTimesOfTheChosenTypeSorted) {
  // Stored out of time order, and a data set of another type between them.
  add_set("Time Step No.     2 Time   200.000     (d) Pressures", 2000);
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  add_set("Time Step No.     2 Time   200.000     (d) Temperatures", 9000);
  add_set("Time Step No.     1 Time   100.000     (d) Pressures", 1000);
  // Column 1, layer 2 adds 12 to each base, so bases 0, 1000 and 2000 give 12, 1012 and 2012.
  // Column 2, layer 0 adds 20, hence 2020 at the last time.
  add_point(1, 2, "Column: 1; Row: 0; Elevation: 12.5");
  add_point(2, 0, "Column: 2; Row: 0; Elevation: 1");
  plot({"Pressures", "Temperatures"});
  ASSERT_EQ(form->Chart1->SeriesCount(), 2);
  // Plotting replaces the series the form starts with, and the field has to be null afterwards
  // instead of pointing at a series that is gone.
  EXPECT_EQ(form->Series1, nullptr);
  EXPECT_EQ(form->Chart1->LeftAxis.Title, "Pressures");
  const TLineSeries& first = *form->Chart1->Series(0);
  EXPECT_EQ(first.Title, "Column: 1; Row: 0; Elevation: 12.5");
  ASSERT_EQ(first.Count(), 3);
  EXPECT_EQ((std::vector<double>{first.XValue(0), first.XValue(1), first.XValue(2)}),
            (std::vector<double>{0, 100, 200}));
  EXPECT_EQ((std::vector<double>{first.YValue(0), first.YValue(1), first.YValue(2)}),
            (std::vector<double>{12, 1012, 2012}));
  EXPECT_EQ(form->Chart1->Series(1)->YValue(2), 2020);
  // The format tab shows the new series.
  EXPECT_EQ(form->dgSeriesNames->RowCount(), 3);
  EXPECT_EQ(form->dgSeriesNames->Rows(2),
            (std::vector<std::string>{"Column: 2; Row: 0; Elevation: 1", "", "Circle", "3", "3"}));
  // Filling the grid from the chart must not count as an edit, or leaving the format tab would ask
  // about changes nobody made.
  EXPECT_FALSE(form->FormatChanged);

  // Another type rebuilds the series from the same points. One data set is of this type, so one
  // value is left: 9000 + 12.
  form->rgDataTypes->SetItemIndex(1);
  EXPECT_EQ(form->Chart1->Series(0)->Count(), 1);
  EXPECT_EQ(form->Chart1->Series(0)->YValue(0), 9012);
  EXPECT_EQ(form->Chart1->LeftAxis.Title, "Temperatures");
}

// Symbols repeat after nine: series 17 has the small dot of series 8, as 17 - 9 = 8. Eighteen
// points make two full rounds, and they may share one node because their values play no part here.
TEST_F(TimeSeriesFormTest, ColoursAndSymbolsCycle) {
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  for (int k = 0; k < 18; ++k) add_point(0, 0, "point " + std::to_string(k));
  plot({"Pressures"});
  ASSERT_EQ(form->Chart1->SeriesCount(), 18);
  const TLineSeries& s17 = *form->Chart1->Series(17);
  EXPECT_EQ(s17.SeriesColor, RGB(0, 255, 255));
  EXPECT_EQ(form->Chart1->Series(16)->SeriesColor, RGB(255, 255, 0));
  EXPECT_EQ(form->Chart1->Series(5)->SeriesColor, RGB(128, 128, 128));
  EXPECT_EQ(form->Chart1->Series(9)->Pointer.Style, TSeriesPointerStyle::psRectangle);
  EXPECT_EQ(form->Chart1->Series(8)->Pointer.Style, TSeriesPointerStyle::psSmallDot);
  EXPECT_EQ(s17.Pointer.Style, TSeriesPointerStyle::psSmallDot);
  EXPECT_EQ(form->Chart1->Series(7)->Pointer.Style, TSeriesPointerStyle::psDiamond);
  EXPECT_TRUE(s17.Pointer.Visible);
  EXPECT_EQ(s17.Pointer.HorizSize, 3);
  EXPECT_EQ(s17.Pointer.VertSize, 3);
}

TEST_F(TimeSeriesFormTest, AnUntickedPointIsHiddenFromThePictureButNotFromTheText) {
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  add_set("Time Step No.     1 Time   100.000     (d) Pressures", 1000);
  add_point(0, 0, "shown");
  add_point(1, 0, "unticked", false);
  plot({"Pressures"});
  // An unticked point still gets its series, merely an inactive one, so points and series keep the
  // same indices.
  EXPECT_FALSE(form->Chart1->Series(1)->Active);
  const testxml::Element svg = testxml::parse(form->Chart1->SvgText());
  EXPECT_EQ(svg.by_id("series")->all("polyline").size(), 1u);
  std::vector<std::string> legend;
  for (const auto* t : svg.by_id("legend")->all("text")) legend.push_back(t->text);
  EXPECT_EQ(legend, (std::vector<std::string>{"shown"}));
  // Column 1 adds 10, so the hidden point contributes 10 and 1010 beside the shown 0 and 1000.
  EXPECT_EQ(data_lines(), (Lines{"Time\tshown\tunticked", "Time\tshown\tunticked", "0\t0\t10", "100\t1000\t1010"}));
}

TEST_F(TimeSeriesFormTest, TheDataTextHasTwoHeadersAndALineOfValuesPerTime) {
  add_set("Time Step No.     2 Time   2.5     (d) Pressures", 2000.5);
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  add_set("Time Step No.     1 Time   1.25     (d) Pressures", 1000);
  add_point(0, 0, "Column: 0; Row: 0; Elevation: 1");
  add_point(1, 1, "Column: 1; Row: 0; Elevation: 6");
  plot({"Pressures"});
  // A new title tells the two headers apart: the first keeps the text of the point, the second
  // follows the title of the series.
  form->Chart1->Series(1)->Title = "renamed";
  TStringList lines;
  form->GetDataText(lines);
  EXPECT_EQ(lines.Text(),
            "Time\tColumn: 0; Row: 0; Elevation: 1\tColumn: 1; Row: 0; Elevation: 6\r\n"
            "Time\tColumn: 0; Row: 0; Elevation: 1\trenamed\r\n"
            "0\t0\t11\r\n"
            "1.25\t1000\t1011\r\n"
            "2.5\t2000.5\t2011.5\r\n");
  desk.driver.SetSetting("decimal-separator", ",");
  // Two headers and the times 0 and 1.25 come first, so index 4 is the line for 2.5. Tabs separate
  // the columns, so a decimal comma does not split a value.
  EXPECT_EQ(data_lines()[4], "2,5\t2000,5\t2011,5");
}

TEST_F(TimeSeriesFormTest, WithoutSeriesOrTypesTheTextIsItsHeaders) {
  EXPECT_EQ(form->Chart1->SeriesCount(), 1);  // the form's own series, empty
  form->rgDataTypesClick(nullptr);  // no type to choose: nothing changes
  EXPECT_EQ(form->Chart1->SeriesCount(), 1);
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  plot({"Pressures"});
  // Choosing a type without any points still removes the form's own series.
  EXPECT_EQ(form->Chart1->SeriesCount(), 0);
  // The lines of values depend on the series: without a point, the data set at time 0 gives no
  // line either.
  EXPECT_EQ(data_lines(), (Lines{"Time", "Time"}));
  // One row stays below the titles although there is no series to fill it.
  EXPECT_EQ(form->dgSeriesNames->RowCount(), 2);
  EXPECT_EQ(form->dgSeriesNames->Rows(0),
            (std::vector<std::string>{"Series", "Color", "Symbol", "Vert. Size", "Horiz. Size"}));
}

TEST_F(TimeSeriesFormTest, TextAndPicturesGoToTheClipboardAndToFiles) {
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  add_point(0, 0, "a");
  plot({"Pressures"});
  form->DataasText1->Click();
  EXPECT_EQ(desk.driver.Clipboard(), "Time\ta\r\nTime\ta\r\n0\t0\r\n");
  form->Bitmap1->Click();
  EXPECT_EQ(desk.driver.Clipboard(), form->Chart1->SvgText());
  // The text was copied before the picture, yet the log holds one note, so copying text leaves
  // none.
  EXPECT_EQ(desk.driver.Log({"note"}), (Lines{"note clipboard picture svg"}));

  // The chosen name has no extension; the file read back is "ts.txt", with the default extension
  // added.
  desk.driver.AnswerDialog(CommonDialogKind::Save, (folder / "ts").string());
  form->btnSave->Click();
  EXPECT_EQ(read(folder / "ts.txt"), "Time\ta\r\nTime\ta\r\n0\t0\r\n");
  // The three picture commands, whatever format they are named for, offer and write SVG.
  for (TMenuItem* item : {form->EnhancedWindowsMetafile2, form->WindowsMetafile2, form->Bitmap2}) {
    desk.driver.AnswerDialog(CommonDialogKind::Save, (folder / "chart").string());
    item->Click();
    const CommonDialogRequest& request = desk.driver.Dialogs().back();
    EXPECT_EQ(request.filter, "SVG pictures (*.svg)|*.svg|All files (*.*)|*.*");
    EXPECT_EQ(request.default_ext, "svg");
    EXPECT_EQ(read(folder / "chart.svg"), form->Chart1->SvgText());
    // Removed after each command, so that the next comparison cannot be met by the file of the one
    // before.
    std::filesystem::remove(folder / "chart.svg");
  }
  // Cancelled: nothing written.
  desk.driver.AnswerDialog(CommonDialogKind::Save, std::nullopt);
  // A cancelled dialog is recorded too, which lets its filter and extension be checked without
  // saving.
  form->DataasText2->Click();
  EXPECT_EQ(desk.driver.Dialogs().back().filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_EQ(desk.driver.Dialogs().back().default_ext, "txt");
}

TEST_F(TimeSeriesFormTest, PrintsTheChartScaledIntoTheMarginsOfThePage) {
  add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
  add_point(0, 0, "a");
  plot({"Pressures"});
  // Without an alignment the chart keeps the bounds set next; an aligned control would be sized by
  // its parent.
  form->Chart1->SetAlign(TAlign::alNone);
  form->Chart1->SetBounds(0, 0, 600, 400);
  form->PrintLeftMargin = form->PrintRightMargin = form->PrintTopMargin = form->PrintBottomMargin = 100;
  desk.driver.AnswerDialog(CommonDialogKind::Print, "1");
  form->btnPrint->Click();
  const auto& pages = desk.platform.printer().PrintedPages();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].Ops().size(), 1u);
  const CanvasOp& op = pages[0].Ops()[0];
  EXPECT_EQ(op.rect, Rect(0, 0, 2480, 3508));
  const testxml::Element page = testxml::parse(op.content);
  const testxml::Element* chart = page.by_id("chart");
  ASSERT_NE(chart, nullptr);
  // The width decides the scale: 2379 - 100 = 2279 over 600 is about 3.798, and 400 times that is
  // 1519, so the bottom lies at 100 + 1519 = 1619. Filling the height instead would need a scale
  // above 8 and run past the right margin.
  EXPECT_EQ(Rect(std::stoi(chart->attribute("x")), std::stoi(chart->attribute("y")),
                 std::stoi(chart->attribute("x")) + std::stoi(chart->attribute("width")),
                 std::stoi(chart->attribute("y")) + std::stoi(chart->attribute("height"))),
            Rect(100, 100, 2379, 1619));
  // The chart keeps its own coordinates; the enlargement comes from the larger width and height
  // around this view box.
  EXPECT_EQ(chart->attribute("viewBox"), "0 0 600 400");
  // A cancelled print dialog prints nothing.
  desk.driver.AnswerDialog(CommonDialogKind::Print, std::nullopt);
  form->btnPrint->Click();
  // Log entries are picked by how they begin, so "print" does not match "note print". The one note
  // left is that of the first click.
  EXPECT_EQ(desk.driver.Log({"print"}).size(), 0u);
  EXPECT_EQ(desk.driver.Log({"note print"}).size(), 1u);
}

// Starts from a plotted chart with two series, "first" in grid row 1 and "second" in row 2, the
// latter drawn in black.
class FormatTabTest : public TimeSeriesFormTest {
 protected:
  FormatTabTest() {
    add_set("Initial Conditions;  Time     0.00     (d) Pressures", 0);
    add_point(0, 0, "first");
    add_point(1, 0, "second");
    plot({"Pressures"});
  }
};

TEST_F(FormatTabTest, ANewColourAsksOnTheNextPageAndNoRestoresTheOldOne) {
  // No has to come before Yes: it restores black, which the second pass expects to find in the
  // chart, while Yes leaves the new colour there.
  for (const TModalResult answer : {mrNo, mrYes}) {
    shown([&](TfrmTimeSeries& f) {
      user::SelectPage(*f.PageControl1, *f.tabFormat);
      user::SelectCell(*f.dgSeriesNames, kColorColumn, 2);
      desk.driver.AnswerDialog(CommonDialogKind::Color, std::to_string(RGB(1, 2, 3)));
      f.dgSeriesNames->EditButtonClick();
      // The new colour waits in SeriesColors, apart from the chart, so that it can still be given
      // up.
      EXPECT_EQ(f.SeriesColors[1]->Color, RGB(1, 2, 3));
      EXPECT_EQ(f.Chart1->Series(1)->SeriesColor, RGB(0, 0, 0));  // only when applied
      // Leaving the format page raises the question, so its answer is queued before the page
      // changes.
      desk.driver.AnswerMessage(answer);
      user::SelectPage(*f.PageControl1, *f.tabPlots);
    });
    const auto& question = desk.driver.Messages().back();
    EXPECT_EQ(question.text, "Do you wish to accept your changes in chart format?");
    EXPECT_EQ(question.type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(question.buttons, mbYesNoCancel);
    const TColor expected = answer == mrYes ? RGB(1, 2, 3) : RGB(0, 0, 0);
    EXPECT_EQ(form->SeriesColors[1]->Color, expected);
    EXPECT_EQ(form->Chart1->Series(1)->SeriesColor, expected);
    EXPECT_FALSE(form->FormatChanged);
  }
}

// Applying works through the settings in order and does not undo. Legend, series title and symbol
// are already in the chart when the vertical size fails; the size stays 3, and the bottom axis
// title, which comes later, stays "Time".
TEST_F(FormatTabTest, ApplyingStopsAtASizeThatIsNoIntegerKeepingWhatWentBefore) {
  shown([&](TfrmTimeSeries& f) {
    user::SelectPage(*f.PageControl1, *f.tabFormat);
    user::Click(*f.cbLegend);  // legend off
    user::EditCell(*f.dgSeriesNames, kSeriesColumn, 1, "renamed");
    f.dgSeriesNames->SetCells(kSymbolColumn, 1, "Star");
    // The number column takes a real; the size must be an integer.
    user::EditCell(*f.dgSeriesNames, kVertSizeColumn, 1, "2.5");
    user::Focus(*f.edBotTitle);
    user::TypeText(*f.edBotTitle, "Days");
    user::Click(*f.btnApply);
  });
  EXPECT_EQ(box_texts(desk), (Lines{"'2.5' is not a valid integer value"}));
  const TLineSeries& s = *form->Chart1->Series(0);
  EXPECT_FALSE(form->Chart1->Legend.Visible);
  EXPECT_EQ(s.Title, "renamed");
  EXPECT_EQ(s.Pointer.Style, TSeriesPointerStyle::psStar);
  EXPECT_EQ(s.Pointer.VertSize, 3);
  EXPECT_EQ(form->Chart1->BottomAxis.Title, "Time");
  // A stopped apply leaves the flag set, because part of the changes has not been taken over.
  EXPECT_TRUE(form->FormatChanged);
}

// Typing in the title memo does not mark the format as changed, so leaving the tab raises no
// question and the chart keeps its old title until Apply is clicked.
TEST_F(FormatTabTest, TheTitleTextAloneAsksNothingAndIsAppliedWithTheRest) {
  shown([&](TfrmTimeSeries& f) {
    user::SelectPage(*f.PageControl1, *f.tabFormat);
    user::Focus(*f.memoTitle);
    user::TypeText(*f.memoTitle, "!");
    user::SelectPage(*f.PageControl1, *f.tabSeries);
  });
  EXPECT_TRUE(desk.driver.Messages().empty());
  EXPECT_EQ(form->Chart1->Title.Text.Lines(), (Lines{"VORAX Time Series Plots"}));
  shown([&](TfrmTimeSeries& f) {
    user::SelectPage(*f.PageControl1, *f.tabFormat);
    user::Focus(*f.memoTitle);
    user::TypeText(*f.memoTitle, "!");
    user::Click(*f.btnApply);
  });
  // The result is a single "!", so the typed text replaced what the memo held, including the mark
  // from the first showing.
  EXPECT_EQ(form->Chart1->Title.Text.Lines(), (Lines{"!"}));
}

TEST_F(FormatTabTest, MarginsLeftEmptyOrNegativeHoldZero) {
  shown([&](TfrmTimeSeries& f) {
    user::SelectPage(*f.PageControl1, *f.tabFormat);
    for (TArgusDataEntry* entry : {f.adeLeftMargin, f.adeTopMargin}) {
      user::Focus(*entry);
      entry->SelectAll();
      user::TypeText(*entry, "25");
    }
    // The left margin holds 25 by now, so the 0 expected below must come from emptying the field
    // and not from a value that was never entered.
    user::Focus(*f.adeLeftMargin);
    f.adeLeftMargin->SelectAll();
    user::PressKey(*f.adeLeftMargin, VK_DELETE);
    user::Focus(*f.adeRightMargin);
    f.adeRightMargin->SelectAll();
    user::TypeText(*f.adeRightMargin, "-5");
    user::Click(*f.btnApply);
  });
  EXPECT_EQ(form->PrintLeftMargin, 0);
  EXPECT_EQ(form->PrintRightMargin, 0);
  EXPECT_EQ(form->PrintTopMargin, 25);
  EXPECT_FALSE(form->FormatChanged);
}

TEST_F(FormatTabTest, FontsGridStylesAndLegendPositionAreAppliedAndLoaded) {
  shown([&](TfrmTimeSeries& f) {
    user::SelectPage(*f.PageControl1, *f.tabFormat);
    user::ChooseItem(*f.comboLeftGridStyle, 0);       // clear
    user::ChooseItem(*f.comboBottomGridStyle, 2);     // dash dot
    user::ChooseItem(*f.comboLegendPosition, 3);      // Top
    // The answer lists font name, size, style and colour. The empty third part of the next one
    // stands for no style.
    desk.driver.AnswerDialog(CommonDialogKind::Font, "Courier New,14,bold,clRed");
    user::Click(*f.btnLeftAxisFont);
    desk.driver.AnswerDialog(CommonDialogKind::Font, "Times,12,,clBlue");
    user::Click(*f.btnBotTitleFont);
    user::Click(*f.btnApply);
  });
  const TChart& chart = *form->Chart1;
  EXPECT_EQ(chart.LeftAxis.Grid.Style, TPenStyle::psClear);
  EXPECT_EQ(chart.BottomAxis.Grid.Style, TPenStyle::psDashDot);
  EXPECT_EQ(chart.Legend.Alignment, TLegendAlignment::laTop);
  EXPECT_EQ(chart.LeftAxis.LabelsFont.Name, "Courier New");
  EXPECT_EQ(chart.LeftAxis.LabelsFont.Style, fsBold);
  EXPECT_EQ(chart.BottomAxis.TitleFont.Name, "Times");
  EXPECT_EQ(form->comboBottomGridStyle->Text(), "dash dot");
  EXPECT_EQ(form->comboLegendPosition->Text(), "Top");
}

TEST_F(FormatTabTest, TheColourColumnAndTitleRowAreDrawnByTheForm) {
  // Clearing the recorded operations first leaves those of this one repaint to be examined.
  form->dgSeriesNames->Canvas().ClearOps();
  form->dgSeriesNames->Repaint();
  const TRect colour = form->dgSeriesNames->CellRect(kColorColumn, 2);
  const TRect title = form->dgSeriesNames->CellRect(kSymbolColumn, 0);
  const TRect name = form->dgSeriesNames->CellRect(kSeriesColumn, 1);
  bool colour_filled = false, title_filled = false, name_on_window = false;
  for (const CanvasOp& op : form->dgSeriesNames->Canvas().Ops()) {
    // A cell may be filled more than once. The colour check stays true once a black fill was seen,
    // whereas the title and name checks keep the result of the last matching operation.
    if (op.kind == CanvasOp::Kind::FillRect && op.rect == colour) colour_filled = op.brush.Color == RGB(0, 0, 0) || colour_filled;
    if (op.kind == CanvasOp::Kind::FillRect && op.rect == title) title_filled = op.brush.Color == clBtnFace;
    if (op.kind == CanvasOp::Kind::Text && op.rect == name) name_on_window = op.brush.Color == clWindow && op.text == "first";
  }
  EXPECT_TRUE(colour_filled);
  EXPECT_TRUE(title_filled);
  EXPECT_TRUE(name_on_window);
}

TEST_F(TimeSeriesFormTest, HelpOpensTheTimeSeriesPage) {
  // The help folder lies two levels above the executable's and down through ArgusHelp, so both
  // have to share the "Argus" folder here.
  desk.platform.SetExecutableFolder((folder / "Argus/DatFiles/bin").string());
  std::filesystem::create_directories(folder / "Argus/ArgusHelp/VORAX_Help");
  form->btnHelp->Click();
  EXPECT_NE(read(folder / "Argus/ArgusHelp/VORAX_Help/lasthelp.htm").find("vorax_text/timeseries.htm"),
            std::string::npos);
}

}  // namespace
}  // namespace vorax_gui
