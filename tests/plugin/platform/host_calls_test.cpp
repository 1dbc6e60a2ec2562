/*
 * Checks the wrappers that turn the host's table of C callbacks into calls returning C++ values.
 * The fixture fills a table with small lambdas, points its context at a FakeHost and installs it
 * before each test. A wrapper calls through the table, and the lambda answers from the FakeHost or
 * records there what it received. The tests then look at both ends, also with no host installed
 * and with data that must be refused.
 */
#include "plugin/platform/host_calls.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "plugin/anecb/ane_host.h"

namespace vorax_gui::ane {
namespace {

// Holds what the fake answers with and what it was last given. The value -1 in the counters means
// that no call has arrived.
struct FakeHost {
  std::string export_text = "one\ntwo\n";
  std::string last_units;
  int32_t last_points = -1;
  int32_t last_sets = -1;
  std::string last_name;
};

// The callbacks are plain function pointers and cannot capture, so they get back to the FakeHost
// through the context pointer.
FakeHost& fake(void* c) { return *static_cast<FakeHost*>(c); }

class HostCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    table.size = sizeof table;
    table.context = &host;
    table.get_version = [](void*, ANE_HANDLE, int32_t* major, int32_t* minor, int32_t* letter,
                           char* text, int32_t size) -> ANE_BOOL {
      *major = 4;
      *minor = 20;
      *letter = 4;
      std::strncpy(text, "4.20d", static_cast<size_t>(size));
      return ANE_TRUE;
    };
    table.directory_get_current = [](void*, ANE_HANDLE, char* b, int32_t size) -> ANE_BOOL {
      std::strncpy(b, "/m/", static_cast<size_t>(size));
      return ANE_TRUE;
    };
    // Hands out a pointer into the FakeHost's own string, valid only until that string changes, so
    // a caller that wants to keep the text has to copy it.
    table.export_text_from_other_layer = [](void* c, ANE_HANDLE, ANE_HANDLE,
                                            const char** t) -> ANE_BOOL {
      *t = fake(c).export_text.c_str();
      return ANE_TRUE;
    };
    table.layer_parameter_property_set = [](void* c, ANE_HANDLE, int32_t, ANE_HANDLE,
                                            const char* property, int32_t type,
                                            const void* value) -> ANE_BOOL {
      // Any other type or property name is turned down, so a true answer proves that the wrapper
      // passed on both correctly.
      if (type != ANE_TYPE_STRING || std::string(property) != "Units") return ANE_FALSE;
      fake(c).last_units = static_cast<const char*>(value);
      return ANE_TRUE;
    };
    table.evaluate_string_at_layer = [](void*, ANE_HANDLE, ANE_HANDLE, int32_t type, const char*,
                                        void* result) -> ANE_BOOL {
      // The result is an untyped buffer and the requested type decides what goes into it: eight
      // bytes for a real, four for an integer or a boolean.
      if (type == ANE_TYPE_REAL) {
        const double v = 1.5;
        std::memcpy(result, &v, sizeof v);
      } else {
        const int32_t v = type == ANE_TYPE_BOOLEAN ? ANE_TRUE : 9;
        std::memcpy(result, &v, sizeof v);
      }
      return ANE_TRUE;
    };
    table.data_layer_set_triangulated_data =
        [](void* c, ANE_HANDLE, ANE_HANDLE, int32_t n, const double*, const double*, int32_t,
           const int32_t*, const int32_t*, const int32_t*, int32_t d, const double* const*,
           const char* const* names) -> ANE_BOOL {
      fake(c).last_points = n;
      fake(c).last_sets = d;
      // With two data sets this takes names[1], which shows that the whole array of names arrived.
      fake(c).last_name = names[d - 1];
      return ANE_TRUE;
    };
    // The host is installed by address, so the table has to stay in place until TearDown removes
    // it.
    ANE_InstallHost(&table);
  }
  void TearDown() override { ANE_InstallHost(nullptr); }
  FakeHost host;
  // The braces set the callbacks that SetUp does not fill to null.
  ANE_HostTable table{};
};

TEST_F(HostCalls, TextsAndNumbersComeBackAsValuesOfTheirOwn) {
  const auto version = get_version(1);
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->major, 4);
  EXPECT_EQ(version->minor, 20);
  EXPECT_EQ(version->letter, 4);
  EXPECT_EQ(directory_get_current(1), std::optional<std::string>("/m/"));
  const auto text = export_text_from_other_layer(1, 2);
  // The host's text changes after the call. The result must keep the old text, which shows that it
  // is a copy.
  host.export_text = "changed";
  EXPECT_EQ(text, std::optional<std::string>("one\ntwo\n"));
  EXPECT_EQ(evaluate_real_at_layer(1, 2, "x"), std::optional<double>(1.5));
  EXPECT_EQ(evaluate_integer_at_layer(1, 2, "x"), std::optional<int32_t>(9));
  EXPECT_EQ(evaluate_boolean_at_layer(1, 2, "x"), std::optional<bool>(true));
  EXPECT_TRUE(layer_parameter_property_set(1, 0, 2, "Units", "m or ft"));
  EXPECT_EQ(host.last_units, "m or ft");
}

TEST_F(HostCalls, WithoutAHostTheAnswersAreEmpty) {
  // Takes out the host that SetUp installed.
  ANE_InstallHost(nullptr);
  EXPECT_FALSE(get_version(1).has_value());
  EXPECT_FALSE(directory_get_current(1).has_value());
  EXPECT_FALSE(get_pie_project_handle(1).has_value());
  EXPECT_FALSE(export_text_from_other_layer(1, 2).has_value());
  EXPECT_FALSE(evaluate_real_at_layer(1, 2, "x").has_value());
  // These two return plain numbers and not optionals, so "no answer" is -1 for a parameter index
  // and 0 for a handle.
  EXPECT_EQ(layer_get_parameter_by_name(1, 2, "p"), -1);
  EXPECT_EQ(layer_get_handle_by_name(1, "p"), 0);
}

TEST_F(HostCalls, TriangulatedDataGoesAsArraysOfOneSizeOrNotAtAll) {
  TriangulatedData data;
  data.x = {0, 1, 0};
  data.y = {0, 0, 1};
  // One triangle, given as indices into the three points: its corners are points 0, 1 and 2.
  data.first = {0};
  data.second = {1};
  data.third = {2};
  data.values = {{1, 2, 3}, {4, 5, 6}};
  data.names = {"Head", "Temp"};
  EXPECT_TRUE(data_layer_set_triangulated_data(1, 2, data));
  EXPECT_EQ(host.last_points, 3);
  EXPECT_EQ(host.last_sets, 2);
  EXPECT_EQ(host.last_name, "Temp");

  host.last_points = -1;
  // The second data set now has two values for three points. The wrapper must throw before it
  // calls the host, so the counter reset above stays at -1.
  data.values[1].pop_back();
  EXPECT_THROW(data_layer_set_triangulated_data(1, 2, data), std::invalid_argument);
  EXPECT_EQ(host.last_points, -1);
}

}  // namespace
}  // namespace vorax_gui::ane
