#include "plugin/testhost/recording_host.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace vorax_gui::testhost {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool same_name(const std::string& a, const std::string& b) { return lower(a) == lower(b); }

std::string text(const char* s) { return s != nullptr ? quoted(s) : "null"; }
std::string num(long long v) { return std::to_string(v); }
std::string real(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
std::string flag(bool b) { return b ? "true" : "false"; }

std::string call(const char* name, std::initializer_list<std::string> args) {
  std::string s = name;
  s += "(";
  bool first = true;
  for (const auto& a : args) {
    if (!first) s += ", ";
    s += a;
    first = false;
  }
  return s + ")";
}

std::string failed(const std::string& reason) { return "false (" + reason + ")"; }

const std::string* field(const Fields& fields, const std::string& key) {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

void set_field(Fields& fields, const std::string& key, const std::string& value) {
  for (auto& [k, v] : fields)
    if (k == key) {
      v = value;
      return;
    }
  fields.emplace_back(key, value);
}

bool parameter_name_taken(const HostLayer& layer, const std::string& name, size_t except) {
  for (size_t i = 0; i < layer.parameters.size(); ++i)
    if (i != except && same_name(layer.parameters[i].name, name)) return true;
  return false;
}

template <class T>
bool parse_number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, out);
  return r.ec == std::errc() && r.ptr == end && !s.empty();
}

RecordingHost& self(void* context) { return *static_cast<RecordingHost*>(context); }

}  // namespace

std::optional<Version> parse_version(const std::string& t) {
  const size_t dot = t.find('.');
  if (dot == std::string::npos || dot == 0 || t.size() < dot + 3 || t.size() > dot + 4)
    return std::nullopt;
  Version v;
  if (!parse_number(t.substr(0, dot), v.major) || v.major < 0) return std::nullopt;
  const std::string minor = t.substr(dot + 1, 2);
  if (!std::isdigit(static_cast<unsigned char>(minor[0])) ||
      !std::isdigit(static_cast<unsigned char>(minor[1])))
    return std::nullopt;
  v.minor = (minor[0] - '0') * 10 + (minor[1] - '0');
  v.letter = 0;
  if (t.size() == dot + 4) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(t[dot + 3])));
    if (c < 'a' || c > 'z') return std::nullopt;
    v.letter = c - 'a' + 1;
  }
  return v;
}

std::string version_text(const Version& v) {
  std::string s = num(v.major) + "." + (v.minor < 10 ? "0" : "") + num(v.minor);
  if (v.letter >= 1 && v.letter <= 26) s += static_cast<char>('a' + v.letter - 1);
  return s;
}

RecordingHost::RecordingHost() = default;

ANE_HostTable RecordingHost::table() {
  ANE_HostTable t{};
  t.size = sizeof t;
  t.context = this;
  t.get_pie_project_handle = [](void* c, ANE_HANDLE h, void** p) {
    return self(c).get_pie_project_handle(h, p);
  };
  t.get_version = [](void* c, ANE_HANDLE h, int32_t* a, int32_t* b, int32_t* l, char* s, int32_t n) {
    return self(c).get_version(h, a, b, l, s, n);
  };
  t.directory_get_current = [](void* c, ANE_HANDLE h, char* s, int32_t n) {
    return self(c).directory_get_current(h, s, n);
  };
  t.process_events = [](void* c, ANE_HANDLE h) { self(c).process_events(h); };
  t.make_dirty = [](void* c, ANE_HANDLE h) { self(c).make_dirty(h); };
  t.layer_get_handle_by_name = [](void* c, ANE_HANDLE h, const char* n) {
    return self(c).layer_get_handle_by_name(h, n);
  };
  t.layer_add_by_template = [](void* c, ANE_HANDLE h, const char* s, ANE_HANDLE a) {
    return self(c).layer_add_by_template(h, s, a);
  };
  t.layer_rename = [](void* c, ANE_HANDLE h, ANE_HANDLE l, const char* n) {
    return self(c).layer_rename(h, l, n);
  };
  t.layer_remove = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t f) {
    return self(c).layer_remove(h, l, f);
  };
  t.layer_clear = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t f) {
    return self(c).layer_clear(h, l, f);
  };
  t.layer_get_num_parameters = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t k) {
    return self(c).layer_get_num_parameters(h, l, k);
  };
  t.layer_get_parameter_by_name = [](void* c, ANE_HANDLE h, ANE_HANDLE l, const char* n) {
    return self(c).layer_get_parameter_by_name(h, l, n);
  };
  t.layer_add_parameters_by_template = [](void* c, ANE_HANDLE h, ANE_HANDLE l, const char* s,
                                          int32_t a) {
    return self(c).layer_add_parameters_by_template(h, l, s, a);
  };
  t.layer_rename_parameter = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t i, const char* n) {
    return self(c).layer_rename_parameter(h, l, i, n);
  };
  t.layer_remove_parameter = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t i, int32_t f) {
    return self(c).layer_remove_parameter(h, l, i, f);
  };
  t.layer_set_parameter_expression = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t i,
                                        const char* e) {
    return self(c).layer_set_parameter_expression(h, l, i, e);
  };
  t.layer_parameter_property_set = [](void* c, ANE_HANDLE h, int32_t i, ANE_HANDLE l,
                                      const char* p, int32_t ty, const void* v) {
    return self(c).layer_parameter_property_set(h, i, l, p, ty, v);
  };
  t.evaluate_string_at_layer = [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t ty, const char* e,
                                  void* r) { return self(c).evaluate_string_at_layer(h, l, ty, e, r); };
  t.export_text_from_other_layer = [](void* c, ANE_HANDLE h, ANE_HANDLE l, const char** s) {
    return self(c).export_text_from_other_layer(h, l, s);
  };
  t.import_text_to_layer_by_handle = [](void* c, ANE_HANDLE h, ANE_HANDLE l, const char* s) {
    return self(c).import_text_to_layer_by_handle(h, l, s);
  };
  t.data_layer_set_triangulated_data =
      [](void* c, ANE_HANDLE h, ANE_HANDLE l, int32_t n, const double* x, const double* y,
         int32_t tc, const int32_t* v1, const int32_t* v2, const int32_t* v3, int32_t d,
         const double* const* values, const char* const* names) {
        return self(c).data_layer_set_triangulated_data(h, l, n, x, y, tc, v1, v2, v3, d, values,
                                                        names);
      };
  return t;
}

ANE_HANDLE RecordingHost::add_model(const Version& version, const std::string& directory) {
  HostModel m;
  m.handle = next_model_++;
  m.version = version;
  m.directory = directory.empty() || directory.back() != '/' ? directory + "/" : directory;
  models_.push_back(std::move(m));
  return models_.back().handle;
}

HostModel* RecordingHost::model(ANE_HANDLE handle) {
  for (auto& m : models_)
    if (m.handle == handle) return &m;
  return nullptr;
}

HostLayer* RecordingHost::layer(ANE_HANDLE model_handle, ANE_HANDLE layer_handle) {
  HostModel* m = model(model_handle);
  if (m == nullptr || layer_handle == 0) return nullptr;
  for (auto& l : m->layers)
    if (l.handle == layer_handle) return &l;
  return nullptr;
}

HostLayer* RecordingHost::layer_named(ANE_HANDLE model_handle, const std::string& name) {
  HostModel* m = model(model_handle);
  if (m == nullptr) return nullptr;
  for (auto& l : m->layers)
    if (same_name(l.name, name)) return &l;
  return nullptr;
}

void RecordingHost::set_expression(const std::string& layer_name, const std::string& expression,
                                   const std::string& value) {
  expressions_[{lower(layer_name), expression}] = value;
}

std::vector<std::string> RecordingHost::log(const std::vector<std::string>& calls) const {
  if (calls.empty()) return log_;
  std::vector<std::string> lines;
  for (const auto& line : log_) {
    const std::string name = line.substr(0, line.find('('));
    if (std::find(calls.begin(), calls.end(), name) != calls.end()) lines.push_back(line);
  }
  return lines;
}

bool RecordingHost::layer_name_taken(const HostModel& m, const std::string& name,
                                     ANE_HANDLE except) const {
  for (const auto& l : m.layers)
    if (l.handle != except && same_name(l.name, name)) return true;
  return false;
}

ANE_BOOL RecordingHost::get_pie_project_handle(ANE_HANDLE host, void** project) {
  const std::string line = call("GetPIEProjectHandle", {num(host)});
  HostModel* m = model(host);
  if (m == nullptr || project == nullptr) {
    record(line + " = " + failed(m == nullptr ? "no such model" : "no place for the project"));
    return ANE_FALSE;
  }
  *project = m->project;
  record(line + " = true (" + (m->project != nullptr ? "project" : "null") + ")");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::get_version(ANE_HANDLE host, int32_t* major, int32_t* minor,
                                    int32_t* letter, char* text_out, int32_t text_size) {
  const std::string line = call("GetVersion", {num(host), num(text_size)});
  HostModel* m = model(host);
  if (m == nullptr || major == nullptr || minor == nullptr || letter == nullptr) {
    record(line + " = " + failed(m == nullptr ? "no such model" : "no place for the numbers"));
    return ANE_FALSE;
  }
  *major = m->version.major;
  *minor = m->version.minor;
  *letter = m->version.letter;
  version_scratch_ = version_text(m->version);
  if (text_out != nullptr && text_size > 0) {
    if (version_scratch_.size() < static_cast<size_t>(text_size))
      std::memcpy(text_out, version_scratch_.c_str(), version_scratch_.size() + 1);
    else
      text_out[0] = '\0';
  }
  record(line + " = true (" + version_scratch_ + ")");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::directory_get_current(ANE_HANDLE host, char* buffer, int32_t buffer_size) {
  const std::string line = call("DirectoryGetCurrent", {num(host), num(buffer_size)});
  HostModel* m = model(host);
  if (m == nullptr) {
    record(line + " = " + failed("no such model"));
    return ANE_FALSE;
  }
  if (buffer == nullptr || buffer_size <= 0 ||
      m->directory.size() >= static_cast<size_t>(buffer_size)) {
    record(line + " = " + failed("buffer too small"));
    return ANE_FALSE;
  }
  std::memcpy(buffer, m->directory.c_str(), m->directory.size() + 1);
  record(line + " = true (" + quoted(m->directory) + ")");
  return ANE_TRUE;
}

void RecordingHost::process_events(ANE_HANDLE host) {
  HostModel* m = model(host);
  if (m != nullptr) ++m->events;
  record(call("ProcessEvents", {num(host)}) + (m == nullptr ? " (no such model)" : ""));
}

void RecordingHost::make_dirty(ANE_HANDLE host) {
  HostModel* m = model(host);
  if (m != nullptr) ++m->dirty;
  record(call("MakeDirty", {num(host)}) + (m == nullptr ? " (no such model)" : ""));
}

ANE_HANDLE RecordingHost::layer_get_handle_by_name(ANE_HANDLE host, const char* name) {
  const HostLayer* l = name != nullptr ? layer_named(host, name) : nullptr;
  const ANE_HANDLE handle = l != nullptr ? l->handle : 0;
  record(call("LayerGetHandleByName", {num(host), text(name)}) + " = " + num(handle));
  return handle;
}

ANE_HANDLE RecordingHost::insert_layers(HostModel& m, const std::string& tmpl, ANE_HANDLE after,
                                       std::string& note) {
  size_t position = 0;
  if (after != 0) {
    const auto it = std::find_if(m.layers.begin(), m.layers.end(),
                                 [&](const HostLayer& l) { return l.handle == after; });
    if (it == m.layers.end()) {
      note = "no such layer " + num(after);
      return 0;
    }
    position = static_cast<size_t>(it - m.layers.begin()) + 1;
  }
  std::vector<TemplateLayer> parsed;
  try {
    parsed = parse_layer_template(tmpl);
  } catch (const TemplateError& e) {
    note = std::string("bad template: ") + e.what();
    return 0;
  }
  ANE_HANDLE first = 0;
  std::string refusals;
  for (auto& t : parsed) {
    if (layer_name_taken(m, t.name, 0)) {
      ++refused_;
      refusals += ", refused " + quoted(t.name) + ": name taken";
      continue;
    }
    HostLayer l;
    l.handle = next_layer_++;
    l.name = std::move(t.name);
    l.fields = std::move(t.fields);
    l.lines = std::move(t.lines);
    for (auto& p : t.parameters) {
      if (parameter_name_taken(l, p.name, l.parameters.size())) {
        ++refused_;
        refusals += ", refused " + quoted(p.name) + ": name taken";
        continue;
      }
      l.parameters.push_back({std::move(p.name), std::move(p.fields)});
    }
    if (first == 0) first = l.handle;
    m.layers.insert(m.layers.begin() + static_cast<std::ptrdiff_t>(position++), std::move(l));
  }
  note = refusals.empty() ? "" : refusals.substr(2);
  return first;
}

ANE_HANDLE RecordingHost::layer_add_by_template(ANE_HANDLE host, const char* layer_template,
                                                ANE_HANDLE after) {
  const std::string tmpl = layer_template != nullptr ? layer_template : "";
  const std::string line =
      call("LayerAddByTemplate", {num(host), describe_layer_template(tmpl), num(after)});
  HostModel* m = model(host);
  if (m == nullptr) {
    record(line + " = 0 (no such model)");
    return 0;
  }
  std::string note;
  const ANE_HANDLE first = insert_layers(*m, tmpl, after, note);
  record(line + " = " + num(first) + (note.empty() ? "" : " (" + note + ")"));
  return first;
}

ANE_HANDLE RecordingHost::add_project_layers(ANE_HANDLE model_handle, const std::string& text,
                                             std::string& note) {
  HostModel* m = model(model_handle);
  if (m == nullptr) {
    note = "no such model";
    return 0;
  }
  return insert_layers(*m, text, m->layers.empty() ? 0 : m->layers.back().handle, note);
}

ANE_BOOL RecordingHost::layer_rename(ANE_HANDLE host, ANE_HANDLE layer_handle, const char* new_name) {
  const std::string line = call("LayerRename", {num(host), num(layer_handle), text(new_name)});
  HostLayer* l = layer(host, layer_handle);
  std::string why;
  if (l == nullptr) why = "no such layer";
  else if (new_name == nullptr || *new_name == '\0') why = "empty name";
  else if (layer_name_taken(*model(host), new_name, layer_handle)) {
    ++refused_;
    why = "name taken";
  }
  if (!why.empty()) {
    record(line + " = " + failed(why));
    return ANE_FALSE;
  }
  l->name = new_name;
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_remove(ANE_HANDLE host, ANE_HANDLE layer_handle, int32_t flag) {
  const std::string line = call("LayerRemove", {num(host), num(layer_handle), num(flag)});
  if (layer(host, layer_handle) == nullptr) {
    record(line + " = " + failed("no such layer"));
    return ANE_FALSE;
  }
  auto& layers = model(host)->layers;
  layers.erase(std::find_if(layers.begin(), layers.end(),
                            [&](const HostLayer& l) { return l.handle == layer_handle; }));
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_clear(ANE_HANDLE host, ANE_HANDLE layer_handle, int32_t flag) {
  const std::string line = call("LayerClear", {num(host), num(layer_handle), num(flag)});
  HostLayer* l = layer(host, layer_handle);
  if (l == nullptr) {
    record(line + " = " + failed("no such layer"));
    return ANE_FALSE;
  }
  l->imported.clear();
  l->triangulated.reset();
  ++l->clears;
  record(line + " = true");
  return ANE_TRUE;
}

int32_t RecordingHost::layer_get_num_parameters(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                int32_t kind) {
  const std::string line = call("LayerGetNumParameters", {num(host), num(layer_handle), num(kind)});
  const HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || (kind != ANE_PARAMETERS_LAYER && kind != ANE_PARAMETERS_OTHER)) {
    record(line + " = 0 (" + (l == nullptr ? "no such layer" : "unknown kind") + ")");
    return 0;
  }
  int32_t n = 0;
  for (const auto& p : l->parameters) {
    const std::string* type = field(p.fields, "Parameter Type");
    const bool layer_kind = type != nullptr && *type == "Layer";
    if (layer_kind == (kind == ANE_PARAMETERS_LAYER)) ++n;
  }
  record(line + " = " + num(n));
  return n;
}

int32_t RecordingHost::layer_get_parameter_by_name(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                   const char* name) {
  const std::string line =
      call("LayerGetParameterByName", {num(host), num(layer_handle), text(name)});
  const HostLayer* l = layer(host, layer_handle);
  int32_t index = -1;
  if (l != nullptr && name != nullptr)
    for (size_t i = 0; i < l->parameters.size() && index < 0; ++i)
      if (same_name(l->parameters[i].name, name)) index = static_cast<int32_t>(i);
  record(line + " = " + num(index) + (l == nullptr ? " (no such layer)" : ""));
  return index;
}

ANE_BOOL RecordingHost::layer_add_parameters_by_template(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                         const char* parameter_template,
                                                         int32_t after) {
  const std::string tmpl = parameter_template != nullptr ? parameter_template : "";
  const std::string line = call("LayerAddParametersByTemplate",
                                {num(host), num(layer_handle), describe_parameter_template(tmpl),
                                 num(after)});
  HostLayer* l = layer(host, layer_handle);
  if (l == nullptr) {
    record(line + " = " + failed("no such layer"));
    return ANE_FALSE;
  }
  if (after < -1 || after >= static_cast<int32_t>(l->parameters.size())) {
    record(line + " = " + failed("no such parameter " + num(after)));
    return ANE_FALSE;
  }
  std::vector<TemplateParameter> parsed;
  try {
    parsed = parse_parameter_template(tmpl);
  } catch (const TemplateError& e) {
    record(line + " = " + failed(std::string("bad template: ") + e.what()));
    return ANE_FALSE;
  }
  size_t position = static_cast<size_t>(after + 1);
  std::string refusals;
  for (auto& p : parsed) {
    if (parameter_name_taken(*l, p.name, l->parameters.size())) {
      ++refused_;
      refusals += ", refused " + quoted(p.name) + ": name taken";
      continue;
    }
    l->parameters.insert(l->parameters.begin() + static_cast<std::ptrdiff_t>(position++),
                         {std::move(p.name), std::move(p.fields)});
  }
  if (!refusals.empty()) {
    record(line + " = " + failed(refusals.substr(2)));
    return ANE_FALSE;
  }
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_rename_parameter(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                               int32_t index, const char* new_name) {
  const std::string line =
      call("LayerRenameParameter", {num(host), num(layer_handle), num(index), text(new_name)});
  HostLayer* l = layer(host, layer_handle);
  std::string why;
  if (l == nullptr) why = "no such layer";
  else if (index < 0 || index >= static_cast<int32_t>(l->parameters.size())) why = "no such parameter";
  else if (new_name == nullptr || *new_name == '\0') why = "empty name";
  else if (parameter_name_taken(*l, new_name, static_cast<size_t>(index))) {
    ++refused_;
    why = "name taken";
  }
  if (!why.empty()) {
    record(line + " = " + failed(why));
    return ANE_FALSE;
  }
  l->parameters[static_cast<size_t>(index)].name = new_name;
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_remove_parameter(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                               int32_t index, int32_t flag) {
  const std::string line =
      call("LayerRemoveParameter", {num(host), num(layer_handle), num(index), num(flag)});
  HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || index < 0 || index >= static_cast<int32_t>(l->parameters.size())) {
    record(line + " = " + failed(l == nullptr ? "no such layer" : "no such parameter"));
    return ANE_FALSE;
  }
  l->parameters.erase(l->parameters.begin() + index);
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_set_parameter_expression(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                       int32_t index, const char* expression) {
  const std::string line = call("LayerSetParameterExpression",
                                {num(host), num(layer_handle), num(index), text(expression)});
  HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || index < 0 || index >= static_cast<int32_t>(l->parameters.size()) ||
      expression == nullptr) {
    record(line + " = " + failed(l == nullptr ? "no such layer" : expression == nullptr ? "no expression" : "no such parameter"));
    return ANE_FALSE;
  }
  set_field(l->parameters[static_cast<size_t>(index)].fields, "Value", expression);
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::layer_parameter_property_set(ANE_HANDLE host, int32_t index,
                                                     ANE_HANDLE layer_handle, const char* property,
                                                     int32_t type, const void* value) {
  std::string shown = "?";
  if (value == nullptr) shown = "null";
  else if (type == ANE_TYPE_STRING) shown = text(static_cast<const char*>(value));
  else if (type == ANE_TYPE_INTEGER || type == ANE_TYPE_BOOLEAN) shown = num(*static_cast<const int32_t*>(value));
  else if (type == ANE_TYPE_REAL) shown = real(*static_cast<const double*>(value));
  const std::string line = call("LayerParameterPropertySet", {num(host), num(index), num(layer_handle),
                                                              text(property), num(type), shown});
  HostLayer* l = layer(host, layer_handle);
  std::string why;
  if (l == nullptr) why = "no such layer";
  else if (index < 0 || index >= static_cast<int32_t>(l->parameters.size())) why = "no such parameter";
  else if (property == nullptr || std::string(property) != "Units") why = "unknown property";
  else if (type != ANE_TYPE_STRING || value == nullptr) why = "units are a text";
  if (!why.empty()) {
    record(line + " = " + failed(why));
    return ANE_FALSE;
  }
  set_field(l->parameters[static_cast<size_t>(index)].fields, "Units", static_cast<const char*>(value));
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::evaluate_string_at_layer(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                 int32_t type, const char* expression,
                                                 void* result) {
  const std::string line =
      call("EvaluateStringAtLayer", {num(host), num(layer_handle), num(type), text(expression)});
  const HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || expression == nullptr || result == nullptr) {
    record(line + " = " + failed(l == nullptr ? "no such layer" : "nothing to evaluate"));
    return ANE_FALSE;
  }
  auto it = expressions_.find({lower(l->name), expression});
  if (it == expressions_.end()) it = expressions_.find({"", expression});
  if (it == expressions_.end()) {
    record(line + " = " + failed("unknown expression"));
    return ANE_FALSE;
  }
  const std::string& value = it->second;
  if (type == ANE_TYPE_REAL) {
    double v = 0;
    if (parse_number(value, v)) {
      std::memcpy(result, &v, sizeof v);
      record(line + " = true (" + real(v) + ")");
      return ANE_TRUE;
    }
  } else if (type == ANE_TYPE_INTEGER) {
    int32_t v = 0;
    if (parse_number(value, v)) {
      std::memcpy(result, &v, sizeof v);
      record(line + " = true (" + num(v) + ")");
      return ANE_TRUE;
    }
  } else if (type == ANE_TYPE_BOOLEAN) {
    double d = 0;
    const std::string low = lower(value);
    if (low == "true" || low == "false" || parse_number(value, d)) {
      const int32_t v = (low == "true" || (low != "false" && d != 0)) ? ANE_TRUE : ANE_FALSE;
      std::memcpy(result, &v, sizeof v);
      record(line + " = true (" + flag(v != 0) + ")");
      return ANE_TRUE;
    }
  } else {
    record(line + " = " + failed("unknown type"));
    return ANE_FALSE;
  }
  record(line + " = " + failed(quoted(value) + " is not of type " + num(type)));
  return ANE_FALSE;
}

ANE_BOOL RecordingHost::export_text_from_other_layer(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                     const char** text_out) {
  const std::string line = call("ExportTextFromOtherLayer", {num(host), num(layer_handle)});
  const HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || text_out == nullptr) {
    record(line + " = " + failed(l == nullptr ? "no such layer" : "no place for the text"));
    return ANE_FALSE;
  }
  *text_out = l->export_text.c_str();
  record(line + " = true (" + quoted(l->export_text) + ")");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::import_text_to_layer_by_handle(ANE_HANDLE host, ANE_HANDLE layer_handle,
                                                       const char* text_in) {
  const std::string line =
      call("ImportTextToLayerByHandle", {num(host), num(layer_handle), text(text_in)});
  HostLayer* l = layer(host, layer_handle);
  if (l == nullptr || text_in == nullptr) {
    record(line + " = " + failed(l == nullptr ? "no such layer" : "no text"));
    return ANE_FALSE;
  }
  l->imported.emplace_back(text_in);
  record(line + " = true");
  return ANE_TRUE;
}

ANE_BOOL RecordingHost::data_layer_set_triangulated_data(
    ANE_HANDLE host, ANE_HANDLE layer_handle, int32_t point_count, const double* x,
    const double* y, int32_t triangle_count, const int32_t* first, const int32_t* second,
    const int32_t* third, int32_t set_count, const double* const* values,
    const char* const* names) {
  std::string sets;
  if (set_count > 0 && names != nullptr)
    for (int32_t d = 0; d < set_count; ++d) sets += " " + text(names[d]);
  const std::string line =
      call("DataLayerSetTriangulatedData", {num(host), num(layer_handle), "points " + num(point_count),
                                            "triangles " + num(triangle_count),
                                            "sets " + num(set_count) + sets});
  HostLayer* l = layer(host, layer_handle);
  std::string why;
  if (l == nullptr) why = "no such layer";
  else if (point_count < 0 || triangle_count < 0 || set_count < 0) why = "a negative count";
  else if (point_count > 0 && (x == nullptr || y == nullptr)) why = "no points";
  else if (triangle_count > 0 && (first == nullptr || second == nullptr || third == nullptr))
    why = "no triangles";
  else if (set_count > 0 && (values == nullptr || names == nullptr)) why = "no data sets";
  for (int32_t d = 0; why.empty() && d < set_count; ++d)
    if (names[d] == nullptr || (point_count > 0 && values[d] == nullptr)) why = "a data set missing";
  for (int32_t t = 0; why.empty() && t < triangle_count; ++t)
    for (const int32_t v : {first[t], second[t], third[t]})
      if (v < 0 || v >= point_count) why = "a vertex outside the points";
  if (!why.empty()) {
    record(line + " = " + failed(why));
    return ANE_FALSE;
  }
  Triangulated data;
  const auto n = static_cast<size_t>(point_count);
  const auto t = static_cast<size_t>(triangle_count);
  if (n > 0) {
    data.x.assign(x, x + n);
    data.y.assign(y, y + n);
  }
  if (t > 0) {
    data.first.assign(first, first + t);
    data.second.assign(second, second + t);
    data.third.assign(third, third + t);
  }
  for (int32_t d = 0; d < set_count; ++d) {
    data.names.emplace_back(names[d]);
    data.values.emplace_back(n > 0 ? std::vector<double>(values[d], values[d] + n)
                                   : std::vector<double>{});
  }
  l->triangulated = std::move(data);
  record(line + " = true");
  return ANE_TRUE;
}

std::vector<std::string> describe_layers(const HostModel& model) {
  auto with_fields = [](std::string head, const Fields& fields) {
    for (size_t i = 0; i < fields.size(); ++i)
      head += (i == 0 ? ": " : ", ") + fields[i].first + " " + quoted(fields[i].second);
    return head;
  };
  std::vector<std::string> lines;
  for (const auto& l : model.layers) {
    lines.push_back(with_fields("layer " + num(l.handle) + " " + quoted(l.name), l.fields));
    for (size_t i = 0; i < l.parameters.size(); ++i)
      lines.push_back(with_fields("  parameter " + num(static_cast<long long>(i)) + " " +
                                      quoted(l.parameters[i].name),
                                  l.parameters[i].fields));
    for (const auto& t : l.lines) lines.push_back("  line " + quoted(t));
    if (!l.export_text.empty()) lines.push_back("  export " + quoted(l.export_text));
    for (const auto& t : l.imported) lines.push_back("  imported " + quoted(t));
    if (l.clears > 0) lines.push_back("  cleared " + num(l.clears));
    if (l.triangulated) {
      std::string s = "  triangulated points " + num(static_cast<long long>(l.triangulated->x.size())) +
                      ", triangles " + num(static_cast<long long>(l.triangulated->first.size())) +
                      ", sets";
      for (const auto& name : l.triangulated->names) s += " " + quoted(name);
      lines.push_back(s);
    }
  }
  return lines;
}

}  // namespace vorax_gui::testhost
