// The shell both programs run in: the exit statuses, the ladder that turns every
// stop into its terminal lines and status, the closing of the units on every
// path, the prompt reply and the release name.
#pragma once

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "common/array/text.h"
#include "common/binary/records.h"
#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "common/io/terminal.h"
#include "common/io/units.h"

namespace vorax {

// Exit status of either program.
inline constexpr int kStatusNormal = 0;    // normal end, and a quit reply to a prompt
inline constexpr int kStatusRunError = 1;  // input or execution errors; a stop at the prompts
inline constexpr int kStatusReadFault = 2; // a read fault in the input or a binary file
inline constexpr int kStatusFault = 3;     // anything else: a file that cannot be opened, no memory

// Files written so far are kept readable whatever stopped the run: every unit is
// closed, and a unit that cannot be closed is reported on the terminal.
void close_files(Units& io, Terminal& term);

// Runs `run`, which answers the exit status, and turns every stop into its
// terminal lines and exit status: a ProgramStop into its own lines and status,
// a read fault (ReadFault, RecordFault) into `read_fault(message)` and status 2,
// memory exhausted or any other exception into one line and status 3. The units
// are closed on every path.
template <class Run, class ReadFaultReport>
int run_program(Units& io, Terminal& term, Run&& run, ReadFaultReport&& read_fault) {
  int status = kStatusNormal;
  try {
    status = std::forward<Run>(run)();
  } catch (const ProgramStop& stop) {
    for (const std::string& line : stop.lines()) term.line(line);
    status = stop.status();
  } catch (const ReadFault& fault) {
    read_fault(std::string(fault.what()));
    status = kStatusReadFault;
  } catch (const RecordFault& fault) {
    read_fault(std::string(fault.what()));
    status = kStatusReadFault;
  } catch (const std::bad_alloc&) {
    term.list("Out of memory; execution stopped");
    status = kStatusFault;
  } catch (const std::exception& e) {
    term.list(e.what());
    status = kStatusFault;
  }
  close_files(io, term);
  return status;
}

// Writes the prompt and reads the reply line. A reply beginning with "Q" or "q"
// stops the program with "Execution terminated" (status 0); the end of the
// terminal input stops it with a message (status 1).
std::string read_answer(Terminal& term, std::string_view prompt);

// The release name: the text after "$Name: " in a revision ident, blank-padded to 10.
Text<10> release_name(std::string_view ident);

}  // namespace vorax
