// The smallest plug-in the test host can load: a project, a function and a
// menu entry, built the way the real plug-in is.
#include <string>

#include "plugin/anecb/vxd_desktop.h"
#include "plugin/platform/ane_abi.h"

namespace {

// Lives on the heap. The host holds it as a bare void* from project_new or project_load until
// project_release deletes it.
struct FixtureProject {
  std::string text = "fixture project";
};

const char kGroup[] = "Fixture Group";
const char kLayerTemplate[] = "Layer:\n{\n\tName: \"Fixture Layer\"\n}\n";

// No exception may cross into the host's C-style call, so a failed allocation becomes ANE_FALSE.
// The allocation comes first, so in that case neither output is written.
ANE_BOOL project_new(ANE_HANDLE, void** project, const char** layer_template) {
  try {
    *project = new FixtureProject;
    *layer_template = kLayerTemplate;
    return ANE_TRUE;
  } catch (...) {
    return ANE_FALSE;
  }
}
ANE_BOOL project_edit(ANE_HANDLE, void*) { return ANE_TRUE; }
void project_release(ANE_HANDLE, void* project) { delete static_cast<FixtureProject*>(project); }
// Hands out a pointer into the project's own string. It is valid until that string changes or the
// project is released, and the caller must not free it.
void project_save(ANE_HANDLE, void* project, const char** text) {
  *text = static_cast<FixtureProject*>(project)->text.c_str();
}
// Returns nothing, so a null project is how failure is reported. A null text loads as an empty
// one.
void project_load(ANE_HANDLE, void** project, const char* text) {
  try {
    auto* p = new FixtureProject;
    p->text = text != nullptr ? text : "";
    *project = p;
  } catch (...) {
    *project = nullptr;
  }
}

// An eighth of its period, so that the result shows as a real.
void eighth(void*, void*, void*, const void* const* args, ANE_HANDLE, void* result) {
  *static_cast<double*>(result) = *static_cast<const int32_t*>(args[0]) * 0.125;
}

void command(ANE_HANDLE host, void*, ANE_HANDLE layer) {
  ANE_MakeDirty(host);
  // The layer is marked dirty first, so that happens even when there is no desktop or no message
  // box to call.
  if (const VXD_Desktop* d = VXD_GetDesktop(); d != nullptr && d->message_box != nullptr) {
    const std::string text = "Fixture command on layer " + std::to_string(layer);
    d->message_box(d->context, "information", "Fixture", text.c_str(), VXD_BTN_OK);
  }
}

// Both argument arrays carry an end mark, nullptr here and 0 in the types, which argument_count
// does not include.
const char* const kEighthNames[] = {"Period", nullptr};
const int32_t kEighthTypes[] = {ANE_TYPE_INTEGER, 0};

// The host receives pointers to these, so they need static storage that outlives GetANEFunctions.
ANE_ProjectDescriptor g_project;
ANE_FunctionDescriptor g_function;
ANE_MenuDescriptor g_menu;
ANE_Entry g_entries[3];
ANE_Entry* g_table[3];

}  // namespace

extern "C" __attribute__((visibility("default"))) void GetANEFunctions(int32_t* count,
                                                                       ANE_Entry*** entries) {
  g_project = ANE_ProjectDescriptor{2, kGroup, 14, project_new, project_edit,
                                    project_release, project_save, project_load};
  g_function = ANE_FunctionDescriptor{};
  g_function.version = 2;
  g_function.flags = 9;
  g_function.name = "FIXTURE_Eighth";
  g_function.function = eighth;
  // Must agree with eighth, which writes a double and reads its argument as int32_t: a period of 3
  // gives 0.375.
  g_function.result_type = ANE_TYPE_REAL;
  g_function.argument_count = 1;
  g_function.argument_names = kEighthNames;
  g_function.argument_types = kEighthTypes;
  g_function.group = kGroup;
  g_menu = ANE_MenuDescriptor{2, "Fixture Command", 12, 65535, 0, command, kGroup};
  g_entries[0] = ANE_Entry{0, 0, 0, "Fixture Project", ANE_KIND_PROJECT, &g_project};
  g_entries[1] = ANE_Entry{0, 0, 0, "FIXTURE_Eighth", ANE_KIND_FUNCTION, &g_function};
  g_entries[2] = ANE_Entry{0, 0, 0, "Fixture Command", ANE_KIND_MENU, &g_menu};
  *count = 0;
  // The count doubles as the index into g_table, so it ends at 3 with each slot filled.
  for (ANE_Entry& e : g_entries) g_table[(*count)++] = &e;
  *entries = g_table;
}
