// The test host's commands for a project's life after New: the dialog,
// storing and restoring the project, releasing it, and the export command.
#pragma once

#include <string>
#include <vector>

#include "plugin/testhost/testhost_cli.h"

namespace vorax_gui::testhost {

// edit: the plug-in's Edit on the model's project, "edit = true (-1)".
void edit_command(Session& s, const std::vector<std::string>& args);
// save [FILE]: the project's text, printed or written to FILE.
void save_command(Session& s, const std::vector<std::string>& args);
// load FILE: a project restored from the text in FILE, kept for the model
// ("load = (null)" when the plug-in hands out none).
void load_command(Session& s, const std::vector<std::string>& args);
// release: the plug-in frees the model's project.
void release_command(Session& s, const std::vector<std::string>& args);
// export: the export command's text, printed, or "(null)".
void export_command(Session& s, const std::vector<std::string>& args);

}  // namespace vorax_gui::testhost
