// aplbci: implicit well and boundary terms of one equation in its rows; specified-value rows saved.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

#include "common/format/format.h"
#include "simulator/equations/assembly.h"
#include "simulator/model/bc_code.h"
#include "simulator/model/errors.h"
#include "simulator/model/fluid_properties.h"
#include "simulator/model/free_surface_node.h"
#include "simulator/model/sim.h"
#include "simulator/model/stage_calls.h"
#include "simulator/model/unit.h"
#include "simulator/model/well_codes.h"

namespace vorax {

namespace {

const Format kFmtEnthalpyFailure{"(10X,2A,I4)"};
constexpr std::string_view kEnthalpyFailure = "EHOFTP interpolation error in APLBCI ";
constexpr std::string_view kHeatFluxSpecifiedValue = "Associated heat flux: Specified value b.c.";
constexpr std::string_view kHeatFluxLeakage = "Associated heat flux: Leakage b.c.";
constexpr std::string_view kHeatFluxAquiferInfluence = "Associated heat flux: Aquifer influence function b.c.";

// A boundary or well flow into a cell: fluid q + q' dp, heat qh + qh' dp,
// solute qs + qs' dp.
struct Inflow {
  real8 q = 0, dq = 0;
  real8 qh = 0, dqh = 0;
  real8 qs = 0, dqs = 0;
};

// An inflow whose fluid carries the cell's own enthalpy and mass fraction at
// the latest iterate.
Inflow with_cell_fluid(real8 q, real8 dq, real8 h, real8 c) {
  return {q, dq, q * h, dq * h, q * c, dq * c};
}

// Adds the terms of one equation to the row of a cell: D to the diagonal and
// S to the right-hand side, both time-weighted, or the coupled flow terms.
class Rows {
 public:
  explicit Rows(Sim& s) : s_(s), theta_(s.mcp.fdtmth), coupled_(s.mcc.heat || s.mcc.solute) {}

  int4 row(int4 m) const { return s_.mcs.mrno(m); }
  void add_d(int4 m, real8 d) { s_.mcm.va(7, row(m)) -= theta_ * d; }
  void add_s(int4 m, real8 v) { s_.mcm.rhs(row(m)) += theta_ * v; }
  // The flow-equation form of an inflow, with its heat and solute parts
  // carried through the elimination coefficients of the cell.
  void add_flow(int4 m, const Inflow& f) {
    const real8 cc34 = this->cc34(m);
    const real8 cc35 = this->cc35(m);
    add_d(m, f.dq + f.dqs * cc34 + f.dqh * cc35);
    add_s(m, f.q + f.qs * cc34 + f.qh * cc35);
  }
  // The elimination coefficients of the flow equation at a cell; without
  // heat and solute there are none, and their copies do not exist.
  real8 cc34(int4 m) const { return coupled_ ? s_.mcm.cc34(m) : 0; }
  real8 cc35(int4 m) const { return coupled_ ? s_.mcm.cc35(m) : 0; }
  // The heat-equation right-hand side of a heat and a solute inflow.
  void add_heat_s(int4 m, real8 qh, real8 qs) { add_s(m, qh + qs * s_.mcm.cc24(m)); }
  void identity(int4 m, real8 value) {
    const int4 r = row(m);
    for (int d = 1; d <= 6; ++d) s_.mcm.va(d, r) = 0;
    s_.mcm.va(7, r) = 1;
    s_.mcm.rhs(r) = value;
  }
  void save(int4 m, Array2<real8>& va, Array1<real8>& rh, int4 i) {
    const int4 r = row(m);
    for (int d = 1; d <= 7; ++d) va(d, i) = s_.mcm.va(d, r);
    rh(i) = s_.mcm.rhs(r);
  }

 private:
  Sim& s_;
  real8 theta_;
  bool coupled_;
};

// Ends the call after a phase whose enthalpy lookups failed.
bool enthalpy_failed(Sim& s, bool failed, std::string_view phase) {
  if (!failed) return false;
  write(s.io[Unit::Clog], kFmtEnthalpyFailure, kEnthalpyFailure, phase);
  flag_execution_error(s.mcc, kFlagEnthalpy);
  return true;
}

// Enthalpy of inflowing fluid; only heat runs look it up, since only they
// use it (cc35 and the heat equation vanish otherwise).
real8 inflow_enthalpy(Sim& s, real8 t, real8 p, bool& failed) {
  if (!s.mcc.heat) return 0;
  bool flag = false;
  const real8 h = ehoftp(s, t, p, flag);
  failed = failed || flag;
  return h;
}

void wells_cylindrical(Sim& s, Rows& rows, int4 ieq) {
  auto& mcw = s.mcw;
  const int4 kb = mcw.lcbw(1);
  const int4 kt = mcw.lctw(1);
  const bool held = axis_datum_held(mcw);
  for (int4 k = kb; k <= kt; ++k) {
    const int4 m = mcw.iw(1) + s.mcg.nxy * (k - 1);
    const int4 r = rows.row(m);
    if (ieq == 1) {
      // The bore stores nothing and its conductance is large: its flows are
      // taken at the new level in full, as wbcflo reports them. Weighted by
      // theta < 1 any imbalance of the level-n flows would swing from step
      // to step undamped.
      auto& va = s.mcm.va;
      if (k > kb) {
        va(1, r) -= mcw.tfw(k - 1);
        va(7, r) += mcw.tfw(k - 1);
      }
      if (k < kt) {
        va(6, r) -= mcw.tfw(k);
        va(7, r) += mcw.tfw(k);
      }
      rows.add_s(m, mcw.qslyr(k) * rows.cc34(m) + mcw.qhlyr(k) * rows.cc35(m));
      if (k == kt && held) {
        // The row as it stands gives the well's rate after the solve (wbcflo).
        rows.save(m, mcw.vaw, mcw.rhsw, kt);
        rows.identity(m, mcw.pwkt(1) - s.mcv.p(m));
      }
    } else {
      // A layer that takes formation fluid takes it with the cell's level-n
      // enthalpy and mass fraction and the changes the solve gives them; the
      // layer flows hold the changes of the last iterate as well, which the
      // diagonal term stands for here.
      const real8 q = mcw.qflyr(k);
      const bool production = q <= 0;
      if (ieq == 2) {
        rows.add_d(m, production ? s.mcp.cpf * q : 0);
        rows.add_heat_s(m, production ? s.mcv.eh(m) * q : mcw.qhlyr(k), mcw.qslyr(k));
      } else {
        rows.add_d(m, production ? q : 0);
        rows.add_s(m, production ? s.mcv.c(m) * q : mcw.qslyr(k));
      }
    }
  }
}

void wells_cartesian(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcw = s.mcw;
  const auto& mcv = s.mcv;
  const auto& mcg = s.mcg;
  const real8 cpf = s.mcp.cpf;
  for (int4 w = 1; w <= mcw.nwel; ++w) {
    if (!(std::abs(mcw.qwm(w)) > 0) || mcw.lctw(w) < mcw.lcbw(w)) continue;
    for (int4 k = mcw.lcbw(w); k <= mcw.lctw(w); ++k) {
      const int4 m = mcw.iw(w) + mcg.nx * (mcw.jw(w) - 1) + mcg.nxy * (k - 1);
      const int4 l = (w - 1) * mcg.nz + k;
      const real8 rho = mcv.den(m);
      const real8 rate = mcw.qwlyr(l) + mcw.dqwdpl(l) * (mcv.dp(m) - mcw.dpwkt(w));
      const bool production = rate <= 0;
      if (ieq == 1) {
        const real8 rs = production ? rho : mcw.denwk(l);
        const real8 hs = production ? cpf * mcv.dt(m) + mcv.eh(m) : mcw.ehwk(l);
        const real8 cs = production ? mcv.c(m) + mcv.dc(m) : mcw.cwk(l);
        const real8 q = rs * (mcw.qwlyr(l) - mcw.dqwdpl(l) * mcw.dpwkt(w));
        rows.add_flow(m, with_cell_fluid(q, rs * mcw.dqwdpl(l), hs, cs));
      } else if (ieq == 2) {
        if (production) {
          rows.add_d(m, cpf * rho * rate);
          rows.add_heat_s(m, mcv.eh(m) * rho * rate, (mcv.c(m) + mcv.dc(m)) * rho * rate);
        } else {
          rows.add_heat_s(m, mcw.ehwk(l) * mcw.denwk(l) * rate, mcw.cwk(l) * mcw.denwk(l) * rate);
        }
      } else {
        if (production) {
          rows.add_d(m, rho * rate);
          rows.add_s(m, mcv.c(m) * rho * rate);
        } else {
          rows.add_s(m, mcw.cwk(l) * mcw.denwk(l) * rate);
        }
      }
    }
  }
}

// Returns false when an enthalpy lookup failed.
bool specified_values(Sim& s, Rows& rows, int4 ieq) {
  auto& mcb = s.mcb;
  auto& mcm = s.mcm;
  const auto& mcv = s.mcv;
  const real8 cpf = s.mcp.cpf;
  const real8 theta = s.mcp.fdtmth;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nsbc; ++i) {
    const int4 m = mcb.msbc(i);
    const int4 r = rows.row(m);
    const int4 code = mcb.ibc(m);
    const bool pressure = bc_digit(code, 1) == 1;
    if (ieq == 1) {
      if (!pressure) continue;
      rows.save(m, mcm.vafsbc, mcm.rhfsbc, i);
      rows.identity(m, mcb.psbc(i) - mcv.p(m));
    } else if (ieq == 2) {
      if (bc_digit(code, 4) == 1) {
        rows.save(m, mcm.vahsbc, mcm.rhhsbc, i);
        rows.identity(m, mcb.tsbc(i) - mcv.t(m));
      } else if (pressure) {
        const real8 q = mcb.qfsbc(i);
        if (q <= 0) {
          rows.add_d(m, cpf * q);
          mcm.rhs(r) += mcv.eh(m) * q + q * (mcv.c(m) + theta * mcv.dc(m)) * mcm.cc24(m);
        } else {
          mcm.rhs(r) += inflow_enthalpy(s, mcb.tsbc(i), mcv.p(m), failed) * q + mcb.csbc(i) * q * mcm.cc24(m);
        }
      }
    } else {
      if (bc_digit(code, 7) == 1) {
        rows.save(m, mcm.vassbc, mcm.rhssbc, i);
        rows.identity(m, mcb.csbc(i) - mcv.c(m));
      } else if (pressure) {
        const real8 q = mcb.qfsbc(i);
        if (q <= 0) {
          rows.add_d(m, q);
          mcm.rhs(r) += mcv.c(m) * q;
        } else {
          mcm.rhs(r) += mcb.csbc(i) * q;
        }
      }
    }
  }
  return !enthalpy_failed(s, failed, kHeatFluxSpecifiedValue);
}

bool fluid_flux_digit(int4 code) {
  for (int p = 1; p <= 3; ++p) {
    const int d = bc_digit(code, p);
    if (d == 2 || d == 5) return true;
  }
  return false;
}

void specified_flux(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const real8 cpf = s.mcp.cpf;
  for (int4 i = 1; i <= mcb.nfbc; ++i) {
    int4 m = mcb.mfbc(i);
    if (!fluid_flux_digit(mcb.ibc(m))) continue;
    real8 f = mcv.frac(m);
    if (mcb.fresur && i >= mcb.lnz2) {
      m = free_surface_node(s, m);
      if (m == 0) continue;
      f = 1;
    }
    const real8 inflow = f * s.mg2.qfbcv(i);
    if (inflow > 0) continue;  // inflow is wholly explicit
    const real8 mass = inflow * mcv.den(m);
    if (ieq == 1) {
      rows.add_s(m, mcv.dc(m) * mass * rows.cc34(m) + cpf * mcv.dt(m) * mass * rows.cc35(m));
    } else if (ieq == 2) {
      rows.add_d(m, cpf * mass);
      rows.add_s(m, mcv.dc(m) * mass * s.mcm.cc24(m));
    } else {
      rows.add_d(m, mass);
    }
  }
}

// Returns false when an enthalpy lookup failed.
bool leakage(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const real8 cpf = s.mcp.cpf;
  const real8 gz = s.mcp.gz;
  bool failed = false;
  for (int4 i = 1; i <= mcb.nlbc; ++i) {
    int4 m = mcb.mlbc(i);
    if (m == 0 || !(mcv.frac(m) > 0)) continue;
    if (mcb.fresur && i >= mcb.lnz3) {
      m = free_surface_node(s, m);
      if (m == 0) continue;
    }
    const real8 rho = mcv.den(m);
    real8 rate = mcb.albc(i) - mcb.blbc(i) * mcv.dp(m);
    real8 a = mcb.albc(i);
    bool at_cap = false;
    if (i >= mcb.lnz3) {
      // A river cannot give more than it would with the aquifer drained to
      // the bottom of its bed.
      const real8 cap = mcb.blbc(i) * rho * (mcb.philbc(i) - gz * (mcb.zelbc(i) - mcb.bblbc(i)));
      rate = std::min(rate, cap);
      a = std::min(a, cap);
      at_cap = rate == cap;
    }
    const bool outflow = rate <= 0;
    const real8 p = mcv.p(m);
    if (ieq == 1) {
      if (outflow) {
        rows.add_flow(m, with_cell_fluid(a * rho, -mcb.blbc(i) * rho, cpf * mcv.dt(m) + mcv.eh(m),
                                         mcv.c(m) + mcv.dc(m)));
      } else {
        const real8 rb = mcb.denlbc(i);
        const real8 hb = inflow_enthalpy(s, mcb.tlbc(i), p, failed);
        rows.add_flow(m, with_cell_fluid(a * rb, at_cap ? 0.0 : -mcb.blbc(i) * rb, hb, mcb.clbc(i)));
      }
    } else if (ieq == 2) {
      if (outflow) {
        rows.add_d(m, cpf * rate * rho);
        rows.add_heat_s(m, mcv.eh(m) * rate * rho, (mcv.c(m) + mcv.dc(m)) * rate * rho);
      } else {
        const real8 hb = inflow_enthalpy(s, mcb.tlbc(i), p, failed);
        rows.add_heat_s(m, hb * rate * mcb.denlbc(i), mcb.clbc(i) * rate * mcb.denlbc(i));
      }
    } else {
      if (outflow) {
        rows.add_d(m, rate * rho);
        rows.add_s(m, mcv.c(m) * rate * rho);
      } else {
        rows.add_s(m, mcb.clbc(i) * rate * mcb.denlbc(i));
      }
    }
  }
  return !enthalpy_failed(s, failed, kHeatFluxLeakage);
}

void evapotranspiration(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const real8 cpf = s.mcp.cpf;
  for (int4 e = 1; e <= mcb.netbc; ++e) {
    const int4 m = free_surface_node(s, mcb.metbc(e));
    if (m == 0) continue;
    const real8 linear = mcb.a1etbc(e) + mcb.a2etbc(e) * mcv.dp(m);
    // The rate is the linearised one between no evapotranspiration and its
    // largest rate; clamped at either end it is that bound, without slope.
    real8 rate = 0;
    bool clamped = true;
    if (linear < 0) {
      rate = std::max(mcb.qetbc(e), linear);
      clamped = mcb.qetbc(e) >= linear;
    }
    const real8 rho = mcv.den(m);
    if (ieq == 1) {
      const real8 q = clamped ? rate * rho : mcb.a1etbc(e) * rho;
      const real8 dq = clamped ? 0 : mcb.a2etbc(e) * rho;
      rows.add_flow(m, with_cell_fluid(q, dq, cpf * mcv.dt(m) + mcv.eh(m), mcv.c(m) + mcv.dc(m)));
    } else if (ieq == 2) {
      rows.add_d(m, cpf * rho * rate);
      rows.add_heat_s(m, mcv.eh(m) * rho * rate, rho * (mcv.c(m) + mcv.dc(m)) * rate);
    } else {
      rows.add_d(m, rho * rate);
      rows.add_s(m, mcv.c(m) * rho * rate);
    }
  }
}

// Returns false when an enthalpy lookup failed.
bool aquifer_influence(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcb = s.mcb;
  const auto& mcv = s.mcv;
  const real8 cpf = s.mcp.cpf;
  bool failed = false;
  for (int4 i = 1; i <= mcb.naifc; ++i) {
    const int4 m = mcb.maifc(i);
    if (m == 0) continue;
    const real8 rho = mcv.den(m);
    const real8 rate = mcb.aaif(i) + mcb.baif(i) * mcv.dp(m);
    const bool outflow = rate <= 0;
    const real8 p = mcv.p(m);
    if (ieq == 1) {
      if (outflow) {
        rows.add_flow(m, with_cell_fluid(mcb.aaif(i) * rho, mcb.baif(i) * rho, cpf * mcv.dt(m) + mcv.eh(m),
                                         mcv.c(m) + mcv.dc(m)));
      } else {
        const real8 ro = mcb.denoar(i);
        const real8 ho = inflow_enthalpy(s, mcb.taif(i), p, failed);
        rows.add_flow(m, with_cell_fluid(mcb.aaif(i) * ro, mcb.baif(i) * ro, ho, mcb.caif(i)));
      }
    } else if (ieq == 2) {
      if (outflow) {
        rows.add_d(m, cpf * rate * rho);
        rows.add_heat_s(m, mcv.eh(m) * rate * rho, (mcv.c(m) + mcv.dc(m)) * rate * rho);
      } else {
        const real8 ho = inflow_enthalpy(s, mcb.taif(i), p, failed);
        rows.add_heat_s(m, ho * rate * mcb.denoar(i), mcb.caif(i) * rate * mcb.denoar(i));
      }
    } else {
      if (outflow) {
        rows.add_d(m, rate * rho);
        rows.add_s(m, mcv.c(m) * rate * rho);
      } else {
        rows.add_s(m, mcb.caif(i) * rate * mcb.denoar(i));
      }
    }
  }
  return !enthalpy_failed(s, failed, kHeatFluxAquiferInfluence);
}

void heat_conduction(Sim& s, Rows& rows, int4 ieq) {
  const auto& mcb = s.mcb;
  for (int4 i = 1; i <= mcb.nhcbc; ++i) {
    const int4 m = mcb.mhcbc(i);
    if (ieq == 2) {
      rows.add_d(m, mcb.dqhcdt(i));
    } else {
      // The flow equation carries the heat terms through the elimination,
      // this one too: the conducted heat of the temperature change.
      rows.add_s(m, rows.cc35(m) * mcb.dqhcdt(i) * s.mcv.dt(m));
    }
  }
}

// A dry cell's equation holds its change at 0 and its neighbours no longer
// see it.
void dry_cells(Sim& s, int4 ieq) {
  auto& mcm = s.mcm;
  const auto& mcb = s.mcb;
  const auto& ci = s.mcs.ci;
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) {
    const int4 code = mcb.ibc(m);
    if (code == -1 || s.mcv.frac(m) > 0) continue;
    if (bc_digit(code, ieq == 1 ? 1 : 7) == 1) continue;
    const int4 r = s.mcs.mrno(m);
    mcm.va(7, r) = 1;
    mcm.rhs(r) = 0;
    for (int d = 1; d <= 6; ++d) {
      const int4 n = ci(d, r);
      if (n > 0) mcm.va(7 - d, n) = 0;
    }
  }
}

}  // namespace

void aplbci(Sim& s) {
  const int4 ieq = s.mcc.ieq;
  assert(ieq >= 1 && ieq <= 3);
  Rows rows(s);
  if (s.mcw.nwel > 0) {
    if (s.mcc.cylind)
      wells_cylindrical(s, rows, ieq);
    else
      wells_cartesian(s, rows, ieq);
  }
  if (!specified_values(s, rows, ieq)) return;
  specified_flux(s, rows, ieq);
  if (!leakage(s, rows, ieq)) return;
  evapotranspiration(s, rows, ieq);
  if (!aquifer_influence(s, rows, ieq)) return;
  if (ieq != 3 && s.mcc.heat) heat_conduction(s, rows, ieq);
  if (s.mcb.fresur && ieq != 2) dry_cells(s, ieq);
}

}  // namespace vorax
