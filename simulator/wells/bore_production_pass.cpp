// bore_production_pass: a production well's fluid gathered up the bore from its bottom to the datum.
#include <cmath>
#include <string_view>

#include "simulator/model/fluid_properties.h"
#include "simulator/model/sim.h"
#include "simulator/wells/wells.h"

namespace vorax {

namespace {

// A bore flow below this share of the flows met so far carries no mixture
// of its own: what is left of it is taken as the fluid of the level below.
constexpr real8 kEmptyShare = 1e-10;

constexpr BoreFlowWords kDownBore{"Production Well No. ", "Production well no. ", " has down bore flow from level ",
                                  "; Mass flow rate ="};
constexpr std::string_view kProductionWell = "Production well no. ";

}  // namespace

// From the bottom up: formation fluid gathers in the bore and flows up to
// the datum; a layer that takes fluid takes the bore's from below.
bool bore_production_pass(Sim& s, BorePass& b, BoreCaller caller) {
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
  b.s = b.h = b.c = 0;
  real8 met = 0;  // magnitude of the layer flows met so far

  for (int4 k = kb; k <= kt; ++k) {
    const int4 l = base + k;
    const int4 m = mcg.cellno(mcw.iw(w), mcw.jw(w), k);
    const real8 q = mcw.qwlyr(l);
    // The bore fluid of the level below: its own at the bottom layer.
    auto take_from_below = [&]() {
      if (heat && k > kb) mcw.ehwk(l) = mcw.ehwk(l - 1);
      if (solute && k > kb) mcw.cwk(l) = mcw.cwk(l - 1);
    };
    if (q >= 0) {
      // Bore fluid leaves into the layer (none for a layer without flow).
      const real8 qf = mcw.denwk(l) * q;
      mcw.qflyr(l) = qf;
      take_from_below();
      b.s -= qf;
      if (heat) {
        mcw.qhlyr(l) = mcw.ehwk(l) * qf;
        b.h -= mcw.qhlyr(l);
      }
      if (solute) {
        mcw.qslyr(l) = mcw.cwk(l) * qf;
        b.c -= mcw.qslyr(l);
      }
      met += std::abs(qf);
    } else {
      // Formation fluid enters the bore.
      const real8 qf = mcv.den(m) * q;
      mcw.qflyr(l) = qf;
      b.s -= qf;
      met += std::abs(qf);
      if (heat) {
        mcw.qhlyr(l) = mcv.eh(m) * qf;
        b.h -= mcw.qhlyr(l);
      }
      if (solute) {
        mcw.qslyr(l) = qf * mcv.c(m);
        b.c -= mcw.qslyr(l);
      }
      if (std::abs(b.s) > kEmptyShare * met) {
        if (heat) mcw.ehwk(l) = b.h / b.s;
        if (solute) mcw.cwk(l) = b.c / b.s;
      } else {
        take_from_below();
      }
    }
    if (heat) {
      bool flag = false;
      mcw.twk(l) = tofep(s, mcw.ehwk(l), mcw.pwk(l), flag);
      if (flag) {
        bore_temperature_failure(s, caller, kProductionWell, w);
        return false;
      }
    }
    const real8 rho = fluid_density(mcp, mcw.pwk(l), mcw.twk(l), mcw.cwk(l));
    if (own_densities)
      mcw.udenw(k) = rho;
    else
      mcw.denwk(l) = rho;

    if (b.s < 0) {
      const int4 itime = caller == BoreCaller::Wbbal ? mcv.itime - 1 : mcv.itime;
      bore_flow_message(s, caller, kDownBore, w, k + 1, k, itime, b.s);
      b.approx = true;
    }
  }
  return true;
}

}  // namespace vorax
