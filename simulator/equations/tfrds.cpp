// tfrds: direct solver: red rows eliminated, the black system factorised in envelope form, solved.
#include <cassert>

#include "simulator/equations/solvers.h"
#include "simulator/model/sim.h"

namespace vorax {

void tfrds(Sim& s, Array1<real8>& diagra, Array1<real8>& envlra, Array1<real8>& envura) {
  auto& va = s.mcm.va;
  auto& rhs = s.mcm.rhs;
  auto& factored = s.mcs2.factored;
  const auto& ci = s.mcs.ci;
  const auto& ipenv = s.mcs.ipenv;
  const int4 nrn = s.mcs.nrn;
  const int4 nbn = s.mcs.nbn;

  // The envelope factors of the last solve serve again when the matrix is
  // the same to the bit: forming and factorising it is nearly all the work.
  const bool reuse = factored.holds(va, 0);
  if (!reuse) {
    factored.record(va, 0);
    envlra.fill(0);
    envura.fill(0);
    for (int4 ib = 1; ib <= nbn; ++ib) diagra(ib) = va(7, nrn + ib);
  }

  for (int4 r = 1; r <= nrn; ++r) {
    const real8 d = va(7, r);
    for (int d6 = 1; d6 <= 6; ++d6) va(d6, r) /= d;
    rhs(r) /= d;
  }

  // Eliminating red row r couples every pair of its black neighbours. The
  // right-hand side takes its updates in the same order with or without the
  // matrix.
  for (int4 r = 1; r <= nrn; ++r) {
    for (int k = 1; k <= 6; ++k) {
      const int4 bk = ci(k, r);
      if (bk < 1) continue;
      const real8 c = va(7 - k, bk);
      if (!reuse) {
        const int4 ik = bk - nrn;
        for (int l = 1; l <= 6; ++l) {
          const int4 bl = ci(l, r);
          if (bl < 1) continue;
          const int4 il = bl - nrn;
          const real8 a = c * va(l, r);
          if (il == ik) {
            diagra(ik) -= a;
          } else if (il < ik) {
            assert(ik - il <= ipenv(ik + 1) - ipenv(ik));
            envlra(ipenv(ik + 1) - (ik - il)) -= a;
          } else {
            assert(il - ik <= ipenv(il + 1) - ipenv(il));
            envura(ipenv(il + 1) - (il - ik)) -= a;
          }
        }
      }
      rhs(bk) -= c * rhs(r);
    }
  }

  const Slice<const int4> penv = slice(ipenv).sub(1, nbn + 1);
  if (!reuse) {
    if (!efact(s, nbn, penv, slice(envlra), slice(envura), slice(diagra))) return;
    factored.done();
  }
  const Slice<real8> xb = slice(rhs, nrn + 1, nbn);
  el1slv(nbn, penv, slice(envlra), xb);
  euslv(nbn, penv, slice(envura), slice(diagra), xb);

  for (int4 r = 1; r <= nrn; ++r) {
    real8 x = rhs(r);
    for (int d = 1; d <= 6; ++d) {
      const int4 c = ci(d, r);
      if (c >= 1) x -= va(d, r) * rhs(c);
    }
    rhs(r) = x;
  }
}

}  // namespace vorax
