#include "plugin/platform/desktop_driver.h"

#include <string>

#include "plugin/anecb/vxd_desktop.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/forms.h"

namespace vorax_gui {

namespace {

// Texts passed to the desktop must end in a zero; texts it returns are
// copied at once (they live only until its next call).
std::optional<std::string> Copied(const char* text) {
  if (text == nullptr) return std::nullopt;
  return std::string(text);
}

bool Offered(TModalResult answer, TMsgDlgButtons buttons) {
  switch (answer) {
    case mrOk: return buttons & mbOK;
    case mrCancel: return buttons & mbCancel;
    case mrYes: return buttons & mbYes;
    case mrNo: return buttons & mbNo;
    case mrAbort: return buttons & mbAbort;
    case mrRetry: return buttons & mbRetry;
    case mrIgnore: return buttons & mbIgnore;
    default: return false;
  }
}

}  // namespace

void DesktopDriver::ShowModal(TCustomForm& form) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->next_modal) return;
  const std::string form_class(form.ClassName());
  const std::optional<std::string> script =
      Copied(desktop->next_modal(desktop->context, form_class.c_str(), form.Name().c_str()));
  if (script) RunFormScript(form, *script);
}

TModalResult DesktopDriver::MessageBox(TMsgDlgType type, std::string_view caption,
                                       std::string_view text, TMsgDlgButtons buttons) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->message_box) return UnansweredResult(buttons);
  const std::string kind(MessageKindName(type));
  const TModalResult answer = desktop->message_box(desktop->context, kind.c_str(), std::string(caption).c_str(),
                                                   std::string(text).c_str(), buttons);
  return Offered(answer, buttons) ? answer : UnansweredResult(buttons);
}

std::optional<std::string> DesktopDriver::CommonDialog(const CommonDialogRequest& request) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->common_dialog) return std::nullopt;
  const std::string kind(CommonDialogKindName(request.kind));
  return Copied(desktop->common_dialog(desktop->context, kind.c_str(), request.title.c_str(),
                                       request.initial.c_str()));
}

bool DesktopDriver::ShellOpen(std::string_view target, std::string_view directory) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->shell_open) return false;
  return desktop->shell_open(desktop->context, std::string(target).c_str(), std::string(directory).c_str()) != 0;
}

void DesktopDriver::Beep() {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (desktop && desktop->beep) desktop->beep(desktop->context);
}

std::optional<std::string> DesktopDriver::ClipboardText() {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->clipboard_get) return std::nullopt;
  return Copied(desktop->clipboard_get(desktop->context));
}

void DesktopDriver::SetClipboardText(std::string_view text) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (desktop && desktop->clipboard_set) desktop->clipboard_set(desktop->context, std::string(text).c_str());
}

void DesktopDriver::Note(std::string_view line) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (desktop && desktop->note) desktop->note(desktop->context, std::string(line).c_str());
}

std::optional<std::string> DesktopDriver::Setting(std::string_view name) {
  const VXD_Desktop* desktop = VXD_GetDesktop();
  if (!desktop || !desktop->setting) return std::nullopt;
  return Copied(desktop->setting(desktop->context, std::string(name).c_str()));
}

std::unique_ptr<UiDriver> MakeDefaultDriver() { return std::make_unique<DesktopDriver>(); }

}  // namespace vorax_gui
