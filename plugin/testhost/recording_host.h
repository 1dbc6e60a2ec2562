// A host that keeps models, layers and parameters in memory, answers the
// plug-in's calls from them and writes one log line per call, so that tests
// and reviewers see exactly what the plug-in asked of its host.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugin/anecb/ane_host.h"
#include "plugin/testhost/host_template.h"

namespace vorax_gui::testhost {

struct Version {
  int32_t major = 4;
  int32_t minor = 20;
  int32_t letter = 7;  // 1 for a
};

// "4.20d"; nullopt unless major, a point, two digits of minor and an optional letter.
std::optional<Version> parse_version(const std::string& text);
std::string version_text(const Version& v);

struct HostParameter {
  std::string name;
  Fields fields;
};

struct Triangulated {
  std::vector<double> x, y;
  std::vector<int32_t> first, second, third;
  std::vector<std::vector<double>> values;
  std::vector<std::string> names;
};

struct HostLayer {
  ANE_HANDLE handle = 0;
  std::string name;
  Fields fields;
  std::vector<std::string> lines;
  std::vector<HostParameter> parameters;
  std::string export_text;            // what the host exports from the layer
  std::vector<std::string> imported;  // texts imported since the last clear
  int clears = 0;
  std::optional<Triangulated> triangulated;
};

struct HostModel {
  ANE_HANDLE handle = 0;
  void* project = nullptr;  // what New or Load returned
  Version version;
  std::string directory = "/";  // always with a trailing "/"
  int dirty = 0;
  int events = 0;
  std::vector<HostLayer> layers;  // in host order
};

class RecordingHost {
 public:
  RecordingHost();
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  // The table to install with ANE_InstallHost; it refers to this host.
  ANE_HostTable table();

  ANE_HANDLE add_model(const Version& version = {}, const std::string& directory = "/");
  HostModel* model(ANE_HANDLE handle);
  HostLayer* layer(ANE_HANDLE model, ANE_HANDLE layer);
  HostLayer* layer_named(ANE_HANDLE model, const std::string& name);

  // Answer of an expression evaluated at a layer of this name ("" at any layer);
  // the value converts to the type asked for: "true", "false" or a number.
  void set_expression(const std::string& layer_name, const std::string& expression,
                      const std::string& value);

  // The layers of a new project's template, behind the model's last layer, as
  // the host takes them in itself (no log line); 0 when none was added, with
  // the reason or the refused names in note.
  ANE_HANDLE add_project_layers(ANE_HANDLE model, const std::string& text, std::string& note);

  // Renames and adds refused because the name was taken.
  int refused() const { return refused_; }
  const std::vector<std::string>& log() const { return log_; }
  // The log lines of these calls only (names without the ANE_ prefix); all when empty.
  std::vector<std::string> log(const std::vector<std::string>& calls) const;
  void clear_log() { log_.clear(); }

  // The calls, as the callback library forwards them.
  ANE_BOOL get_pie_project_handle(ANE_HANDLE host, void** project);
  ANE_BOOL get_version(ANE_HANDLE host, int32_t* major, int32_t* minor, int32_t* letter,
                       char* text, int32_t text_size);
  ANE_BOOL directory_get_current(ANE_HANDLE host, char* buffer, int32_t buffer_size);
  void process_events(ANE_HANDLE host);
  void make_dirty(ANE_HANDLE host);
  ANE_HANDLE layer_get_handle_by_name(ANE_HANDLE host, const char* name);
  ANE_HANDLE layer_add_by_template(ANE_HANDLE host, const char* layer_template, ANE_HANDLE after);
  ANE_BOOL layer_rename(ANE_HANDLE host, ANE_HANDLE layer, const char* new_name);
  ANE_BOOL layer_remove(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
  ANE_BOOL layer_clear(ANE_HANDLE host, ANE_HANDLE layer, int32_t flag);
  int32_t layer_get_num_parameters(ANE_HANDLE host, ANE_HANDLE layer, int32_t kind);
  int32_t layer_get_parameter_by_name(ANE_HANDLE host, ANE_HANDLE layer, const char* name);
  ANE_BOOL layer_add_parameters_by_template(ANE_HANDLE host, ANE_HANDLE layer,
                                            const char* parameter_template, int32_t after);
  ANE_BOOL layer_rename_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                  const char* new_name);
  ANE_BOOL layer_remove_parameter(ANE_HANDLE host, ANE_HANDLE layer, int32_t index, int32_t flag);
  ANE_BOOL layer_set_parameter_expression(ANE_HANDLE host, ANE_HANDLE layer, int32_t index,
                                          const char* expression);
  ANE_BOOL layer_parameter_property_set(ANE_HANDLE host, int32_t index, ANE_HANDLE layer,
                                        const char* property, int32_t type, const void* value);
  ANE_BOOL evaluate_string_at_layer(ANE_HANDLE host, ANE_HANDLE layer, int32_t type,
                                    const char* expression, void* result);
  ANE_BOOL export_text_from_other_layer(ANE_HANDLE host, ANE_HANDLE layer, const char** text);
  ANE_BOOL import_text_to_layer_by_handle(ANE_HANDLE host, ANE_HANDLE layer, const char* text);
  ANE_BOOL data_layer_set_triangulated_data(ANE_HANDLE host, ANE_HANDLE layer, int32_t point_count,
                                            const double* x, const double* y,
                                            int32_t triangle_count, const int32_t* first,
                                            const int32_t* second, const int32_t* third,
                                            int32_t set_count, const double* const* values,
                                            const char* const* names);

 private:
  void record(const std::string& line) { log_.push_back(line); }
  bool layer_name_taken(const HostModel& m, const std::string& name, ANE_HANDLE except) const;
  // The layers of tmpl after the layer after (0: first); note says what went wrong or was refused.
  ANE_HANDLE insert_layers(HostModel& m, const std::string& tmpl, ANE_HANDLE after,
                           std::string& note);

  std::deque<HostModel> models_;
  ANE_HANDLE next_model_ = 1;
  ANE_HANDLE next_layer_ = 10001;
  std::map<std::pair<std::string, std::string>, std::string> expressions_;
  std::vector<std::string> log_;
  int refused_ = 0;
  std::string version_scratch_;
};

// The layers of a model, one line each with their parameters indented below.
std::vector<std::string> describe_layers(const HostModel& model);

}  // namespace vorax_gui::testhost
