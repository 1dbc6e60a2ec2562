// The project dialog's components, one row each, in the order they are
// created. Among the edits, entry fields, radio groups, check boxes, lists and
// string grids that order is the order of the stored project text, so rows
// are appended or inserted where the dialog's tabs want them, never sorted.
#ifndef VORAX_PLUGIN_DIALOG_VORAXCONTROLS_H
#define VORAX_PLUGIN_DIALOG_VORAXCONTROLS_H

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/platform/controls.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

enum class ControlKind {
  PageControl,
  TabSheet,
  Panel,
  GroupBox,
  Label,
  Edit,
  Entry,
  CheckBox,
  RadioGroup,
  ComboBox,
  StringGrid,
  Memo,
  Button,
  BitBtn,
  Link,
  StatusBar,
  Splitter,
  PopupMenu,
  MenuItem,
  OpenDialog,
  SaveDialog,
  StrSet,
};

struct ControlSpec {
  std::string_view name;
  ControlKind kind;
  // A row above (a page control, tab sheet, panel or group box, or the popup
  // menu of an item); empty: the form.
  std::string_view parent = {};
  // The caption; for an edit, entry field or list the text of the label made
  // just before it ("lbl" + its name after the kind prefix).
  std::string_view caption = {};
  std::string_view hint = {};
  // Default text of an edit, entry field or memo; a file dialog's filter.
  std::string_view text = {};
  // Default item of a radio group or list; 1 checks a check box.
  int index = -1;
  // Items of a radio group or list, "\n" between them.
  std::string_view items = {};
  // Entry fields: the value kind and the bounds held (a bound given is checked).
  TDataType data_type = TDataType::dtString;
  std::optional<double> min = {};
  std::optional<double> max = {};
  int max_length = 0;
  // A tab sheet's "visible" is whether its tab shows.
  bool enabled = true;
  bool visible = true;
  TAlign align = TAlign::alNone;
  // 0: the kind's own size (the parent's width for most).
  int width = 0;
  int height = 0;
  // Children of this row are laid out left to right instead of downwards.
  bool across = false;
  // String grids.
  int cols = 0;
  int rows = 0;
  int fixed_cols = 1;
  int fixed_rows = 1;
  // Added to the options of a new grid (goEditing, goColSizing).
  TGridOptions grid_options = 0;
  // Column widths, blank between them; the last one also for the columns after it.
  std::string_view col_widths = {};
  TBitBtnKind button_kind = TBitBtnKind::bkCustom;
  // Handlers of the dialog by name (TVORAXForm::Handlers).
  std::string_view on_click = {};
  std::string_view on_change = {};
  std::string_view on_enter = {};
  std::string_view on_exit = {};
  // Cell and mouse handlers of the tables by name (TVORAXForm::CellHandlers).
  std::string_view on_select_cell = {};
  std::string_view on_set_edit_text = {};
  std::string_view on_draw_cell = {};
  std::string_view on_mouse_move = {};
};

// Every row, in creation order.
std::span<const ControlSpec> VORAXControlTable();
// The row of a component, labels made for a control included as their own
// rows are not; null when the table has none.
const ControlSpec* FindVORAXControl(std::string_view name);

// "lbl" + the name after its kind prefix ("ade", "ed", "combo"): the label
// made for an edit, entry field or list whose row gives a label text.
std::string LabelNameFor(std::string_view control_name);
// Whether the row's control gets a label of its own.
bool MakesLabel(const ControlSpec& spec);

}  // namespace vorax_gui

#endif
