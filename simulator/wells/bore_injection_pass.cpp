// bore_injection_pass: an injection well's fluid walked down the bore from the datum, layers mixing.
#include <cmath>
#include <string_view>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// Flow up the bore beyond this share of the datum rate (single-precision 0.01).
constexpr real8 kUpBoreShare = 0.009999999776482582;
// A bore flow below this share of the datum rate carries no mixture of its
// own: what is left of it is taken as the fluid of the level above.
constexpr real8 kEmptyShare = 1e-10;

constexpr BoreFlowWords kUpBore{"Injection Well No. ", "Injection well no. ", " has up bore flow from level ",
                                " Mass flow rate ="};
constexpr std::string_view kInjectionWell = "Injection well no. ";

}  // namespace

// From the datum down: the injected fluid flows down the bore; a layer that
// takes fluid takes the bore's, a layer that delivers mixes its own in.
bool bore_injection_pass(Sim& s, BorePass& b, BoreCaller caller) {
  auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcg = s.mcg;
  const bool heat = s.mcc.heat;
  const bool solute = s.mcc.solute;
  // Only the Cartesian well model iterates on the bore densities.
  const bool own_densities = caller == BoreCaller::Wellsr;
  const int4 w = b.well;
  const int4 base = (w - 1) * mcg.nz;
  const int4 kb = mcw.lcbw(w);
  const int4 kt = mcw.lctw(w);
  const real8 reference = std::abs(b.s0);

  auto fail = [&]() {
    bore_temperature_failure(s, caller, kInjectionWell, w);
    return false;
  };
  auto temperature = [&](int4 l, bool& failed) {
    bool flag = false;
    mcw.twk(l) = tofep(s, mcw.ehwk(l), mcw.pwk(l), flag);
    failed = flag;
  };

  for (int4 k = kt; k >= kb; --k) {
    const int4 l = base + k;
    const int4 m = mcg.cellno(mcw.iw(w), mcw.jw(w), k);
    const real8 q = mcw.qwlyr(l);
    bool failed = false;
    // The bore fluid of the level above: the datum's at the top layer.
    auto take_from_above = [&]() {
      if (heat) {
        mcw.ehwk(l) = k == kt ? b.hd : mcw.ehwk(l + 1);
        temperature(l, failed);
      }
      if (solute) mcw.cwk(l) = k == kt ? b.cd : mcw.cwk(l + 1);
    };
    if (q < 0) {
      // Formation fluid enters the bore.
      const real8 qf = mcv.den(m) * q;
      mcw.qflyr(l) = qf;
      b.s += qf;
      const bool mixed = std::abs(b.s) > kEmptyShare * reference;
      if (heat) {
        mcw.qhlyr(l) = mcv.eh(m) * qf;
        b.h += mcw.qhlyr(l);
      }
      if (solute) {
        mcw.qslyr(l) = qf * mcv.c(m);
        b.c += mcw.qslyr(l);
      }
      if (mixed) {
        if (heat) {
          mcw.ehwk(l) = b.h / b.s;
          temperature(l, failed);
        }
        if (solute) mcw.cwk(l) = b.c / b.s;
      } else {
        take_from_above();
      }
    } else {
      // Bore fluid leaves into the layer (none for a layer without flow).
      take_from_above();
      if (failed) return fail();
      const real8 rho = fluid_density(mcp, mcw.pwk(l), mcw.twk(l), mcw.cwk(l));
      const real8 qf = rho * q;
      mcw.qflyr(l) = qf;
      b.s += qf;
      if (heat) {
        mcw.qhlyr(l) = mcw.ehwk(l) * qf;
        b.h += mcw.qhlyr(l);
      }
      if (solute) {
        mcw.qslyr(l) = mcw.cwk(l) * qf;
        b.c += mcw.qslyr(l);
      }
    }
    if (failed) return fail();
    const real8 rho = fluid_density(mcp, mcw.pwk(l), mcw.twk(l), mcw.cwk(l));
    if (own_densities)
      mcw.udenw(k) = rho;
    else
      mcw.denwk(l) = rho;

    if (k < kt && b.s / reference > kUpBoreShare) {
      bore_flow_message(s, caller, kUpBore, w, k - 1, k, mcv.itime, b.s);
      b.approx = true;
    }
  }
  return true;
}

}  // namespace vorax
