// A plug-in whose project is the test layer structure: New hands the host its
// template, and three menu commands change the structure and update the host
// the way the project dialog's OK does.
#include <string>

#include "plugin/anecb/vxd_desktop.h"
#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/exceptions.h"
#include "tests/plugin/test_structure.h"

namespace {

using vorax_gui::kPresent;
using vorax_gui::test_layers::TTestStructure;

// The host holds this object through the untyped project handle: project_new or project_load
// allocates it and project_release frees it. project_new is what fills text; pointers handed out
// from it last as long as the project lives and text is left unchanged.
struct StructureProject {
  TTestStructure structure;
  std::string text;  // handed to the host until the next callback
};

const char kGroup[] = "Structure Group";

// Without a desktop or its message_box callback the text is dropped, so the error paths here need
// no check of their own.
void show_error(const std::string& text) {
  if (const VXD_Desktop* d = VXD_GetDesktop(); d != nullptr && d->message_box != nullptr)
    d->message_box(d->context, "error", "Structure", text.c_str(), VXD_BTN_OK);
}

// Until the project is stored for the host, the inner handler owns it and deletes it on a throw.
// The outer one turns a std::exception into a message and ANE_FALSE. Both outputs are written
// last, so a failed New leaves them untouched.
ANE_BOOL project_new(ANE_HANDLE host, void** project, const char** layer_template) {
  try {
    auto* p = new StructureProject;
    try {
      p->text = p->structure.WriteTemplate(host);
      p->structure.SetStatus(kPresent);
    } catch (...) {
      delete p;
      throw;
    }
    *project = p;
    *layer_template = p->text.c_str();
    return ANE_TRUE;
  } catch (const std::exception& e) {
    show_error(vorax_gui::ExceptionMessage(e));
    return ANE_FALSE;
  }
}

ANE_BOOL project_edit(ANE_HANDLE, void*) { return ANE_TRUE; }

// The cast gives delete the real type, so the structure's destructor runs; deleting the null that
// a failed project_load stores does nothing.
void project_release(ANE_HANDLE, void* project) { delete static_cast<StructureProject*>(project); }

void project_save(ANE_HANDLE, void* project, const char** text) {
  *text = static_cast<StructureProject*>(project)->text.c_str();
}

// The saved text is not read: loading builds the default structure of 3 element layers and 2
// periods, marked present. On failure the handle is null, which on_project later reports.
void project_load(ANE_HANDLE, void** project, const char*) {
  try {
    auto* p = new StructureProject;
    p->structure.SetStatus(kPresent);
    *project = p;
  } catch (...) {
    *project = nullptr;
  }
}

// Runs change on the model's project, then updates the host.
template <class Change>
void on_project(ANE_HANDLE host, Change change) {
  try {
    void* held = nullptr;
    if (ANE_GetPIEProjectHandle(host, &held) == 0 || held == nullptr) {
      show_error("No structure project in this model.");
      return;
    }
    TTestStructure& structure = static_cast<StructureProject*>(held)->structure;
    // The change touches the model alone; UpdateHost must follow it to carry the result to the
    // host.
    change(structure);
    structure.UpdateHost(host);
  } catch (const std::exception& e) {
    show_error(vorax_gui::ExceptionMessage(e));
  }
}

// The menu counts from 1 and the structure from 0, so layer 1 is index 0.
void delete_element_layer_1(ANE_HANDLE host, void*, ANE_HANDLE) {
  on_project(host, [](TTestStructure& s) { s.DeleteElementLayer(0); });
}

void insert_element_layer_1(ANE_HANDLE host, void*, ANE_HANDLE) {
  on_project(host, [](TTestStructure& s) { s.InsertElementLayer(0); });
}

void switch_units(ANE_HANDLE host, void*, ANE_HANDLE) {
  on_project(host, [](TTestStructure& s) {
    // Units() of the storage and head parameters reads USUnits at each call, so the flip shows at
    // once; the mark must be set before on_project calls UpdateHost.
    s.USUnits = !s.USUnits;
    s.MarkUnitsChanged();
  });
}

// These have static storage because the host receives pointers into them: g_table points to
// g_entries, whose items point to the descriptors.
ANE_ProjectDescriptor g_project;
ANE_MenuDescriptor g_menus[3];
ANE_Entry g_entries[4];
ANE_Entry* g_table[4];

}  // namespace

extern "C" __attribute__((visibility("default"))) void GetANEFunctions(int32_t* count,
                                                                       ANE_Entry*** entries) {
  g_project = ANE_ProjectDescriptor{2, kGroup, 14, project_new, project_edit,
                                    project_release, project_save, project_load};
  g_menus[0] = ANE_MenuDescriptor{2, "Delete Element Layer 1", 12, 65535, 0,
                                  delete_element_layer_1, kGroup};
  g_menus[1] = ANE_MenuDescriptor{2, "Insert Element Layer 1", 12, 65535, 0,
                                  insert_element_layer_1, kGroup};
  g_menus[2] = ANE_MenuDescriptor{2, "Switch Units", 12, 65535, 0, switch_units, kGroup};
  g_entries[0] = ANE_Entry{0, 0, 0, "Structure Project", ANE_KIND_PROJECT, &g_project};
  for (int i = 0; i < 3; ++i)
    g_entries[i + 1] = ANE_Entry{0, 0, 0, g_menus[i].menu_text, ANE_KIND_MENU, &g_menus[i]};
  *count = 0;
  // The count serves as the index too: it runs from 0 to 4, with the project first and the three
  // menus after it.
  for (ANE_Entry& e : g_entries) g_table[(*count)++] = &e;
  *entries = g_table;
}
