// Form scripts: how a desktop (or a test) answers a modal form. A script
// is a list of actions separated by ";", run in order as a user would:
//   set NAME VALUE        types VALUE into an edit or entry field, checks a
//                         check box ("1"/"0", "true"/"false"), chooses a radio
//                         group's, list's or drop-down list's item (index or
//                         text), a page control's page (index, name or caption)
//   set NAME[COL,ROW] VALUE  types VALUE into a grid's cell
//   set NAME[I] 1|0       ticks or unticks entry I of a check list
//   click NAME            clicks a control or menu item
//   result OK|Cancel|...  closes the form with that result
// VALUE is the rest of the action, blanks around it dropped; a VALUE in
// double quotes keeps its blanks and may hold ";" (\" and \\ inside).
// Controls are found by name among the form's components, at any depth.
#ifndef VORAX_PLUGIN_PLATFORM_FORM_SCRIPT_H
#define VORAX_PLUGIN_PLATFORM_FORM_SCRIPT_H

#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/forms.h"

namespace vorax_gui {

class EFormScriptError : public Exception {
 public:
  using Exception::Exception;
};

// The actions of a script, trimmed, empty ones dropped.
std::vector<std::string> SplitFormScript(std::string_view script);

// Runs the script on a form shown modally, until an action lets the
// showing end (the rest of the script then raises EFormScriptError, as do
// unknown actions, names, values and actions the user could not take).
void RunFormScript(TCustomForm& form, std::string_view script);

// A component of owner or of its components, depth first, by name (case ignored).
TComponent* FindComponentDeep(const TComponent& owner, std::string_view name);

}  // namespace vorax_gui

#endif
