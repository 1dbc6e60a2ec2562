#include <exception>
#include <istream>
#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "common/binary/records.h"
#include "common/input/read_fault.h"
#include "common/io/stop.h"
#include "common/io/units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
// Files written so far are kept readable whatever stopped the run.
void close_files(State& s) {
  try {
    s.io.close_all();
  } catch (const std::exception& e) {
    s.term.list(e.what());
  }
}
}  // namespace

int program(std::istream& in, std::ostream& out) {
  auto s = std::make_unique<State>(vorax::Terminal(in, out));
  try {
    const int status = talven(*s);
    close_files(*s);
    return status;
  } catch (const vorax::ProgramStop& stop) {
    for (const std::string& line : stop.lines()) s->term.line(line);
    close_files(*s);
    return stop.status();
  } catch (const vorax::ReadFault& fault) {
    s->term.list(fault.what());
    close_files(*s);
    return kStatusReadFault;
  } catch (const vorax::RecordFault& fault) {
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

}  // namespace talven
