// The test host's control script: the plug-in's entry fields on a form of
// their own, typed into and left as a user would, with what they show and
// every event printed. The plug-in library exports only its entry table, so
// the test host links the controls' code for this.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "plugin/testhost/testhost_cli.h"

namespace vorax_gui::testhost {

// "controls SCRIPT...": each SCRIPT holds actions separated by ";" (a value
// in double quotes keeps its blanks and may hold ";"), run in order:
//   entry NAME string|integer|real|boolean|custom   a new, empty entry field
//   set NAME Text|Max|Min|CheckMax|CheckMin|DataType|Style|Enabled VALUE
//   type NAME TEXT        types TEXT one key at a time
//   key NAME Backspace|Delete|Left|Right|Home|End|Enter|Escape
//   leave NAME            the focus goes elsewhere (the entry may keep it)
//   decimal C             the user's decimal mark becomes C
//   show NAME             NAME text "..." last "..." output "..." beeps N [focused]
// Events print as they fire ("event NAME OnChange \"12\""), beeps as the
// desktop shows them; "beeps N" counts those since the last show.
std::span<const Command> control_commands();

// Runs the actions on a fresh form; CommandError for an action that cannot run.
void run_control_script(const std::vector<std::string>& scripts, std::ostream& out);

}  // namespace vorax_gui::testhost
