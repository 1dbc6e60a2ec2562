/*
 * Loads a plug-in library, reads the entry table behind its GetANEFunctions export and describes
 * entries as single lines of text. PluginLibrary holds the library open; read_entries calls the
 * entry point and checks what it announces; describe_entry uses an entry's kind to choose the
 * descriptor type.
 */
#include "plugin/testhost/plugin_library.h"

#include <dlfcn.h>

#include <stdexcept>

#include "plugin/testhost/host_template.h"

namespace vorax_gui::testhost {

namespace {

// Far more than any plug-in offers; a larger count is a table not worth reading.
constexpr int32_t kMaxEntries = 100000;

std::string text_or_none(const char* s) { return s != nullptr ? quoted(s) : "none"; }

std::string type_name(int32_t type) {
  switch (type) {
    case ANE_TYPE_BOOLEAN: return "boolean";
    case ANE_TYPE_INTEGER: return "integer";
    case ANE_TYPE_REAL: return "real";
    case ANE_TYPE_STRING: return "string";
    default: return "type " + std::to_string(type);
  }
}

// A real argument X gives "(X:real)"; a missing name or type list shows as "?", and no arguments
// as "()".
std::string arguments_of(const ANE_FunctionDescriptor& f) {
  std::string s = "(";
  for (int i = 0; i < f.argument_count; ++i) {
    if (i > 0) s += ", ";
    s += f.argument_names != nullptr && f.argument_names[i] != nullptr ? f.argument_names[i] : "?";
    s += ":";
    s += f.argument_types != nullptr ? type_name(f.argument_types[i]) : "?";
  }
  return s + ")";
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path) {
  // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps the
  // plug-in's symbols out of the lookup for other libraries.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error(dlerror());
  void* symbol = dlsym(handle_, "GetANEFunctions");
  if (symbol == nullptr) {
    // The destructor does not run when the constructor throws, so the handle has to be closed
    // here.
    dlclose(handle_);
    throw std::runtime_error(path + " does not export GetANEFunctions");
  }
  entry_point_ = reinterpret_cast<ANE_GetFunctions>(symbol);
}

PluginLibrary::~PluginLibrary() { dlclose(handle_); }

// Copies the pointers, not the entries: those stay in the plug-in's memory, so a library loaded
// for them has to remain open while they are used.
std::vector<const ANE_Entry*> read_entries(ANE_GetFunctions entry_point) {
  int32_t count = 0;
  ANE_Entry** table = nullptr;
  entry_point(&count, &table);
  // The count is checked before it is used to compute the table's end. A count of 0 may come
  // without a table and gives an empty list.
  if (count < 0 || count > kMaxEntries)
    throw std::runtime_error("the plug-in announces " + std::to_string(count) + " entries");
  if (count > 0 && table == nullptr)
    throw std::runtime_error("the plug-in announces entries without a table");
  return std::vector<const ANE_Entry*>(table, table + count);
}

// Copes with gaps in the table: a null entry or descriptor is reported as such before anything is
// read through it.
std::string describe_entry(int number, const ANE_Entry* e) {
  std::string s = std::to_string(number) + " ";
  if (e == nullptr) return s + "missing";
  const std::string name = text_or_none(e->name);
  const void* d = e->descriptor;
  if (d == nullptr) return s + "kind " + std::to_string(e->kind) + " " + name + " no descriptor";
  // The descriptor is untyped, so each cast has to match its kind. An unknown kind prints its
  // number and name, and its descriptor is left unread.
  switch (e->kind) {
    case ANE_KIND_PROJECT: {
      const auto& p = *static_cast<const ANE_ProjectDescriptor*>(d);
      return s + "project " + name + " v" + std::to_string(p.version) + " flags " +
             std::to_string(p.flags) + " group " + text_or_none(p.group);
    }
    case ANE_KIND_EXPORT_TEMPLATE: {
      const auto& x = *static_cast<const ANE_ExportDescriptor*>(d);
      return s + "export " + name + " values " + std::to_string(x.value1) + " " +
             std::to_string(x.value2) + " group " + text_or_none(x.group);
    }
    case ANE_KIND_FUNCTION: {
      const auto& f = *static_cast<const ANE_FunctionDescriptor*>(d);
      return s + "function " + name + " " + type_name(f.result_type) + " " + arguments_of(f) +
             (f.optional_count != 0 ? " optional " + std::to_string(f.optional_count) : "") +
             " v" + std::to_string(f.version) + " flags " + std::to_string(f.flags) +
             " group " + text_or_none(f.group);
    }
    case ANE_KIND_MENU: {
      const auto& m = *static_cast<const ANE_MenuDescriptor*>(d);
      return s + "menu " + name + " v" + std::to_string(m.version) + " flags " +
             std::to_string(m.flags) + " values " + std::to_string(m.value1) + " " +
             std::to_string(m.value2) + " group " + text_or_none(m.group);
    }
    default:
      return s + "kind " + std::to_string(e->kind) + " " + name;
  }
}

}  // namespace vorax_gui::testhost
