#include "plugin/testhost/project_commands.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorax_gui::testhost {

namespace {

const ANE_Entry& entry_of_kind(Session& s, int32_t kind, const char* what) {
  for (const ANE_Entry* e : s.entries())
    if (e != nullptr && e->kind == kind && e->descriptor != nullptr) return *e;
  throw CommandError(std::string("the plug-in has no ") + what + " entry");
}

const ANE_ProjectDescriptor& project(Session& s) {
  return *static_cast<const ANE_ProjectDescriptor*>(
      entry_of_kind(s, ANE_KIND_PROJECT, "project").descriptor);
}

HostModel& model(Session& s) { return *s.host.model(s.model); }

void* held_project(Session& s) {
  void* held = model(s).project;
  if (held == nullptr) throw CommandError("the model holds no project");
  return held;
}

// The text as the host shows it: a last line without its end gets one.
void print_text(Session& s, const char* text) {
  if (text == nullptr) {
    s.out << "(null)\n";
    return;
  }
  const std::string t = text;
  s.out << t;
  if (!t.empty() && t.back() != '\n') s.out << "\n";
}

}  // namespace

void edit_command(Session& s, const std::vector<std::string>&) {
  const ANE_ProjectDescriptor& p = project(s);
  if (p.edit == nullptr) throw CommandError("the project entry has no Edit");
  const ANE_BOOL ok = p.edit(s.model, held_project(s));
  s.out << "edit = " << (ok != 0 ? "true" : "false") << " (" << ok << ")\n";
}

void save_command(Session& s, const std::vector<std::string>& args) {
  const ANE_ProjectDescriptor& p = project(s);
  if (p.save == nullptr) throw CommandError("the project entry has no Save");
  const char* text = nullptr;
  p.save(s.model, held_project(s), &text);
  if (args.empty()) {
    print_text(s, text);
    return;
  }
  std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
  if (text != nullptr) out << text;
  out.close();
  if (!out) throw CommandError("cannot write " + args[0]);
}

void load_command(Session& s, const std::vector<std::string>& args) {
  const ANE_ProjectDescriptor& p = project(s);
  if (p.load == nullptr) throw CommandError("the project entry has no Load");
  if (model(s).project != nullptr) throw CommandError("the model holds a project already");
  std::ifstream in(args[0], std::ios::binary);
  if (!in) throw CommandError("cannot read " + args[0]);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string stored = text.str();
  void* restored = nullptr;
  p.load(s.model, &restored, stored.c_str());
  model(s).project = restored;
  if (restored == nullptr) s.out << "load = (null)\n";
}

void release_command(Session& s, const std::vector<std::string>&) {
  const ANE_ProjectDescriptor& p = project(s);
  void* held = held_project(s);
  model(s).project = nullptr;
  if (p.release != nullptr) p.release(s.model, held);
}

void export_command(Session& s, const std::vector<std::string>&) {
  const auto& d = *static_cast<const ANE_ExportDescriptor*>(
      entry_of_kind(s, ANE_KIND_EXPORT_TEMPLATE, "export").descriptor);
  if (d.export_template == nullptr) throw CommandError("the export entry has no callback");
  const char* text = nullptr;
  d.export_template(s.model, &text);
  print_text(s, text);
}

}  // namespace vorax_gui::testhost
