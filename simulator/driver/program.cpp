// The simulator program over a terminal: runs one simulation in the shell both
// programs share, a fault that stops the run logged in the calculation log too.
#include <exception>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "common/format/format.h"
#include "common/program/program.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// A fault that stops the run goes to the calculation log as well, so that the
// log of a stopped run says why it stopped.
void stopped(Sim& s, const std::string& message) {
  s.term.list(message);
  try {
    if (s.io.is_open(Unit::Clog)) s.io.out(Unit::Clog) << list_line(message) << '\n';
  } catch (const std::exception&) {
    // The terminal has the message; a log that cannot take it changes nothing.
  }
}

}  // namespace

int program(std::istream& in, std::ostream& out) {
  auto s = std::make_unique<Sim>(Terminal(in, out));
  return run_program(
      s->io, s->term, [&] { return run(*s, default_stages()); },
      [&](const std::string& message) { stopped(*s, message); });
}

}  // namespace vorax
