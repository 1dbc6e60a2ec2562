#include "plugin/platform/ui_driver.h"

#include "plugin/platform/conversions.h"

namespace vorax_gui {

namespace {
struct NamedResult {
  TModalResult result;
  std::string_view name;
};
constexpr NamedResult kResultNames[] = {
    {mrNone, "None"},   {mrOk, "OK"},         {mrCancel, "Cancel"}, {mrAbort, "Abort"},
    {mrRetry, "Retry"}, {mrIgnore, "Ignore"}, {mrYes, "Yes"},       {mrNo, "No"},     {mrAll, "All"},
};
}  // namespace

std::string_view MessageKindName(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return "warning";
    case TMsgDlgType::mtError: return "error";
    case TMsgDlgType::mtInformation: return "information";
    case TMsgDlgType::mtConfirmation: return "confirmation";
    case TMsgDlgType::mtCustom: return "message";
  }
  return "message";
}

std::string_view ModalResultName(TModalResult result) {
  for (const NamedResult& entry : kResultNames) {
    if (entry.result == result) return entry.name;
  }
  return "None";
}

TModalResult ModalResultFromName(std::string_view name) {
  for (const NamedResult& entry : kResultNames) {
    if (SameText(entry.name, name)) return entry.result;
  }
  return mrNone;
}

std::string_view CommonDialogKindName(CommonDialogKind kind) {
  switch (kind) {
    case CommonDialogKind::Open: return "open";
    case CommonDialogKind::Save: return "save";
    case CommonDialogKind::Print: return "print";
    case CommonDialogKind::PrinterSetup: return "printer-setup";
    case CommonDialogKind::Font: return "font";
    case CommonDialogKind::Color: return "color";
  }
  return "open";
}

TModalResult UnansweredResult(TMsgDlgButtons buttons) {
  if (buttons & mbCancel) return mrCancel;
  if (buttons & mbNo) return mrNo;
  if (buttons & mbAbort) return mrAbort;
  if (buttons & mbIgnore) return mrIgnore;
  return mrOk;
}

TModalResult NullDriver::MessageBox(TMsgDlgType, std::string_view, std::string_view,
                                    TMsgDlgButtons buttons) {
  return UnansweredResult(buttons);
}

std::optional<std::string> NullDriver::CommonDialog(const CommonDialogRequest&) {
  return std::nullopt;
}

}  // namespace vorax_gui
