/*
 * Plays the user for code under test. The Answer methods fill three queues, and ShowModal,
 * MessageBox and CommonDialog each look only at the front of their own queue, log what happened
 * and report a test failure if no fitting answer is there. The destructor reports whatever is left
 * in the queues. TestDesk connects the driver and a manual clock to a platform.
 */
#include "tests/plugin/platform/support/scripted_driver.h"

#include <gtest/gtest.h>

#include "plugin/platform/form_script.h"

namespace vorax_gui::testdesk {

namespace {
int ButtonCount(TMsgDlgButtons buttons) {
  int count = 0;
  // b & (b - 1) clears the lowest set bit, so the loop runs once for each button: binary 0110
  // becomes 0100, then 0, which counts 2.
  for (TMsgDlgButtons b = buttons; b; b &= b - 1) ++count;
  return count;
}

TMsgDlgButtons ButtonOf(TModalResult answer) {
  switch (answer) {
    case mrOk: return mbOK;
    case mrCancel: return mbCancel;
    case mrYes: return mbYes;
    case mrNo: return mbNo;
    case mrAbort: return mbAbort;
    case mrRetry: return mbRetry;
    case mrIgnore: return mbIgnore;
    // No bit at all, so the check in MessageBox treats any other result as not offered.
    default: return 0;
  }
}

// Meant for boxes with one button, where the order of the list does not matter. A set with none of
// these buttons gives mrOk.
TModalResult OnlyAnswer(TMsgDlgButtons buttons) {
  for (TModalResult r : {mrOk, mrCancel, mrYes, mrNo, mrAbort, mrRetry, mrIgnore}) {
    if (buttons & ButtonOf(r)) return r;
  }
  return mrOk;
}
}  // namespace

// Runs when the desk leaves the test's scope, so leftovers are charged to the test that queued
// them. The failures are not fatal, and each leftover gets its own.
ScriptedDriver::~ScriptedDriver() {
  for (const ModalAnswer& answer : modal_answers_) {
    ADD_FAILURE() << "modal answer for " << answer.form_class << " never used";
  }
  for (TModalResult answer : message_answers_) {
    ADD_FAILURE() << "message answer " << ModalResultName(answer) << " never used";
  }
  for (const auto& answer : dialog_answers_) {
    ADD_FAILURE() << "answer for a " << CommonDialogKindName(answer.first) << " dialog never used";
  }
}

void ScriptedDriver::AnswerModal(std::string form_class, std::string script) {
  // The null function marks this answer as a script; ShowModal decides between the two kinds by
  // whether act is set.
  modal_answers_.push_back({std::move(form_class), std::move(script), nullptr});
}

void ScriptedDriver::AnswerModal(std::string form_class, std::function<void(TCustomForm&)> act) {
  modal_answers_.push_back({std::move(form_class), "", std::move(act)});
}

void ScriptedDriver::AnswerMessage(TModalResult answer) { message_answers_.push_back(answer); }

void ScriptedDriver::AnswerDialog(CommonDialogKind kind, std::optional<std::string> answer) {
  dialog_answers_.emplace_back(kind, std::move(answer));
}

void ScriptedDriver::SetSetting(const std::string& name, std::optional<std::string> value) {
  settings_[name] = std::move(value);
}

std::vector<std::string> ScriptedDriver::Log(std::initializer_list<std::string_view> prefixes) const {
  std::vector<std::string> lines;
  for (const std::string& line : log_) {
    for (std::string_view prefix : prefixes) {
      if (line.compare(0, prefix.size(), prefix) == 0) {
        lines.push_back(line);
        // A line that matches several prefixes is returned once, and the lines keep the order of
        // the log.
        break;
      }
    }
  }
  return lines;
}

void ScriptedDriver::ShowModal(TCustomForm& form) {
  const std::string form_class(form.ClassName());
  // Only the front answer is compared. One queued for another class stays there, and the form is
  // left untouched with "Cancel" in the log.
  if (modal_answers_.empty() || modal_answers_.front().form_class != form_class) {
    ADD_FAILURE() << "unscripted modal form " << form_class;
    log_.push_back("modal " + form_class + ": Cancel");
    return;
  }
  ModalAnswer answer = std::move(modal_answers_.front());
  // Taken off the queue before it runs, because the script or action may open another modal form,
  // and that nested call must find the next answer at the front.
  modal_answers_.pop_front();
  if (answer.act) {
    log_.push_back("modal " + form_class + ": (the test acts)");
    answer.act(form);
  } else {
    log_.push_back("modal " + form_class + ": " + answer.script);
    RunFormScript(form, answer.script);
  }
}

TModalResult ScriptedDriver::MessageBox(TMsgDlgType type, std::string_view caption,
                                        std::string_view text, TMsgDlgButtons buttons) {
  // A box with one button answers itself: it uses no queued answer and its log line has no arrow.
  TModalResult answer = OnlyAnswer(buttons);
  std::string line = "message " + std::string(MessageKindName(type)) + ": " + std::string(text);
  if (ButtonCount(buttons) > 1) {
    if (message_answers_.empty()) {
      ADD_FAILURE() << "unscripted question: " << text;
      answer = UnansweredResult(buttons);
    } else {
      answer = message_answers_.front();
      message_answers_.pop_front();
      // An answer that the box does not offer fails the test but is still used up, logged and
      // returned.
      if (!(buttons & ButtonOf(answer))) {
        ADD_FAILURE() << "answer " << ModalResultName(answer) << " is not offered by: " << text;
      }
    }
    line += " -> " + std::string(ModalResultName(answer));
  }
  log_.push_back(line);
  messages_.push_back({type, std::string(caption), std::string(text), buttons, answer});
  return answer;
}

std::optional<std::string> ScriptedDriver::CommonDialog(const CommonDialogRequest& request) {
  // Recorded before the queue is checked, so Dialogs() also holds requests that nobody scripted.
  dialogs_.push_back(request);
  const std::string kind(CommonDialogKindName(request.kind));
  std::optional<std::string> answer;
  if (dialog_answers_.empty() || dialog_answers_.front().first != request.kind) {
    ADD_FAILURE() << "unscripted " << kind << " dialog";
  } else {
    // An empty optional means the user cancelled; the log shows it as "Cancel", the same as for an
    // unscripted dialog.
    answer = dialog_answers_.front().second;
    dialog_answers_.pop_front();
  }
  log_.push_back("dialog " + kind + ": " + answer.value_or("Cancel"));
  return answer;
}

bool ScriptedDriver::ShellOpen(std::string_view target, std::string_view directory) {
  log_.push_back("shell open " + std::string(target) + " in " + std::string(directory));
  return shell_result_;
}

void ScriptedDriver::Beep() {
  ++beeps_;
  log_.push_back("beep");
}

// Logged because the code under test calls it; SetClipboard, which the test uses to prepare the
// content, leaves no line.
void ScriptedDriver::SetClipboardText(std::string_view text) {
  clipboard_ = std::string(text);
  log_.push_back("clipboard " + std::string(text));
}

void ScriptedDriver::Note(std::string_view line) { log_.push_back("note " + std::string(line)); }

std::optional<std::string> ScriptedDriver::Setting(std::string_view name) {
  // The map's std::less<> allows a lookup by string_view without building a string. An unknown
  // name and one stored as nullopt give the same result.
  const auto found = settings_.find(name);
  return found == settings_.end() ? std::nullopt : found->second;
}

// The driver and clock are declared before the platform, so they exist by now and outlive it. The
// scope is a member too, so the platform is already current when this body runs.
TestDesk::TestDesk() {
  platform.SetDriver(&driver);
  platform.SetClock(&clock);
}

}  // namespace vorax_gui::testdesk
