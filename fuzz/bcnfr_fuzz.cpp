// The post-processor on one boundary-node flow-rate file, with a zone file
// that reads every class and one zone over the whole grid: the reader of the
// header, the grid and the lists, the zones, and every time plane.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/harness.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace {

constexpr const char* kZones =
    "Fuzzing the flow-rate file\nevery class, one zone\n1 1 1 1 1 1\n"
    "Everything\n-1.E30 1.E30 -1.E30 1.E30 -1.E30 1.E30\n1 1\nEND\nEND\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  std::istringstream in;
  std::ostringstream out;
  auto s = std::make_unique<talven::State>(vorax::Terminal(in, out));
  s->io.open_memory(talven::Unit::Input, "zones.in", kZones);
  s->io.open_memory_binary(talven::Unit::Bcnfr, "Bcnfr.fuzz", file);
  s->io.open_memory(talven::Unit::Bczf);
  s->io.open_memory(talven::Unit::Rde);
  vorax::fuzz::run_guarded([&] {
    talven::read1(*s);
    if (static_cast<long long>(s->mcg.nxyz) > vorax::fuzz::kMostNodes) throw vorax::fuzz::Skipped{};
    talven::init1(*s);
    talven::write1(*s);
    talven::read2(*s);
    talven::init2(*s);
    talven::write2(*s);
    if (s->mcc.errexi) return;
    for (;;) {
      talven::read3(*s);
      if (s->mcc.end_file) break;
      talven::init3(*s);
      talven::sumcal(*s);
      talven::write4(*s);
    }
  });
  return 0;
}
