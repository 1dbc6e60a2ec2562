// The export templates receive the dialog's scalar options by substitution:
// "@" + a control's name + "@" becomes the control's value. An edit fills
// the first occurrence in every line, the other kinds only the first line
// that holds their token; tables, labels and the version give nothing.
// Controls are handled in creation order, so a value that holds the token of
// a later control is filled again when that control's turn comes.
#include <string>

#include "plugin/dialog/ProgressUnit.h"
#include "plugin/dialog/VORAXStoredKinds.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {
namespace {

// Whether line held token; its first occurrence becomes value.
bool ReplaceFirst(TStringList& lines, int index, const std::string& token, const std::string& value) {
  std::string line = lines[index];
  const size_t at = line.find(token);
  if (at == std::string::npos) return false;
  line.replace(at, token.size(), value);
  lines.Put(index, std::move(line));
  return true;
}

}  // namespace

std::string TVORAXForm::FillTemplate(TStringList& Lines, TProgressForm& Progress) {
  TProgressBar& bar = *Progress.ProgressBar1;
  bar.SetPosition(bar.Min);
  bar.Max = ComponentCount();
  Progress.SetCaption("Processing export template: Phase 1");
  Progress.Show();
  for (int i = 0; i < ComponentCount(); ++i) {
    bar.StepBy(1);
    const TComponent& c = *Components(i);
    const std::string token = "@" + c.Name() + "@";
    std::string value;
    switch (StoredKindOf(c)) {
      case StoredKind::None:
      case StoredKind::StringGrid: continue;
      case StoredKind::Edit:
        // The version is the state text's, not the simulator's.
        if (c.Name() == "EdVersion") continue;
        value = static_cast<const TEdit&>(c).Text();
        for (int line = 0; line < Lines.Count(); ++line) {
          ane::process_events(CurrentModelHandle);
          ReplaceFirst(Lines, line, token, value);
        }
        continue;
      case StoredKind::Entry: value = static_cast<const TArgusDataEntry&>(c).Output(); break;
      case StoredKind::RadioGroup: value = IntToStr(static_cast<const TRadioGroup&>(c).ItemIndex()); break;
      case StoredKind::CheckBox: value = static_cast<const TCheckBox&>(c).Checked() ? "1" : "0"; break;
      case StoredKind::ComboBox: value = IntToStr(static_cast<const TCustomComboBox&>(c).ItemIndex()); break;
    }
    for (int line = 0; line < Lines.Count(); ++line) {
      ane::process_events(CurrentModelHandle);
      if (ReplaceFirst(Lines, line, token, value)) break;
    }
  }
  Progress.Hide();
  return Lines.Text();
}

}  // namespace vorax_gui
