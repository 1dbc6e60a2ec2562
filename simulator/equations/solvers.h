// The two linear solvers of the 7-point systems and their kernels. Both take
// the rows in the solver ordering (red rows 1..nrn, black rows after them),
// eliminate the red values exactly and solve the reduced black system; the
// solution replaces mcm.rhs by row and the red rows of mcm.va are left
// divided by their diagonal.
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/packed_factors.h"

namespace vorax {

struct Sim;

// A vector argument of the solver routines: n consecutive elements of some
// array addressed from 1, so that one routine serves a whole array, a column
// of a two-dimensional one or, through a later start, a leading block.
template <class T>
class Slice {
 public:
  Slice() = default;
  Slice(T* first, int4 n) : p_(first), n_(n) {}
  template <class U>
    requires(std::is_same_v<const U, T> && !std::is_same_v<U, T>)
  Slice(Slice<U> o) : p_(o.data()), n_(o.size()) {}  // NOLINT: read-only view of a writable one

  T& operator()(int4 i) const {
#if defined(VORAX_CHECK_BOUNDS)
    if (i < 1 || i > n_) array_bounds_fault(0, i, Bounds{1, n_});
#endif
    return p_[i - 1];
  }
  // Elements first .. first + n - 1 of this one.
  Slice sub(int4 first, int4 n) const {
    if (n == 0) return {};
#if defined(VORAX_CHECK_BOUNDS)
    if (first < 1 || n < 0 || first + n - 1 > n_) array_bounds_fault(0, first + n - 1, Bounds{1, n_});
#endif
    return {p_ + (first - 1), n};
  }
  T* data() const { return p_; }
  int4 size() const { return n_; }

 private:
  T* p_ = nullptr;
  int4 n_ = 0;
};

// Sum of a(j) b(j) over the common length, in four interleaved partial sums:
// the envelope products run over hundreds of entries, and a single running
// sum would wait on every addition.
inline real8 dot_product(Slice<const real8> a, Slice<const real8> b) {
  const real8* x = a.data();
  const real8* y = b.data();
  const int4 n = a.size() < b.size() ? a.size() : b.size();
  real8 s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  int4 j = 0;
  for (; j + 4 <= n; j += 4) {
    s0 += x[j] * y[j];
    s1 += x[j + 1] * y[j + 1];
    s2 += x[j + 2] * y[j + 2];
    s3 += x[j + 3] * y[j + 3];
  }
  for (; j < n; ++j) s0 += x[j] * y[j];
  return (s0 + s1) + (s2 + s3);
}

// All of a one-dimensional array; (1) is its first element.
template <class T>
Slice<T> slice(Array1<T>& a) {
  return {a.data(), static_cast<int4>(a.size())};
}
template <class T>
Slice<const T> slice(const Array1<T>& a) {
  return {a.data(), static_cast<int4>(a.size())};
}
// a(first) .. a(first + n - 1).
template <class T>
Slice<T> slice(Array1<T>& a, int4 first, int4 n) {
  if (n == 0) return {};
#if defined(VORAX_CHECK_BOUNDS)
  (void)a(first + n - 1);
#endif
  return {&a(first), n};
}
// Column j of a two-dimensional array, all of its rows.
template <class T>
Slice<T> column(Array2<T>& a, int4 j) {
  const int4 n = static_cast<int4>(a.extent(1));
  if (n == 0) return {};
  return {&a(a.lbound(1), j), n};
}

// Whether a solve of this run can meet the matrix of the solve before it,
// so that the solvers keep a copy of it (FactoredMatrix::serve).
bool factorisation_reuse_can_serve(const Sim& s);

// D4 direct solver (solution method 1). The three arrays are the reduced
// matrix storage mcs2.diagra, mcs2.envlra, mcs2.envura, sized by mcs.nbn and
// mcs.ipenv(nbn + 1). A pivot that is not positive sets flag 199 and
// mcc.errexe; mcm.rhs then holds no solution.
void tfrds(Sim& s, Array1<real8>& diagra, Array1<real8>& envlra, Array1<real8>& envura);

// Envelope LU factorisation in place of an n x n matrix: envl the strict lower
// triangle by rows, envu the strict upper triangle by columns, both with the
// row pointers ipenv(1..n+1); diag the diagonal, then the pivots. Answers
// false, with flag 199 and mcc.errexe set, at the first pivot that is not
// positive.
bool efact(Sim& s, int4 n, Slice<const int4> ipenv, Slice<real8> envl, Slice<real8> envu, Slice<real8> diag);

// Solves L y = b in place, L unit lower triangular in row-envelope form.
void el1slv(int4 n, Slice<const int4> ipenv, Slice<const real8> envl, Slice<real8> b);
// Solves M y = b in place, M lower triangular in row-envelope form with diagonal diag.
void elslv(int4 n, Slice<const int4> ipenv, Slice<const real8> envl, Slice<const real8> diag, Slice<real8> b);
// Solves U y = b in place, U upper triangular with diagonal diag and its
// strict part in column-envelope form.
void euslv(int4 n, Slice<const int4> ipenv, Slice<const real8> envu, Slice<const real8> diag, Slice<real8> b);

// Restarted conjugate-gradient solver (solution methods 3 and 5), ORTHOMIN
// with nsdr directions per cycle on the reduced black system, preconditioned
// by an incomplete (mcs.milu: modified incomplete) LU factorisation of it.
// The arguments are the work arrays mcs2.ap, bbp, rr, sss, xx, ww, zz,
// sumfil in their allocated shapes; the reduced matrix and its factors are
// mcs2.packed. Passing mcs.maxit2 iterations sets flag 139 and mcc.errexe
// and leaves the last iterate in mcm.rhs. The factors serve the next solve
// again when its matrix is the same to the bit.
void gcgris(Sim& s, Array2<real8>& ap, Array2<real8>& bbp, Array1<real8>& rr, Array1<real8>& sss,
            Array1<real8>& xx, Array1<real8>& ww, Array1<real8>& zz, Array1<real8>& sumfil);

// The order, planes, columns and 19-point positions of both triangles of the
// incomplete factors from the pattern mcs.cir, cirl, cirh and the ordering,
// for the forming of the reduced matrix, the factorisations and the
// triangular solves, which read nothing of those three tables: only this
// does. The upper triangle interleaves the sweep lines of each plane in
// upper_streams streams (1: the rows in the order of the sweep); two hide
// the wait on the row before as well as more do, which read more lines at
// once and were slower (bench/solvers).
void plan_factors(const Sim& s, PackedFactors& f, int upper_streams = kUpperStreams);
// The reduced black matrix into the triangles of f, planned: each entry at
// its position, the diagonal in f.upper.pivot. Divides the off-diagonals of
// the red rows of mcm.va by their diagonal.
void formr(Sim& s, PackedFactors& f);
// The Frobenius norm of the reduced matrix in f, as formr leaves it: the sum
// of the squares row by row, each row's in the order of its 19 positions.
real8 reduced_norm(const PackedFactors& f);
// Divides the off-diagonals of the red rows of mcm.va by their diagonal.
void scale_red_rows(Sim& s);
// Incomplete LU factorisation in place of the reduced matrix in f on its own
// pattern; fill outside the pattern is dropped. Row by row in the order of
// f.lower, on any number of threads with the same result.
void rfact(const Sim& s, PackedFactors& f);
// Modified incomplete LU: the dropped fill of each row goes to its diagonal;
// its sum is left in sumfil.
void rfactm(const Sim& s, PackedFactors& f, Array1<real8>& sumfil);
// y = L^-1 v with the unit lower factor, and x = U^-1 y with the upper one,
// from f after the factorisation. Each row's sum takes its terms in
// the order of the pattern's lists, on any number of threads.
void lsolv(const PackedFactors& f, Slice<const real8> v, Slice<real8> y);
void usolv(const PackedFactors& f, Slice<real8> x, Slice<const real8> y);

// Products with the parts of the 7-point matrix. With the red rows divided
// by their diagonal, R x = dbmult(x) - armult(abmult(x)).
// y(i) = red-to-black couplings of red row i times the black vector x.
void abmult(const Sim& s, Slice<real8> y, Slice<const real8> x);
// y(ib) = black-to-red couplings of black row nrn + ib times the red vector x.
void armult(const Sim& s, Slice<real8> y, Slice<const real8> x);
// y(ib) = diagonal of black row nrn + ib times x(ib).
void dbmult(const Sim& s, Slice<real8> y, Slice<const real8> x);
// dbmult(x) - armult(red) in one pass over the black rows: with red =
// abmult(x), y = R x. y must not overlap red.
void rbmult(const Sim& s, Slice<real8> y, Slice<const real8> x, Slice<const real8> red);
// z = y + a x over n elements; z may be y or x.
void vpsv(Slice<real8> z, Slice<const real8> y, Slice<const real8> x, real8 a, int4 n);

}  // namespace vorax
