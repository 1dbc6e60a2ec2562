/*
 * Checks the store of three-dimensional data sets and the two things made from it: a data layer in
 * the host, and a slice of values at observation elevations. The storage fixtures fill sets with
 * values computed from the node indexes, so an expected number tells which node it came from.
 * CreateDataLayer picks a plane, asks a node test which nodes are active, and sends points,
 * triangles and values to a recording host. BuildObservationElevationSlice reads elevations from
 * the node grid layer and picks a node layer for each of them. Both paths are also checked for the
 * errors that stop them.
 */
#include "plugin/host/ThreeDGriddedDataStorageUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "plugin/host/PostProcessLayers.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/host_calls.h"
#include "tests/plugin/host/post_test_support.h"

namespace vorax_gui {
namespace {

using Triangle = std::tuple<int, int, int>;

TEST(FixNameTest, ReplacesEachOfTheTwentyTwoCharactersAndKeepsBlanksAndLetters) {
  EXPECT_EQ(FixName("Time Step No.     5 Time   1.50000E+02 (s) Pressures"),
            "Time Step No_     5 Time   1_50000E_02 _s_ Pressures");
  const std::string replaced = "()[]+-*=/\\.&|\",;~:<>?'";
  // Guards the escapes in the literal above: a miscounted backslash would silently drop a
  // character from the loop.
  ASSERT_EQ(replaced.size(), 22u);
  for (const char c : replaced) EXPECT_EQ(FixName(std::string("a") + c + "b"), "a_b") << c;
  // Letters, digits, blanks, the underscore itself and the remaining punctuation must come through
  // unchanged.
  EXPECT_EQ(FixName("Az 09 _!#$%@^{}`"), "Az 09 _!#$%@^{}`");
}

// Boundaries are given from the top down, while layers count from the bottom. The result equals
// the number of boundaries at or below the elevation, held to one less than the number of
// boundaries: 7 lies above 5 and 0 and gives 2, 3 lies above 0 and gives 1, and 12 lies above all
// three but stays at 2.
TEST(NodeLayerOfElevationTest, CountsFromTheBottomAndGivesABoundaryToTheUpperCell) {
  TRealList boundaries;
  for (const double b : {10.0, 5.0, 0.0}) boundaries.Add(b);
  const struct {
    double elevation;
    int layer;
  } cases[] = {{12, 2}, {10, 2}, {7, 2}, {5, 2}, {3, 1}, {0, 1}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(NodeLayerOfElevation(boundaries, c.elevation), c.layer) << c.elevation;
}

// Values rise by one with i fastest, then j, then k, so node (i, j, k) holds start + i + nx j + nx
// ny k. In a 3 x 2 x 2 set starting at 100, node (2, 1, 1) holds 100 + 2 + 3 + 6 = 111.
std::unique_ptr<T3DRealList> filled(int nx, int ny, int nz, double start = 0) {
  auto set = std::make_unique<T3DRealList>(nx, ny, nz);
  double v = start;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) set->SetValue(i, j, k, v++);
  return set;
}

TEST(T3DGridStorageTest, KeepsFixedNamesAndRefusesASetOfOtherDimensions) {
  T3DGridStorage storage;
  storage.AddDataSet(filled(3, 2, 2), "Time 1.5 (d) Pressures");
  storage.AddDataSet(filled(3, 2, 2, 100), "Density");
  try {
    // Differing in the layer count alone is enough to be refused, and the refused set must leave
    // neither a set nor a name behind.
    storage.AddDataSet(filled(3, 2, 3), "Head");
    ADD_FAILURE() << "no error";
  } catch (const EInvalidArraySize& e) {
    EXPECT_EQ(e.Message(), "Error adding a T3DRealList to T3DGridStorage because of invalid dimensions");
  }
  ASSERT_EQ(storage.Count(), 2);
  EXPECT_EQ(storage.GetNames(), (TStringList{"Time 1_5 _d_ Pressures", "Density"}));
  EXPECT_EQ(storage.GetDataSet(1).GetValue(2, 1, 1), 111);
  // Renaming replaces characters just as adding does, so the full stop becomes an underscore.
  storage.SetName(1, "Density Row 1.");
  EXPECT_EQ(storage.GetName(1), "Density Row 1_");
  EXPECT_THROW(storage.GetDataSet(2), EListError);
}

// A storage and the coordinates of an nx x ny x nz grid, sent through the
// recording host.
class DataLayerTest : public PostTest {
 protected:
  // The three axes use different steps and z runs downwards, so a coordinate taken from the wrong
  // axis cannot pass for the right one. "Second" is "First" plus 50 at each node.
  void grid(int nx, int ny, int nz) {
    for (int i = 0; i < nx; ++i) x.Add(10.0 * i);
    for (int j = 0; j < ny; ++j) y.Add(100.0 + j);
    for (int k = 0; k < nz; ++k) z.Add(-5.0 * k);
    storage.AddDataSet(filled(nx, ny, nz), "First");
    storage.AddDataSet(filled(nx, ny, nz, 50), "Second");
  }
  // Direction 0 fixes the layer k, 1 the row j and 2 the column i, each at the zero-based slice.
  // The sets are storage indexes in the order wanted. The call may change layer_name to the name
  // that was finally used, so a later call in the same test starts from that name.
  TDataLayerResult create(int direction, int slice, std::vector<int> sets = {0}) {
    selection = TIntegerList();
    for (const int s : sets) selection.Add(s);
    return storage.CreateDataLayer(selection, direction, layer_name, x, y, z, "VORAX Grid",
                                   TVORAXPostProcessDataLayer::Class, model, test, slice);
  }
  // A missing result is recorded as a failure and an empty object is returned, so the caller does
  // not read an optional that holds nothing. The object is static because a reference to it leaves
  // the function.
  const testhost::Triangulated& sent() {
    const auto& l = layer("VORAX Data");
    if (!l.triangulated) {
      ADD_FAILURE() << "nothing sent";
      static const testhost::Triangulated none;
      return none;
    }
    return *l.triangulated;
  }
  // The host receives the corners as three parallel lists of point numbers; they are joined here
  // so that a triangle can be compared as a whole.
  static std::vector<Triangle> triangles(const testhost::Triangulated& t) {
    std::vector<Triangle> list;
    for (std::size_t n = 0; n < t.first.size(); ++n) list.emplace_back(t.first[n], t.second[n], t.third[n]);
    return list;
  }

  T3DGridStorage storage;
  TRealList x, y, z;
  TIntegerList selection;
  std::string layer_name = "VORAX Data";
  std::set<std::tuple<int, int, int>> inactive;
  std::vector<std::tuple<int, int, int>> tested;
  // Records the nodes asked about, in order, and calls a node active unless the test has put it
  // into the inactive set.
  TNodeTest test = [this](int i, int j, int k, double) {
    tested.emplace_back(i, j, k);
    return inactive.count({i, j, k}) == 0;
  };
};

TEST_F(DataLayerTest, AllNodesOfA3By3SliceGiveTwoTrianglesPerCellSplitAlongTheRisingDiagonal) {
  grid(3, 3, 2);
  const TDataLayerResult r = create(0, 1);
  const auto& t = sent();
  EXPECT_EQ(t.x.size(), 9u);
  // Node (i, j) is point 3 i + j, so the first cell has the corners 0, 3, 4 and 1, and its two
  // triangles share the edge from 0 to 4.
  EXPECT_EQ(triangles(t), (std::vector<Triangle>{{0, 3, 4}, {0, 4, 1}, {1, 4, 5}, {1, 5, 2},
                                                 {3, 6, 7}, {3, 7, 4}, {4, 7, 8}, {4, 8, 5}}));
  // Points go a (here i) slowest: point 1 is node (0, 1) of layer 1, value 9 + 3.
  EXPECT_EQ(t.x[1], 0);
  EXPECT_EQ(t.y[1], 101);
  EXPECT_EQ(t.values.at(0)[1], 12);
  EXPECT_EQ(t.names, (std::vector<std::string>{"First"}));
  EXPECT_EQ(r.LayerHandle, layer("VORAX Data").handle);
  // No layer had this name yet, so no prompt was needed and the name is kept.
  EXPECT_EQ(layer_name, "VORAX Data");
  EXPECT_EQ(r.MinX, 0);
  EXPECT_EQ(r.MaxX, 20);
  EXPECT_EQ(r.MinY, 100);
  EXPECT_EQ(r.MaxY, 102);
  EXPECT_EQ(layer("VORAX Data").fields,
            (testhost::Fields{{"Units", ""}, {"Type", "Data"}, {"Visible", "No"},
                              {"Interpretation Method", "Nearest"}}));
}

TEST_F(DataLayerTest, AnInactiveCentreLeavesFourTrianglesAndAnInactiveCornerOneFromItsNeighbour) {
  grid(3, 3, 1);
  // The centre is a corner of all four cells. Each cell keeps three corners and so one triangle.
  inactive = {{1, 1, 0}};
  create(0, 0);
  EXPECT_EQ(sent().x.size(), 8u);
  EXPECT_EQ(triangles(sent()).size(), 4u);
  // Without (0, 0) the cell's triangle comes from node (1, 0): points 2, 3
  // and 0 are nodes (1, 0), (1, 1) and (0, 1).
  inactive = {{0, 0, 0}};
  // The first call has already made the layer, so the second one asks; answer 0 overwrites it.
  desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 0; result OK");
  create(0, 0);
  // Points are numbered over the active nodes only, so dropping node (0, 0) moves the others down
  // by one: node (1, 1) is point 3 instead of 4. Three whole cells give six triangles and the cut
  // one gives the seventh.
  EXPECT_EQ(triangles(sent()), (std::vector<Triangle>{{0, 3, 4}, {0, 4, 1}, {2, 3, 0}, {2, 5, 6},
                                                      {2, 6, 3}, {3, 6, 7}, {3, 7, 4}}));
}

TEST_F(DataLayerTest, RowsAndColumnsTakeTheirPlanesAndTheFirstSelectedSetDecidesTheNodes) {
  grid(3, 2, 2);
  create(1, 1, {1, 0});
  // Nodes (i, 1, k) in the order i, then k: x from X, y from Z.
  EXPECT_EQ(sent().x, (std::vector<double>{0, 0, 10, 10, 20, 20}));
  EXPECT_EQ(sent().y, (std::vector<double>{0, -5, 0, -5, 0, -5}));
  // Set 1 was selected first and leads: node (0, 1, 0) holds 50 + 3 = 53, and one layer further on
  // node (0, 1, 1) holds 53 + 6 = 59.
  EXPECT_EQ(sent().values.at(0), (std::vector<double>{53, 59, 54, 60, 55, 61}));
  EXPECT_EQ(sent().names, (std::vector<std::string>{"Second", "First"}));
  // The node test receives full grid indexes, with the fixed row in its own place, and not the
  // pair of indexes within the plane.
  EXPECT_EQ(tested.front(), std::make_tuple(0, 1, 0));
  // The prompt comes with the layer there already: overwrite it.
  desk.driver.AnswerModal("TfrmLayerNamePrompt", "set rgAnswer 0; result OK");
  tested.clear();
  create(2, 2);
  // Nodes (2, j, k) in the order j, then k: x from Y, y from Z.
  EXPECT_EQ(sent().x, (std::vector<double>{100, 100, 101, 101}));
  EXPECT_EQ(sent().y, (std::vector<double>{0, -5, 0, -5}));
  EXPECT_EQ(tested.front(), std::make_tuple(2, 0, 0));
}

TEST_F(DataLayerTest, UniformOrMissingDataAndShortCoordinatesAbortBeforeTheHostIsAsked) {
  grid(3, 3, 1);
  // One value at every active node; another at the inactive centre.
  auto uniform = std::make_unique<T3DRealList>(3, 3, 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) uniform->SetValue(i, j, 0, 7);
  // The one differing value lies at a node made inactive below, so it must not save the set from
  // being called uniform.
  uniform->SetValue(1, 1, 0, 8);
  storage.AddDataSet(std::move(uniform), "Uniform");
  inactive = {{1, 1, 0}};
  // Turns either expected error into its text, so that the cases below compare as plain strings.
  auto message = [&](std::vector<int> sets) {
    try {
      create(0, 0, std::move(sets));
    } catch (const EUniformValues& e) {
      return e.Message();
    } catch (const EInvalidArraySize& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  // The number in the message is the place in the selection counted from 1, not the storage index:
  // set 2 was selected second.
  EXPECT_EQ(message({0, 2}), "Aborting: data values are uniform for data set 2");
  // With no active node left there are no values that could differ, which counts as uniform too.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inactive.insert({i, j, 0});
  EXPECT_EQ(message({0}), "Aborting: data values are uniform for data set 1");
  inactive.clear();
  // Four x coordinates now face three columns. The nodes are active again and the set varies, so
  // the sizes are the only fault.
  x.Add(30);
  EXPECT_EQ(message({0}), "Coordinate Lists differ in size from the dimensions of the data set.");
  EXPECT_TRUE(host.model(model)->layers.empty());
}

TEST_F(DataLayerTest, TheGridAngleRotatesTheLayerPlaneAboutTheOrigin) {
  // The angle is in radians: 0.5236 is 30 degrees, which takes the point (1, 0) to (0.866, 0.5).
  // The origin stays where it is, so MinY remains 0.
  host.set_expression("VORAX Grid", "If(IsNA(GridAngle()), 0.0, GridAngle())", "0.5236");
  ASSERT_NE(ane::layer_add_by_template(model, "Layer:\n{\n\tName: \"VORAX Grid\"\n}\n", 0), 0);
  x.Add(0), x.Add(1);
  y.Add(0);
  z.Add(0);
  auto set = std::make_unique<T3DRealList>(2, 1, 1);
  // One value set apart from the other keeps the two nodes from being refused as uniform.
  set->SetValue(1, 0, 0, 1);
  storage.AddDataSet(std::move(set), "Set");
  const TDataLayerResult r = create(0, 0);
  ASSERT_EQ(sent().x.size(), 2u);
  EXPECT_NEAR(sent().x[1], 0.866, 1e-4);
  EXPECT_NEAR(sent().y[1], 0.5, 1e-4);
  EXPECT_NEAR(r.MaxX, 0.866, 1e-4);
  EXPECT_NEAR(r.MaxY, 0.5, 1e-4);
  EXPECT_EQ(r.MinY, 0);
}

TEST_F(DataLayerTest, AnEmptySelectionMakesNothingAndAHostWithoutTheLayerGetsAnErrorBox) {
  grid(2, 2, 1);
  // An empty selection returns handle 0 before the host is called at all, as the empty log shows.
  EXPECT_EQ(create(0, 0, {}).LayerHandle, 0);
  EXPECT_TRUE(host.log().empty());
  model = 99;  // a model the host does not know: it adds no layer
  EXPECT_EQ(create(0, 0).LayerHandle, 0);
  EXPECT_EQ(desk.driver.Beeps(), 1);
  EXPECT_EQ(box_texts(desk), (std::vector<std::string>{"Error creating data layer"}));
}

// The host has "VORAX Data" and "VORAX Data1" already.
class LayerPromptTest : public DataLayerTest {
 protected:
  // The handles are kept in the order of creation, so that a test can tell an overwritten layer
  // from a new one of the same name.
  LayerPromptTest() {
    grid(2, 2, 1);
    for (const char* name : {"VORAX Data", "VORAX Data1"})
      existing.push_back(ane::layer_add_by_template(
          model, std::string("Layer:\n{\n\tName: \"") + name + "\"\n\tType: \"Data\"\n}\n", 0));
  }
  std::vector<ANE_HANDLE> existing;
};

TEST_F(LayerPromptTest, ProposesTheFirstFreeNumberAndOverwritingKeepsTheLayer) {
  std::string proposed, shown;
  // These starting values match none of the expected ones, so the checks fail if the prompt never
  // appears.
  int answer = -1;
  // The proposal is read before the script changes anything; then answer 0, to overwrite, replaces
  // the preset 1.
  desk.driver.AnswerModal("TfrmLayerNamePrompt", [&](TCustomForm& form) {
    proposed = form.Find<TEdit>("EdNewName")->Text();
    shown = form.Find<TLabel>("lblLayerName")->Caption();
    answer = form.Find<TRadioGroup>("rgAnswer")->ItemIndex();
    RunFormScript(form, "set rgAnswer 0; click BitBtn1");
  });
  const TDataLayerResult r = create(0, 0);
  EXPECT_EQ(proposed, "VORAX Data2");
  EXPECT_EQ(shown, "VORAX Data");
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(r.LayerHandle, existing[0]);
  EXPECT_EQ(layer_name, "VORAX Data");
  EXPECT_EQ(Plugin().DataLayerAnswer, 0);
  EXPECT_TRUE(layer("VORAX Data").triangulated.has_value());
  // The overwritten layer keeps its handle but is listed last afterwards.
  EXPECT_EQ(layer_names(), (std::vector<std::string>{"VORAX Data1", "VORAX Data"}));
}

TEST_F(LayerPromptTest, ANewLayerTakesTheTypedNameOrTheProposedOneWhenTheNameIsEmptied) {
  // The rows build on each other. The first adds a layer under the proposed name and renames it to
  // "Mine"; the second leaves the name empty and keeps the proposal; the third finds "Mine" from
  // the first row and neither adds nor renames. The handles count on from the layers added before,
  // so the order of the rows matters.
  const struct {
    const char* typed;
    const char* name;
    std::vector<std::string> log;
  } cases[] = {
      {"Mine", "Mine",
       {"LayerAddByTemplate(1, template{\"VORAX Data2\"}, 0) = 10003",
        "LayerRename(1, 10003, \"Mine\") = true"}},
      {"", "VORAX Data2", {"LayerAddByTemplate(1, template{\"VORAX Data2\"}, 0) = 10004"}},
      {"Mine", "Mine", {}},  // a layer of the typed name is taken as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    host.clear_log();
    desk.driver.AnswerModal("TfrmLayerNamePrompt",
                            std::string("set rgAnswer 1; set EdNewName \"") + c.typed + "\"; result OK");
    const TDataLayerResult r = create(0, 0);
    EXPECT_EQ(layer_name, c.name);
    EXPECT_EQ(r.LayerHandle, layer(c.name).handle);
    EXPECT_TRUE(layer(c.name).triangulated.has_value());
    EXPECT_EQ(host.log({"LayerAddByTemplate", "LayerRename"}), c.log);
    // The first row's layer was renamed, so this name is left only by the second. Removing it
    // frees the number for the row after.
    if (host.layer_named(model, "VORAX Data2") != nullptr) {
      // The next proposal skips the new copy too.
      ane::layer_remove(model, layer("VORAX Data2").handle);
    }
  }
}

// A node grid of 2 x 2 nodes over the grid of one cell; three node layers
// bounded by 15, 10 and 0.
class ObservationSliceTest : public PostTest {
 protected:
  // The boundaries are the two tops and then the last bottom, so the -5 does not take part. Set d
  // starts at 100 d, and codes are set at node (1, 1) only, as 10 to 12 from the bottom up.
  ObservationSliceTest() {
    dialog->edNumLayers->SetText("2");
    dialog->tops = {15, 10};
    dialog->bottoms = {-5, 0};
    for (int d = 0; d < 2; ++d) storage.AddDataSet(filled(2, 2, 3, 100.0 * d), "Set " + std::to_string(d));
    for (int k = 0; k < 3; ++k) codes.SetValue(1, 1, k, 10 + k);
  }
  // The cell grid is fixed at one row and one column, so the node grid matches with two of each,
  // one more than the cells. Other counts, or leaving out the parameter, set up the refusals.
  void add_grids(int node_rows, int node_columns, bool parameter = true) {
    add("VORAX Grid", "");
    add("VORAX Node Grid", parameter ? "\tParameter:\n\t{\n\t\tName: \"Observation Elevation Nodes\"\n\t}\n" : "");
    host.set_expression("VORAX Grid", "NumRows()", "1");
    host.set_expression("VORAX Grid", "NumColumns()", "1");
    host.set_expression("VORAX Node Grid", "NumRows()", std::to_string(node_rows));
    host.set_expression("VORAX Node Grid", "NumColumns()", std::to_string(node_columns));
  }
  void add(const std::string& name, const std::string& parameters) {
    ane::layer_add_by_template(model, "Layer:\n{\n\tName: \"" + name + "\"\n" + parameters + "}\n", 0);
  }
  // The call also writes to codes: the code of the layer chosen for a node ends up in layer 0.
  std::unique_ptr<T3DGridStorage> build() { return BuildObservationElevationSlice(storage, codes); }

  T3DGridStorage storage;
  T3DIntegerList codes{2, 2, 3};
};

TEST_F(ObservationSliceTest, MissingOrMismatchedGridsShowWhyAndGiveNoStore) {
  const struct {
    int rows, columns;
    bool grids, parameter;
    const char* message;
  } cases[] = {
      {2, 2, false, true, "VORAX Grid not found."},
      {3, 4, true, true, "Grids on VORAX Node Grid and VORAX Grid do not match."},
      {2, 2, true, false, "Observation Elevation Nodes not found on VORAX Node Grid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Loops over a copy, since removing a layer changes the host's own list.
    for (const auto& l : std::vector<testhost::HostLayer>(host.model(model)->layers)) ane::layer_remove(model, l.handle);
    desk.driver.ClearLog();
    if (c.grids) add_grids(c.rows, c.columns, c.parameter);
    EXPECT_EQ(build(), nullptr);
    EXPECT_EQ(desk.driver.Log({"message"}), (std::vector<std::string>{std::string("message error: ") + c.message}));
  }
  // The remaining case has the cell grid but no node grid, which add_grids cannot set up as it
  // adds both.
  for (const auto& l : std::vector<testhost::HostLayer>(host.model(model)->layers)) ane::layer_remove(model, l.handle);
  add("VORAX Grid", "");
  host.set_expression("VORAX Grid", "NumRows()", "1");
  host.set_expression("VORAX Grid", "NumColumns()", "1");
  desk.driver.ClearLog();
  EXPECT_EQ(build(), nullptr);
  EXPECT_EQ(desk.driver.Log({"message"}), (std::vector<std::string>{"message error: VORAX Node Grid not found."}));
}

TEST_F(ObservationSliceTest, EachNodeTakesTheValueAndCodeOfTheLayerItsElevationLiesIn) {
  add_grids(2, 2);
  // Cn + (P + 2) Rn + 1 = 7: the rows' lines of the first parameter.
  host.layer_named(model, "VORAX Node Grid")->export_text = "0\n1\n2\n3\n4\n5\n6\n   20 12\n   5 -1\n";
  const auto slice = build();
  ASSERT_NE(slice, nullptr);
  ASSERT_EQ(slice->Count(), 2);
  EXPECT_EQ(slice->GetNames(), (TStringList{"Set 0", "Set 1"}));
  const T3DRealList& second = slice->GetDataSet(1);
  EXPECT_EQ(second.NX(), 2);
  EXPECT_EQ(second.NY(), 2);
  EXPECT_EQ(second.NZ(), 1);
  // Value of (c, r, k) is 100 + c + 2 r + 4 k; layers 2, 2, 1, 0.
  EXPECT_EQ(second.GetValue(0, 0, 0), 108);
  EXPECT_EQ(second.GetValue(1, 0, 0), 109);
  EXPECT_EQ(second.GetValue(0, 1, 0), 106);
  EXPECT_EQ(second.GetValue(1, 1, 0), 103);
  EXPECT_EQ(codes.GetValue(1, 1, 0), 10);
  // At -1 the code came from layer 0 itself, so copying could not be seen. With the entry cleared
  // and the elevation raised to 20, the 12 can only have come from layer 2.
  codes.SetValue(1, 1, 0, 0);
  host.layer_named(model, "VORAX Node Grid")->export_text = "0\n1\n2\n3\n4\n5\n6\n   20 12\n   5 20\n";
  build();
  EXPECT_EQ(codes.GetValue(1, 1, 0), 12);
  EXPECT_TRUE(desk.driver.Messages().empty());
}

}  // namespace
}  // namespace vorax_gui
