/* The table through which whoever hosts the plug-in answers its ANE_* calls.
   The callback library forwards every call to the installed table; without
   one (or with a null slot) a call returns 0, -1 or false and writes nothing. */
#ifndef VORAX_PLUGIN_ANECB_ANE_HOST_H
#define VORAX_PLUGIN_ANECB_ANE_HOST_H

#include "plugin/platform/ane_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each slot has the arguments of the call of the same name, after context.
   Any slot may be null. */
typedef struct ANE_HostTable {
  int32_t size; /* sizeof(ANE_HostTable) of the installer */
  void* context;
  ANE_BOOL (*get_pie_project_handle)(void* context, ANE_HANDLE host, void** project);
  ANE_BOOL (*get_version)(void* context, ANE_HANDLE host, int32_t* major, int32_t* minor,
                          int32_t* letter, char* text, int32_t text_size);
  ANE_BOOL (*directory_get_current)(void* context, ANE_HANDLE host, char* buffer,
                                    int32_t buffer_size);
  void (*process_events)(void* context, ANE_HANDLE host);
  void (*make_dirty)(void* context, ANE_HANDLE host);
  ANE_HANDLE (*layer_get_handle_by_name)(void* context, ANE_HANDLE host, const char* name);
  ANE_HANDLE (*layer_add_by_template)(void* context, ANE_HANDLE host, const char* layer_template,
                                      ANE_HANDLE after);
  ANE_BOOL (*layer_rename)(void* context, ANE_HANDLE host, ANE_HANDLE layer, const char* new_name);
  ANE_BOOL (*layer_remove)(void* context, ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
  ANE_BOOL (*layer_clear)(void* context, ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
  int32_t (*layer_get_num_parameters)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                      int32_t kind);
  int32_t (*layer_get_parameter_by_name)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                         const char* name);
  ANE_BOOL (*layer_add_parameters_by_template)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                               const char* parameter_template, int32_t after);
  ANE_BOOL (*layer_rename_parameter)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                     int32_t index, const char* new_name);
  ANE_BOOL (*layer_remove_parameter)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                     int32_t index, int32_t flag);
  ANE_BOOL (*layer_set_parameter_expression)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                             int32_t index, const char* expression);
  ANE_BOOL (*layer_parameter_property_set)(void* context, ANE_HANDLE host, int32_t index,
                                           ANE_HANDLE layer, const char* property, int32_t type,
                                           const void* value);
  ANE_BOOL (*evaluate_string_at_layer)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                       int32_t type, const char* expression, void* result);
  /* The text handed out needs to stay valid only until the slot returns. */
  ANE_BOOL (*export_text_from_other_layer)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                           const char** text);
  ANE_BOOL (*import_text_to_layer_by_handle)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                             const char* text);
  ANE_BOOL (*data_layer_set_triangulated_data)(void* context, ANE_HANDLE host, ANE_HANDLE layer,
                                               int32_t point_count, const double* x,
                                               const double* y, int32_t triangle_count,
                                               const int32_t* first, const int32_t* second,
                                               const int32_t* third, int32_t set_count,
                                               const double* const* values,
                                               const char* const* names);
} ANE_HostTable;

/* Installs (null: removes) the host; the table is copied, slots beyond the
   installer's size read as null. */
void ANE_InstallHost(const ANE_HostTable* table);

#ifdef __cplusplus
}
#endif

#endif
