// The elevation getter over the element-layer table, and the options as the
// test host reads them from names.
#include "plugin/host/LayerSetOptions.h"

#include <gtest/gtest.h>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

TEST(GetZ, NodeLayersLieOnTheTopsAndTheLastOnTheBottomOfTheLastElementLayer) {
  Platform platform;
  ScopedPlatform scope(platform);
  platform.settings().SetDecimalSeparator('.');
  TLayerOptionValues o;
  // Bottoms that differ from the next top show which column is read.
  o.element_layers = {{"10", "9"}, {"5,5", "4"}, {"0", "-20.25"}};
  struct Case {
    int node_layer;
    double z;
  };
  const Case cases[] = {{1, 10}, {2, 5.5}, {3, 0}, {4, -20.25}};
  for (const Case& c : cases) EXPECT_EQ(GetZ(o, c.node_layer), c.z) << c.node_layer;
}

TEST(GetZ, ACellThatIsNoNumberRaisesTheConversionError) {
  TLayerOptionValues o;
  o.element_layers = {{"1", ""}};
  EXPECT_THROW(GetZ(o, 2), EConvertError);
  // Outside the table: an empty cell.
  EXPECT_THROW(GetZ(o, 3), EConvertError);
  EXPECT_THROW(GetZ(o, 0), EConvertError);
}

TEST(LayerSetOptions, TheDialogsNamesFindTheirOptions) {
  EXPECT_EQ(FindBox("cbInterpMassSpecPress"), TLayerSetOptions::Box::cbInterpMassSpecPress);
  EXPECT_EQ(ControlName(TLayerSetOptions::Box::cbTALVENUseET), "cbTALVENUseET");
  EXPECT_EQ(FindChoice("comboAquiferInflZoneW"), TLayerSetOptions::Choice::comboAquiferInflZoneW);
  EXPECT_EQ(FindEntry("adeRefMassFrac"), TLayerSetOptions::Entry::adeRefMassFrac);
  EXPECT_EQ(FindBox("cbheat"), std::nullopt);
  for (int b = 0; b < TLayerSetOptions::kBoxCount; ++b) {
    const auto box = static_cast<TLayerSetOptions::Box>(b);
    EXPECT_EQ(FindBox(ControlName(box)), box) << ControlName(box);
  }
}

// The dialog's creation defaults, which a new project starts from.
TEST(LayerSetOptions, FreshValuesHoldTheDialogsDefaults) {
  const TLayerOptionValues o;
  EXPECT_EQ(o.ItemIndex(TLayerSetOptions::Choice::rgMassFrac), 1);
  EXPECT_EQ(o.ItemIndex(TLayerSetOptions::Choice::rgUnits), 0);
  EXPECT_EQ(o.Text(TLayerSetOptions::Entry::adeRefTemp), "20");
  EXPECT_EQ(o.Text(TLayerSetOptions::Entry::edNumLayers), "1");
  EXPECT_EQ(o.GeologyRowCount(), 2);
  EXPECT_EQ(o.GeologyCell(1, 1), "Element Layer1");
  EXPECT_EQ(o.GeologyCell(2, 1), "1");
  EXPECT_EQ(o.GeologyCell(3, 1), "0");
  EXPECT_EQ(o.SolverColCount(), 2);
}

}  // namespace
}  // namespace vorax_gui
