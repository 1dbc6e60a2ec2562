#include "plugin/testhost/script_desktop.h"

#include <algorithm>

namespace vorax_gui::testhost {

namespace {

std::string trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string or_empty(const char* s) { return s != nullptr ? s : ""; }

ScriptDesktop& self(void* context) { return *static_cast<ScriptDesktop*>(context); }

struct Button {
  int32_t bit;
  int32_t answer;
};
// The order in which an unscripted question is answered: the most cautious offered button.
constexpr Button kCautious[] = {
    {VXD_BTN_CANCEL, VXD_ANSWER_CANCEL}, {VXD_BTN_NO, VXD_ANSWER_NO},
    {VXD_BTN_ABORT, VXD_ANSWER_ABORT},   {VXD_BTN_IGNORE, VXD_ANSWER_IGNORE},
    {VXD_BTN_OK, VXD_ANSWER_OK},         {VXD_BTN_RETRY, VXD_ANSWER_RETRY},
    {VXD_BTN_YES, VXD_ANSWER_YES}};

}  // namespace

std::optional<ModalAnswer> parse_modal_answer(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  ModalAnswer a{trim(text.substr(0, colon)), trim(text.substr(colon + 1))};
  if (a.form_class.empty()) return std::nullopt;
  return a;
}

std::optional<int32_t> parse_message_answer(const std::string& text) {
  if (text == "Yes") return VXD_ANSWER_YES;
  if (text == "No") return VXD_ANSWER_NO;
  if (text == "Cancel") return VXD_ANSWER_CANCEL;
  return std::nullopt;
}

ScriptDesktop::ScriptDesktop(DesktopScript script, std::ostream& out)
    : script_(std::move(script)), out_(out), clipboard_(script_.clipboard) {}

namespace {

// The plug-in calls these from its forms; whatever goes wrong here stays here.
template <class R, class F>
R guarded(R fallback, F f) noexcept {
  try {
    return f();
  } catch (...) {
    return fallback;
  }
}

}  // namespace

VXD_Desktop ScriptDesktop::table() {
  VXD_Desktop d{};
  d.size = sizeof d;
  d.context = this;
  d.next_modal = [](void* c, const char* k, const char* n) {
    return guarded<const char*>(nullptr, [&] { return self(c).next_modal(k, n); });
  };
  d.message_box = [](void* c, const char* k, const char* cap, const char* t, int32_t b) {
    return guarded<int32_t>(VXD_ANSWER_CANCEL, [&] { return self(c).message_box(k, cap, t, b); });
  };
  d.common_dialog = [](void* c, const char* k, const char* t, const char* i) {
    return guarded<const char*>(nullptr, [&] { return self(c).common_dialog(k, t, i); });
  };
  d.shell_open = [](void* c, const char* t, const char* dir) {
    return guarded<int32_t>(0, [&] { return self(c).shell_open(t, dir); });
  };
  d.beep = [](void* c) { guarded<int>(0, [&] { return self(c).beep(), 0; }); };
  d.clipboard_get = [](void* c) {
    return guarded<const char*>(nullptr, [&] { return self(c).clipboard_get(); });
  };
  d.clipboard_set = [](void* c, const char* t) {
    guarded<int>(0, [&] { return self(c).clipboard_set(t), 0; });
  };
  d.note = [](void* c, const char* l) { guarded<int>(0, [&] { return self(c).note(l), 0; }); };
  d.setting = [](void* c, const char* n) {
    return guarded<const char*>(nullptr, [&] { return self(c).setting(n); });
  };
  return d;
}

const char* ScriptDesktop::next_modal(const char* form_class, const char*) {
  const std::string cls = or_empty(form_class);
  auto& q = script_.modals;
  const auto it = std::find_if(q.begin(), q.end(),
                               [&](const ModalAnswer& a) { return a.form_class == cls; });
  if (it == q.end()) {
    out_ << "modal " << cls << ": Cancel\n";
    return nullptr;
  }
  modal_ = it->script;
  q.erase(it);
  out_ << "modal " << cls << ": " << modal_ << "\n";
  return modal_.c_str();
}

int32_t ScriptDesktop::message_box(const char* kind, const char*, const char* text,
                                   int32_t buttons) {
  out_ << "message " << or_empty(kind) << ": " << or_empty(text) << "\n";
  const bool question = (buttons & (buttons - 1)) != 0;
  if (question && !script_.answers.empty()) {
    const std::string a = script_.answers.front();
    script_.answers.pop_front();
    if (const auto answer = parse_message_answer(a)) return *answer;
  }
  for (const Button& b : kCautious)
    if ((buttons & b.bit) != 0) return b.answer;
  return VXD_ANSWER_OK;
}

const char* ScriptDesktop::common_dialog(const char* kind, const char*, const char*) {
  std::optional<std::string> chosen;
  if (!script_.files.empty()) {
    if (script_.files.front() != "-") chosen = script_.files.front();
    script_.files.pop_front();
  }
  out_ << "dialog " << or_empty(kind) << ": " << (chosen ? *chosen : "Cancel") << "\n";
  if (!chosen) return nullptr;
  dialog_ = *chosen;
  return dialog_.c_str();
}

int32_t ScriptDesktop::shell_open(const char* target, const char* directory) {
  out_ << "shell open " << or_empty(target) << " in " << or_empty(directory) << "\n";
  return 1;
}

void ScriptDesktop::beep() { out_ << "beep\n"; }

const char* ScriptDesktop::clipboard_get() { return clipboard_ ? clipboard_->c_str() : nullptr; }

void ScriptDesktop::clipboard_set(const char* text) {
  if (text != nullptr) clipboard_ = text;
  else clipboard_.reset();
}

void ScriptDesktop::note(const char* line) { out_ << "note " << or_empty(line) << "\n"; }

const char* ScriptDesktop::setting(const char* name) {
  const std::string n = or_empty(name);
  const std::optional<std::string>* value = nullptr;
  if (n == "decimal-separator") value = &script_.decimal_separator;
  if (n == "executable-folder") value = &script_.executable_folder;
  if (value == nullptr || !value->has_value()) return nullptr;
  setting_ = **value;
  if (n == "executable-folder" && (setting_.empty() || setting_.back() != '/')) setting_ += '/';
  return setting_.c_str();
}

}  // namespace vorax_gui::testhost
