#include "plugin/platform/host_calls.h"

#include <limits>
#include <stdexcept>

namespace vorax_gui::ane {

namespace {

bool is_true(ANE_BOOL b) { return b != 0; }

int32_t count32(size_t n, const char* what) {
  if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::invalid_argument(std::string("too many ") + what + " for the host");
  return static_cast<int32_t>(n);
}

}  // namespace

std::optional<void*> get_pie_project_handle(ANE_HANDLE host) {
  void* project = nullptr;
  if (!is_true(ANE_GetPIEProjectHandle(host, &project))) return std::nullopt;
  return project;
}

std::optional<HostVersion> get_version(ANE_HANDLE host) {
  HostVersion v;
  char text[kVersionTextSize] = {};
  if (!is_true(ANE_GetVersion(host, &v.major, &v.minor, &v.letter, text, kVersionTextSize)))
    return std::nullopt;
  return v;
}

std::optional<std::string> directory_get_current(ANE_HANDLE host) {
  char buffer[kDirectorySize] = {};
  if (!is_true(ANE_DirectoryGetCurrent(host, buffer, kDirectorySize))) return std::nullopt;
  return std::string(buffer);
}

void process_events(ANE_HANDLE host) { ANE_ProcessEvents(host); }

void make_dirty(ANE_HANDLE host) { ANE_MakeDirty(host); }

ANE_HANDLE layer_get_handle_by_name(ANE_HANDLE host, const std::string& name) {
  return ANE_LayerGetHandleByName(host, name.c_str());
}

ANE_HANDLE layer_add_by_template(ANE_HANDLE host, const std::string& layer_template,
                                 ANE_HANDLE after) {
  return ANE_LayerAddByTemplate(host, layer_template.c_str(), after);
}

bool layer_rename(ANE_HANDLE host, ANE_HANDLE layer, const std::string& new_name) {
  return is_true(ANE_LayerRename(host, layer, new_name.c_str()));
}

bool layer_remove(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) {
  return is_true(ANE_LayerRemove(host, layer, flag));
}

bool layer_clear(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag) {
  return is_true(ANE_LayerClear(host, layer, flag));
}

int32_t layer_get_num_parameters(ANE_HANDLE host, ANE_HANDLE layer, int32_t kind) {
  return ANE_LayerGetNumParameters(host, layer, kind);
}

int32_t layer_get_parameter_by_name(ANE_HANDLE host, ANE_HANDLE layer, const std::string& name) {
  return ANE_LayerGetParameterByName(host, layer, name.c_str());
}

bool layer_add_parameters_by_template(ANE_HANDLE host, ANE_HANDLE layer,
                                      const std::string& parameter_template, int32_t after) {
  return is_true(ANE_LayerAddParametersByTemplate(host, layer, parameter_template.c_str(), after));
}

bool layer_rename_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                            const std::string& new_name) {
  return is_true(ANE_LayerRenameParameter(host, layer, index, new_name.c_str()));
}

bool layer_remove_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index, int32_t flag) {
  return is_true(ANE_LayerRemoveParameter(host, layer, index, flag));
}

bool layer_set_parameter_expression(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                    const std::string& expression) {
  return is_true(ANE_LayerSetParameterExpression(host, layer, index, expression.c_str()));
}

bool layer_parameter_property_set(ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                  const std::string& property, const std::string& text) {
  return is_true(ANE_LayerParameterPropertySet(host, index, layer, property.c_str(),
                                               ANE_TYPE_STRING, text.c_str()));
}

std::optional<double> evaluate_real_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                             const std::string& expression) {
  double value = 0.0;
  if (!is_true(ANE_EvaluateStringAtLayer(host, layer, ANE_TYPE_REAL, expression.c_str(), &value)))
    return std::nullopt;
  return value;
}

std::optional<int32_t> evaluate_integer_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                                 const std::string& expression) {
  int32_t value = 0;
  if (!is_true(
          ANE_EvaluateStringAtLayer(host, layer, ANE_TYPE_INTEGER, expression.c_str(), &value)))
    return std::nullopt;
  return value;
}

std::optional<bool> evaluate_boolean_at_layer(ANE_HANDLE host, ANE_HANDLE layer,
                                              const std::string& expression) {
  int32_t value = 0;
  if (!is_true(
          ANE_EvaluateStringAtLayer(host, layer, ANE_TYPE_BOOLEAN, expression.c_str(), &value)))
    return std::nullopt;
  return value != 0;
}

std::optional<std::string> export_text_from_other_layer(ANE_HANDLE host, ANE_HANDLE layer) {
  const char* text = nullptr;
  if (!is_true(ANE_ExportTextFromOtherLayer(host, layer, &text))) return std::nullopt;
  return std::string(text != nullptr ? text : "");
}

bool import_text_to_layer_by_handle(ANE_HANDLE host, ANE_HANDLE layer, const std::string& text) {
  return is_true(ANE_ImportTextToLayerByHandle(host, layer, text.c_str()));
}

bool data_layer_set_triangulated_data(ANE_HANDLE host, ANE_HANDLE layer,
                                      const TriangulatedData& data) {
  const size_t points = data.x.size();
  const size_t triangles = data.first.size();
  bool agree = data.y.size() == points && data.second.size() == triangles &&
               data.third.size() == triangles && data.names.size() == data.values.size();
  for (const auto& set : data.values) agree = agree && set.size() == points;
  if (!agree) throw std::invalid_argument("triangulated data of unequal sizes");
  std::vector<const double*> values;
  values.reserve(data.values.size());
  for (const auto& set : data.values) values.push_back(set.data());
  std::vector<const char*> names;
  names.reserve(data.names.size());
  for (const auto& name : data.names) names.push_back(name.c_str());
  return is_true(ANE_DataLayerSetTriangulatedData(
      host, layer, count32(points, "points"), data.x.data(), data.y.data(),
      count32(triangles, "triangles"), data.first.data(), data.second.data(), data.third.data(),
      count32(values.size(), "data sets"), values.data(), names.data()));
}

}  // namespace vorax_gui::ane
