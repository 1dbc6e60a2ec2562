/*
 * Exercises the test host's command line from end to end against a plug-in table made in this
 * code. Its functions, menus and project are chosen so that their results show what the host
 * passed in or answered. Each test hands a list of words to run_testhost and compares the status,
 * the output and the error text. Status 2 marks a command line refused before anything ran, status
 * 1 a command that failed on the way. Models do not carry over between runs, so files and setup
 * commands are given again each time.
 */
#include "plugin/testhost/testhost_cli.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "plugin/anecb/vxd_desktop.h"

namespace vorax_gui::testhost {
namespace {

// ---- a plug-in table made here, with one function of each kind of result

const char kGroup[] = "G";
// Names end with a null pointer and the type lists with 0; the descriptor also carries the
// argument count, which must agree with both.
const char* const kPeriod[] = {"Period", nullptr};
const int32_t kInteger[] = {ANE_TYPE_INTEGER, 0};
const char* const kFiles[] = {"Old_File_Name", "New_File_Name", nullptr};
const int32_t kStrings[] = {ANE_TYPE_STRING, ANE_TYPE_STRING, 0};

// The result arrives as an untyped address, so the bytes are copied in at the width of the value.
void write_int(void* result, int32_t v) { std::memcpy(result, &v, sizeof v); }
void write_real(void* result, double v) { std::memcpy(result, &v, sizeof v); }

void f_bool(void*, void*, void*, const void* const*, ANE_HANDLE, void* r) { write_int(r, ANE_TRUE); }
// Arguments come as an array of addresses, one for each argument. Tripling the value shows that it
// arrived with the right type and sign.
void f_count(void*, void*, void*, const void* const* a, ANE_HANDLE, void* r) {
  write_int(r, 3 * *static_cast<const int32_t*>(a[0]));
}
// The sum is not exactly 0.3, so the printed result shows whether the host writes enough digits to
// tell the two apart.
void f_real(void*, void*, void*, const void* const*, ANE_HANDLE, void* r) { write_real(r, 0.1 + 0.2); }
// Leaves the result untouched, so the host has to notice that nothing was written instead of
// printing leftover bytes.
void f_silent(void*, void*, void*, const void* const*, ANE_HANDLE, void*) {}
// True only if both strings arrive whole and in order, the blank in the first one included.
void f_rename(void*, void*, void*, const void* const* a, ANE_HANDLE, void* r) {
  const bool ok = std::strcmp(static_cast<const char*>(a[0]), "old name.txt") == 0 &&
                  std::strcmp(static_cast<const char*>(a[1]), "new.txt") == 0;
  write_int(r, ok ? ANE_TRUE : ANE_FALSE);
}
// Asks the host the way a plug-in does: version, directory, a layer and an expression.
void f_host(void*, void*, void*, const void* const*, ANE_HANDLE host, void* r) {
  int32_t major = 0, minor = 0, letter = 0;
  char text[50];
  ANE_GetVersion(host, &major, &minor, &letter, text, 50);
  char dir[1024];
  ANE_DirectoryGetCurrent(host, dir, 1024);
  int32_t rows = 0;
  ANE_EvaluateStringAtLayer(host, ANE_LayerGetHandleByName(host, "Zones"), ANE_TYPE_INTEGER,
                            "NumRows()", &rows);
  // Packs three answers into one result. With 5 rows and version 4.20d this is 5 + 100 * 20 + 4 =
  // 2009.
  write_int(r, rows + 100 * minor + letter);
}
void f_modal(void*, void*, void*, const void* const*, ANE_HANDLE, void* r) {
  // The desktop is checked for null before use. The function returns true only when a script was
  // found for the form.
  const VXD_Desktop* d = VXD_GetDesktop();
  write_int(r, d != nullptr && d->next_modal(d->context, "TRunForm", "frmRun") != nullptr ? ANE_TRUE
                                                                                        : ANE_FALSE);
}

// The defaults describe a function without arguments in the common group, so a table row states
// only where it differs.
ANE_FunctionDescriptor function(const char* name, ANE_Function f, int32_t result, int16_t n = 0,
                                const char* const* names = nullptr, const int32_t* types = nullptr,
                                int32_t version = 2, int32_t flags = 9, const char* group = kGroup) {
  ANE_FunctionDescriptor d{};
  d.version = version;
  d.flags = flags;
  d.name = name;
  d.function = f;
  d.result_type = result;
  d.argument_count = n;
  d.argument_names = names;
  d.argument_types = types;
  d.group = group;
  return d;
}

// A project whose New hands over one layer; the test counts the releases.
int g_project_object = 0;
// Runs up over the whole test program, so a test has to compare it with the value from before its
// own run.
int g_releases = 0;
const char kProjectTemplate[] = "Layer:\n{\n\tName: \"P Layer\"\n\t\n}\n";
ANE_BOOL p_new(ANE_HANDLE, void** project, const char** layer_template) {
  *project = &g_project_object;
  *layer_template = kProjectTemplate;
  return ANE_TRUE;
}
void p_release(ANE_HANDLE, void* project) {
  // Only the object that p_new handed out counts, which also checks that the host gives back the
  // same pointer.
  if (project == &g_project_object) ++g_releases;
}
// Renames the layer it is called on.
void m_rename(ANE_HANDLE host, void*, ANE_HANDLE layer) { ANE_LayerRename(host, layer, "Renamed"); }
// Imports into the layer it is called on its row count and the clipboard's text.
void m_import(ANE_HANDLE host, void*, ANE_HANDLE layer) {
  // Stays -1 if the host cannot evaluate the expression, so a failure shows up in the imported
  // text.
  int32_t rows = -1;
  ANE_EvaluateStringAtLayer(host, layer, ANE_TYPE_INTEGER, "NumRows()", &rows);
  const VXD_Desktop* d = VXD_GetDesktop();
  const char* clipboard = d != nullptr ? d->clipboard_get(d->context) : nullptr;
  // "(none)" marks a null clipboard, which could otherwise not be told from an empty one.
  const std::string text = "rows " + std::to_string(rows) + "\n" + (clipboard ? clipboard : "(none)\n");
  ANE_ImportTextToLayerByHandle(host, layer, text.c_str());
}

ANE_ProjectDescriptor g_project{2, kGroup, 14, p_new, nullptr, p_release, nullptr, nullptr};
ANE_ExportDescriptor g_export{0, "Outcome P", 8, 33, nullptr, 0, 0, kGroup};
// The entries below refer to these by index, so a new function belongs at the end unless those
// indices are changed too.
ANE_FunctionDescriptor g_functions[] = {
    function("T_Bool", f_bool, ANE_TYPE_BOOLEAN),
    function("T_Count", f_count, ANE_TYPE_INTEGER, 1, kPeriod, kInteger),
    function("T_Real", f_real, ANE_TYPE_REAL),
    function("T_Silent", f_silent, ANE_TYPE_REAL),
    function("T_Rename", f_rename, ANE_TYPE_BOOLEAN, 2, kFiles, kStrings, 0, 0, nullptr),
    function("T_Host", f_host, ANE_TYPE_INTEGER),
    function("T_Modal", f_modal, ANE_TYPE_BOOLEAN),
};
ANE_MenuDescriptor g_menu{2, "T Menu...", 12, 65535, 0, m_rename, kGroup};
ANE_MenuDescriptor g_import_menu{2, "T Import", 6, 4, 4, m_import, kGroup};
// The order here is the order and numbering that the list command prints, so the functions and
// menus are mixed on purpose.
ANE_Entry g_entries[] = {
    {0, 0, 0, "P Project", ANE_KIND_PROJECT, &g_project},
    {0, 0, 0, "Outcome P", ANE_KIND_EXPORT_TEMPLATE, &g_export},
    {0, 0, 0, "T_Bool", ANE_KIND_FUNCTION, &g_functions[0]},
    {0, 0, 0, "T_Count", ANE_KIND_FUNCTION, &g_functions[1]},
    {0, 0, 0, "T_Real", ANE_KIND_FUNCTION, &g_functions[2]},
    {0, 0, 0, "T_Silent", ANE_KIND_FUNCTION, &g_functions[3]},
    {0, 0, 0, "T_Rename", ANE_KIND_FUNCTION, &g_functions[4]},
    {0, 0, 0, "T Menu...", ANE_KIND_MENU, &g_menu},
    {0, 0, 0, "T_Host", ANE_KIND_FUNCTION, &g_functions[5]},
    {0, 0, 0, "T_Modal", ANE_KIND_FUNCTION, &g_functions[6]},
    {0, 0, 0, "T Import", ANE_KIND_MENU, &g_import_menu},
};
ANE_Entry* g_table[std::size(g_entries)];

void get_functions(int32_t* count, ANE_Entry*** entries) {
  *count = 0;
  // Rebuilds the pointer table from the start on each call, so repeated calls give the same
  // entries.
  for (ANE_Entry& e : g_entries) g_table[(*count)++] = &e;
  *entries = g_table;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = run_testhost(args, out, err, get_functions);
  return {status, out.str(), err.str()};
}

// The process id in the name keeps test programs running side by side from overwriting each
// other's files. The caller removes the file.
std::string temp_file(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("ane_testhost_" + std::to_string(::getpid()) + "_" + name);
  // The stream is a temporary, so the file is written and closed before the path is returned.
  std::ofstream(path) << text;
  return path.string();
}

TEST(TesthostCli, ListShowsTheCountAndOneLinePerEntry) {
  // The table covers the different shapes of an entry: T_Rename has no group and prints "none",
  // and menus and exports show their values.
  const Outcome r = run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "count 11\n"
            "1 project \"P Project\" v2 flags 14 group \"G\"\n"
            "2 export \"Outcome P\" values 8 33 group \"G\"\n"
            "3 function \"T_Bool\" boolean () v2 flags 9 group \"G\"\n"
            "4 function \"T_Count\" integer (Period:integer) v2 flags 9 group \"G\"\n"
            "5 function \"T_Real\" real () v2 flags 9 group \"G\"\n"
            "6 function \"T_Silent\" real () v2 flags 9 group \"G\"\n"
            "7 function \"T_Rename\" boolean (Old_File_Name:string, "
            "New_File_Name:string) v0 flags 0 group none\n"
            "8 menu \"T Menu...\" v2 flags 12 values 65535 0 group \"G\"\n"
            "9 function \"T_Host\" integer () v2 flags 9 group \"G\"\n"
            "10 function \"T_Modal\" boolean () v2 flags 9 group \"G\"\n"
            "11 menu \"T Import\" v2 flags 6 values 4 4 group \"G\"\n");
}

TEST(TesthostCli, CallShowsTheResultInTheFormOfItsType) {
  struct Row {
    std::vector<std::string> args;
    std::string out;
  };
  // Booleans show both the word and the stored number, -1 for true. "-4" comes after the command
  // name and so is an argument, not an option. In the last row both calls run and print in turn.
  const Row rows[] = {
      {{"call", "T_Bool"}, "T_Bool = true (-1)\n"},
      {{"call", "T_Count", "-4"}, "T_Count = -12\n"},
      {{"call", "T_Real"}, "T_Real = 0.30000000000000004\n"},
      {{"call", "T_Silent"}, "T_Silent = (nothing written)\n"},
      {{"call", "T_Rename", "old name.txt", "new.txt"}, "T_Rename = true (-1)\n"},
      {{"call", "T_Rename", "old.txt", "new.txt"}, "T_Rename = false (0)\n"},
      {{"call", "T_Count", "1", "+", "call", "T_Count", "2"}, "T_Count = 3\nT_Count = 6\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.out);
    const Outcome r = run(row.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, row.out);
  }
}

TEST(TesthostCli, TheHostAnswersFromTheOptionsAndLogsEveryCall) {
  // The value has quotes within its quotes. The inner pair belongs to the value, so the layers
  // command prints it escaped.
  const std::string layers = temp_file(
      "layers.txt", "Layer:\n{\n\tName: \"Zones\"\n\tParameter: \n\t{\n\t\tName: \"Zone Name\"\n"
                    "\t\tValue: \"\"Zone Name\"\"\n\t}\n}\n");
  // The options set the host up before the first command. T_Host then asks for each of them in
  // turn, and the log at the end shows those calls after the one made by add-layers.
  const Outcome r = run({"--host-version", "4.20d", "--dir", "/work/case", "--eval", "NumRows()=5",
                     "add-layers", layers, "+", "call", "T_Host", "+", "layers", "+", "log"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "T_Host = 2009\n"
            "layer 10001 \"Zones\"\n"
            "  parameter 0 \"Zone Name\": Value \"\\\"Zone Name\\\"\"\n"
            "LayerAddByTemplate(1, template{\"Zones\"[\"Zone Name\"]}, 0) = 10001\n"
            "GetVersion(1, 50) = true (4.20d)\n"
            "DirectoryGetCurrent(1, 1024) = true (\"/work/case/\")\n"
            "LayerGetHandleByName(1, \"Zones\") = 10001\n"
            "EvaluateStringAtLayer(1, 10001, 32, \"NumRows()\") = true (5)\n");
  std::filesystem::remove(layers);
}

TEST(TesthostCli, ALayerOnATakenNameIsRefusedAndCounted) {
  // "A" and "a" are the same name to the host. The call still answers the handle of the first
  // layer, and the refusal shows both in the log line and as a count after the layers.
  const std::string layers = temp_file("taken.txt", "Layer:\n{\n\tName: \"A\"\n}\nLayer:\n{\n\tName: \"a\"\n}\n");
  const Outcome r = run({"add-layers", layers, "+", "layers", "+", "log", "LayerAddByTemplate"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "layer 10001 \"A\"\n"
            "refused 1\n"
            "LayerAddByTemplate(1, template{\"A\", \"a\"}, 0) = 10001 (refused \"a\": name taken)\n");
  std::filesystem::remove(layers);
}

TEST(TesthostCli, ALayerExportsTheTextItIsGiven) {
  const std::string layers = temp_file("points.txt", "Layer:\n{\n\tName: \"Points\"\n}\n");
  const std::string text = temp_file("contours.txt", "## Name: a\n");
  Outcome r = run({"add-layers", layers, "+", "export-text", "Points", text, "+", "layers"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "layer 10001 \"Points\"\n  export \"## Name: a\\n\"\n");
  // A new run has a new model, so the layer must be missing even though the previous run had
  // layers.
  r = run({"export-text", "Nowhere", text});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ane_testhost: the model has no layer \"Nowhere\"\n");
  std::filesystem::remove(layers);
  std::filesystem::remove(text);
}

TEST(TesthostCli, NewTakesTheTemplateInAndKeepsTheProjectUntilTheEnd) {
  // Taken before the run, because earlier tests may have released projects as well.
  const int releases = g_releases;
  const Outcome r = run({"new", "+", "layers", "+", "log", "+", "call", "T_Bool"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The host takes the template in itself: no call of the plug-in to log.
  EXPECT_EQ(r.out,
            "new = true (-1)\n" + std::string(kProjectTemplate) +
                "layer 10001 \"P Layer\"\nT_Bool = true (-1)\n");
  // Exactly one release by the time the run is over, although the commands contain none.
  EXPECT_EQ(g_releases, releases + 1);
}

TEST(TesthostCli, AMenuCommandRunsOnTheNamedLayer) {
  // The first call renames the layer the host found by name. The second names no layer, so the
  // handler gets 0 and the rename is refused, yet the run still ends with status 0.
  const Outcome r = run({"new", "+", "menu", "T Menu...", "P Layer", "+", "menu", "T Menu...", "+",
                         "log", "LayerRename"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Cuts off what "new" printed: the first closing brace at a line's end is the end of the
  // project's template.
  EXPECT_EQ(r.out.substr(r.out.find("}\n") + 2),
            "LayerRename(1, 10001, \"Renamed\") = true\n"
            "LayerRename(1, 0, \"Renamed\") = false (no such layer)\n");
}

TEST(TesthostCli, ExpressionsPerLayerTheClipboardAndWhatWasImported) {
  const std::string clipboard = temp_file("clipboard.txt", "## Name: A\r\n1\t2\r\n");
  const std::string layers =
      temp_file("ab.txt", "Layer:\n{\n\tName: \"A\"\n}\nLayer:\n{\n\tName: \"B\"\n}\n");
  // --eval sets 1 for the model as a whole, and the expression command then gives layer B its own
  // 7. Importing into both layers shows which answer each one got.
  const Outcome r = run({"--clipboard", clipboard, "--eval", "NumRows()=1", "add-layers", layers, "+",
                         "expression", "b", "NumRows()", "7", "+", "menu", "T Import", "A", "+", "menu",
                         "T Import", "B", "+", "imported", "A", "+", "imported", "B"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The clipboard text as the file holds it; layer names are the host's, case ignored.
  EXPECT_EQ(r.out, "rows 1\n## Name: A\r\n1\t2\r\nrows 7\n## Name: A\r\n1\t2\r\n");
  // Without --eval and --clipboard the handler's own fallbacks are imported, -1 and "(none)". The
  // text from A is printed before the command for C fails.
  const Outcome none = run({"add-layers", layers, "+", "menu", "T Import", "A", "+", "imported", "A",
                            "+", "imported", "C"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "rows -1\n(none)\n");
  EXPECT_NE(none.err.find("the model has no layer \"C\""), std::string::npos) << none.err;
  // An unreadable clipboard file counts as a wrong command line, status 2, not as a failing
  // command.
  EXPECT_EQ(run({"--clipboard", "/nonexistent/clip.txt", "list"}).status, 2);
  std::filesystem::remove(clipboard);
  std::filesystem::remove(layers);
}

TEST(TesthostCli, ModalScriptsGoToTheirFormAndAnUnscriptedFormCancels) {
  // The one script is used up by the first call, so the second finds none and its function returns
  // false.
  const Outcome r = run({"--modal", "TRunForm: set rgRunChoice 0; click btnRun", "call", "T_Modal",
                     "+", "call", "T_Modal"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "modal TRunForm: set rgRunChoice 0; click btnRun\nT_Modal = true (-1)\n"
            "modal TRunForm: Cancel\nT_Modal = false (0)\n");
}

TEST(TesthostCli, AScriptHoldsOneCommandALine) {
  // The file also has a comment, an empty line and a command set in by blanks. Its commands run
  // before the one given on the command line.
  const std::string script = temp_file(
      "script.txt", "# two calls\ncall T_Count 2\n\n  call T_Rename \"old name.txt\" new.txt\n");
  const Outcome r = run({"--script", script, "call", "T_Bool"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "T_Count = 6\nT_Rename = true (-1)\nT_Bool = true (-1)\n");
  std::filesystem::remove(script);
}

TEST(TesthostCli, AWrongCommandLineRunsNothing) {
  struct Row {
    std::vector<std::string> args;
    std::string message;
  };
  // Several rows hold a good command next to a bad one. Their empty output shows that the whole
  // line is checked before the first command runs. "--dir" after a "+" is read as a command, since
  // options count only before the first one.
  const Row rows[] = {
      {{}, "no command"},
      {{"call", "T_Bool", "+"}, "a command is missing after \"+\""},
      {{"+", "list"}, "a command is missing before \"+\""},
      {{"call", "T_Bool", "+", "frobnicate"}, "unknown command frobnicate"},
      {{"call"}, "usage: call NAME [ARG...]"},
      {{"layers", "x"}, "usage: layers "},
      {{"--host-version", "4.2", "list"}, "--host-version wants a version like 4.20g, not 4.2"},
      {{"--answer", "Maybe", "list"}, "--answer wants Yes, No or Cancel, not Maybe"},
      {{"--modal", "click btnRun", "list"}, "--modal wants \"FormClass: SCRIPT\", not click btnRun"},
      {{"--eval", "NumRows()", "list"}, "--eval wants EXPR=VALUE, not NumRows()"},
      {{"--decimal", ",,", "list"}, "--decimal wants one character, not ,,"},
      {{"--colour", "red", "list"}, "unknown option --colour"},
      {{"list", "+", "--dir"}, "unknown command --dir"},
      {{"--dir"}, "--dir wants a value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const Outcome r = run(row.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // Only the first line of the error text is compared, so further lines may follow the message.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "ane_testhost: " + row.message);
  }
}

TEST(TesthostCli, AFailingCommandStopsTheRunAfterWhatWentBefore) {
  struct Row {
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  // The command before the failing one keeps its output, and the one after it does not run: T_Bool
  // appears once in the first row, not twice.
  const Row rows[] = {
      {{"call", "T_Bool", "+", "call", "T_None", "+", "call", "T_Bool"}, "T_Bool = true (-1)\n",
       "ane_testhost: the plug-in has no function T_None\n"},
      {{"call", "T_Count"}, "", "ane_testhost: T_Count takes 1 argument(s), 0 given\n"},
      {{"call", "T_Count", "1.5"}, "", "ane_testhost: T_Count: argument 1 is not an integer: 1.5\n"},
      {{"add-layers", "/nonexistent/t.txt"}, "", "ane_testhost: cannot read /nonexistent/t.txt\n"},
      {{"new", "+", "new"}, "new = true (-1)\n" + std::string(kProjectTemplate),
       "ane_testhost: the model holds a project already\n"},
      {{"menu", "No Menu"}, "", "ane_testhost: the plug-in has no menu \"No Menu\"\n"},
      {{"menu", "T Menu...", "Nowhere"}, "", "ane_testhost: the model has no layer \"Nowhere\"\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.err);
    const Outcome r = run(row.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, row.out);
    EXPECT_EQ(r.err, row.err);
  }
}

TEST(TesthostCli, ScriptWordsSplitAtBlanksAndGroupInQuotes) {
  // Quotes may open in the middle of a word, so x"y z" becomes the single word "xy z". A backslash
  // keeps a quote as part of the text.
  EXPECT_EQ(split_words("  call  F \"a b\" \"say \\\"hi\\\"\" x\"y z\"\t"),
            (std::vector<std::string>{"call", "F", "a b", "say \"hi\"", "xy z"}));
  EXPECT_TRUE(split_words("# call F").empty());
  EXPECT_TRUE(split_words(" \t").empty());
  // A quote that is never closed throws instead of taking the rest of the line as one word.
  EXPECT_THROW(split_words("call \"F"), std::invalid_argument);
}

}  // namespace
}  // namespace vorax_gui::testhost
