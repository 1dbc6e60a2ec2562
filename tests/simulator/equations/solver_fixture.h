// Test-side builders for the linear solvers: 7-point systems by natural node,
// a dense Gaussian-elimination oracle, solver states with their tables and
// work arrays, and the reduced black matrix written out densely.
#pragma once

#include <memory>
#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

struct Grid3 {
  int4 nx = 1;
  int4 ny = 1;
  int4 nz = 1;
  int4 nxyz() const { return nx * ny * nz; }
};

// Conductances log-normally spread over two decades.
enum class Kind {
  Symmetric,  // diffusion with storage: symmetric positive definite
  Upstream,   // diffusion plus upstream-weighted advection: a non-symmetric M-matrix
  Random,     // random couplings of either sign, strictly diagonally dominant
};

// One row per natural node: coef(d, n) as mcm.va holds it (d = 1..6 the
// neighbours k-1, j-1, i-1, i+1, j+1, k+1; 7 the diagonal), and b(n).
struct NodeSystem {
  Grid3 g;
  Array2<real8> coef;
  Array1<real8> b;
};

struct SystemSpec {
  Kind kind = Kind::Symmetric;
  unsigned seed = 1;
  bool cylindrical = false;    // conductances and storage growing with the radius x
  std::vector<bool> inactive;  // by node - 1; inactive cells get identity rows
  real8 rhs_scale = 1;
};

NodeSystem make_system(Grid3 g, const SystemSpec& spec);

// Dense solution by node (index n - 1), Gaussian elimination with partial pivoting.
std::vector<real8> dense_solution(const NodeSystem& sys);

// How the solver tables are built: through the production ordering routine, or
// by the test's own natural red-black numbering with tables built from the
// geometry of the cells (independent of the ordering routine).
enum class Ordering { Reordr, Natural };

struct SolverSetup {
  Grid3 g;
  int4 method = 1;  // 1 direct; 3, 5 iterative
  Ordering ordering = Ordering::Reordr;
  int4 idir = 1;  // methods 3 and 5 with Ordering::Reordr
  int4 nsdr = 5;
  bool milu = false;
  real8 epsslv = 1e-12;
  int4 maxit2 = 500;
};

// A state with the grid counts, the tables of the method, the matrix, the
// right-hand side and the solver work arrays in the initialisation's shapes;
// units Out and Clog open in memory; solver print off.
std::unique_ptr<TestSim> make_solver_sim(const SolverSetup& setup);

// The system into mcm.va and mcm.rhs by equation row.
void load(Sim& s, const NodeSystem& sys);
// mcm.rhs by natural node (index n - 1).
std::vector<real8> solution_by_node(const Sim& s);

// The largest |x - y| over the largest |y|.
real8 relative_error(const std::vector<real8>& x, const std::vector<real8>& y);

// R = D_b - A_br D_r^-1 A_rb by black index (row-major nbn x nbn), from the
// system by node and the row numbers of s.
std::vector<real8> dense_reduced(const Sim& s, const NodeSystem& sys);

// The reduced matrix or its factors in f (planned) by 19-point positions,
// (19, nbn): each row's entries at their positions, the diagonal or pivot at
// 10, 0 outside the pattern.
Array2<real8> by_positions(const PackedFactors& f);

}  // namespace vorax::test
