// The desktop of the test host: forms, message boxes and dialogs answer from
// queues given on the command line, and whatever the plug-in shows is printed,
// one line each.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>

#include "plugin/anecb/vxd_desktop.h"

namespace vorax_gui::testhost {

struct ModalAnswer {
  std::string form_class;
  std::string script;  // "set NAME VALUE; click NAME; result OK", read by the plug-in's forms
};

struct DesktopScript {
  std::deque<ModalAnswer> modals;   // taken by the first showing of a form of the class
  std::deque<std::string> answers;  // "Yes", "No" or "Cancel", for questions in order
  std::deque<std::string> files;    // a path or "-" (Cancel), for common dialogs in order
  std::optional<std::string> clipboard;  // the text the desktop's clipboard starts with
  std::optional<std::string> decimal_separator;
  std::optional<std::string> executable_folder;
};

// "TRunForm: set rgRunChoice 0; click btnRun"; nullopt without a class before the colon.
std::optional<ModalAnswer> parse_modal_answer(const std::string& text);
// The VXD_ANSWER_* of "Yes", "No" or "Cancel"; nullopt for anything else.
std::optional<int32_t> parse_message_answer(const std::string& text);

class ScriptDesktop {
 public:
  ScriptDesktop(DesktopScript script, std::ostream& out);
  ScriptDesktop(const ScriptDesktop&) = delete;
  ScriptDesktop& operator=(const ScriptDesktop&) = delete;

  // The table to install with VXD_InstallDesktop; it refers to this desktop.
  VXD_Desktop table();
  DesktopScript& script() { return script_; }
  const std::optional<std::string>& clipboard() const { return clipboard_; }

  const char* next_modal(const char* form_class, const char* form_name);
  int32_t message_box(const char* kind, const char* caption, const char* text, int32_t buttons);
  const char* common_dialog(const char* kind, const char* title, const char* initial);
  int32_t shell_open(const char* target, const char* directory);
  void beep();
  const char* clipboard_get();
  void clipboard_set(const char* text);
  void note(const char* line);
  const char* setting(const char* name);

 private:
  DesktopScript script_;
  std::ostream& out_;
  std::string modal_;
  std::string dialog_;
  std::string setting_;
  std::optional<std::string> clipboard_;
};

}  // namespace vorax_gui::testhost
