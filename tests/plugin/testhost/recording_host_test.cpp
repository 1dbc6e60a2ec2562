#include "plugin/testhost/recording_host.h"

#include <gtest/gtest.h>

#include "plugin/platform/host_calls.h"

namespace vorax_gui::testhost {
namespace {

namespace ane = vorax_gui::ane;

// Builds a layer block as text, with the parameter blocks placed inside its braces. The parameters
// must already be complete blocks, since nothing is added around them.
std::string layer_template(const std::string& name, const std::string& parameters = "") {
  return "Layer:\n{\n\tName: \"" + name + "\"\n\tType: \"Information\"\n\t\n" + parameters + "}\n";
}

// The kind goes into the "Parameter Type" field, by which the host later counts layer parameters
// apart from the others. The value starts as "0".
std::string parameter_template(const std::string& name, const std::string& kind = "Block") {
  return "\tParameter: \n\t{\n\t\tName: \"" + name + "\"\n\t\tUnits: \"\"\n\t\tValue Type: Real\n"
         "\t\tValue: \"0\"\n\t\tParameter Type: " + kind + "\n\t}\n";
}

std::vector<std::string> names(const HostLayer& layer) {
  std::vector<std::string> n;
  for (const auto& p : layer.parameters) n.push_back(p.name);
  return n;
}

std::vector<std::string> layer_names(const HostModel& model) {
  std::vector<std::string> n;
  for (const auto& l : model.layers) n.push_back(l.name);
  return n;
}

// The recording host installed behind the callback library, reached through
// the plug-in's own wrappers.
class RecordingHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first model of a fresh host gets handle 1, the number that the expected log lines begin
    // with.
    model = host.add_model(Version{4, 20, 4}, "/work/case");
    const ANE_HostTable table = host.table();
    ANE_InstallHost(&table);
  }
  // Takes the host out while it still exists: the member is destroyed only after TearDown, so the
  // callback library is not left pointing at a dead host.
  void TearDown() override { ANE_InstallHost(nullptr); }
  RecordingHost host;
  ANE_HANDLE model = 0;
};

TEST_F(RecordingHostTest, ModelsAnswerTheirVersionDirectoryAndProject) {
  int project = 0;
  host.model(model)->project = &project;
  const auto version = ane::get_version(model);
  ASSERT_TRUE(version);
  // Packs the three parts into one number to compare them at once: 4 * 10000 + 20 * 100 + 4 =
  // 42004.
  EXPECT_EQ(version->major * 10000 + version->minor * 100 + version->letter, 42004);
  // The model was added with "/work/case"; the answer ends in a slash, so a file name can be
  // appended directly.
  EXPECT_EQ(ane::directory_get_current(model), std::optional<std::string>("/work/case/"));
  EXPECT_EQ(ane::get_pie_project_handle(model), std::optional<void*>(&project));
  // Only handle 1 exists, so handle 2 has to fail rather than fall back to the one model there is.
  EXPECT_FALSE(ane::get_pie_project_handle(model + 1).has_value());
  EXPECT_EQ(host.log().back(), "GetPIEProjectHandle(2) = false (no such model)");
}

TEST_F(RecordingHostTest, LayersGoAfterTheGivenLayerOrFirstAndTakeHandlesOfTheirOwnRange) {
  const ANE_HANDLE a = ane::layer_add_by_template(model, layer_template("A"), 0);
  const ANE_HANDLE c = ane::layer_add_by_template(model, layer_template("C"), a);
  // B goes directly after A, ahead of the C added earlier: A, C becomes A, B, C. The next call
  // passes 0 and so puts First in front of them all.
  ane::layer_add_by_template(model, layer_template("B"), a);
  ane::layer_add_by_template(model, layer_template("First"), 0);
  EXPECT_EQ(layer_names(*host.model(model)), (std::vector<std::string>{"First", "A", "B", "C"}));
  // Layer handles start above 10000, which keeps them apart from small model handles such as 1.
  EXPECT_GT(a, 10000);
  EXPECT_NE(a, c);
  EXPECT_EQ(ane::layer_get_handle_by_name(model, "c"), c);
  // A model handle given as the layer to insert after is refused with 0, and the log names the
  // handle that was not found.
  EXPECT_EQ(ane::layer_add_by_template(model, layer_template("D"), model), 0);
  EXPECT_EQ(host.log().back(),
            "LayerAddByTemplate(1, template{\"D\"}, 1) = 0 (no such layer 1)");
}

TEST_F(RecordingHostTest, ParametersGoAfterTheGivenIndexOrFirstAndAreCountedByKind) {
  const ANE_HANDLE l = ane::layer_add_by_template(
      model, layer_template("Zones", parameter_template("Zone Name", "Layer") + parameter_template("Kx")), 0);
  EXPECT_TRUE(ane::layer_add_parameters_by_template(model, l, parameter_template("Top", "Layer"), -1));
  // At this point the order is Top, Zone Name, Kx. Inserting after index 1 puts Ky and Kz, in
  // their own order, between Zone Name and Kx.
  EXPECT_TRUE(ane::layer_add_parameters_by_template(
      model, l, parameter_template("Ky") + parameter_template("Kz"), 1));
  EXPECT_EQ(names(*host.layer(model, l)),
            (std::vector<std::string>{"Top", "Zone Name", "Ky", "Kz", "Kx"}));
  // Five parameters have indices 0 to 4, so 5 is no position to insert after.
  EXPECT_FALSE(ane::layer_add_parameters_by_template(model, l, parameter_template("P"), 5));
  EXPECT_EQ(ane::layer_get_num_parameters(model, l, ANE_PARAMETERS_LAYER), 2);
  EXPECT_EQ(ane::layer_get_num_parameters(model, l, ANE_PARAMETERS_OTHER), 3);
  // The lookup ignores case and answers a zero-based index: Top 0, Zone Name 1, Ky 2. A miss has
  // to be -1, because 0 is a real index.
  EXPECT_EQ(ane::layer_get_parameter_by_name(model, l, "KY"), 2);
  EXPECT_EQ(ane::layer_get_parameter_by_name(model, l, "Kw"), -1);
}

TEST_F(RecordingHostTest, ATakenNameIsRefusedWhateverItsCaseAndCounted) {
  const ANE_HANDLE a = ane::layer_add_by_template(
      model, layer_template("A", parameter_template("P") + parameter_template("Q")), 0);
  const ANE_HANDLE b = ane::layer_add_by_template(model, layer_template("B"), a);
  EXPECT_FALSE(ane::layer_rename(model, b, "a"));
  EXPECT_EQ(host.log().back(), "LayerRename(1, " + std::to_string(b) + ", \"a\") = false (name taken)");
  EXPECT_EQ(ane::layer_add_by_template(model, layer_template("b"), 0), 0);
  EXPECT_FALSE(ane::layer_rename_parameter(model, a, 1, "p"));
  EXPECT_FALSE(ane::layer_add_parameters_by_template(model, a, parameter_template("Q"), -1));
  // One for each refusal above: the layer rename, the added layer, the parameter rename and the
  // added parameter.
  EXPECT_EQ(host.refused(), 4);
  // A layer may take its own name in another case; the check for taken names must leave out the
  // layer being renamed.
  EXPECT_TRUE(ane::layer_rename(model, a, "a"));
  EXPECT_TRUE(ane::layer_rename_parameter(model, a, 1, "R"));
  EXPECT_EQ(layer_names(*host.model(model)), (std::vector<std::string>{"a", "B"}));
  EXPECT_EQ(names(*host.layer(model, a)), (std::vector<std::string>{"P", "R"}));
  EXPECT_EQ(host.refused(), 4);
}

TEST_F(RecordingHostTest, RemovalsExpressionsAndUnitsChangeOnlyWhatTheyName) {
  const ANE_HANDLE a = ane::layer_add_by_template(
      model, layer_template("A", parameter_template("P") + parameter_template("Q")), 0);
  EXPECT_TRUE(ane::layer_set_parameter_expression(model, a, 1, "If(x, 1, 2)"));
  // This wrapper takes the parameter index before the layer handle, unlike the expression call
  // above it.
  EXPECT_TRUE(ane::layer_parameter_property_set(model, 1, a, "Units", "m or ft"));
  // A field that the parameter does not have is refused rather than added, as the full comparison
  // of the fields below confirms.
  EXPECT_FALSE(ane::layer_parameter_property_set(model, 1, a, "Colour", "red"));
  // A reference into the layer's parameter list, so it may be used only until a parameter is
  // removed below.
  const auto& q = host.layer(model, a)->parameters[1].fields;
  EXPECT_EQ(q, (Fields{{"Units", "m or ft"}, {"Value Type", "Real"}, {"Value", "If(x, 1, 2)"},
                       {"Parameter Type", "Block"}}));
  EXPECT_TRUE(ane::layer_remove_parameter(model, a, 0));
  EXPECT_EQ(names(*host.layer(model, a)), std::vector<std::string>{"Q"});
  // With P gone, Q has moved down to index 0 and index 1 no longer exists.
  EXPECT_FALSE(ane::layer_remove_parameter(model, a, 1));
  EXPECT_TRUE(ane::layer_remove(model, a));
  EXPECT_FALSE(ane::layer_remove(model, a));
  EXPECT_TRUE(host.model(model)->layers.empty());
}

TEST_F(RecordingHostTest, ExpressionsAnswerFromTheTableAndAnUnknownOneIsLoggedAndFails) {
  const ANE_HANDLE grid = ane::layer_add_by_template(model, layer_template("VORAX Grid"), 0);
  const ANE_HANDLE other = ane::layer_add_by_template(model, layer_template("Other"), grid);
  host.set_expression("VORAX Grid", "NumRows()", "7");
  // An empty layer name makes the entry a default for layers without one of their own: the grid
  // answers 7 and the other layer 2.
  host.set_expression("", "NumRows()", "2");
  host.set_expression("", "GridAngle()", "0.5236");
  host.set_expression("", "Wet()", "true");
  EXPECT_EQ(ane::evaluate_integer_at_layer(model, grid, "NumRows()"), std::optional<int32_t>(7));
  EXPECT_EQ(ane::evaluate_integer_at_layer(model, other, "NumRows()"), std::optional<int32_t>(2));
  EXPECT_EQ(ane::evaluate_real_at_layer(model, grid, "GridAngle()"), std::optional<double>(0.5236));
  // An integer text can be read as a real, but not the other way round: "0.5236" asked for as an
  // integer fails below.
  EXPECT_EQ(ane::evaluate_real_at_layer(model, grid, "NumRows()"), std::optional<double>(7));
  EXPECT_EQ(ane::evaluate_boolean_at_layer(model, grid, "Wet()"), std::optional<bool>(true));
  EXPECT_FALSE(ane::evaluate_integer_at_layer(model, grid, "GridAngle()").has_value());
  // Expressions are matched by exact case, unlike layer and parameter names. The failed call is
  // still logged, with 48 as the type code that the real wrapper passes.
  EXPECT_FALSE(ane::evaluate_real_at_layer(model, grid, "numrows()").has_value());
  EXPECT_EQ(host.log().back(), "EvaluateStringAtLayer(1, " + std::to_string(grid) +
                                   ", 48, \"numrows()\") = false (unknown expression)");
}

TEST_F(RecordingHostTest, EachLayerExportsItsTextCollectsImportsAndKeepsACopyOfItsTriangles) {
  const ANE_HANDLE l = ane::layer_add_by_template(model, layer_template("Data"), 0);
  host.layer(model, l)->export_text = "1\t2\n";
  EXPECT_EQ(ane::export_text_from_other_layer(model, l), std::optional<std::string>("1\t2\n"));
  EXPECT_TRUE(ane::import_text_to_layer_by_handle(model, l, "one"));
  EXPECT_TRUE(ane::import_text_to_layer_by_handle(model, l, "two"));
  EXPECT_EQ(host.layer(model, l)->imported, (std::vector<std::string>{"one", "two"}));

  ane::TriangulatedData data;
  data.x = {0, 1, 0};
  data.y = {0, 0, 1};
  data.first = {0};
  data.second = {1};
  data.third = {2};
  data.values = {{1, 2, 3}};
  data.names = {"Head"};
  EXPECT_TRUE(ane::data_layer_set_triangulated_data(model, l, data));
  // Changes the caller's data after the call. The host must still hold 3 as the last value, which
  // shows that it keeps a copy and no pointers into the arrays.
  data.values[0][2] = 99;
  const auto& kept = host.layer(model, l)->triangulated;
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->values, (std::vector<std::vector<double>>{{1, 2, 3}}));
  EXPECT_EQ(kept->names, std::vector<std::string>{"Head"});

  // Vertices are zero-based indices into the points, so with three points the valid ones are 0 to
  // 2 and 3 is refused.
  data.third = {3};
  EXPECT_FALSE(ane::data_layer_set_triangulated_data(model, l, data));
  EXPECT_EQ(host.log().back(), "DataLayerSetTriangulatedData(1, " + std::to_string(l) +
                                   ", points 3, triangles 1, sets 1 \"Head\") = false (a vertex "
                                   "outside the points)");

  EXPECT_TRUE(ane::layer_clear(model, l));
  EXPECT_TRUE(host.layer(model, l)->imported.empty());
  EXPECT_FALSE(host.layer(model, l)->triangulated.has_value());
  // Clearing empties the imports and the triangles and is also counted, so a test can tell a
  // cleared layer from one that was never filled.
  EXPECT_EQ(host.layer(model, l)->clears, 1);
}

TEST_F(RecordingHostTest, TheLogHasOneLinePerCallAndFiltersByCall) {
  const ANE_HANDLE l = ane::layer_add_by_template(
      model, layer_template("Zones", parameter_template("Zone Name")), 0);
  ane::make_dirty(model);
  ane::layer_get_parameter_by_name(model, l, "Zone Name");
  ane::process_events(model);
  ane::layer_get_handle_by_name(model, "None");
  ane::directory_get_current(model);
  const std::string h = std::to_string(l);
  // The whole log is compared, so an extra or reordered call fails as well. Calls without a
  // result, such as MakeDirty, are logged without " = ".
  EXPECT_EQ(host.log(), (std::vector<std::string>{
                            "LayerAddByTemplate(1, template{\"Zones\"[\"Zone Name\"]}, 0) = " + h,
                            "MakeDirty(1)",
                            "LayerGetParameterByName(1, " + h + ", \"Zone Name\") = 0",
                            "ProcessEvents(1)",
                            "LayerGetHandleByName(1, \"None\") = 0",
                            "DirectoryGetCurrent(1, 1024) = true (\"/work/case/\")",
                        }));
  // The filter takes call names without arguments and keeps the matching lines in the order they
  // were made.
  EXPECT_EQ(host.log({"MakeDirty", "ProcessEvents"}),
            (std::vector<std::string>{"MakeDirty(1)", "ProcessEvents(1)"}));
  EXPECT_EQ(host.model(model)->dirty, 1);
  EXPECT_EQ(host.model(model)->events, 1);
}

TEST_F(RecordingHostTest, AModelHandleIsNoLayerHandle) {
  // Handle 1 is valid as a model but not as a layer, so the count is 0 and the log gives the
  // reason.
  EXPECT_EQ(ane::layer_get_num_parameters(model, model, ANE_PARAMETERS_LAYER), 0);
  EXPECT_EQ(host.log().back(), "LayerGetNumParameters(1, 1, 18) = 0 (no such layer)");
}

TEST(HostVersion, TextsReadAsMajorTwoDigitMinorAndLetter) {
  struct Row {
    const char* text;
    bool ok;
    Version v;
  };
  // The letter becomes its place in the alphabet in either case, d = 4 and G = 7, and 0 when there
  // is none. The minor part needs exactly two digits, so "4.2d" fails while "5.03G" gives minor 3.
  const Row rows[] = {{"4.20d", true, {4, 20, 4}}, {"4.21", true, {4, 21, 0}},
                      {"5.03G", true, {5, 3, 7}},  {"4.2d", false, {}},
                      {"4.20dd", false, {}},       {"x.20", false, {}},
                      {"4.2x", false, {}},         {"420", false, {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const auto v = parse_version(row.text);
    ASSERT_EQ(v.has_value(), row.ok);
    // A refused text has no value to look into, so the checks on the parts are skipped.
    if (!row.ok) continue;
    EXPECT_EQ(v->major, row.v.major);
    EXPECT_EQ(v->minor, row.v.minor);
    EXPECT_EQ(v->letter, row.v.letter);
  }
  EXPECT_EQ(version_text(Version{4, 20, 7}), "4.20g");
  // The minor part is padded back to two digits and letter 0 writes nothing, so the text can be
  // read in again.
  EXPECT_EQ(version_text(Version{5, 3, 0}), "5.03");
}

}  // namespace
}  // namespace vorax_gui::testhost
