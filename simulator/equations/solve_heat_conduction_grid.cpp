// solve_heat_conduction_grid: a heat-conduction cell's outer profile over a step, or its response.
#include <vector>

#include "simulator/equations/equations.h"
#include "simulator/model/sim.h"

namespace vorax {

namespace {
real8 over(real8 num, real8 den) { return den != 0 ? num / den : 0; }
}  // namespace

// Rows 2..n-1 step the diffusion equation implicitly; row 1 holds the cell's
// temperature and row n the far end. The system is diagonally dominant, so
// elimination needs no pivoting. The right-hand side is read before the same
// entry of x is written, so x may be mcb.thcbc itself.
void solve_heat_conduction_grid(Sim& s, int4 g, real8 dt, bool response, Array1<real8>& x) {
  const auto& mcb = s.mcb;
  const int4 n = mcb.nhcn;
  if (n < 1) return;
  const int4 base = (g - 1) * n;
  const real8 a = dt * mcb.dthhc(g);
  auto sub = [&](int4 j) { return j == 1 || j == n ? 0.0 : -a * mcb.a1hc(j); };
  auto diag = [&](int4 j) { return j == 1 || j == n ? 1.0 : 1 + a * mcb.a2hc(j); };
  auto super = [&](int4 j) { return j == 1 || j == n ? 0.0 : -a * mcb.a3hc(j); };
  auto rhs = [&](int4 j) { return response ? (j == 1 ? 1.0 : 0.0) : mcb.thcbc(base + j); };

  std::vector<real8> u(static_cast<std::size_t>(n) + 1);
  u[1] = diag(1);
  x(base + 1) = rhs(1);
  for (int4 j = 2; j <= n; ++j) {
    const real8 l = over(sub(j), u[j - 1]);
    u[j] = diag(j) - super(j - 1) * l;
    const real8 r = rhs(j);
    x(base + j) = r - l * x(base + j - 1);
  }
  x(base + n) = over(x(base + n), u[n]);
  for (int4 j = n - 1; j >= 1; --j) x(base + j) = over(x(base + j) - super(j) * x(base + j + 1), u[j]);
}

}  // namespace vorax
