// The command line of ane_testhost: options that set up the host and its
// desktop, then commands joined by "+" (or read from a script), each a row of
// a table that later commands join.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/ane_abi.h"
#include "plugin/testhost/plugin_library.h"
#include "plugin/testhost/recording_host.h"
#include "plugin/testhost/script_desktop.h"

namespace vorax_gui::testhost {

// Thrown by a command that cannot go on; the message is printed and the run stops.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Session {
  Session(DesktopScript script, std::ostream& out_stream, std::ostream& err_stream)
      : desktop(std::move(script), out_stream), out(out_stream), err(err_stream) {}
  RecordingHost host;
  ScriptDesktop desktop;
  ANE_HANDLE model = 0;  // the host handle the plug-in's callbacks get
  std::unique_ptr<PluginLibrary> plugin;
  ANE_GetFunctions entry_point = nullptr;
  std::ostream& out;
  std::ostream& err;
  // The plug-in's entries, read at the first need; throws CommandError without a plug-in.
  const std::vector<const ANE_Entry*>& entries();

 private:
  std::vector<const ANE_Entry*> entries_;
  bool read_ = false;
};

struct Command {
  std::string_view name;
  std::string_view usage;  // the arguments, for the usage text
  size_t min_args;
  size_t max_args;
  void (*run)(Session& session, const std::vector<std::string>& args);
};

// Calls the function as the call command does (args: its name, then its
// arguments) and prints "NAME = value", or "(nothing written)".
void call_function(Session& session, const ANE_FunctionDescriptor& function,
                   const std::vector<std::string>& args);

// The commands every run knows.
std::span<const Command> builtin_commands();

// Runs the test host on its arguments (without the program name); returns the
// exit status: 0 done, 1 a command failed, 2 the command line is wrong.
// Without --plugin the entries come from entry_point, when one is given.
// Extra commands are looked up after the built-in ones.
int run_testhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 ANE_GetFunctions entry_point = nullptr, std::span<const Command> extra = {});

// The words of one script line: blanks separate, double quotes group, a
// backslash keeps the next character inside quotes; "#" starts a comment line.
std::vector<std::string> split_words(const std::string& line);

}  // namespace vorax_gui::testhost
