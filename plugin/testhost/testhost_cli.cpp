#include "plugin/testhost/testhost_cli.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "plugin/anecb/ane_host.h"
#include "plugin/testhost/project_commands.h"

namespace vorax_gui::testhost {

namespace {

constexpr const char* kUsage =
    "usage: ane_testhost [options] CMD [ARG...] [+ CMD [ARG...]...]\n"
    "       ane_testhost [options] --script FILE\n"
    "options: --plugin LIB, --host-version 4.20g, --dir DIR, --decimal C, --exe-dir DIR,\n"
    "         --eval \"EXPR=VALUE\", --modal \"FormClass: SCRIPT\", --answer Yes|No|Cancel,\n"
    "         --file PATH|-, --clipboard FILE, --script FILE\n";

// A fault of the command line, found before anything runs.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Setup {
  DesktopScript script;
  Version version;
  std::optional<std::string> directory;
  std::optional<std::string> plugin;
  std::vector<std::pair<std::string, std::string>> expressions;
  std::vector<std::vector<std::string>> commands;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw CommandError("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void add_script(Setup& setup, const std::string& path) {
  std::ifstream in(path);
  if (!in) throw UsageError("cannot read the script " + path);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> words = split_words(line);
    if (!words.empty()) setup.commands.push_back(std::move(words));
  }
}

struct Option {
  std::string_view name;
  void (*apply)(Setup& setup, const std::string& value);
};

constexpr Option kOptions[] = {
    {"--plugin", [](Setup& s, const std::string& v) { s.plugin = v; }},
    {"--host-version",
     [](Setup& s, const std::string& v) {
       const auto version = parse_version(v);
       if (!version) throw UsageError("--host-version wants a version like 4.20g, not " + v);
       s.version = *version;
     }},
    {"--dir", [](Setup& s, const std::string& v) { s.directory = v; }},
    {"--decimal",
     [](Setup& s, const std::string& v) {
       if (v.size() != 1) throw UsageError("--decimal wants one character, not " + v);
       s.script.decimal_separator = v;
     }},
    {"--exe-dir", [](Setup& s, const std::string& v) { s.script.executable_folder = v; }},
    {"--eval",
     [](Setup& s, const std::string& v) {
       const size_t eq = v.rfind('=');
       if (eq == std::string::npos || eq == 0) throw UsageError("--eval wants EXPR=VALUE, not " + v);
       s.expressions.emplace_back(v.substr(0, eq), v.substr(eq + 1));
     }},
    {"--modal",
     [](Setup& s, const std::string& v) {
       const auto answer = parse_modal_answer(v);
       if (!answer) throw UsageError("--modal wants \"FormClass: SCRIPT\", not " + v);
       s.script.modals.push_back(*answer);
     }},
    {"--answer",
     [](Setup& s, const std::string& v) {
       if (!parse_message_answer(v)) throw UsageError("--answer wants Yes, No or Cancel, not " + v);
       s.script.answers.push_back(v);
     }},
    {"--file", [](Setup& s, const std::string& v) { s.script.files.push_back(v); }},
    {"--clipboard",
     [](Setup& s, const std::string& v) {
       std::ifstream in(v, std::ios::binary);
       if (!in) throw UsageError("cannot read the clipboard file " + v);
       std::ostringstream text;
       text << in.rdbuf();
       s.script.clipboard = text.str();
     }},
    {"--script", [](Setup& s, const std::string& v) { add_script(s, v); }},
};

Setup parse_command_line(const std::vector<std::string>& args) {
  Setup setup;
  size_t i = 0;
  for (; i < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
    const Option* option = nullptr;
    for (const Option& o : kOptions)
      if (o.name == args[i]) option = &o;
    if (option == nullptr) throw UsageError("unknown option " + args[i]);
    if (i + 1 >= args.size()) throw UsageError(args[i] + " wants a value");
    option->apply(setup, args[i + 1]);
  }
  std::vector<std::string> command;
  bool after_plus = false;
  for (; i < args.size(); ++i) {
    after_plus = args[i] == "+";
    if (!after_plus) {
      command.push_back(args[i]);
      continue;
    }
    if (command.empty()) throw UsageError("a command is missing before \"+\"");
    setup.commands.push_back(std::move(command));
    command.clear();
  }
  if (after_plus) throw UsageError("a command is missing after \"+\"");
  if (!command.empty()) setup.commands.push_back(std::move(command));
  if (setup.commands.empty()) throw UsageError("no command");
  return setup;
}

const Command* find_command(const std::string& name, std::span<const Command> extra) {
  for (const Command& c : builtin_commands())
    if (c.name == name) return &c;
  for (const Command& c : extra)
    if (c.name == name) return &c;
  return nullptr;
}

std::string real_text(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// ---- the commands

void list_command(Session& s, const std::vector<std::string>&) {
  const auto& entries = s.entries();
  s.out << "count " << entries.size() << "\n";
  for (size_t i = 0; i < entries.size(); ++i)
    s.out << describe_entry(static_cast<int>(i + 1), entries[i]) << "\n";
}

const ANE_FunctionDescriptor& function_named(Session& s, const std::string& name) {
  for (const ANE_Entry* e : s.entries())
    if (e != nullptr && e->kind == ANE_KIND_FUNCTION && e->name != nullptr && name == e->name &&
        e->descriptor != nullptr)
      return *static_cast<const ANE_FunctionDescriptor*>(e->descriptor);
  throw CommandError("the plug-in has no function " + name);
}

void call_command(Session& s, const std::vector<std::string>& args) {
  call_function(s, function_named(s, args[0]), args);
}

}  // namespace

void call_function(Session& s, const ANE_FunctionDescriptor& f, const std::vector<std::string>& args) {
  const std::string& name = args[0];
  if (f.function == nullptr) throw CommandError(name + " has no callback");
  const size_t count = f.argument_count > 0 ? static_cast<size_t>(f.argument_count) : 0;
  if (args.size() - 1 != count)
    throw CommandError(name + " takes " + std::to_string(count) + " argument(s), " +
                       std::to_string(args.size() - 1) + " given");
  std::vector<int32_t> integers(count);
  std::vector<const void*> values(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string& a = args[i + 1];
    const int32_t type = f.argument_types != nullptr ? f.argument_types[i] : 0;
    if (type == ANE_TYPE_INTEGER) {
      const auto r = std::from_chars(a.data(), a.data() + a.size(), integers[i]);
      if (r.ec != std::errc() || r.ptr != a.data() + a.size() || a.empty())
        throw CommandError(name + ": argument " + std::to_string(i + 1) + " is not an integer: " + a);
      values[i] = &integers[i];
    } else if (type == ANE_TYPE_STRING) {
      values[i] = a.c_str();
    } else {
      throw CommandError(name + ": argument " + std::to_string(i + 1) + " has type " +
                         std::to_string(type) + ", which the test host cannot pass");
    }
  }
  size_t width = 0;
  if (f.result_type == ANE_TYPE_BOOLEAN || f.result_type == ANE_TYPE_INTEGER) width = 4;
  if (f.result_type == ANE_TYPE_REAL) width = 8;
  if (width == 0) throw CommandError(name + " has result type " + std::to_string(f.result_type));
  // Filled with a pattern no plug-in writes by chance, to see whether it wrote at all.
  constexpr unsigned char kUnwritten = 0xA5;
  alignas(double) unsigned char result[16];
  std::memset(result, kUnwritten, sizeof result);
  f.function(nullptr, nullptr, nullptr, values.data(), s.model, result);
  bool written = false;
  for (size_t i = 0; i < width; ++i) written = written || result[i] != kUnwritten;
  s.out << name << " = ";
  if (!written) {
    s.out << "(nothing written)\n";
    return;
  }
  if (f.result_type == ANE_TYPE_REAL) {
    double v;
    std::memcpy(&v, result, sizeof v);
    s.out << real_text(v) << "\n";
    return;
  }
  int32_t v;
  std::memcpy(&v, result, sizeof v);
  if (f.result_type == ANE_TYPE_INTEGER) s.out << v << "\n";
  else s.out << (v != 0 ? "true" : "false") << " (" << v << ")\n";
}

namespace {

void add_layers_command(Session& s, const std::vector<std::string>& args) {
  const std::string text = read_file(args[0]);
  const HostModel* m = s.host.model(s.model);
  const ANE_HANDLE last = m->layers.empty() ? 0 : m->layers.back().handle;
  if (s.host.layer_add_by_template(s.model, text.c_str(), last) == 0)
    throw CommandError("no layer added from " + args[0] + ": " + s.host.log().back());
}

// What the host exports from the layer (its contours, as text) becomes the file's text.
void export_text_command(Session& s, const std::vector<std::string>& args) {
  HostLayer* l = s.host.layer_named(s.model, args[0]);
  if (l == nullptr) throw CommandError("the model has no layer " + quoted(args[0]));
  l->export_text = read_file(args[1]);
}

void layers_command(Session& s, const std::vector<std::string>&) {
  for (const auto& line : describe_layers(*s.host.model(s.model))) s.out << line << "\n";
  if (s.host.refused() > 0) s.out << "refused " << s.host.refused() << "\n";
}

// The host answers EXPR evaluated at LAYER ("" at any layer) with VALUE.
void expression_command(Session& s, const std::vector<std::string>& args) {
  s.host.set_expression(args[0], args[1], args[2]);
}

// Every text the plug-in imported into LAYER since it was last cleared, as it came.
void imported_command(Session& s, const std::vector<std::string>& args) {
  const HostLayer* l = s.host.layer_named(s.model, args[0]);
  if (l == nullptr) throw CommandError("the model has no layer " + quoted(args[0]));
  for (const auto& text : l->imported) s.out << text;
}

void log_command(Session& s, const std::vector<std::string>& args) {
  for (const auto& line : s.host.log(args)) s.out << line << "\n";
}

const ANE_ProjectDescriptor& project_entry(Session& s) {
  for (const ANE_Entry* e : s.entries())
    if (e != nullptr && e->kind == ANE_KIND_PROJECT && e->descriptor != nullptr)
      return *static_cast<const ANE_ProjectDescriptor*>(e->descriptor);
  throw CommandError("the plug-in has no project entry");
}

// A new project: the plug-in's New, its template taken into the model as the
// host takes it, the project kept for the model.
void new_command(Session& s, const std::vector<std::string>&) {
  const ANE_ProjectDescriptor& p = project_entry(s);
  if (p.new_project == nullptr) throw CommandError("the project entry has no New");
  HostModel& m = *s.host.model(s.model);
  if (m.project != nullptr) throw CommandError("the model holds a project already");
  void* project = nullptr;
  const char* layer_template = nullptr;
  const ANE_BOOL ok = p.new_project(s.model, &project, &layer_template);
  s.out << "new = " << (ok != 0 ? "true" : "false") << " (" << ok << ")\n";
  if (ok == 0) return;
  m.project = project;
  const std::string text = layer_template != nullptr ? layer_template : "";
  s.out << text;
  if (!text.empty() && text.back() != '\n') s.out << "\n";
  if (text.empty()) return;
  std::string note;
  if (s.host.add_project_layers(s.model, text, note) == 0 || !note.empty())
    throw CommandError("the host did not take the whole template: " + note);
}

// A menu command, by its menu text, on the layer of that name (none: handle 0).
void menu_command(Session& s, const std::vector<std::string>& args) {
  const ANE_MenuDescriptor* menu = nullptr;
  for (const ANE_Entry* e : s.entries())
    if (e != nullptr && e->kind == ANE_KIND_MENU && e->descriptor != nullptr) {
      const auto* d = static_cast<const ANE_MenuDescriptor*>(e->descriptor);
      if (d->menu_text != nullptr && args[0] == d->menu_text) menu = d;
    }
  if (menu == nullptr) throw CommandError("the plug-in has no menu " + quoted(args[0]));
  if (menu->command == nullptr) throw CommandError(quoted(args[0]) + " has no callback");
  ANE_HANDLE layer = 0;
  if (args.size() > 1) {
    const HostLayer* l = s.host.layer_named(s.model, args[1]);
    if (l == nullptr) throw CommandError("the model has no layer " + quoted(args[1]));
    layer = l->handle;
  }
  menu->command(s.model, nullptr, layer);
}

// As the host does when it closes a model: the plug-in releases the project it holds.
void release_held_project(Session& s) {
  HostModel* m = s.host.model(s.model);
  if (m == nullptr || m->project == nullptr || s.entry_point == nullptr) return;
  void* project = m->project;
  m->project = nullptr;
  const ANE_ProjectDescriptor& p = project_entry(s);
  if (p.release != nullptr) p.release(s.model, project);
}

constexpr size_t kAny = std::numeric_limits<size_t>::max();

constexpr Command kCommands[] = {
    {"list", "", 0, 0, list_command},
    {"call", "NAME [ARG...]", 1, kAny, call_command},
    {"add-layers", "FILE", 1, 1, add_layers_command},
    {"layers", "", 0, 0, layers_command},
    {"export-text", "LAYER FILE", 2, 2, export_text_command},
    {"new", "", 0, 0, new_command},
    {"menu", "\"TEXT\" [LAYER]", 1, 2, menu_command},
    {"edit", "", 0, 0, edit_command},
    {"save", "[FILE]", 0, 1, save_command},
    {"load", "FILE", 1, 1, load_command},
    {"release", "", 0, 0, release_command},
    {"export", "", 0, 0, export_command},
    {"log", "[CALL...]", 0, kAny, log_command},
    {"expression", "LAYER \"EXPR\" VALUE", 3, 3, expression_command},
    {"imported", "LAYER", 1, 1, imported_command},
};

// The host and desktop stay installed for the run and are removed on every way out.
struct Installed {
  Installed(Session& s) {
    const ANE_HostTable host = s.host.table();
    ANE_InstallHost(&host);
    const VXD_Desktop desktop = s.desktop.table();
    VXD_InstallDesktop(&desktop);
  }
  ~Installed() {
    ANE_InstallHost(nullptr);
    VXD_InstallDesktop(nullptr);
  }
};

}  // namespace

const std::vector<const ANE_Entry*>& Session::entries() {
  if (!read_) {
    if (entry_point == nullptr) throw CommandError("no plug-in (--plugin LIB)");
    entries_ = read_entries(entry_point);
    read_ = true;
  }
  return entries_;
}

std::span<const Command> builtin_commands() { return kCommands; }

std::vector<std::string> split_words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = line.find_first_not_of(" \t\r");
  if (i == std::string::npos || line[i] == '#') return words;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool in_quotes = false;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (in_quotes && c == '\\' && i + 1 < line.size()) word += line[++i];
      else if (c == '"') in_quotes = !in_quotes;
      else if (!in_quotes && (c == ' ' || c == '\t' || c == '\r')) break;
      else word += c;
    }
    if (in_quotes) throw std::invalid_argument("unclosed quote in: " + line);
    words.push_back(std::move(word));
  }
  return words;
}

int run_testhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 ANE_GetFunctions entry_point, std::span<const Command> extra) {
  Setup setup;
  std::vector<const Command*> plan;
  try {
    setup = parse_command_line(args);
    for (const auto& words : setup.commands) {
      const Command* c = find_command(words[0], extra);
      if (c == nullptr) throw UsageError("unknown command " + words[0]);
      const size_t n = words.size() - 1;
      if (n < c->min_args || n > c->max_args)
        throw UsageError("usage: " + std::string(c->name) + " " + std::string(c->usage));
      plan.push_back(c);
    }
  } catch (const std::exception& e) {
    err << "ane_testhost: " << e.what() << "\n" << kUsage;
    return 2;
  }

  Session session(std::move(setup.script), out, err);
  std::string directory;
  if (setup.directory) {
    directory = *setup.directory;
  } else {
    std::error_code ec;
    directory = std::filesystem::current_path(ec).string();
  }
  session.model = session.host.add_model(setup.version, directory);
  for (const auto& [expression, value] : setup.expressions)
    session.host.set_expression("", expression, value);
  Installed installed(session);
  try {
    if (setup.plugin) {
      session.plugin = std::make_unique<PluginLibrary>(*setup.plugin);
      session.entry_point = session.plugin->entry_point();
    } else {
      session.entry_point = entry_point;
    }
    for (size_t i = 0; i < plan.size(); ++i) {
      const auto& words = setup.commands[i];
      plan[i]->run(session, std::vector<std::string>(words.begin() + 1, words.end()));
    }
    release_held_project(session);
  } catch (const std::exception& e) {
    out.flush();
    err << "ane_testhost: " << e.what() << "\n";
    try {
      release_held_project(session);
    } catch (const std::exception&) {
    }
    return 1;
  }
  out.flush();
  return 0;
}

}  // namespace vorax_gui::testhost
