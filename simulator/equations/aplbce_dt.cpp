// aplbce_dt: aquifer-influence and heat-conduction boundary terms for the length of a step attempt.
#include <cmath>

#include "simulator/equations/equations.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {

constexpr real8 kPi = 3.1415926535898;
// Bounds of the three ranges of the transient influence function.
constexpr real8 kSmallTime = 0.01;
constexpr real8 kLargeTime = 1000;

real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }

// Dimensionless pressure of the infinite outer region at dimensionless time
// td, and its derivative.
struct InfluenceFunction {
  real8 pd = 0;
  real8 dpd = 0;
};

InfluenceFunction influence_function(const Sim& s, real8 td) {
  InfluenceFunction f;
  if (td <= 0) return f;
  if (td <= kSmallTime) {
    f.pd = -2 * std::sqrt(td / kPi);
    f.dpd = -1 / std::sqrt(kPi * td);
  } else if (td < kLargeTime) {
    const auto& b = s.mcp.bbaif;
    const real8 lambda = std::log(td);
    f.pd = b(1) + b(2) * td + b(3) * lambda + b(4) * lambda * lambda;
    f.dpd = b(2) + (b(3) + 2 * b(4) * lambda) / td;
  } else {
    f.pd = -0.5 * (std::log(td) + 0.80907);
    f.dpd = -0.5 / td;
  }
  return f;
}

// Influx = aaif + baif dp over the step being solved.
void aquifer_influence(Sim& s) {
  auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  InfluenceFunction f;
  real8 k = 0;
  if (mcb.iaif == 2) {
    const real8 td = mcb.ftdaif * (mcv.time + mcv.deltim);
    const real8 td0 = mcb.ftdaif * mcv.time;
    f = influence_function(s, td);
    k = f.pd - td0 * f.dpd;
  }
  for (int4 i = 1; i <= mcb.naifc; ++i) {
    const int4 m = mcb.maifc(i);
    if (m == 0) continue;
    const real8 b = bc_digit(mcb.ibc(m), 3) == 4 ? 1.0 : mcv.frac(m);
    if (mcb.iaif == 1) {
      mcb.aaif(i) = 0;
      mcb.baif(i) = -over(b * mcb.vaifc(i), mcv.deltim);
    } else if (mcb.iaif == 2) {
      const real8 c = mcb.f1aif * b * mcb.vaifc(i);
      mcb.aaif(i) = over(c * ((mcv.p(m) - mcb.paif(i)) - f.dpd * mcb.f2aif * mcb.wcaif(i)), k);
      mcb.baif(i) = over(c, k);
    }
  }
}

// Conducted heat into each cell over the step being solved, from the
// committed profile; the profile itself advances only in aplbce_accept.
void heat_conduction(Sim& s) {
  auto& mcb = s.mcb;
  const int4 n = mcb.nhcn;
  const real8 dz = n >= 2 ? mcb.zhcbc(2) - mcb.zhcbc(1) : 0;
  for (int4 g = 1; g <= mcb.nhcbc; ++g) {
    const int4 m = mcb.mhcbc(g);
    const int4 base = (g - 1) * n;
    mcb.thcbc(base + 1) = s.mcv.t(m);
    // The new profile passes through tphcbc before the response replaces it.
    solve_heat_conduction_grid(s, g, s.mcv.deltim, false, mcb.tphcbc);
    const real8 q = n >= 2 ? over(mcb.karhc(g) * (mcb.tphcbc(base + 2) - mcb.tphcbc(base + 1)), dz) : 0;
    s.mcm.rh(m) += s.mcp.fdtmth * (q - mcb.qhcbc(g));
    mcb.qhcbc(g) = q;
    solve_heat_conduction_grid(s, g, s.mcv.deltim, true, mcb.tphcbc);
    mcb.dqhcdt(g) = n >= 2 ? over(mcb.karhc(g) * (mcb.tphcbc(base + 2) - mcb.tphcbc(base + 1)), dz) : 0;
  }
}

}  // namespace

void aplbce_dt(Sim& s) {
  if (s.mcb.naifc > 0) aquifer_influence(s);
  if (s.mcc.heat && s.mcb.nhcbc > 0) heat_conduction(s);
}

}  // namespace vorax
