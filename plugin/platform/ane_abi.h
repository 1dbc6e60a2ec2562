/* The binary interface between the modelling host and a plug-in: the records of
   the entry table the plug-in hands over, the callbacks the host calls, and the
   calls the plug-in makes back into the host's callback library. The host reads
   the records as a fixed 32-bit layout, pinned below. C, so that plug-in,
   callback library and test host share it. */
#ifndef VORAX_PLUGIN_PLATFORM_ANE_ABI_H
#define VORAX_PLUGIN_PLATFORM_ANE_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t ANE_HANDLE; /* host's handle of a model or a layer; 0: none */
typedef int32_t ANE_BOOL;   /* true -1, false 0; tested for non-zero */

enum { ANE_TRUE = -1, ANE_FALSE = 0 };

/* Kind of an entry. */
enum {
  ANE_KIND_FUNCTION = 1,
  ANE_KIND_MENU = 2,
  ANE_KIND_EXPORT_TEMPLATE = 8,
  ANE_KIND_PROJECT = 16
};

/* Types of function results, function arguments, evaluated expressions and
   parameter properties. */
enum {
  ANE_TYPE_BOOLEAN = 16,
  ANE_TYPE_INTEGER = 32,
  ANE_TYPE_REAL = 48,
  ANE_TYPE_STRING = 4160
};

/* Kinds of parameters counted by ANE_LayerGetNumParameters. */
enum { ANE_PARAMETERS_LAYER = 18, ANE_PARAMETERS_OTHER = 128 };

/* Project callbacks. A text handed out stays owned by the plug-in until its next callback. */
typedef ANE_BOOL (*ANE_ProjectNew)(ANE_HANDLE host, void** project, const char** layer_template);
typedef ANE_BOOL (*ANE_ProjectEdit)(ANE_HANDLE host, void* project);
typedef void (*ANE_ProjectRelease)(ANE_HANDLE host, void* project);
typedef void (*ANE_ProjectSave)(ANE_HANDLE host, void* project, const char** project_text);
typedef void (*ANE_ProjectLoad)(ANE_HANDLE host, void** project, const char* project_text);
/* Export-template command; a null text means nothing to export. */
typedef void (*ANE_ExportTemplate)(ANE_HANDLE host, const char** export_text);
/* Expression function: args[i] points to an int32_t for an integer argument and is
   the text itself for a text argument; the value is written through result. */
typedef void (*ANE_Function)(void* reserved1, void* reserved2, void* reserved3,
                             const void* const* args, ANE_HANDLE host, void* result);
/* Menu command; selected_layer is the handle of the layer selected in the host. */
typedef void (*ANE_MenuCommand)(ANE_HANDLE host, void* unused, ANE_HANDLE selected_layer);

typedef struct ANE_Entry {
  int32_t reserved0;
  int32_t reserved4;
  int32_t reserved8;
  const char* name;
  int32_t kind;       /* ANE_KIND_* */
  void* descriptor;   /* the kind's descriptor below */
} ANE_Entry;

typedef struct ANE_ProjectDescriptor {
  int32_t version;
  const char* group;
  int32_t flags;
  ANE_ProjectNew new_project;
  ANE_ProjectEdit edit;
  ANE_ProjectRelease release;
  ANE_ProjectSave save;
  ANE_ProjectLoad load;
} ANE_ProjectDescriptor;

typedef struct ANE_ExportDescriptor {
  int32_t reserved0;
  const char* menu_text;
  int32_t value1;
  int32_t value2;
  ANE_ExportTemplate export_template;
  int32_t reserved20;
  int32_t reserved24;
  const char* group;
} ANE_ExportDescriptor;

typedef struct ANE_FunctionDescriptor {
  int32_t version;
  int32_t flags;
  const char* name;
  ANE_Function function;
  int32_t result_type;            /* ANE_TYPE_BOOLEAN, _INTEGER or _REAL */
  int16_t argument_count;
  int16_t optional_count;
  const char* const* argument_names; /* ended by a null pointer; null without arguments */
  const int32_t* argument_types;     /* ended by 0; null without arguments */
  int32_t reserved32;
  int32_t reserved36;
  const char* group;
  int32_t reserved44;
  int32_t reserved48;
  int32_t reserved52;
} ANE_FunctionDescriptor;

typedef struct ANE_MenuDescriptor {
  int32_t version;
  const char* menu_text;
  int32_t flags;
  int32_t value1;
  int32_t value2;
  ANE_MenuCommand command;
  const char* group;
} ANE_MenuDescriptor;

/* The plug-in's one export: sets *count and stores the address of the array of entry pointers. */
typedef void (*ANE_GetFunctions)(int32_t* count, ANE_Entry*** entries);

/* Calls into the host's callback library. Texts passed in are the caller's; the
   text ANE_ExportTextFromOtherLayer hands out stays valid until its next call. */
ANE_BOOL ANE_GetPIEProjectHandle(ANE_HANDLE host, void** project);
ANE_BOOL ANE_GetVersion(ANE_HANDLE host, int32_t* major, int32_t* minor, int32_t* letter,
                        char* text, int32_t text_size);
ANE_BOOL ANE_DirectoryGetCurrent(ANE_HANDLE host, char* buffer, int32_t buffer_size);
void ANE_ProcessEvents(ANE_HANDLE host);
void ANE_MakeDirty(ANE_HANDLE host);
ANE_HANDLE ANE_LayerGetHandleByName(ANE_HANDLE host, const char* name);
ANE_HANDLE ANE_LayerAddByTemplate(ANE_HANDLE host, const char* layer_template, ANE_HANDLE after);
ANE_BOOL ANE_LayerRename(ANE_HANDLE host, ANE_HANDLE layer, const char* new_name);
ANE_BOOL ANE_LayerRemove(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
ANE_BOOL ANE_LayerClear(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
int32_t ANE_LayerGetNumParameters(ANE_HANDLE host, ANE_HANDLE layer, int32_t kind);
int32_t ANE_LayerGetParameterByName(ANE_HANDLE host, ANE_HANDLE layer, const char* name);
ANE_BOOL ANE_LayerAddParametersByTemplate(ANE_HANDLE host, ANE_HANDLE layer,
                                          const char* parameter_template, int32_t after);
ANE_BOOL ANE_LayerRenameParameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                  const char* new_name);
ANE_BOOL ANE_LayerRemoveParameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index, int32_t flag);
ANE_BOOL ANE_LayerSetParameterExpression(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                         const char* expression);
/* value points to what type says; for ANE_TYPE_STRING it is the text. */
ANE_BOOL ANE_LayerParameterPropertySet(ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                       const char* property, int32_t type, const void* value);
/* Writes an int32_t (ANE_TYPE_BOOLEAN, ANE_TYPE_INTEGER) or a double (ANE_TYPE_REAL). */
ANE_BOOL ANE_EvaluateStringAtLayer(ANE_HANDLE host, ANE_HANDLE layer, int32_t type,
                                   const char* expression, void* result);
ANE_BOOL ANE_ExportTextFromOtherLayer(ANE_HANDLE host, ANE_HANDLE layer, const char** text);
ANE_BOOL ANE_ImportTextToLayerByHandle(ANE_HANDLE host, ANE_HANDLE layer, const char* text);
/* Points x, y; triangles as three vertex arrays of point numbers from 0;
   set_count arrays of point_count values with one name each. */
ANE_BOOL ANE_DataLayerSetTriangulatedData(ANE_HANDLE host, ANE_HANDLE layer, int32_t point_count,
                                          const double* x, const double* y,
                                          int32_t triangle_count, const int32_t* first,
                                          const int32_t* second, const int32_t* third,
                                          int32_t set_count, const double* const* values,
                                          const char* const* names);

#ifdef __cplusplus
}
#endif

#if defined(__SIZEOF_POINTER__) && __SIZEOF_POINTER__ == 4
#ifdef __cplusplus
#define ANE_ABI_ASSERT(cond, what) static_assert(cond, what)
#else
#define ANE_ABI_ASSERT(cond, what) _Static_assert(cond, what)
#endif
ANE_ABI_ASSERT(sizeof(ANE_Entry) == 24, "entry record");
ANE_ABI_ASSERT(offsetof(ANE_Entry, reserved0) == 0, "entry 0");
ANE_ABI_ASSERT(offsetof(ANE_Entry, reserved4) == 4, "entry 4");
ANE_ABI_ASSERT(offsetof(ANE_Entry, reserved8) == 8, "entry 8");
ANE_ABI_ASSERT(offsetof(ANE_Entry, name) == 12, "entry name");
ANE_ABI_ASSERT(offsetof(ANE_Entry, kind) == 16, "entry kind");
ANE_ABI_ASSERT(offsetof(ANE_Entry, descriptor) == 20, "entry descriptor");

ANE_ABI_ASSERT(sizeof(ANE_ProjectDescriptor) == 32, "project descriptor");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, version) == 0, "project version");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, group) == 4, "project group");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, flags) == 8, "project flags");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, new_project) == 12, "project new");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, edit) == 16, "project edit");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, release) == 20, "project release");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, save) == 24, "project save");
ANE_ABI_ASSERT(offsetof(ANE_ProjectDescriptor, load) == 28, "project load");

ANE_ABI_ASSERT(sizeof(ANE_ExportDescriptor) == 32, "export descriptor");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, reserved0) == 0, "export 0");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, menu_text) == 4, "export menu text");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, value1) == 8, "export value 1");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, value2) == 12, "export value 2");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, export_template) == 16, "export callback");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, reserved20) == 20, "export 20");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, reserved24) == 24, "export 24");
ANE_ABI_ASSERT(offsetof(ANE_ExportDescriptor, group) == 28, "export group");

ANE_ABI_ASSERT(sizeof(ANE_FunctionDescriptor) == 56, "function descriptor");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, version) == 0, "function version");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, flags) == 4, "function flags");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, name) == 8, "function name");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, function) == 12, "function callback");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, result_type) == 16, "function result type");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, argument_count) == 20, "function argument count");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, optional_count) == 22, "function optional count");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, argument_names) == 24, "function argument names");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, argument_types) == 28, "function argument types");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, reserved32) == 32, "function 32");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, reserved36) == 36, "function 36");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, group) == 40, "function group");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, reserved44) == 44, "function 44");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, reserved48) == 48, "function 48");
ANE_ABI_ASSERT(offsetof(ANE_FunctionDescriptor, reserved52) == 52, "function 52");

ANE_ABI_ASSERT(sizeof(ANE_MenuDescriptor) == 28, "menu descriptor");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, version) == 0, "menu version");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, menu_text) == 4, "menu text");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, flags) == 8, "menu flags");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, value1) == 12, "menu value 1");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, value2) == 16, "menu value 2");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, command) == 20, "menu callback");
ANE_ABI_ASSERT(offsetof(ANE_MenuDescriptor, group) == 24, "menu group");
#undef ANE_ABI_ASSERT
#endif

#endif
