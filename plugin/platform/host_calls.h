// The plug-in's only road into the host: one wrapper per call of the host's
// callback library, with texts as std::string copied at once, so that nothing
// the host hands out is held beyond the call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui::ane {

struct HostVersion {
  int32_t major = 0;
  int32_t minor = 0;   // two digits: 4.20 has minor 20
  int32_t letter = 0;  // 1 for a
};

// Sizes of the buffers the host fills.
inline constexpr int32_t kVersionTextSize = 50;
inline constexpr int32_t kDirectorySize = 1024;

// The project pointer the host holds for the model, when it knows the model.
std::optional<void*> get_pie_project_handle(ANE_HANDLE host);
std::optional<HostVersion> get_version(ANE_HANDLE host);
std::optional<std::string> directory_get_current(ANE_HANDLE host);
void process_events(ANE_HANDLE host);
void make_dirty(ANE_HANDLE host);

ANE_HANDLE layer_get_handle_by_name(ANE_HANDLE host, const std::string& name);
ANE_HANDLE layer_add_by_template(ANE_HANDLE host, const std::string& layer_template,
                                 ANE_HANDLE after);
bool layer_rename(ANE_HANDLE host, ANE_HANDLE layer, const std::string& new_name);
bool layer_remove(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag = -1);
bool layer_clear(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag = 0);
int32_t layer_get_num_parameters(ANE_HANDLE host, ANE_HANDLE layer, int32_t kind);
int32_t layer_get_parameter_by_name(ANE_HANDLE host, ANE_HANDLE layer, const std::string& name);
bool layer_add_parameters_by_template(ANE_HANDLE host, ANE_HANDLE layer,
                                      const std::string& parameter_template, int32_t after);
bool layer_rename_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                            const std::string& new_name);
bool layer_remove_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index, int32_t flag = -1);
bool layer_set_parameter_expression(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                    const std::string& expression);
// Sets a text property ("Units") of a parameter.
bool layer_parameter_property_set(ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                  const std::string& property, const std::string& text);

std::optional<double> evaluate_real_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                             const std::string& expression);
std::optional<int32_t> evaluate_integer_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                                 const std::string& expression);
std::optional<bool> evaluate_boolean_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                              const std::string& expression);

std::optional<std::string> export_text_from_other_layer(ANE_HANDLE host, ANE_HANDLE layer);
bool import_text_to_layer_by_handle(ANE_HANDLE host, ANE_HANDLE layer, const std::string& text);

struct TriangulatedData {
  std::vector<double> x, y;                   // one per point
  std::vector<int32_t> first, second, third;  // one per triangle, point numbers from 0
  std::vector<std::vector<double>> values;    // per data set, one per point
  std::vector<std::string> names;             // per data set
};
// Throws std::invalid_argument when the arrays do not agree in size.
bool data_layer_set_triangulated_data(ANE_HANDLE host, ANE_HANDLE layer,
                                      const TriangulatedData& data);

}  // namespace vorax_gui::ane
