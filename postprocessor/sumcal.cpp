// sumcal: every zone's totals over the cells of its class for the time plane just read.
#include "postprocessor/state.h"
#include "postprocessor/talven.h"
#include "postprocessor/zone_types.h"

namespace talven {

void sumcal(State& s) {
  auto& mcg = s.mcg;
  auto& b = s.mcb;
  // Heat conduction has heat values only: these stand in for the others.
  const Array1<real8> no_values;
  Array1<real8> no_totals;
  for (int4 n = 1; n <= mcg.nbcz; ++n) {
    const int4 t = mcg.bctype(n);
    mcg.zmask.fill(0);
    for (int4 r = 1; r <= b.mzmask(0, n); ++r) mcg.zmask(b.mzmask(r, n)) = t;
    switch (t) {
      case vorax::kBcSpecified:
        sumflo(s, n, b.msbc, b.qfsbc, b.qhsbc, b.qssbc, b.tzfsbc, b.tzhsbc, b.tzssbc);
        sumcf(s, n, b.msbc, b.ccfsb, b.ccfvsb, b.cchsb, b.ccssb, b.czfsbc, b.czfvsb, b.czhsbc, b.czssbc);
        break;
      case vorax::kBcFlux:
        // The advective heat and solute; the specified fluxes enter no total.
        sumflo(s, n, b.mfbc, b.qffbc, b.qhafbc, b.qsafbc, b.tzffbc, b.tzhfbc, b.tzsfbc);
        sumcf(s, n, b.mfbc, b.ccffb, b.ccfvfb, b.cchfb, b.ccsfb, b.czffbc, b.czfvfb, b.czhfbc, b.czsfbc);
        break;
      case vorax::kBcLeakage:
        sumflo(s, n, b.mlbc, b.qflbc, b.qhlbc, b.qslbc, b.tzflbc, b.tzhlbc, b.tzslbc);
        sumcf(s, n, b.mlbc, b.ccflb, b.ccfvlb, b.cchlb, b.ccslb, b.czflbc, b.czfvlb, b.czhlbc, b.czslbc);
        break;
      case vorax::kBcAquiferInfluence:
        sumflo(s, n, b.maifbc, b.qfaifbc, b.qhaifbc, b.qsaifbc, b.tzfaif, b.tzhaif, b.tzsaif);
        sumcf(s, n, b.maifbc, b.ccfaif, b.ccfvaif, b.cchaif, b.ccsaif, b.czfaif, b.czfvaif, b.czhaif, b.czsaif);
        break;
      case vorax::kBcHeatConduction:
        sumflo(s, n, b.mhcbc, no_values, b.qhcbc, no_values, no_totals, b.tzhcbc, no_totals);
        sumcf(s, n, b.mhcbc, no_values, no_values, b.cchhcb, no_values, no_totals, no_totals, b.czhcbc, no_totals);
        break;
      case vorax::kBcEvapotranspiration:
        sumflo(s, n, b.metbc, b.qfetbc, b.qhetbc, b.qsetbc, b.tzfetb, b.tzhetb, b.tzsetb);
        sumcf(s, n, b.metbc, b.ccfetb, b.ccfveb, b.cchetb, b.ccsetb, b.czfetb, b.czfveb, b.czhetb, b.czsetb);
        break;
      default:
        break;  // sums nothing
    }
  }
}

}  // namespace talven
