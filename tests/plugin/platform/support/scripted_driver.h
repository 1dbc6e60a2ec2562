// The UI driver of unit tests: answers from queues the test fills, records
// everything in one ordered log, and fails the test on a question, form or
// dialog nobody scripted (and on answers left unused).
#ifndef VORAX_TESTS_PLUGIN_PLATFORM_SUPPORT_SCRIPTED_DRIVER_H
#define VORAX_TESTS_PLUGIN_PLATFORM_SUPPORT_SCRIPTED_DRIVER_H

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/forms.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/settings.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui::testdesk {

class ScriptedDriver : public UiDriver {
 public:
  ScriptedDriver() = default;
  ~ScriptedDriver() override;

  // The next modal showing of a form of this class runs the script (as a
  // desktop would) or the test's own actions on the form.
  void AnswerModal(std::string form_class, std::string script);
  void AnswerModal(std::string form_class, std::function<void(TCustomForm&)> act);
  // The next question (a box with more than one button) answers this.
  void AnswerMessage(TModalResult answer);
  // The next common dialog of this kind: a value, or nullopt for Cancel.
  void AnswerDialog(CommonDialogKind kind, std::optional<std::string> answer);
  void SetShellResult(bool succeeds) { shell_result_ = succeeds; }
  void SetClipboard(std::optional<std::string> text) { clipboard_ = std::move(text); }
  void SetSetting(const std::string& name, std::optional<std::string> value);

  // Everything in order: what the test host prints ("message error: ...",
  // "dialog open: ...", "modal TForm: ...", "shell open T in D", "beep",
  // "note ...", "clipboard ...") and the traces ("focus X", "caret X 3",
  // "cursor crHourGlass", "repaint X"), with the test's own lines.
  const std::vector<std::string>& Log() const { return log_; }
  // The lines that begin with one of the prefixes.
  std::vector<std::string> Log(std::initializer_list<std::string_view> prefixes) const;
  void Record(std::string line) { log_.push_back(std::move(line)); }
  void ClearLog() { log_.clear(); }

  struct Message {
    TMsgDlgType type;
    std::string caption, text;
    TMsgDlgButtons buttons;
    TModalResult answer;
  };
  const std::vector<Message>& Messages() const { return messages_; }
  const std::vector<CommonDialogRequest>& Dialogs() const { return dialogs_; }
  int Beeps() const { return beeps_; }
  std::optional<std::string> Clipboard() const { return clipboard_; }

  void ShowModal(TCustomForm& form) override;
  TModalResult MessageBox(TMsgDlgType type, std::string_view caption, std::string_view text,
                          TMsgDlgButtons buttons) override;
  std::optional<std::string> CommonDialog(const CommonDialogRequest& request) override;
  bool ShellOpen(std::string_view target, std::string_view directory) override;
  void Beep() override;
  std::optional<std::string> ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override;
  void Note(std::string_view line) override;
  std::optional<std::string> Setting(std::string_view name) override;
  void Trace(std::string_view line) override { log_.emplace_back(line); }

 private:
  struct ModalAnswer {
    std::string form_class;
    std::string script;
    std::function<void(TCustomForm&)> act;
  };
  std::deque<ModalAnswer> modal_answers_;
  std::deque<TModalResult> message_answers_;
  std::deque<std::pair<CommonDialogKind, std::optional<std::string>>> dialog_answers_;
  std::map<std::string, std::optional<std::string>, std::less<>> settings_;
  std::optional<std::string> clipboard_;
  bool shell_result_ = true;
  std::vector<std::string> log_;
  std::vector<Message> messages_;
  std::vector<CommonDialogRequest> dialogs_;
  int beeps_ = 0;
};

// A test's desk: a platform with the scripted driver and a clock that moves
// only when told, current while the desk lives. Create forms after it.
struct TestDesk {
  TestDesk();
  ScriptedDriver driver;
  ManualClock clock;
  Platform platform;
  ScopedPlatform scope{platform};
};

}  // namespace vorax_gui::testdesk

#endif
