/*
 * Drives the ANE_ calls against an installed table of host functions and checks what passes in
 * each direction. tracing_host fills a table whose functions append one text line per call to a
 * Trace and give fixed answers, so a test can compare both the arguments the host saw and the
 * results the caller got. The Trace travels as the table's context pointer and must live as long
 * as the table is installed. The installed host is shared by the whole process, so the fixture
 * removes it after each test. Further tests replace single slots or shorten the table to provoke
 * missing slots, exceptions, overlong text and failed answers.
 */
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin/anecb/ane_host.h"

namespace {

// A host that writes down every call it receives, arguments in the order they arrive.
struct Trace {
  std::vector<std::string> calls;
  // The export function hands out a pointer into this string, so changing it later disturbs what
  // the host gave earlier.
  std::string export_text = "1\t2\n";
  std::string directory = "/models/a/";
};

// The table holds plain function pointers, which only lambdas without captures convert to. The
// record therefore has to be recovered from the context argument.
Trace& trace(void* context) { return *static_cast<Trace*>(context); }

// The quotes keep a null pointer, written as null, distinct from the text "null".
std::string str(const char* s) { return s != nullptr ? std::string("\"") + s + "\"" : "null"; }

// Each part must be convertible to std::string, so numbers go through num first. For example,
// join("remove", num(11), num(501), num(-1)) gives "remove 11 501 -1".
template <class... T>
std::string join(const char* name, T... parts) {
  std::string line = name;
  ((line += " " + std::string(parts)), ...);
  return line;
}

std::string num(long long v) { return std::to_string(v); }

// The table keeps the address of `record`, not a copy: the Trace must outlive each installation of
// the table, and changes to its texts show in later calls.
ANE_HostTable tracing_host(Trace& record) {
  // Value initialisation leaves a slot null unless it is assigned below.
  ANE_HostTable h{};
  h.size = sizeof(ANE_HostTable);
  h.context = &record;
  // The context itself is returned as the project, which gives the caller a known address to
  // compare with.
  h.get_pie_project_handle = [](void* c, ANE_HANDLE host, void** project) -> ANE_BOOL {
    trace(c).calls.push_back(join("project", num(host)));
    *project = c;
    return ANE_TRUE;
  };
  h.get_version = [](void* c, ANE_HANDLE host, int32_t* major, int32_t* minor, int32_t* letter,
                     char* text, int32_t size) -> ANE_BOOL {
    trace(c).calls.push_back(join("version", num(host), num(size)));
    *major = 4;
    *minor = 20;
    *letter = 7;
    // strncpy fills the rest of `size` with zeros when the text is shorter, but writes no
    // terminator when the text takes up the whole size.
    std::strncpy(text, "4.20g", static_cast<size_t>(size));
    return ANE_TRUE;
  };
  h.directory_get_current = [](void* c, ANE_HANDLE host, char* buffer, int32_t size) -> ANE_BOOL {
    trace(c).calls.push_back(join("directory", num(host), num(size)));
    // A directory of `size` characters or more arrives without a terminator while the function
    // still answers ANE_TRUE. The test with the overlong directory depends on this.
    std::strncpy(buffer, trace(c).directory.c_str(), static_cast<size_t>(size));
    return ANE_TRUE;
  };
  h.process_events = [](void* c, ANE_HANDLE host) {
    trace(c).calls.push_back(join("events", num(host)));
  };
  h.make_dirty = [](void* c, ANE_HANDLE host) { trace(c).calls.push_back(join("dirty", num(host))); };
  h.layer_get_handle_by_name = [](void* c, ANE_HANDLE host, const char* name) -> ANE_HANDLE {
    trace(c).calls.push_back(join("handle", num(host), str(name)));
    // Differs from the 502 of layer_add_by_template, so an answer fetched from the wrong slot is
    // noticed.
    return 501;
  };
  h.layer_add_by_template = [](void* c, ANE_HANDLE host, const char* t, ANE_HANDLE after) -> ANE_HANDLE {
    trace(c).calls.push_back(join("add", num(host), str(t), num(after)));
    return 502;
  };
  h.layer_rename = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, const char* name) -> ANE_BOOL {
    trace(c).calls.push_back(join("rename", num(host), num(layer), str(name)));
    return ANE_TRUE;
  };
  h.layer_remove = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) -> ANE_BOOL {
    trace(c).calls.push_back(join("remove", num(host), num(layer), num(flag)));
    return ANE_TRUE;
  };
  h.layer_clear = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) -> ANE_BOOL {
    trace(c).calls.push_back(join("clear", num(host), num(layer), num(flag)));
    return ANE_TRUE;
  };
  h.layer_get_num_parameters = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t kind) -> int32_t {
    trace(c).calls.push_back(join("count", num(host), num(layer), num(kind)));
    return 6;
  };
  h.layer_get_parameter_by_name = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, const char* name) -> int32_t {
    trace(c).calls.push_back(join("parameter", num(host), num(layer), str(name)));
    return 3;
  };
  h.layer_add_parameters_by_template = [](void* c, ANE_HANDLE host, ANE_HANDLE layer,
                                          const char* t, int32_t after) -> ANE_BOOL {
    trace(c).calls.push_back(join("add parameters", num(host), num(layer), str(t), num(after)));
    return ANE_TRUE;
  };
  h.layer_rename_parameter = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                const char* name) -> ANE_BOOL {
    trace(c).calls.push_back(join("rename parameter", num(host), num(layer), num(index), str(name)));
    return ANE_TRUE;
  };
  h.layer_remove_parameter = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                int32_t flag) -> ANE_BOOL {
    trace(c).calls.push_back(join("remove parameter", num(host), num(layer), num(index), num(flag)));
    return ANE_TRUE;
  };
  h.layer_set_parameter_expression = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                        const char* e) -> ANE_BOOL {
    trace(c).calls.push_back(join("expression", num(host), num(layer), num(index), str(e)));
    return ANE_TRUE;
  };
  // Here the index comes before the layer, the reverse of the other parameter functions. Both are
  // integers, so a swap would compile and only the recorded line would show it.
  h.layer_parameter_property_set = [](void* c, ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                      const char* property, int32_t type, const void* value) -> ANE_BOOL {
    trace(c).calls.push_back(join("property", num(host), num(index), num(layer), str(property),
                                  num(type), str(static_cast<const char*>(value))));
    return ANE_TRUE;
  };
  // The result has no type of its own: `type` decides how many bytes are written. A real gives the
  // 8 bytes of 0.25, and everything else gives the 4 bytes of the integer 12, a string type
  // included.
  h.evaluate_string_at_layer = [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t type,
                                  const char* e, void* result) -> ANE_BOOL {
    trace(c).calls.push_back(join("evaluate", num(host), num(layer), num(type), str(e)));
    if (type == ANE_TYPE_REAL) {
      const double v = 0.25;
      std::memcpy(result, &v, sizeof v);
    } else {
      const int32_t v = 12;
      std::memcpy(result, &v, sizeof v);
    }
    return ANE_TRUE;
  };
  // Hands out the string's own storage. The pointer holds only until export_text is next modified.
  h.export_text_from_other_layer = [](void* c, ANE_HANDLE host, ANE_HANDLE layer,
                                      const char** text) -> ANE_BOOL {
    trace(c).calls.push_back(join("export", num(host), num(layer)));
    *text = trace(c).export_text.c_str();
    return ANE_TRUE;
  };
  h.import_text_to_layer_by_handle = [](void* c, ANE_HANDLE host, ANE_HANDLE layer,
                                        const char* text) -> ANE_BOOL {
    trace(c).calls.push_back(join("import", num(host), num(layer), str(text)));
    return ANE_TRUE;
  };
  h.data_layer_set_triangulated_data =
      [](void* c, ANE_HANDLE host, ANE_HANDLE layer, int32_t n, const double* x, const double* y,
         int32_t t, const int32_t* first, const int32_t* second, const int32_t* third, int32_t d,
         const double* const* values, const char* const* names) -> ANE_BOOL {
    // Reads the second point and the first triangle and data set, so a caller must supply at least
    // two points, one triangle and one data set. Doubles are cut to whole numbers for the record,
    // so test values should be whole.
    trace(c).calls.push_back(join("triangulated", num(host), num(layer), num(n), num(long(x[1])),
                                  num(long(y[1])), num(t), num(first[0]), num(second[0]),
                                  num(third[0]), num(d), num(long(values[0][1])), str(names[0])));
    return ANE_TRUE;
  };
  return h;
}

class AneCalls : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so no installed table is left pointing at a
  // dead Trace.
  void TearDown() override { ANE_InstallHost(nullptr); }
  Trace t;
};

// Each output starts with a recognisable value, so the test can tell "not written" from "written
// with zero or an empty text".
TEST_F(AneCalls, WithoutAHostEveryCallAnswersNothingAndWritesNothing) {
  ANE_InstallHost(nullptr);
  int32_t major = 7, minor = 8, letter = 9;
  char text[8] = "keep";
  // Any non-null address would do; that of `major` is at hand and easy to compare with afterwards.
  void* project = &major;
  const char* out = "keep";
  alignas(double) unsigned char result[8];
  // The fill pattern makes a write of zeros visible too.
  std::memset(result, 0xA5, sizeof result);
  const double x[1] = {0}, y[1] = {0};
  const int32_t v[1] = {0};

  EXPECT_EQ(ANE_GetPIEProjectHandle(1, &project), ANE_FALSE);
  EXPECT_EQ(project, &major);
  EXPECT_EQ(ANE_GetVersion(1, &major, &minor, &letter, text, sizeof text), ANE_FALSE);
  // One comparison covers the three numbers: 7 * 100 + 8 * 10 + 9 = 789 only while they keep their
  // starting values.
  EXPECT_EQ(major * 100 + minor * 10 + letter, 789);
  EXPECT_EQ(ANE_DirectoryGetCurrent(1, text, sizeof text), ANE_FALSE);
  EXPECT_STREQ(text, "keep");
  ANE_ProcessEvents(1);
  ANE_MakeDirty(1);
  EXPECT_EQ(ANE_LayerGetHandleByName(1, "a"), 0);
  EXPECT_EQ(ANE_LayerAddByTemplate(1, "Layer:", 0), 0);
  EXPECT_EQ(ANE_LayerRename(1, 2, "b"), ANE_FALSE);
  EXPECT_EQ(ANE_LayerRemove(1, 2, -1), ANE_FALSE);
  EXPECT_EQ(ANE_LayerClear(1, 2, 0), ANE_FALSE);
  EXPECT_EQ(ANE_LayerGetNumParameters(1, 2, ANE_PARAMETERS_LAYER), 0);
  // The answer is -1 and not 0, because 0 is itself used as a parameter index, as in the calls
  // below.
  EXPECT_EQ(ANE_LayerGetParameterByName(1, 2, "p"), -1);
  EXPECT_EQ(ANE_LayerAddParametersByTemplate(1, 2, "Parameter:", -1), ANE_FALSE);
  EXPECT_EQ(ANE_LayerRenameParameter(1, 2, 0, "q"), ANE_FALSE);
  EXPECT_EQ(ANE_LayerRemoveParameter(1, 2, 0, -1), ANE_FALSE);
  EXPECT_EQ(ANE_LayerSetParameterExpression(1, 2, 0, "1"), ANE_FALSE);
  EXPECT_EQ(ANE_LayerParameterPropertySet(1, 0, 2, "Units", ANE_TYPE_STRING, "m"), ANE_FALSE);
  EXPECT_EQ(ANE_EvaluateStringAtLayer(1, 2, ANE_TYPE_REAL, "1", result), ANE_FALSE);
  for (unsigned char b : result) EXPECT_EQ(b, 0xA5);
  EXPECT_EQ(ANE_ExportTextFromOtherLayer(1, 2, &out), ANE_FALSE);
  EXPECT_STREQ(out, "keep");
  EXPECT_EQ(ANE_ImportTextToLayerByHandle(1, 2, "t"), ANE_FALSE);
  const double* values[1] = {x};
  const char* names[1] = {"a"};
  EXPECT_EQ(ANE_DataLayerSetTriangulatedData(1, 2, 1, x, y, 1, v, v, v, 1, values, names), ANE_FALSE);
}

TEST_F(AneCalls, EveryCallReachesTheHostWithItsArgumentsInOrderAndBringsBackItsAnswer) {
  const ANE_HostTable h = tracing_host(t);
  ANE_InstallHost(&h);
  int32_t major = 0, minor = 0, letter = 0;
  char text[50] = {};
  void* project = nullptr;
  const char* out = nullptr;
  double real = 0;
  int32_t integer = 0;
  // The first elements are 0 and the second ones differ from each other, so a mix-up of x, y and
  // data shows in the recorded 5, 6 and 7.
  const double x[2] = {0, 5}, y[2] = {0, 6}, d0[2] = {0, 7};
  const int32_t v1[1] = {0}, v2[1] = {1}, v3[1] = {2};
  const double* values[1] = {d0};
  const char* names[1] = {"Head"};

  // long long holds handles, truth values and counts alike. Calls without a result are wrapped to
  // return 0 so they fit the same row.
  struct Row {
    std::function<long long()> call;
    long long answer;
    std::string seen;
  };
  // The calls capture the locals by reference, and their outputs are checked after the loop. The
  // order matters for `text`: the version call fills it first and the directory call replaces it,
  // so it ends as "/models/a/".
  const std::vector<Row> rows = {
      {[&] { return ANE_GetPIEProjectHandle(11, &project); }, ANE_TRUE, "project 11"},
      {[&] { return ANE_GetVersion(11, &major, &minor, &letter, text, 50); }, ANE_TRUE, "version 11 50"},
      {[&] { return ANE_DirectoryGetCurrent(11, text, 50); }, ANE_TRUE, "directory 11 50"},
      {[&] { ANE_ProcessEvents(11); return 0LL; }, 0, "events 11"},
      {[&] { ANE_MakeDirty(11); return 0LL; }, 0, "dirty 11"},
      {[&] { return ANE_LayerGetHandleByName(11, "Zones"); }, 501, "handle 11 \"Zones\""},
      {[&] { return ANE_LayerAddByTemplate(11, "Layer:", 501); }, 502, "add 11 \"Layer:\" 501"},
      {[&] { return ANE_LayerRename(11, 501, "Z"); }, ANE_TRUE, "rename 11 501 \"Z\""},
      {[&] { return ANE_LayerRemove(11, 501, -1); }, ANE_TRUE, "remove 11 501 -1"},
      {[&] { return ANE_LayerClear(11, 501, 0); }, ANE_TRUE, "clear 11 501 0"},
      {[&] { return ANE_LayerGetNumParameters(11, 501, 18); }, 6, "count 11 501 18"},
      {[&] { return ANE_LayerGetParameterByName(11, 501, "Kx"); }, 3, "parameter 11 501 \"Kx\""},
      {[&] { return ANE_LayerAddParametersByTemplate(11, 501, "P", -1); }, ANE_TRUE,
       "add parameters 11 501 \"P\" -1"},
      {[&] { return ANE_LayerRenameParameter(11, 501, 2, "Ky"); }, ANE_TRUE,
       "rename parameter 11 501 2 \"Ky\""},
      {[&] { return ANE_LayerRemoveParameter(11, 501, 2, -1); }, ANE_TRUE,
       "remove parameter 11 501 2 -1"},
      {[&] { return ANE_LayerSetParameterExpression(11, 501, 2, "1+1"); }, ANE_TRUE,
       "expression 11 501 2 \"1+1\""},
      {[&] { return ANE_LayerParameterPropertySet(11, 2, 501, "Units", 4160, "m or ft"); }, ANE_TRUE,
       "property 11 2 501 \"Units\" 4160 \"m or ft\""},
      {[&] { return ANE_EvaluateStringAtLayer(11, 501, 48, "NumRows()", &real); }, ANE_TRUE,
       "evaluate 11 501 48 \"NumRows()\""},
      {[&] { return ANE_EvaluateStringAtLayer(11, 501, 32, "N", &integer); }, ANE_TRUE,
       "evaluate 11 501 32 \"N\""},
      {[&] { return ANE_ExportTextFromOtherLayer(11, 501, &out); }, ANE_TRUE, "export 11 501"},
      {[&] { return ANE_ImportTextToLayerByHandle(11, 501, "1\t2"); }, ANE_TRUE,
       "import 11 501 \"1\t2\""},
      {[&] { return ANE_DataLayerSetTriangulatedData(11, 501, 2, x, y, 1, v1, v2, v3, 1, values, names); },
       ANE_TRUE, "triangulated 11 501 2 5 6 1 0 1 2 1 7 \"Head\""},
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].seen);
    EXPECT_EQ(rows[i].call(), rows[i].answer);
    // One new line per row proves that the call reached the host exactly once. It is an ASSERT
    // because a missing line would shift the count for all later rows, and back() needs a line to
    // read.
    ASSERT_EQ(t.calls.size(), i + 1);
    EXPECT_EQ(t.calls.back(), rows[i].seen);
  }
  EXPECT_EQ(project, &t);
  // The host's 4, 20 and 7 combine to 4000 + 200 + 7 = 4207.
  EXPECT_EQ(major * 1000 + minor * 10 + letter, 4207);
  EXPECT_STREQ(text, "/models/a/");
  EXPECT_EQ(real, 0.25);
  EXPECT_EQ(integer, 12);
  EXPECT_STREQ(out, "1\t2\n");
}

TEST_F(AneCalls, SlotsBeyondTheInstallersSizeAreNotCalled) {
  ANE_HostTable h = tracing_host(t);
  // offsetof gives the first byte of the slot, so the stated size ends just before it. The
  // function pointer is still set in the table; the size alone must keep it from being called,
  // while make_dirty, which lies before it, still works.
  h.size = offsetof(ANE_HostTable, layer_get_handle_by_name);
  ANE_InstallHost(&h);
  ANE_MakeDirty(3);
  EXPECT_EQ(ANE_LayerGetHandleByName(3, "Zones"), 0);
  EXPECT_EQ(t.calls, std::vector<std::string>{"dirty 3"});
}

TEST_F(AneCalls, TheTableIsCopiedWhenInstalled) {
  ANE_HostTable h = tracing_host(t);
  ANE_InstallHost(&h);
  // Cleared only in the local table. An installation that merely kept the pointer would now find
  // no function and answer 0 instead of 501.
  h.layer_get_handle_by_name = nullptr;
  EXPECT_EQ(ANE_LayerGetHandleByName(3, "Zones"), 501);
}

// The slots throw both a std::exception and a plain int, so a handler for std::exception alone
// would let the second one through.
TEST_F(AneCalls, AnExceptionOfTheHostStopsAtTheCallAndGivesItsNullAnswer) {
  ANE_HostTable h = tracing_host(t);
  h.layer_get_parameter_by_name = [](void*, ANE_HANDLE, ANE_HANDLE, const char*) -> int32_t {
    throw std::runtime_error("host broke");
  };
  h.make_dirty = [](void*, ANE_HANDLE) { throw 7; };
  h.export_text_from_other_layer = [](void*, ANE_HANDLE, ANE_HANDLE, const char**) -> ANE_BOOL {
    throw std::runtime_error("host broke");
  };
  ANE_InstallHost(&h);
  const char* out = "keep";
  EXPECT_EQ(ANE_LayerGetParameterByName(1, 2, "p"), -1);
  EXPECT_NO_THROW(ANE_MakeDirty(1));
  EXPECT_EQ(ANE_ExportTextFromOtherLayer(1, 2, &out), ANE_FALSE);
  // A call that ends in an exception must leave the caller's pointer as it was.
  EXPECT_STREQ(out, "keep");
}

TEST_F(AneCalls, TheExportedTextIsACopyThatOutlivesTheHostsStorage) {
  const ANE_HostTable h = tracing_host(t);
  ANE_InstallHost(&h);
  const char* out = nullptr;
  ASSERT_EQ(ANE_ExportTextFromOtherLayer(1, 2, &out), ANE_TRUE);
  // Growing from 4 to 200 characters overwrites or replaces the storage the host handed out, so
  // `out` can only still read the old text if it points to a copy.
  t.export_text.assign(200, 'x');
  EXPECT_STREQ(out, "1\t2\n");
}

TEST_F(AneCalls, AFailedOrUnterminatedDirectoryLeavesTheBufferAlone) {
  ANE_HostTable h = tracing_host(t);
  ANE_InstallHost(&h);
  char buffer[8] = "keep";
  // The 14 characters do not fit in 8 bytes, so the host fills the buffer without a terminator and
  // answers ANE_TRUE. The expected ANE_FALSE must then come from the call itself, which has to
  // look for the terminator before it touches the caller's buffer.
  t.directory = "/far/too/long/";
  EXPECT_EQ(ANE_DirectoryGetCurrent(1, buffer, sizeof buffer), ANE_FALSE);
  EXPECT_STREQ(buffer, "keep");

  // This host spoils the buffer it is given and then reports failure, so the text survives only if
  // the host is not given the caller's buffer directly.
  h.directory_get_current = [](void*, ANE_HANDLE, char* b, int32_t size) -> ANE_BOOL {
    std::memset(b, 'x', static_cast<size_t>(size));
    return ANE_FALSE;
  };
  ANE_InstallHost(&h);
  EXPECT_EQ(ANE_DirectoryGetCurrent(1, buffer, sizeof buffer), ANE_FALSE);
  EXPECT_STREQ(buffer, "keep");

  t.directory = "/a/";
  // Rebuilding the table brings back the copying directory function that was replaced above. The
  // assignment yields `h` itself, so its address can be taken for the installation.
  ANE_InstallHost(&(h = tracing_host(t)));
  EXPECT_EQ(ANE_DirectoryGetCurrent(1, buffer, sizeof buffer), ANE_TRUE);
  EXPECT_STREQ(buffer, "/a/");
}

// The buffer is wider than any result, so a write past the type's width would be seen.
TEST_F(AneCalls, AnEvaluatedValueFillsOnlyTheWidthOfItsType) {
  const ANE_HostTable h = tracing_host(t);
  ANE_InstallHost(&h);
  struct Row {
    int32_t type;
    ANE_BOOL answer;
    size_t width;
  };
  // The tracing host would answer ANE_TRUE and write 4 bytes for a string type as well. The
  // expected ANE_FALSE and width 0 therefore require the call to refuse that type.
  for (const Row& row : {Row{ANE_TYPE_BOOLEAN, ANE_TRUE, 4}, Row{ANE_TYPE_INTEGER, ANE_TRUE, 4},
                         Row{ANE_TYPE_REAL, ANE_TRUE, 8}, Row{ANE_TYPE_STRING, ANE_FALSE, 0}}) {
    SCOPED_TRACE(row.type);
    alignas(double) unsigned char result[16];
    std::memset(result, 0xA5, sizeof result);
    EXPECT_EQ(ANE_EvaluateStringAtLayer(1, 2, row.type, "e", result), row.answer);
    // Ends as the position after the last changed byte. This works because neither 0.25 nor 12
    // contains the byte 0xA5: the integer gives 4 and the real gives 8.
    size_t written = 0;
    for (size_t i = 0; i < sizeof result; ++i)
      if (result[i] != 0xA5) written = i + 1;
    EXPECT_EQ(written, row.width);
  }
}

}  // namespace
