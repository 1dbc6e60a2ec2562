// The host's callback library as the plug-in sees it: every call goes to the
// installed host table. Nothing may escape into the C caller, and what the host
// hands back is copied before the caller sees it, so a host that fails half-way
// or reuses its storage never leaves the caller with a torn or dangling result.
#include <algorithm>
#include <cstring>
#include <string>

#include "plugin/anecb/ane_host.h"

namespace {

// All slots start null, so until ANE_InstallHost runs each call ends in its fallback. Slots and
// context are read from here without a lock, so a table has to be installed while no other thread
// is in a call.
ANE_HostTable g_host{};
// Owns the text last handed out by ANE_ExportTextFromOtherLayer. The caller's pointer goes stale
// with the next export the host answers, or with ANE_InstallHost.
std::string g_export_text;

// The type of the fallback fixes the return type, which is why callers spell it out, as in
// ANE_BOOL{ANE_FALSE}. The context goes in front of the caller's arguments. Catching here matters
// twice: the function is noexcept, so an exception leaving it would end the process, and the
// callers below are C entry points.
template <class R, class Slot, class... Args>
R forward(R fallback, Slot slot, Args... args) noexcept {
  try {
    if (slot == nullptr) return fallback;
    return slot(g_host.context, args...);
  } catch (...) {
    return fallback;
  }
}

// Separate from forward because there is no result to fall back to: a null slot and a throwing
// host both look like a completed call.
template <class Slot, class... Args>
void forward_void(Slot slot, Args... args) noexcept {
  try {
    if (slot != nullptr) slot(g_host.context, args...);
  } catch (...) {
  }
}

// Lets the host fill a scratch buffer of the caller's size; the caller's
// buffer receives the text only when the host succeeded and terminated it.
template <class Fill>
bool copy_text_out(char* buffer, int32_t size, Fill fill) {
  // With no buffer the host is still asked, with a null pointer and size 0, so a caller can
  // succeed without wanting the text. ANE_GetVersion relies on this.
  if (buffer == nullptr || size <= 0) return fill(nullptr, 0);
  std::string scratch(static_cast<size_t>(size), '\0');
  if (!fill(scratch.data(), size)) return false;
  // The scratch starts as zeros, so a short text passes even if the host wrote no terminator. With
  // size 4, "abc" leaves a zero in the last byte and passes; "abcd" fills all four bytes, fails,
  // and the caller's buffer keeps its old content.
  const void* end = std::memchr(scratch.data(), '\0', scratch.size());
  if (end == nullptr) return false;
  // The 1 added takes the terminator along; the caller's bytes behind it are not touched.
  std::memcpy(buffer, scratch.data(), static_cast<size_t>(static_cast<const char*>(end) - scratch.data()) + 1);
  return true;
}

}  // namespace

extern "C" {

void ANE_InstallHost(const ANE_HostTable* table) {
  // Clearing first does two jobs: a null table or a size of 0 or less leaves no host at all, and a
  // table shorter than ours leaves the slots it does not reach null.
  g_host = ANE_HostTable{};
  g_export_text.clear();
  if (table == nullptr || table->size <= 0) return;
  // The smaller size wins, so neither the installer's table is read past its end nor g_host
  // written past its own.
  const size_t n = std::min(static_cast<size_t>(table->size), sizeof(ANE_HostTable));
  std::memcpy(&g_host, table, n);
  // The copy brought in the installer's size; this makes the field describe the stored table
  // again.
  g_host.size = sizeof(ANE_HostTable);
}

ANE_BOOL ANE_GetPIEProjectHandle(ANE_HANDLE host, void** project) {
  // The host writes to a local, so *project changes only on success, even if the host stores
  // something and then reports failure.
  void* got = nullptr;
  if (!forward(ANE_BOOL{ANE_FALSE}, g_host.get_pie_project_handle, host, &got)) return ANE_FALSE;
  if (project != nullptr) *project = got;
  return ANE_TRUE;
}

ANE_BOOL ANE_GetVersion(ANE_HANDLE host, int32_t* major, int32_t* minor, int32_t* letter,
                        char* text, int32_t text_size) {
  // forward catches what the host throws, but the scratch string is allocated outside it and may
  // throw too.
  try {
    int32_t got[3] = {0, 0, 0};
    const bool ok = copy_text_out(text, text_size, [&](char* scratch, int32_t size) {
      return forward(ANE_BOOL{ANE_FALSE}, g_host.get_version, host, &got[0], &got[1], &got[2],
                     scratch, size) != 0;
    });
    if (!ok) return ANE_FALSE;
    // The numbers are handed over after the text has passed, so a failed call leaves all outputs
    // as they were. Each pointer may be null on its own.
    if (major != nullptr) *major = got[0];
    if (minor != nullptr) *minor = got[1];
    if (letter != nullptr) *letter = got[2];
    return ANE_TRUE;
  } catch (...) {
    return ANE_FALSE;
  }
}

ANE_BOOL ANE_DirectoryGetCurrent(ANE_HANDLE host, char* buffer, int32_t buffer_size) {
  try {
    // Unlike ANE_GetVersion, the text is the whole answer here, so a call without a buffer is
    // refused before the host is asked.
    if (buffer == nullptr || buffer_size <= 0) return ANE_FALSE;
    return copy_text_out(buffer, buffer_size, [&](char* scratch, int32_t size) {
             return forward(ANE_BOOL{ANE_FALSE}, g_host.directory_get_current, host, scratch,
                            size) != 0;
           })
               ? ANE_TRUE
               : ANE_FALSE;
  } catch (...) {
    return ANE_FALSE;
  }
}

void ANE_ProcessEvents(ANE_HANDLE host) { forward_void(g_host.process_events, host); }

void ANE_MakeDirty(ANE_HANDLE host) { forward_void(g_host.make_dirty, host); }

ANE_HANDLE ANE_LayerGetHandleByName(ANE_HANDLE host, const char* name) {
  return forward(ANE_HANDLE{0}, g_host.layer_get_handle_by_name, host, name);
}

ANE_HANDLE ANE_LayerAddByTemplate(ANE_HANDLE host, const char* layer_template, ANE_HANDLE after) {
  return forward(ANE_HANDLE{0}, g_host.layer_add_by_template, host, layer_template, after);
}

ANE_BOOL ANE_LayerRename(ANE_HANDLE host, ANE_HANDLE layer, const char* new_name) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_rename, host, layer, new_name);
}

ANE_BOOL ANE_LayerRemove(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_remove, host, layer, flag);
}

ANE_BOOL ANE_LayerClear(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_clear, host, layer, flag);
}

int32_t ANE_LayerGetNumParameters(ANE_HANDLE host, ANE_HANDLE layer, int32_t kind) {
  return forward(int32_t{0}, g_host.layer_get_num_parameters, host, layer, kind);
}

// The fallback is -1, not the 0 of the count above, so a missing host cannot be taken for index 0.
int32_t ANE_LayerGetParameterByName(ANE_HANDLE host, ANE_HANDLE layer, const char* name) {
  return forward(int32_t{-1}, g_host.layer_get_parameter_by_name, host, layer, name);
}

// Here after is a parameter index, while in ANE_LayerAddByTemplate it is a layer handle.
ANE_BOOL ANE_LayerAddParametersByTemplate(ANE_HANDLE host, ANE_HANDLE layer,
                                          const char* parameter_template, int32_t after) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_add_parameters_by_template, host, layer,
                 parameter_template, after);
}

ANE_BOOL ANE_LayerRenameParameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                  const char* new_name) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_rename_parameter, host, layer, index, new_name);
}

ANE_BOOL ANE_LayerRemoveParameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index, int32_t flag) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_remove_parameter, host, layer, index, flag);
}

ANE_BOOL ANE_LayerSetParameterExpression(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                         const char* expression) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_set_parameter_expression, host, layer, index,
                 expression);
}

// The index comes before the layer, the reverse of the other parameter calls. The slot has the
// same order, so the two must be changed together.
ANE_BOOL ANE_LayerParameterPropertySet(ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                       const char* property, int32_t type, const void* value) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.layer_parameter_property_set, host, index, layer,
                 property, type, value);
}

ANE_BOOL ANE_EvaluateStringAtLayer(ANE_HANDLE host, ANE_HANDLE layer, int32_t type,
                                   const char* expression, void* result) {
  // The type decides how many bytes the caller's result receives: 4 for a boolean or an integer,
  // the size of a double for a real. For other types the width stays 0 and the call fails without
  // reaching the host.
  size_t width = 0;
  if (type == ANE_TYPE_BOOLEAN || type == ANE_TYPE_INTEGER) width = sizeof(int32_t);
  if (type == ANE_TYPE_REAL) width = sizeof(double);
  if (width == 0 || result == nullptr) return ANE_FALSE;
  // Large enough and aligned for the widest result, so the host can store either an int32_t or a
  // double through the void pointer. Zeroed, so a host that reports success without writing yields
  // 0 rather than stray bytes.
  alignas(double) unsigned char got[sizeof(double)] = {};
  if (!forward(ANE_BOOL{ANE_FALSE}, g_host.evaluate_string_at_layer, host, layer, type,
               expression, static_cast<void*>(got)))
    return ANE_FALSE;
  // Copying just the width keeps an int32_t of the caller from being overrun by the 8-byte
  // scratch.
  std::memcpy(result, got, width);
  return ANE_TRUE;
}

ANE_BOOL ANE_ExportTextFromOtherLayer(ANE_HANDLE host, ANE_HANDLE layer, const char** text) {
  try {
    const char* got = nullptr;
    if (!forward(ANE_BOOL{ANE_FALSE}, g_host.export_text_from_other_layer, host, layer, &got))
      return ANE_FALSE;
    // A null text with a success answer becomes an empty string, since assigning from a null
    // pointer is undefined.
    g_export_text.assign(got != nullptr ? got : "");
    // The pointer leads into g_export_text, so the caller must not free it and has to copy what it
    // wants to keep.
    if (text != nullptr) *text = g_export_text.c_str();
    return ANE_TRUE;
  } catch (...) {
    return ANE_FALSE;
  }
}

ANE_BOOL ANE_ImportTextToLayerByHandle(ANE_HANDLE host, ANE_HANDLE layer, const char* text) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.import_text_to_layer_by_handle, host, layer, text);
}

// The counts and arrays go through unchecked and uncopied: the caller must make x and y hold
// point_count entries, the three index arrays triangle_count, and values and names set_count.
ANE_BOOL ANE_DataLayerSetTriangulatedData(ANE_HANDLE host, ANE_HANDLE layer, int32_t point_count,
                                          const double* x, const double* y,
                                          int32_t triangle_count, const int32_t* first,
                                          const int32_t* second, const int32_t* third,
                                          int32_t set_count, const double* const* values,
                                          const char* const* names) {
  return forward(ANE_BOOL{ANE_FALSE}, g_host.data_layer_set_triangulated_data, host, layer,
                 point_count, x, y, triangle_count, first, second, third, set_count, values,
                 names);
}

}  // extern "C"
