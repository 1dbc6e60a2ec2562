// The simulator's input path on one input data file: the pre-pass, the
// free-format readers of groups 1, 2 and 3 with their echo, the checks and
// the initialisation, with the stages of the time step left out (each step
// lands on the next change time, so every period of the file is read).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/harness.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace {

using vorax::Sim;
using vorax::Unit;

constexpr Unit kOutputs[] = {Unit::Out, Unit::Plot, Unit::Rde, Unit::Op, Unit::Oc, Unit::Ovel, Unit::Owel,
                             Unit::Obal, Unit::Okd, Unit::Obcf, Unit::Clog, Unit::Ot, Unit::Od, Unit::Ovs,
                             Unit::Pmap, Unit::Pmap2, Unit::Vmap, Unit::Pzon};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in;
  std::ostringstream out;
  auto s = std::make_unique<Sim>(vorax::Terminal(in, out));
  vorax::Stages st = vorax::default_stages();
  st.openf = [&text](Sim& s) {
    s.io.open_memory(Unit::Input, "case.dat", text);
    for (Unit u : kOutputs) s.io.open_memory(u);
    s.io.open_memory_binary(Unit::Rst, "Rst.fuzz");
    s.io.open_memory_binary(Unit::Bcnfr, "Bcnfr.fuzz");
  };
  const auto init1 = st.init1;
  st.init1 = [init1](Sim& s) {
    const long long nodes = static_cast<long long>(s.mcg.nx) * s.mcg.ny * s.mcg.nz;
    if (s.mcg.nx > vorax::fuzz::kMostNodes || s.mcg.ny > vorax::fuzz::kMostNodes ||
        s.mcg.nz > vorax::fuzz::kMostNodes || nodes > vorax::fuzz::kMostNodes)
      throw vorax::fuzz::Skipped{};
    init1(s);
  };
  const auto init2 = st.init2;
  st.init2 = [init2](Sim& s) {
    if (static_cast<long long>(s.mcs.nsdr) * s.mcg.nxyz > vorax::fuzz::kMostDirectionEntries)
      throw vorax::fuzz::Skipped{};
    init2(s);
  };
  const vorax::Stage none = [](Sim&) {};
  st.coeff = st.write4 = st.rhsn = st.write6 = st.wellsc = st.wellsr = st.aplbce = st.iter = st.write5 = st.dump =
      none;
  st.timestep = [](Sim& s) {
    s.mcc.tsfail = false;
    ++s.mcv.itime;
  };
  st.sumcal = [](Sim& s) { s.mcv.time = s.mcc.timchg; };
  vorax::fuzz::run_guarded([&] { vorax::run(*s, st); });
  return 0;
}
