// The reply to a prompt, with the quit and end-of-input stops both programs share.
#include <string>
#include <utility>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/program/program.h"

namespace vorax {

namespace {
constexpr std::string_view kExecutionTerminated = "Execution terminated";
constexpr std::string_view kEndOfInput = "No reply: the terminal input has ended; execution stopped";
}  // namespace

std::string read_answer(Terminal& term, std::string_view prompt) {
  term.prompt(prompt);
  auto reply = term.read_line();
  // Without this a closed input would be asked the same question for ever.
  if (!reply) throw ProgramStop(kStatusRunError, {list_line(kEndOfInput)});
  if (uppercase(std::string_view(*reply).substr(0, 1)) == "Q")
    throw ProgramStop(kStatusNormal, {list_line(kExecutionTerminated)});
  return std::move(*reply);
}

}  // namespace vorax
