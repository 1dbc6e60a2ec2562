// The restart loader on one checkpoint file. The first 8 bytes of an input
// are the restart time (in the saved run's time unit), the rest the file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "fuzz/harness.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace {

// Records 1 and 4 of the first dump, read by hand: a file whose counts ask
// for more memory than the harness gives is left alone.
bool too_large(const std::string& file) {
  std::int32_t r1[7] = {}, r4[5] = {};
  std::size_t at = 0;
  for (int record = 1; record <= 4; ++record) {
    std::int32_t n = 0;
    if (file.size() < at + 4) return false;
    std::memcpy(&n, file.data() + at, 4);
    if (n < 0 || file.size() < at + 8 + static_cast<std::size_t>(n)) return false;
    if (record == 1 && n == 28) std::memcpy(r1, file.data() + at + 4, 28);
    if (record == 4 && n == 20) std::memcpy(r4, file.data() + at + 4, 20);
    at += 8 + static_cast<std::size_t>(n);
  }
  // Counts the loader refuses are its to report.
  for (std::int32_t n : {r1[1], r1[3], r1[4], r1[5], r4[3]})
    if (n < 0) return false;
  const long long most = vorax::fuzz::kMostNodes;
  if (r1[1] > most || r1[4] > most || r1[5] > most) return true;
  const long long nodes = static_cast<long long>(r1[1]) * r1[4] * r1[5];
  return nodes > most || (r1[3] <= most && static_cast<long long>(r4[3]) * r1[3] > vorax::fuzz::kMostDirectionEntries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  double timrst = 0;
  std::memcpy(&timrst, data, 8);
  const std::string file(reinterpret_cast<const char*>(data) + 8, size - 8);
  if (too_large(file)) return 0;
  std::istringstream in;
  std::ostringstream out;
  auto s = std::make_unique<vorax::Sim>(vorax::Terminal(in, out));
  s->io.open_memory(vorax::Unit::Clog);
  // Unit 8 holds the file under the restart file's name: the loader reads it there.
  s->io.open_memory_binary(vorax::Unit::Rst, "Rst.fuzz", file);
  s->mcc.restrt = true;
  s->mcc.timrst = timrst;
  vorax::fuzz::run_guarded([&] { vorax::rstart(*s, "Rst.fuzz"); });
  return 0;
}
