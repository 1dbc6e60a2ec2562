/*
 * Renders charts to SVG text, parses that text back into an element tree and checks the tree by
 * element id, so that the picture is judged by its content and not by exact text. A fixture builds
 * one titled chart on a form, and a helper hangs line series on it. Tests change the chart first
 * and then ask for a new picture, because a parsed tree does not follow later changes. Coordinates
 * are compared with the plot frame read from the same picture.
 */
#include "plugin/platform/charts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/platform/forms.h"
#include "tests/plugin/platform/support/scripted_driver.h"
#include "tests/plugin/platform/support/xml_reader.h"

namespace vorax_gui {
namespace {

using testxml::Element;

// The form owns the chart and every series made here, so the tests hold plain pointers and delete
// nothing themselves.
class ChartTest : public ::testing::Test {
 protected:
  ChartTest() : form(CreateOwned<TForm>()) {
    chart = new TChart(form.get());
    chart->SetParent(form.get());
    chart->SetBounds(0, 0, 600, 400);
    chart->Title.Text.Add("VORAX Time Series Plots");
    chart->BottomAxis.Title = "Time";
    chart->LeftAxis.Title = "Pressures";
  }
  // The series joins the chart only after its points are in. The returned pointer stays valid
  // until the series is freed or the form goes, and tests use it to alter the series after it is
  // attached.
  TLineSeries* add(const std::string& title, const std::vector<std::pair<double, double>>& points) {
    auto* s = new TLineSeries(form.get());
    s->Title = title;
    for (const auto& [x, y] : points) s->AddXY(x, y);
    s->SetParentChart(chart);
    return s;
  }
  // Renders anew on each call. Keep the result in a local variable while using pointers from by_id
  // or all, since they point into this tree.
  Element svg() const { return testxml::parse(chart->SvgText()); }
  // A null group gives an empty list, so a missing id shows up as a failed comparison instead of a
  // crash.
  static std::vector<std::string> texts(const Element* group) {
    std::vector<std::string> found;
    if (group != nullptr)
      for (const Element* t : group->all("text")) found.push_back(t->text);
    return found;
  }

  // Declared before form, so it is set up before the form is created and torn down after the form
  // is destroyed.
  testdesk::TestDesk desk;
  Owned<TForm> form;
  TChart* chart;
};

TEST_F(ChartTest, DrawsTitlesOnePolylinePerVisibleSeriesAndTheirLegendEntries) {
  add("Column: 1; Row: 0; Elevation: 12.5", {{0, 5}, {100, 7}, {200, 6}});
  // Switched off after it is attached: the series still belongs to the chart but must be absent
  // from both the polylines and the legend.
  add("hidden", {{0, 1}, {100, 2}})->Active = false;
  add("Column: 2; Row: 0; Elevation: 12.5", {{0, 3}, {100, 4}, {200, 9}});
  const Element root = svg();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.attribute("width"), "600");
  EXPECT_EQ(root.attribute("height"), "400");
  EXPECT_EQ(texts(root.by_id("title")), (std::vector<std::string>{"VORAX Time Series Plots"}));
  // Picks the title by its class, as an axis group may hold other texts too; "(none)" makes a
  // missing title readable in the failure.
  auto axis_title = [&](const char* axis) {
    for (const Element* t : root.by_id(axis)->all("text"))
      if (t->attribute("class") == "axis-title") return t->text;
    return std::string("(none)");
  };
  EXPECT_EQ(axis_title("bottom-axis"), "Time");
  EXPECT_EQ(axis_title("left-axis"), "Pressures");
  const auto lines = root.by_id("series")->all("polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(testxml::points(lines[0]->attribute("points")).size(), 3u);
  // The helper sets no colour, so this is the one the first series gets by itself.
  EXPECT_EQ(lines[0]->attribute("stroke"), "#ff0000");
  EXPECT_EQ(texts(root.by_id("legend")),
            (std::vector<std::string>{"Column: 1; Row: 0; Elevation: 12.5", "Column: 2; Row: 0; Elevation: 12.5"}));
  EXPECT_EQ(chart->Picture().Format, "svg");
  EXPECT_EQ(chart->Picture().Width, 600);
}

TEST_F(ChartTest, PointsStaySortedByTimeAndSpanThePlotArea) {
  // Given out of time order on purpose; each y must move with its x, so the 4 given at time 0 ends
  // up at index 0.
  TLineSeries* s = add("a", {{300, 1}, {0, 4}, {200, 2}, {100, 3}});
  EXPECT_EQ((std::vector<double>{s->XValue(0), s->XValue(1), s->XValue(2), s->XValue(3)}),
            (std::vector<double>{0, 100, 200, 300}));
  EXPECT_EQ(s->YValue(0), 4);
  const Element root = svg();
  const Element* frame = root.by_id("frame");
  const double left = std::stod(frame->attribute("x")), top = std::stod(frame->attribute("y"));
  const double right = left + std::stod(frame->attribute("width"));
  const double bottom = top + std::stod(frame->attribute("height"));
  const auto v = testxml::points(root.by_id("series")->all("polyline")[0]->attribute("points"));
  // SVG y grows downwards: the largest value, 4 at time 0, lies on the frame's top left corner,
  // and the smallest, 1 at time 300, on its bottom right.
  ASSERT_EQ(v.size(), 4u);
  for (size_t i = 1; i < v.size(); ++i) EXPECT_GT(v[i].first, v[i - 1].first);
  EXPECT_NEAR(v.front().first, left, 0.01);
  EXPECT_NEAR(v.back().first, right, 0.01);
  EXPECT_NEAR(v.front().second, top, 0.01);  // the largest value
  EXPECT_NEAR(v.back().second, bottom, 0.01);
  // Four points have the indexes 0 to 3, so 4 is the first one out of range.
  EXPECT_THROW(s->XValue(4), EListError);
}

TEST_F(ChartTest, GridLinesFollowThePenStyles) {
  add("a", {{0, 0}, {100, 10}});
  struct Case {
    TPenStyle style;
    const char* dashes;  // nullptr: no grid lines at all
  };
  for (const Case& c : {Case{TPenStyle::psClear, nullptr}, Case{TPenStyle::psSolid, ""},
                        Case{TPenStyle::psDash, "8,4"}, Case{TPenStyle::psDot, "2,2"},
                        Case{TPenStyle::psDashDot, "8,4,2,4"}, Case{TPenStyle::psDashDotDot, "8,4,2,4,2,4"},
                        Case{TPenStyle::psInsideFrame, ""}}) {
    chart->LeftAxis.Grid.Style = c.style;
    // With the bottom axis' grid off, every line left in the group belongs to the left axis, which
    // the check for horizontal lines relies on.
    chart->BottomAxis.Grid.Style = TPenStyle::psClear;
    const Element root = svg();
    const auto lines = root.by_id("grid")->all("line");
    if (c.dashes == nullptr) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    // Stops the loop below from passing on an empty list.
    ASSERT_GE(lines.size(), 2u) << c.dashes;
    for (const Element* line : lines) {
      EXPECT_EQ(line->attribute("stroke-dasharray"), c.dashes);
      EXPECT_EQ(line->attribute("y1"), line->attribute("y2"));  // horizontal, at the left axis' labels
    }
  }
}

TEST_F(ChartTest, EachPointGetsTheSymbolOfItsStyle) {
  TLineSeries* s = add("a", {{0, 0}, {1, 1}, {2, 4}});
  // Indexed by the numeric value of the pointer style, so the order must follow the enum. If the
  // count grows without a new entry here, the missing one is a null pointer.
  const char* kinds[kPointerStyleCount] = {"rect", "ellipse", "polygon", "polygon", "path",
                                           "path", "path",    "polygon", "circle"};
  for (int style = 0; style < kPointerStyleCount; ++style) {
    s->Pointer.Style = static_cast<TSeriesPointerStyle>(style);
    const Element root = svg();
    const Element* series = root.by_id("series");
    int symbols = 0;
    // Symbols sit two levels down, inside the groups of the series element, and are told by their
    // class because the element name varies with the style.
    for (const Element& g : series->children)
      for (const Element& child : g.children)
        if (child.attribute("class") == "symbol") {
          ++symbols;
          EXPECT_EQ(child.name, kinds[style]) << style;
        }
    EXPECT_EQ(symbols, 3) << style;
  }
  s->Pointer.Visible = false;
  const Element hidden = svg();
  EXPECT_EQ(hidden.by_id("series")->all("rect").size(), 0u);
}

TEST_F(ChartTest, TheLegendStandsWhereItsAlignmentPutsIt) {
  add("a", {{0, 0}, {1, 1}});
  for (const TLegendAlignment a : {TLegendAlignment::laRight, TLegendAlignment::laBottom,
                                   TLegendAlignment::laLeft, TLegendAlignment::laTop}) {
    chart->Legend.Alignment = a;
    const Element root = svg();
    const Element* frame = root.by_id("frame");
    // The first rectangle in the legend group is taken as its outline.
    const Element* box = root.by_id("legend")->all("rect").at(0);
    const double fx = std::stod(frame->attribute("x")), fy = std::stod(frame->attribute("y"));
    const double fr = fx + std::stod(frame->attribute("width"));
    const double fb = fy + std::stod(frame->attribute("height"));
    const double bx = std::stod(box->attribute("x")), by = std::stod(box->attribute("y"));
    const double br = bx + std::stod(box->attribute("width"));
    const double bb = by + std::stod(box->attribute("height"));
    // Each side needs a strict gap between legend and plot area: on the right, for example, the
    // box's left edge must lie beyond the frame's right edge.
    switch (a) {
      case TLegendAlignment::laRight: EXPECT_GT(bx, fr); break;
      case TLegendAlignment::laLeft: EXPECT_LT(br, fx); break;
      case TLegendAlignment::laTop: EXPECT_LT(bb, fy); break;
      case TLegendAlignment::laBottom: EXPECT_GT(by, fb); break;
    }
  }
  chart->Legend.Visible = false;
  const Element without = svg();
  // A hidden legend still leaves its group in the picture, only empty.
  EXPECT_TRUE(without.by_id("legend")->children.empty());
}

TEST_F(ChartTest, TextsAreEscapedAndFontsKept) {
  // Removes the fixture's title, so exactly the two lines added next are drawn.
  chart->Title.Text.Clear();
  chart->Title.Text.Add("a < b & \"c\"");
  chart->Title.Text.Add("second line");
  chart->Title.Font = TFont{"Courier New", 20, clBlue, fsBold | fsItalic};
  const Element root = svg();
  const auto lines = root.by_id("title")->all("text");
  ASSERT_EQ(lines.size(), 2u);
  // The parser turns entities back into characters, so the text must come back exactly as it was
  // given.
  EXPECT_EQ(lines[0]->text, "a < b & \"c\"");
  EXPECT_EQ(lines[0]->attribute("font-family"), "Courier New");
  EXPECT_EQ(lines[0]->attribute("font-size"), "20");
  EXPECT_EQ(lines[0]->attribute("fill"), "#0000ff");
  EXPECT_EQ(lines[0]->attribute("font-weight"), "bold");
  EXPECT_EQ(lines[0]->attribute("font-style"), "italic");
  EXPECT_LT(std::stod(lines[0]->attribute("y")), std::stod(lines[1]->attribute("y")));
}

TEST_F(ChartTest, APageHoldsTheChartInItsRectangle) {
  add("a", {{0, 0}, {1, 1}});
  const Element page = testxml::parse(chart->PageSvgText(2480, 3508, Rect(100, 100, 2379, 1619)));
  EXPECT_EQ(page.attribute("width"), "2480");
  EXPECT_EQ(page.attribute("height"), "3508");
  const Element* inner = page.by_id("chart");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->attribute("x"), "100");
  EXPECT_EQ(inner->attribute("y"), "100");
  // The rectangle is given as left, top, right, bottom: 2379 - 100 = 2279 wide and 1619 - 100 =
  // 1519 high.
  EXPECT_EQ(inner->attribute("width"), "2279");
  EXPECT_EQ(inner->attribute("height"), "1519");
  // The inner picture keeps the chart's own 600 x 400 coordinates and is scaled to the rectangle
  // by the view box.
  EXPECT_EQ(inner->attribute("viewBox"), "0 0 600 400");
  EXPECT_EQ(inner->by_id("series")->all("polyline").size(), 1u);
}

TEST_F(ChartTest, SeriesLeaveTheChartWhenFreedAndFreeAllSeriesFreesThem) {
  TLineSeries* a = add("a", {});
  add("b", {});
  // Freeing a series also takes it off the chart, so "b" moves to index 0; the pointer must not be
  // used after this.
  a->Free();
  EXPECT_EQ(chart->SeriesCount(), 1);
  EXPECT_EQ(chart->Series(0)->Title, "b");
  // Counted after the first series is gone, so a drop of exactly one shows that only the remaining
  // series was freed and the chart itself stayed.
  const int owned = form->ComponentCount();
  chart->FreeAllSeries();
  EXPECT_EQ(chart->SeriesCount(), 0);
  EXPECT_EQ(form->ComponentCount(), owned - 1);
  // Without series or points the picture is still whole.
  EXPECT_NO_THROW(svg());
}

}  // namespace
}  // namespace vorax_gui
