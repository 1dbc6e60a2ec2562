// The simulator program over a terminal: runs one simulation and maps every way
// the run can stop to its terminal lines and exit status.
#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "common/binary/records.h"
#include "common/format/format.h"
#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "common/io/units.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// Files written so far are kept readable whatever stopped the run.
void close_files(Sim& s) {
  try {
    s.io.close_all();
  } catch (const std::exception& e) {
    s.term.list(e.what());
  }
}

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
  int status = kStatusNormal;
  try {
    status = run(*s, default_stages());
  } catch (const ProgramStop& stop) {
    for (const std::string& line : stop.lines()) s->term.line(line);
    status = stop.status();
  } catch (const ReadFault& fault) {
    stopped(*s, fault.what());
    status = kStatusReadFault;
  } catch (const RecordFault& fault) {
    stopped(*s, fault.what());
    status = kStatusReadFault;
  } catch (const std::bad_alloc&) {
    s->term.list("Out of memory; execution stopped");
    status = kStatusFault;
  } catch (const std::exception& e) {
    s->term.list(e.what());
    status = kStatusFault;
  }
  close_files(*s);
  return status;
}

}  // namespace vorax
