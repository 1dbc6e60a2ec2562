#include <iostream>
#include <string>
#include <vector>

#include "plugin/testhost/control_script.h"
#include "plugin/testhost/testhost_cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vorax_gui::testhost::run_testhost(args, std::cout, std::cerr, nullptr,
                                           vorax_gui::testhost::control_commands());
}
