// The simulator program: runs one simulation on the terminal's dialogue and maps
// every way the run can stop to its terminal lines and exit status.
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <string>

#include "common/binary/records.h"
#include "common/format/format.h"
#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "common/io/units.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/sim.h"

namespace {

// Files written so far are kept readable whatever stopped the run.
void close_files(vorax::Sim& s) {
  try {
    s.io.close_all();
  } catch (const std::exception& e) {
    s.term.list(e.what());
  }
}

}  // namespace

int main() {
  using namespace vorax;
  std::ios::sync_with_stdio(true);
  auto s = std::make_unique<Sim>(Terminal(std::cin, std::cout));
  try {
    const int status = run(*s, default_stages());
    close_files(*s);
    return status;
  } catch (const ProgramStop& stop) {
    for (const std::string& line : stop.lines()) s->term.line(line);
    close_files(*s);
    return stop.status();
  } catch (const ReadFault& fault) {
    s->term.list(fault.what());
    close_files(*s);
    return kStatusReadFault;
  } catch (const RecordFault& fault) {
    s->term.list(fault.what());
    close_files(*s);
    return kStatusReadFault;
  } catch (const std::bad_alloc&) {
    s->term.list("Out of memory; execution stopped");
    close_files(*s);
    return kStatusFault;
  } catch (const std::exception& e) {
    s->term.list(e.what());
    close_files(*s);
    return kStatusFault;
  }
}
