/*
 * Creates the plug-in's project dialog, makes it the project of the session's model for as long as
 * the command runs, and carries out the actions given as arguments. dialog_command walks the
 * argument list with one index; actions that need a name or further arguments advance it
 * themselves. Since the actions share a single dialog, a later one sees what an earlier one
 * changed. Components are looked up by name and used through the user helpers, while "call"
 * reaches the plug-in's functions through its linked entry table.
 */
#include "plugin/testhost/dialog_command.h"

#include <ostream>
#include <string>
#include <vector>

#include "plugin/dialog/ASLink.h"
#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/ProgressUnit.h"
#include "plugin/dialog/Strset.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/FormLayerOptions.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/VORAXTableLists.h"
#include "plugin/host/VORAX_GUI.h"
#include "plugin/platform/comctrls.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/string_list.h"
#include "plugin/platform/user_input.h"
#include "plugin/testhost/plugin_library.h"

namespace vorax_gui::testhost {

namespace {

// A text between double quotes, line ends and tabs shown as \r \n \t.
std::string Quoted(const std::string& text) {
  // Unlike the other escapes, quotes and backslashes inside the text are left as they are; this
  // form is for reading, with a cell or memo kept on one line.
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\r') quoted += "\\r";
    else if (c == '\n') quoted += "\\n";
    else if (c == '\t') quoted += "\\t";
    else quoted += c;
  }
  return quoted + "\"";
}

// Kind and value of a component; entry fields are combo boxes by class, so
// they are asked for first.
std::string KindAndValue(const TComponent& c) {
  // The first cast that succeeds decides the kind, so a derived class has to be tested before its
  // base; keep that order when adding a class.
  if (auto* x = dynamic_cast<const TArgusDataEntry*>(&c)) return "entry " + Quoted(x->Text());
  if (auto* x = dynamic_cast<const TEdit*>(&c)) return "edit " + Quoted(x->Text());
  if (auto* x = dynamic_cast<const TMemo*>(&c)) return "memo " + Quoted(x->Text());
  if (auto* x = dynamic_cast<const TCheckBox*>(&c)) return std::string("check ") + (x->Checked() ? "checked" : "unchecked");
  if (auto* x = dynamic_cast<const TRadioGroup*>(&c)) return "radio " + std::to_string(x->ItemIndex());
  if (auto* x = dynamic_cast<const TCustomComboBox*>(&c)) return "combo " + std::to_string(x->ItemIndex());
  if (auto* x = dynamic_cast<const TStringGrid*>(&c))
    return "grid " + std::to_string(x->ColCount()) + "x" + std::to_string(x->RowCount());
  if (auto* x = dynamic_cast<const TLabel*>(&c)) return "label " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TASLink*>(&c)) return "link " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TButton*>(&c)) return "button " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TTabSheet*>(&c)) return "tab " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TPageControl*>(&c))
    return "pages " + (x->ActivePage() ? x->ActivePage()->Name() : std::string("none"));
  if (auto* x = dynamic_cast<const TGroupBox*>(&c)) return "group " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TPanel*>(&c)) return "panel " + Quoted(x->Caption());
  if (auto* x = dynamic_cast<const TStatusBar*>(&c)) return "status-bar " + Quoted(x->SimpleText);
  if (dynamic_cast<const TSplitter*>(&c)) return "splitter";
  if (dynamic_cast<const TPopupMenu*>(&c)) return "popup-menu";
  if (auto* x = dynamic_cast<const TMenuItem*>(&c)) return "menu-item " + Quoted(x->Caption);
  // As in the VCL, a save dialog is also an open dialog, so it has to be asked for first or it
  // would print as "open-dialog".
  if (auto* x = dynamic_cast<const TSaveDialog*>(&c)) return "save-dialog " + Quoted(x->Filter);
  if (auto* x = dynamic_cast<const TOpenDialog*>(&c)) return "open-dialog " + Quoted(x->Filter);
  if (auto* x = dynamic_cast<const TStrSet*>(&c)) return "string-set " + std::to_string(x->Strings().Count()) + " lines";
  // A class without a test above prints its class name and no value.
  return std::string(c.ClassName());
}

// The state words are for controls only; the line of any other component ends after its kind and
// value.
std::string Describe(const TComponent& c) {
  std::string line = c.Name() + " " + KindAndValue(c);
  if (auto* control = dynamic_cast<const TControl*>(&c)) {
    const auto* sheet = dynamic_cast<const TTabSheet*>(control);
    // A tab sheet is judged by whether its tab shows, so a page that is merely not in front still
    // prints as visible.
    const bool visible = sheet ? sheet->TabVisible() : control->Visible();
    line += control->Enabled() ? " enabled" : " disabled";
    line += visible ? " visible" : " hidden";
  }
  return line;
}

// Climbs from the control through its parents to the nearest tab sheet. A sheet passed in is its
// own answer; a null control, or one outside the pages, gives nullptr.
TTabSheet* TabOf(TControl* control) {
  for (TControl* up = control; up; up = up->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(up)) return sheet;
  return nullptr;
}

// Name and caption are compared exactly, page by page, so the first page matching either one wins.
TTabSheet& FindTab(TVORAXForm& form, const std::string& tab) {
  auto& pages = form.Control<TPageControl>("PageControl1");
  for (int i = 0; i < pages.PageCount(); ++i) {
    TTabSheet* sheet = pages.Pages(i);
    if (sheet->Name() == tab || sheet->Caption() == tab) return *sheet;
  }
  throw CommandError("the dialog has no tab " + tab);
}

// The plug-in's own entry table, linked into the test host, so that its
// functions serve the dialog this command made.
const ANE_FunctionDescriptor& LinkedFunction(const std::string& name) {
  // The table is read on the first call and kept for the life of the process; the descriptors
  // returned point into it.
  static const std::vector<const ANE_Entry*> entries = read_entries(&GetANEFunctions);
  // The kind is checked before the cast because it alone tells what type the descriptor has.
  // Missing entries, names and descriptors are passed over, and the first of two equal names is
  // taken.
  for (const ANE_Entry* e : entries)
    if (e != nullptr && e->kind == ANE_KIND_FUNCTION && e->name != nullptr && name == e->name &&
        e->descriptor != nullptr)
      return *static_cast<const ANE_FunctionDescriptor*>(e->descriptor);
  throw CommandError("the plug-in has no function " + name);
}

// While the command runs, its dialog is the project of the session's model.
class ProjectOfModel {
 public:
  // Throws when the session has no model. The destructor does not run in that case, so it can rely
  // on model_ being set.
  ProjectOfModel(Session& s, TPIE_Data& project) : model_(s.host.model(s.model)) {
    if (model_ == nullptr) throw CommandError("no model");
    previous_ = model_->project;
    model_->project = &project;
  }
  // Puts back whatever project the model had, also when an action throws. Copying is deleted
  // because a copy would restore it a second time.
  ~ProjectOfModel() { model_->project = previous_; }
  ProjectOfModel(const ProjectOfModel&) = delete;
  ProjectOfModel& operator=(const ProjectOfModel&) = delete;

 private:
  HostModel* model_;
  void* previous_ = nullptr;
};

void dialog_command(Session& s, const std::vector<std::string>& args) {
  // The project takes over the form; the raw pointer below stays valid for as long as project
  // lives.
  TPIE_Data project(std::unique_ptr<ProjectDialog>(CreateOwned<TVORAXForm>().release()));
  TVORAXForm* form = project.Dialog();
  form->CurrentModelHandle = s.model;
  form->LayerStructure = NewLayerStructure(*form);
  BindTableLayerLists(*form);
  // Declared after project so that it is destroyed first: the model gets its former project back
  // before this one and its dialog are gone.
  const ProjectOfModel bound(s, project);
  auto& pages = form->Control<TPageControl>("PageControl1");
  std::vector<std::string> actions = args;
  if (actions.empty()) actions.push_back("list");
  for (size_t i = 0; i < actions.size(); ++i) {
    const std::string& action = actions[i];
    // "list" and "values" take no name, so they are handled before the check that one follows.
    if (action == "list") {
      for (int c = 0; c < form->ComponentCount(); ++c) s.out << Describe(*form->Components(c)) << "\n";
      continue;
    }
    if (action == "values") {
      s.out << form->WriteValues();
      continue;
    }
    if (i + 1 >= actions.size()) throw CommandError("dialog: " + action + " wants a name");
    // Moves the index onto the name, and the loop's own step then goes past it: in "click btnLoad
    // list" the next action is "list".
    const std::string& name = actions[++i];
    if (action == "popup") {
      auto* control = dynamic_cast<TControl*>(FindComponentDeep(*form, name));
      if (!control) throw CommandError("the dialog has no control " + name);
      // The control's page is brought to the front first, as a user has to before clicking on it.
      // A control outside the pages leaves the active page alone.
      if (TTabSheet* tab = TabOf(control)) pages.SetActivePage(tab);
      // Written before the menu is used, so that it heads whatever the click prints.
      s.out << "popup " << name << " on " << (pages.ActivePage() ? pages.ActivePage()->Name() : "none") << "\n";
      user::ContextPopup(*control);
      user::ClickMenuItem(form->Control<TMenuItem>("Help1"));
    } else if (action == "help") {
      TTabSheet& tab = FindTab(*form, name);
      pages.SetActivePage(&tab);
      // Prints the component name even if the tab was given by its caption.
      s.out << "help on " << tab.Name() << "\n";
      user::Click(form->Control<TBitBtn>("bitbtnHelp"));
    } else if (action == "click") {
      auto* button = dynamic_cast<TButton*>(FindComponentDeep(*form, name));
      if (!button) throw CommandError("the dialog has no button " + name);
      user::Click(*button);
    } else if (action == "load") {
      // As "Load From "Val" File" reads the file it is given.
      TStringList lines;
      lines.LoadFromFile(name);
      // The button is passed along as the sender, as if it had been clicked.
      form->LoadValues(lines.Text(), &form->Control<TButton>("btnLoad"));
    } else if (action == "fill") {
      TStringList lines;
      lines.LoadFromFile(name);
      // The progress form has no owner, so this handle is what frees it at the end of the branch.
      Owned<TProgressForm> progress(Create<TProgressForm>(nullptr));
      s.out << form->FillTemplate(lines, *progress);
    } else if (action == "script") {
      s.out << "script " << Quoted(name) << "\n";
      RunFormScript(*form, name);
      // Takes the focus away so that a field the script edited last has been left before the next
      // action reads the dialog.
      user::LeaveFocus(*form);
    } else if (action == "cells") {
      const auto* grid = dynamic_cast<const TStringGrid*>(FindComponentDeep(*form, name));
      if (!grid) throw CommandError("the dialog has no table " + name);
      // Rows count from 0, so a heading row is printed along with the data.
      for (int row = 0; row < grid->RowCount(); ++row) {
        s.out << name << " row " << row << ":";
        for (const std::string& cell : grid->Rows(row)) s.out << " " << Quoted(cell);
        s.out << "\n";
      }
    } else if (action == "call") {
      const ANE_FunctionDescriptor& f = LinkedFunction(name);
      // The function's name goes first and its arguments follow, as call_function is handed them.
      // The descriptor's argument_count says how many words to take: with one argument, "call F 2
      // list" passes F and 2, and "list" is the next action.
      std::vector<std::string> call = {name};
      for (int a = 0; a < f.argument_count; ++a) {
        if (i + 1 >= actions.size()) throw CommandError("dialog: call " + name + " wants an argument");
        call.push_back(actions[++i]);
      }
      call_function(s, f, call);
    } else {
      throw CommandError("dialog: unknown action " + action +
                         " (list, values, popup NAME, help TAB, click NAME, load FILE, fill FILE, script TEXT,"
                         " cells TABLE, call FUNCTION [ARG])");
    }
  }
}

// The largest size_t, which puts no limit on the number of arguments.
constexpr size_t kAny = static_cast<size_t>(-1);

constexpr Command kCommands[] = {
    {"dialog",
     "[list | values | popup NAME | help TAB | click NAME | load FILE | fill FILE | script TEXT | cells TABLE |"
     " call FUNCTION [ARG]]...",
     0, kAny,
     dialog_command},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid after the call.
std::span<const Command> dialog_commands() { return kCommands; }

}  // namespace vorax_gui::testhost
