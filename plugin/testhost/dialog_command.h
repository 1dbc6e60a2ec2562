// The test host's dialog command: the plug-in's project dialog created
// headless, each component printed in creation order, and its help topics
// asked as a user would, its tables edited and its functions called. The
// plug-in library exports only its entry table, so the test host links the
// dialog's code and the entry table for this.
#pragma once

#include <span>

#include "plugin/testhost/testhost_cli.h"

namespace vorax_gui::testhost {

// "dialog [ACTION ARG]...": a new project dialog for the model, then the
// actions in order (none: list):
//   list           every component: NAME KIND VALUE [enabled|disabled visible|hidden]
//   values         the dialog's state text, as a project or a ".val" file stores it
//   popup NAME     the control's tab becomes active, the popup menu opens on
//                  the control and its "Help" is chosen
//   help TAB       the tab (name or caption) becomes active, "&Help" is clicked
//   click NAME     a button of the dialog is clicked ("Save to "Val" file" asks
//                  for its file through --file)
//   load FILE      a ".val" file is loaded as "Load From "Val" File" loads it
//   fill FILE      an export template is filled with the dialog's values and printed
//   script TEXT    the form script's actions on the dialog as a user would
//                  take them ("set sgSolver[1,1] 10; click btnAddTime"), then
//                  the focus leaves the dialog's controls
//   cells TABLE    every row of the table: "TABLE row R:" and its cells quoted
//   call FUNCTION [ARG]  the plug-in's expression function, from its entry
//                  table, on this dialog as the model's project: "NAME = value"
// Help topics reach the desktop as notes ("note help fluidprop.htm#bp").
std::span<const Command> dialog_commands();

}  // namespace vorax_gui::testhost
