#include "plugin/platform/dialogs.h"

#include "plugin/platform/conversions.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

namespace {
struct NamedStyle {
  TFontStyles style;
  const char* name;
};
constexpr NamedStyle kStyles[] = {
    {fsBold, "bold"}, {fsItalic, "italic"}, {fsUnderline, "underline"}, {fsStrikeOut, "strikeout"}};

std::string_view MessageCaption(TMsgDlgType type) {
  switch (type) {
    case TMsgDlgType::mtWarning: return "Warning";
    case TMsgDlgType::mtError: return "Error";
    case TMsgDlgType::mtInformation: return "Information";
    case TMsgDlgType::mtConfirmation: return "Confirm";
    case TMsgDlgType::mtCustom: break;
  }
  return "";
}

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}
}  // namespace

TModalResult MessageDlg(Platform& platform, std::string_view text, TMsgDlgType type,
                        TMsgDlgButtons buttons, int) {
  std::string caption(MessageCaption(type));
  if (caption.empty()) caption = platform.application().Title;
  return platform.driver().MessageBox(type, caption, text, buttons);
}

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int help_context) {
  return MessageDlg(Platform::Current(), text, type, buttons, help_context);
}

void ShowMessage(Platform& platform, std::string_view text) {
  platform.driver().MessageBox(TMsgDlgType::mtCustom, platform.application().Title, text, mbOK);
}

void ShowMessage(std::string_view text) { ShowMessage(Platform::Current(), text); }

std::string FontToText(const TFont& font) {
  std::string styles;
  for (const NamedStyle& entry : kStyles) {
    if (font.Style & entry.style) styles += (styles.empty() ? "" : " ") + std::string(entry.name);
  }
  return font.Name + "," + std::to_string(font.Height) + "," + styles + "," + ColorToString(font.Color);
}

std::optional<TFont> FontFromText(std::string_view text) {
  const std::vector<std::string> parts = SplitAt(text, ',');
  if (parts.size() != 4 || parts[0].empty()) return std::nullopt;
  TFont font;
  font.Name = parts[0];
  int32_t height = 0;
  if (!TryStrToInt(parts[1], height) || height <= 0) return std::nullopt;
  font.Height = height;
  font.Style = 0;
  for (const std::string& word : SplitAt(parts[2], ' ')) {
    if (word.empty()) continue;
    bool known = false;
    for (const NamedStyle& entry : kStyles) {
      if (SameText(word, entry.name)) {
        font.Style |= entry.style;
        known = true;
      }
    }
    if (!known) return std::nullopt;
  }
  bool found = false;
  for (TColor candidate : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver,
                           clRed, clLime, clYellow, clBlue, clFuchsia, clAqua, clWhite, clWindowText,
                           clBtnText, clGrayText, clHighlightText}) {
    if (SameText(ColorToString(candidate), parts[3])) {
      font.Color = candidate;
      found = true;
    }
  }
  if (!found) {
    int32_t number = 0;
    if (!TryStrToInt(parts[3], number)) return std::nullopt;
    font.Color = number;
  }
  return font;
}

bool TCommonDialog::Execute() {
  Fire(OnShow, this);
  const std::optional<std::string> answer = platform().driver().CommonDialog(Request());
  if (answer) Accept(*answer);
  Fire(OnClose, this);
  return answer.has_value();
}

CommonDialogRequest TOpenDialog::Request() const {
  CommonDialogRequest request;
  request.kind = Kind();
  request.title = Title;
  request.initial = FileName.empty() ? InitialDir : FileName;
  request.filter = Filter;
  request.filter_index = FilterIndex;
  request.default_ext = DefaultExt;
  request.initial_dir = InitialDir;
  request.file_name = FileName;
  return request;
}

void TOpenDialog::Accept(const std::string& answer) {
  FileName = answer;
  if (!DefaultExt.empty() && ExtractFileExt(answer).empty() && !ExtractFileName(answer).empty()) {
    FileName += "." + DefaultExt;
  }
}

CommonDialogRequest TPrintDialog::Request() const {
  CommonDialogRequest request;
  request.kind = CommonDialogKind::Print;
  request.title = Title;
  request.initial = std::to_string(Copies);
  return request;
}

void TPrintDialog::Accept(const std::string& answer) {
  int32_t copies = 0;
  if (TryStrToInt(answer, copies) && copies > 0) Copies = copies;
}

CommonDialogRequest TPrinterSetupDialog::Request() const {
  CommonDialogRequest request;
  request.kind = CommonDialogKind::PrinterSetup;
  request.title = Title;
  return request;
}

CommonDialogRequest TFontDialog::Request() const {
  CommonDialogRequest request;
  request.kind = CommonDialogKind::Font;
  request.title = Title;
  request.initial = FontToText(Font);
  return request;
}

void TFontDialog::Accept(const std::string& answer) {
  if (std::optional<TFont> font = FontFromText(answer)) Font = *font;
}

CommonDialogRequest TColorDialog::Request() const {
  CommonDialogRequest request;
  request.kind = CommonDialogKind::Color;
  request.title = Title;
  request.initial = std::to_string(ColorToRGB(Color));
  return request;
}

void TColorDialog::Accept(const std::string& answer) {
  int32_t number = 0;
  if (TryStrToInt(answer, number)) Color = number & 0xFFFFFF;
}

}  // namespace vorax_gui
