// The test host on the plug-in's own entry table, linked in, with one command
// more: "stand-in-project" gives the model a project whose dialog is a
// stand-in that answers the getters, for the menu commands to run on.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "plugin/host/PluginState.h"
#include "plugin/host/VORAX_GUI.h"
#include "plugin/testhost/testhost_cli.h"
#include "tests/plugin/host/stand_in_dialog.h"

namespace {

using vorax_gui::testhost::Command;
using vorax_gui::testhost::CommandError;
using vorax_gui::testhost::Session;

// The model holds the project as it holds one from New; the plug-in's
// Release frees it when the session ends.
void stand_in_project(Session& s, const std::vector<std::string>&) {
  vorax_gui::testhost::HostModel& model = *s.host.model(s.model);
  if (model.project != nullptr) throw CommandError("the model holds a project already");
  model.project = new vorax_gui::TPIE_Data(std::make_unique<vorax_gui::StandInDialog>());
}

constexpr Command kCommands[] = {{"stand-in-project", "", 0, 0, stand_in_project}};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vorax_gui::testhost::run_testhost(args, std::cout, std::cerr, GetANEFunctions, kCommands);
}
