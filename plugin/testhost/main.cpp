/*
 * Starts the test host with the control, dialog and structure commands added to its built-in ones,
 * and returns the host's result as the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "plugin/testhost/control_script.h"
#include "plugin/testhost/dialog_command.h"
#include "plugin/testhost/structure_command.h"
#include "plugin/testhost/testhost_cli.h"

int main(int argc, char** argv) {
  using namespace vorax_gui::testhost;
  // Skips the program's own name.
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The commands that drive the plug-in's own code, beside the built-in ones.
  std::vector<Command> extra;
  for (auto commands : {control_commands(), dialog_commands(), structure_commands()})
    extra.insert(extra.end(), commands.begin(), commands.end());
  return run_testhost(args, std::cout, std::cerr, nullptr, extra);
}
