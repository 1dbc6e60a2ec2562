/*
 * Edits the dialog's table of layers and checks what the form makes of each edit: the text kept,
 * the beeps, the neighbouring rows and the cell colours. Column 1 holds the name, column 2 the top
 * and column 3 the bottom, with the layers from row 1 down. The bottom of one layer and the top of
 * the next are the same surface, and much of the behaviour tested here follows from that. Other
 * tests leave the table or change the number of layers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/plugin/dialog/table_test_support.h"

namespace vorax_gui {
namespace {

TEST_F(GeologyTableTest, NamesWithOperatorsOrALeadingDigitAreRefused) {
  const struct {
    std::string typed, kept;
    int beeps;
  } cases[] = {
      {"Sand(1)", "Element Layer1", 1},
      {"1Sand", "Element Layer1", 1},
      {"(Sand", "(Sand", 0},
      {"Clay_2 b", "Clay_2 b", 0},
  };
  // All cases write to the same cell, so a refused name leaves what the case before it left. The
  // check after the loop relies on the last accepted name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    desk_.driver.ClearLog();
    Put("sgGeology", 1, 1, c.typed);
    EXPECT_EQ(geology().Cells(1, 1), c.kept);
    EXPECT_EQ(Beeps(), c.beeps);
  }
  desk_.driver.ClearLog();
  Put("sgGeology", 1, 1, "A;B");
  EXPECT_EQ(geology().Cells(1, 1), "Clay_2 b");
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(GeologyTableTest, ElevationsAreNumbersAndLinkToTheNeighbourRows) {
  SetLayers({{"A", "1", "0.5"}, {"B", "0.5", "0"}, {"C", "0", "-1"}});
  Put("sgGeology", 2, 2, "0.7");
  // The new top of layer 2 becomes the bottom of layer 1. In the same way a new bottom moves the
  // top of the layer below.
  EXPECT_EQ(geology().Cells(3, 1), "0.7");
  Put("sgGeology", 3, 2, "0.2");
  EXPECT_EQ(geology().Cells(2, 3), "0.2");
  // The first top and the last bottom have no neighbour.
  Put("sgGeology", 2, 1, "3");
  Put("sgGeology", 3, 3, "-4");
  EXPECT_EQ(Layers(), (Rows{{"1", "A", "3", "0.7"}, {"2", "B", "0.7", "0.2"}, {"3", "C", "0.2", "-4"}}));

  desk_.driver.ClearLog();
  Put("sgGeology", 2, 2, "1a");
  EXPECT_EQ(geology().Cells(2, 2), "0.7");
  EXPECT_EQ(Beeps(), 1);
  // A leading zero is dropped, and the linked cell gets the tidied text. A lone minus is let
  // through without a beep, since it may be the start of a number.
  Put("sgGeology", 2, 2, "05");
  EXPECT_EQ(geology().Cells(2, 2), "5");
  EXPECT_EQ(geology().Cells(3, 1), "5");
  Put("sgGeology", 2, 2, "-");
  EXPECT_EQ(geology().Cells(2, 2), "-");
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(GeologyTableTest, LeavingTheTableNamesAndNumbersEveryRow) {
  SetLayers({{"A", "x", "0"}, {" ", "0", ""}, {"A", "-1", "-2"}, {"A", "-2", "-3"}});
  form_->sgGeologyExit(nullptr);
  // Texts that are not numbers become 0, and a blank name becomes the default for its row. A
  // repeated name gets a 1 added until it is free: row 3 turns A into A1, and row 4 finds both A
  // and A1 taken and ends as A11.
  EXPECT_EQ(Layers(), (Rows{{"1", "A", "0", "0"},
                            {"2", "Element Layer2", "0", "0"},
                            {"3", "A1", "-1", "-2"},
                            {"4", "A11", "-2", "-3"}}));
}

TEST_F(GeologyTableTest, ElevationsThatBreakTheStackAreDrawnRed) {
  SetLayers({{"A", "10", "5"}, {"B", "4", "0"}, {"C", "0", "0"}});
  user::SelectCell(geology(), 1, 1);
  EXPECT_EQ(Background("sgGeology", 1, 1), clAqua);
  EXPECT_EQ(Background("sgGeology", 2, 1), clAqua);
  // Red wins over the colour of the selected row. Layer 1 ends at 5 but layer 2 starts at 4, so
  // both cells of that surface are red.
  EXPECT_EQ(Background("sgGeology", 3, 1), clRed);  // the top below is 4
  EXPECT_EQ(Background("sgGeology", 2, 2), clRed);
  EXPECT_EQ(Background("sgGeology", 3, 2), clWindow);
  EXPECT_EQ(Background("sgGeology", 2, 3), clRed);  // top not above bottom
  EXPECT_EQ(Background("sgGeology", 1, 3), clWindow);
}

TEST_F(GeologyTableTest, TheCountGrowsTheTableDownwards) {
  C<TEdit>("edNumLayers").SetText("3");
  // Each added layer starts at the bottom of the one above and is one unit thick, so the tops run
  // 1, 0, -1.
  EXPECT_EQ(Layers(), (Rows{{"1", "Element Layer1", "1", "0"},
                            {"2", "Element Layer2", "0", "-1"},
                            {"3", "Element Layer3", "-1", "-2"}}));
  EXPECT_TRUE(C<TButton>("btnDeleteLayer").Enabled());
  desk_.driver.ClearLog();
  C<TEdit>("edNumLayers").SetText("x");
  EXPECT_EQ(Beeps(), 1);
  // A count that is not a number falls back to 1, which also shrinks the table to its heading and
  // one layer and turns the delete button off.
  EXPECT_EQ(C<TEdit>("edNumLayers").Text(), "1");
  EXPECT_EQ(geology().RowCount(), 2);
  EXPECT_FALSE(C<TButton>("btnDeleteLayer").Enabled());
}

}  // namespace
}  // namespace vorax_gui
