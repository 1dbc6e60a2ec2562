/*
 * Drives the test host's project commands with a small plug-in table whose project is just a
 * string. The callbacks count live projects, and the fixture checks that count after each run, so
 * a command sequence that leaks a project fails even when its output is right. Text goes from new
 * or load through edit to save and export, and the export callback gets the project back through
 * the host rather than as an argument. Each run passes its whole command sequence to one call of
 * run_testhost, with "+" between commands.
 */
#include "plugin/testhost/project_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/io/temp_dir.h"

namespace vorax_gui::testhost {
namespace {

using vorax::testing::read_file;
using vorax::testing::write_file;

// A project that is its text; Load of "refuse" hands out none, and the
// export answers with the project's text, or nothing for an empty one.
struct TextProject {
  std::string text;
};
// Projects made by p_new and p_load less those released. It outlives a single run, so it has to be
// back at 0 before the next one starts.
int g_live = 0;
// Keeps the exported text alive after p_export returns, since the callback hands out only a
// pointer into it.
std::string g_exported;

ANE_BOOL p_new(ANE_HANDLE, void** project, const char** layer_template) {
  ++g_live;
  *project = new TextProject{"new project"};
  *layer_template = "";
  return ANE_TRUE;
}
ANE_BOOL p_edit(ANE_HANDLE, void* project) {
  static_cast<TextProject*>(project)->text += " edited";
  return ANE_TRUE;
}
void p_release(ANE_HANDLE, void* project) {
  --g_live;
  delete static_cast<TextProject*>(project);
}
void p_save(ANE_HANDLE, void* project, const char** text) {
  *text = static_cast<TextProject*>(project)->text.c_str();
}
void p_load(ANE_HANDLE, void** project, const char* text) {
  // Returns with *project untouched and g_live unchanged, so there is nothing to release later.
  if (std::string(text) == "refuse") return;
  ++g_live;
  *project = new TextProject{text};
}
void p_export(ANE_HANDLE host, const char** text) {
  void* project = nullptr;
  ANE_GetPIEProjectHandle(host, &project);
  g_exported = project != nullptr ? static_cast<TextProject*>(project)->text : "";
  *text = g_exported.empty() ? nullptr : g_exported.c_str();
}

ANE_ProjectDescriptor g_project{2, "G", 14, p_new, p_edit, p_release, p_save, p_load};
ANE_ExportDescriptor g_export{0, "Run", 8, 33, p_export, 0, 0, "G"};
ANE_Entry g_entries[] = {
    {0, 0, 0, "P Project", ANE_KIND_PROJECT, &g_project},
    {0, 0, 0, "Run", ANE_KIND_EXPORT_TEMPLATE, &g_export},
};
ANE_Entry* g_table[std::size(g_entries)];

void get_functions(int32_t* count, ANE_Entry*** entries) {
  *count = 0;
  // The count starts from 0 on each call, so asking for the table again refills the same slots
  // instead of running past the end.
  for (ANE_Entry& e : g_entries) g_table[(*count)++] = &e;
  *entries = g_table;
}

class ProjectCommandsTest : public vorax::testing::TempDirTest {
 protected:
  // Output and status of a run; every project made is released by its end.
  std::pair<int, std::string> run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = run_testhost(args, out, err, get_functions);
    // Checked after run_testhost returns, so it also covers runs that stop at an error with a
    // project still held.
    EXPECT_EQ(g_live, 0) << "a project left alive";
    return {status, out.str() + err.str()};
  }
};

TEST_F(ProjectCommandsTest, SaveReleaseLoadEditAndExportTheModelsProject) {
  // The file is saved before the edit, so the reloaded project starts again from "new project".
  // The later export and the save without a file name both print the edited text, while s.txt
  // keeps the old one.
  const auto [status, out] = run({"new", "+", "save", "+", "save", "s.txt", "+", "release", "+",
                                  "load", "s.txt", "+", "edit", "+", "export", "+", "save"});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out,
            "new = true (-1)\n"
            "new project\n"
            "edit = true (-1)\n"
            "new project edited\n"
            "new project edited\n");
  EXPECT_EQ(read_file("s.txt"), "new project");
}

TEST_F(ProjectCommandsTest, NothingToExportAndNothingRestoredAreShown) {
  write_file("refused.txt", "refuse");
  write_file("empty.txt", "");
  // The refused load leaves the model without a project, which is why a second load is accepted.
  // That one makes a project with empty text, so the export hands out null and prints the second
  // "(null)".
  const auto [status, out] =
      run({"load", "refused.txt", "+", "load", "empty.txt", "+", "export", "+", "release"});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "load = (null)\n(null)\n");
}

TEST_F(ProjectCommandsTest, CommandsThatNeedAProjectStopWithoutOne) {
  for (const char* command : {"edit", "save", "release"}) {
    const auto [status, out] = run({command});
    EXPECT_EQ(status, 1) << command;
    EXPECT_EQ(out, "ane_testhost: the model holds no project\n") << command;
  }
  write_file("s.txt", "x");
  // The second command fails while the project from "new" is still held; the check in run shows
  // that it is released all the same.
  const auto [status, out] = run({"new", "+", "load", "s.txt"});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "new = true (-1)\nane_testhost: the model holds a project already\n");
}

}  // namespace
}  // namespace vorax_gui::testhost
