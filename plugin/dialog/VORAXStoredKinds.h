// The kinds of control whose values the project text stores and the export
// templates receive. An entry field is a combo box by class, so it is asked
// for before the combo box; a memo is an edit by class but not a TEdit.
#ifndef VORAX_PLUGIN_DIALOG_VORAXSTOREDKINDS_H
#define VORAX_PLUGIN_DIALOG_VORAXSTOREDKINDS_H

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/platform/controls.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

enum class StoredKind { None, Edit, Entry, RadioGroup, CheckBox, ComboBox, StringGrid };

inline StoredKind StoredKindOf(const TComponent& c) {
  if (dynamic_cast<const TEdit*>(&c)) return StoredKind::Edit;
  if (dynamic_cast<const TArgusDataEntry*>(&c)) return StoredKind::Entry;
  if (dynamic_cast<const TRadioGroup*>(&c)) return StoredKind::RadioGroup;
  if (dynamic_cast<const TCheckBox*>(&c)) return StoredKind::CheckBox;
  if (dynamic_cast<const TCustomComboBox*>(&c)) return StoredKind::ComboBox;
  if (dynamic_cast<const TStringGrid*>(&c)) return StoredKind::StringGrid;
  return StoredKind::None;
}

}  // namespace vorax_gui

#endif
