/*
 * Asks one question on the terminal and returns the reply, or ends the program by throwing a stop
 * when the input has ended or the user quits.
 */
#include <string>
#include <utility>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/io/stop.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr std::string_view kExecutionTerminated = "Execution terminated";
constexpr std::string_view kEndOfInput = "No reply: the terminal input has ended; execution stopped";
}  // namespace

std::string read_answer(State& s, std::string_view prompt) {
  s.term.prompt(prompt);
  auto reply = s.term.read_line();
  // Without this a closed input would be asked the same question for ever.
  if (!reply) throw vorax::ProgramStop(kStatusRunError, {vorax::list_line(kEndOfInput)});
  // Only the first character counts, in either case, so no reply starting with q reaches the
  // caller; an empty reply does.
  if (vorax::uppercase(std::string_view(*reply).substr(0, 1)) == "Q")
    throw vorax::ProgramStop(kStatusNormal, {vorax::list_line(kExecutionTerminated)});
  return std::move(*reply);
}

}  // namespace talven
