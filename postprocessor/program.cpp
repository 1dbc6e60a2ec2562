// The post-processor program over a terminal: one post-processing run in the
// shell both programs share.
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "common/program/program.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

int program(std::istream& in, std::ostream& out) {
  auto s = std::make_unique<State>(vorax::Terminal(in, out));
  return vorax::run_program(
      s->io, s->term, [&] { return talven(*s); }, [&](const std::string& message) { s->term.list(message); });
}

}  // namespace talven
