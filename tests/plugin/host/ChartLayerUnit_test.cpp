/*
 * Checks the text that describes a chart and how it reaches the host. CreateChartLayer divides the
 * data's bounds into equal cells, writes a chart for each selected set and imports the whole text
 * into a chart layer placed after the source layer. The fixture creates that source layer first,
 * as no chart layer is made without it. A second run in the same model needs the old chart layer
 * removed or an answer scripted for the name prompt.
 */
#include "plugin/host/ChartLayerUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugin/host/PostProcessLayers.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/post_test_support.h"

namespace vorax_gui {
namespace {

// The bound-rectangle block of every chart, one tab deep.
std::string rect(const std::string& ox, const std::string& oy, const std::string& ex,
                 const std::string& ey) {
  // The extent is a width and a height, not the far corner: a chart that runs from x 100 to 190
  // has an extent of 90.
  return "\tBOUND RECT:\n\t{\n"
         "\t\tOrigin:\n\t\t{\n\t\t\tx: " + ox + "\n\t\t\ty: " + oy + "\n\t\t}\n"
         "\t\tExtent:\n\t\t{\n\t\t\tx: " + ex + "\n\t\t\ty: " + ey + "\n\t\t}\n"
         "\t}\n";
}

std::string contours(const std::string& name, const std::string& overlay, const std::string& ox,
                     const std::string& oy, const std::string& ex, const std::string& ey) {
  return "Contours Chart:\n{\n\tSOURCE LAYER: \"VORAX Data\"\n" + rect(ox, oy, ex, ey) +
         "\tValue: \"" + name + "\"\n\tShow Head Title: 1\n\tHead Title: \"" + name +
         "\"\n\tOverlay Source Data: " + overlay + "\n}\n";
}

TEST(ChartTextTest, EachKindIsWrittenLineForLineWithItsTabs) {
  EXPECT_EQ(BoolText(true), "1");
  EXPECT_EQ(BoolText(false), "0");
  EXPECT_EQ(ContoursChartText("P1", "VORAX Data", true, 0, 0, 270, 90), contours("P1", "1", "0", "0", "270", "90"));
  const std::string head = "\t{\n\tColor: \"0\"\n\tSOURCE LAYER: \"Src\"\n" + rect("1.5", "-2", "3", "4");
  const std::string titles =
      "\tShow Legend: 1\n\tDraw Axes: 1\n\tShow Head Title: 1\n\tHead Title: \"P\"\n"
      "\tShow Axes Titles: 0\n\tKeep Ratio: 1\n";
  // The third argument shows up as the overlay line in the contour and color map texts; the 3D and
  // cross-section texts have no such line.
  EXPECT_EQ(Chart3DText("P", "Src", true, 1.5, -2, 3, 4),
            "3D Chart:\n" + head + titles + "\tParameter: \"P\"\n\tTop Color Value: \"P\"\n"
            "\tMatrix: { Cell11:0.925416578398323 Cell12: -0.163175911166535 Cell13: 0.342020143325669 Cell14: 0\n"
            "\tCell21:0.378522306369792 Cell22: 0.440969610529883 Cell23: -0.813797681349374 Cell24: 0\n"
            "\tCell31:-0.0180283112362973 Cell32: 0.882564119259385 Cell33: 0.469846310392954 Cell34: 0\n"
            "\tCell41:0 Cell42: 0 Cell43: 0 Cell44: 1\n"
            "\t}\n\tShow Color: 1\n\tAdd Shading: 1\n}\n");
  EXPECT_EQ(ColorMapChartText("P", "Src", false, 1.5, -2, 3, 4),
            "Color Map Chart\n" + head + "\tOverlay Source Data: 0\n" + titles + "\tValue: \"P\"\n}\n");
  // The last three arguments are the section's start x, its end x and the y both vertices share.
  EXPECT_EQ(CrossSectionChartText("P", "Src", true, 1.5, -2, 3, 4, 0, 300, 50),
            "CrossSection Chart\n" + head + titles +
                "\tParameter: \"P\"\n\tPolygon: {\n"
                "\tVertex:\n\t{\n\t\tx: 0\n\t\ty: 50\n\t}\n"
                "\tVertex:\n\t{\n\t\tx: 300\n\t\ty: 50\n\t}\n"
                "\tUse Color: 1\n}\n");
}

class ChartLayerTest : public PostTest {
 protected:
  ChartLayerTest() {
    for (int n = 0; n < 6; ++n) names.Add("Set" + std::to_string(n));
    source = ane::layer_add_by_template(model, "Layer:\n{\n\tName: \"VORAX Data\"\n}\n", 0);
  }
  // The text imported into the chart layer by a chart of each of sets.
  std::string charts(std::vector<int> sets, double max_y, double max_x, double min_y, double min_x,
                     int kind = kChartContours) {
    // The bounds run max y, max x, min y, min x, so (100, 300, 0, 0) is 300 wide and 100 high.
    TIntegerList selection;
    for (const int s : sets) selection.Add(s);
    CreateChartLayer(model, names, selection, max_y, max_x, min_y, min_x, TVORAXPostProcessChartLayer::Class,
                     "VORAX Data", kind);
    const auto& imported = layer("VORAX PostProcessing Charts").imported;
    return imported.empty() ? "" : imported.back();
  }
  TStringList names;
  ANE_HANDLE source = 0;
};

TEST_F(ChartLayerTest, OneSetFillsNinetyPercentOfTheDataAndOverlaysIt) {
  // The single cell is 300 x 100, and 90 percent of it is 270 x 90. With one set the overlay flag
  // is 1; the tests below with several sets expect 0.
  EXPECT_EQ(charts({2}, 100, 300, 0, 0), "*\n" + contours("Set2", "1", "0", "0", "270", "90"));
  // The chart layer follows the data layer, unlocked.
  EXPECT_EQ(host.log({"LayerAddByTemplate"}).back(),
            "LayerAddByTemplate(1, template{\"VORAX PostProcessing Charts\"}, " + std::to_string(source) + ") = 10002");
  EXPECT_EQ(layer("VORAX PostProcessing Charts").fields,
            (testhost::Fields{{"Units", ""}, {"Type", "Maps"}, {"Visible", "Yes"}}));
}

TEST_F(ChartLayerTest, FiveSetsFillTwoRowsOfThreeFromTheBottomLeft) {
  // Three columns and two rows give cells of 300 / 3 = 100 by 100 / 2 = 50. Set4 comes fifth, in
  // the second column of the second row: origin (100, 50), extent 90 x 45.
  EXPECT_EQ(charts({0, 1, 2, 3, 4}, 100, 300, 0, 0),
            "*\n" + contours("Set0", "0", "0", "0", "90", "45") + contours("Set1", "0", "100", "0", "90", "45") +
                contours("Set2", "0", "200", "0", "90", "45") + contours("Set3", "0", "0", "50", "90", "45") +
                contours("Set4", "0", "100", "50", "90", "45"));
}

// In the first call y runs from 20 to 40 and x has no width, so two cells of 20 x 20 stand side by
// side from x = 7: origins 7 and 27, extents 18.
TEST_F(ChartLayerTest, ACellWithoutWidthOrHeightTakesTheOtherOrOneAndTheSectionRunsThroughItsMiddle) {
  // All points on x = 7: the cells are as wide as they are high.
  EXPECT_EQ(charts({0, 1}, 40, 7, 20, 7), "*\n" + contours("Set0", "0", "7", "20", "18", "18") +
                                              contours("Set1", "0", "27", "20", "18", "18"));
  // With the layer removed, the next call creates it again under the same name, where charts()
  // looks for the text.
  ane::layer_remove(model, layer("VORAX PostProcessing Charts").handle);
  // One point: cells of 1 x 1.
  EXPECT_EQ(charts({0}, 5, 3, 5, 3), "*\n" + contours("Set0", "1", "3", "5", "0.9", "0.9"));
  ane::layer_remove(model, layer("VORAX PostProcessing Charts").handle);
  const std::string section = charts({0}, 100, 300, 0, 0, kChartCrossSection);
  // The section spans the full width from 0 to 300, not 90 percent of it, at y = (0 + 100) / 2 =
  // 50.
  EXPECT_NE(section.find("\tVertex:\n\t{\n\t\tx: 0\n\t\ty: 50\n\t}\n\tVertex:\n\t{\n\t\tx: 300\n\t\ty: 50\n"),
            std::string::npos);
  EXPECT_EQ(section.substr(0, 21), "*\nCrossSection Chart\n");
}

TEST_F(ChartLayerTest, AnOverwrittenChartLayerIsClearedFirstAndANewOneLeavesItAlone) {
  charts({0}, 1, 1, 0, 0);
  // The prompt is modal, so its answer must be scripted before the call that opens it.
  desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 0; result OK");
  host.clear_log();
  charts({1}, 1, 1, 0, 0);
  EXPECT_EQ(host.log({"LayerClear", "ImportTextToLayerByHandle"}).size(), 2u);
  EXPECT_EQ(host.log({"LayerClear", "ImportTextToLayerByHandle"}).front(), "LayerClear(1, 10002, 0) = true");
  // Two texts were imported in all; one is left because the clear dropped the first.
  EXPECT_EQ(layer("VORAX PostProcessing Charts").imported.size(), 1u);
  EXPECT_EQ(Plugin().ChartAnswer, 0);

  desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 1; result OK");
  host.clear_log();
  TIntegerList selection;
  selection.Add(2);
  // charts() would not do here: it reads the layer with the plain name, and this text goes into
  // the one ending in 1.
  CreateChartLayer(model, names, selection, 1, 1, 0, 0, TVORAXPostProcessChartLayer::Class, "VORAX Data",
                   kChart3D);
  EXPECT_TRUE(host.log({"LayerClear"}).empty());
  EXPECT_EQ(layer("VORAX PostProcessing Charts").imported.size(), 1u);
  ASSERT_EQ(layer("VORAX PostProcessing Charts1").imported.size(), 1u);
  EXPECT_EQ(layer("VORAX PostProcessing Charts1").imported[0].substr(0, 12), "*\n3D Chart:\n");
}

TEST_F(ChartLayerTest, WithoutTheSourceLayerThereIsNoChartLayer) {
  ane::layer_remove(model, source);
  TIntegerList selection;
  selection.Add(0);
  CreateChartLayer(model, names, selection, 1, 1, 0, 0, TVORAXPostProcessChartLayer::Class, "VORAX Data",
                   kChartColorMap);
  // The source was the model's only layer, so an empty list means no chart layer was added.
  EXPECT_TRUE(host.model(model)->layers.empty());
  EXPECT_EQ(desk.driver.Beeps(), 1);
  EXPECT_EQ(box_texts(desk), (std::vector<std::string>{"Error creating postprocessing layer"}));
}

}  // namespace
}  // namespace vorax_gui
