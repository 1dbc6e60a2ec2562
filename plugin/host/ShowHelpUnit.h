// The plug-in's help: the help pages lie in a folder of the host program's
// installation, opened through the desktop's shell.
#ifndef VORAX_PLUGIN_HOST_SHOWHELPUNIT_H
#define VORAX_PLUGIN_HOST_SHOWHELPUNIT_H

#include <string>
#include <string_view>

namespace vorax_gui {

// The help folder, without a closing "/": the running program's folder up to
// the first "datfiles" in it (any case, the spelling kept), followed by
// "ArgusHelp/VORAX_Help".
std::string HelpFolder();

// Writes "lasthelp.htm" in the help folder, a frame set around Page ("run.htm"
// or "run.htm#anchor", relative to the help texts), and opens it. When the
// file cannot be written an error box says so and nothing is opened.
void ShowHelpPage(std::string_view Page);

}  // namespace vorax_gui

#endif
