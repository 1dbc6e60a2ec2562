// The array printer of both programs: one nodal array, plane by plane, or one
// short list of values, as a table of ten 12-character columns.
#pragma once

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

// A read-only view of a one-dimensional array by position 1..size(), each
// element `stride` elements after the one before it. A list, a column of a
// table, or the nodes 1..nxyz of an array that starts at node 0 all fit.
template <class T>
class Strided {
 public:
  Strided() = default;
  Strided(const T* first, std::int64_t size, std::int64_t stride = 1) : first_(first), size_(size), stride_(stride) {}
  Strided(std::span<const T> s) : first_(s.data()), size_(static_cast<std::int64_t>(s.size())) {}  // NOLINT
  // Position p is a(p), whatever the array's lower bound; positions below it do not exist.
  Strided(const Array1<T>& a) {  // NOLINT: implicit like passing the array itself
    if (!a.allocated() || a.lbound() > 1 || a.ubound() < 1) return;
    first_ = a.data() + (1 - a.lbound());
    size_ = a.ubound();
  }

  std::int64_t size() const { return size_; }
  const T& operator()(std::int64_t p) const {
    assert(p >= 1 && p <= size_);
    return first_[(p - 1) * stride_];
  }

 private:
  const T* first_ = nullptr;
  std::int64_t size_ = 0;
  std::int64_t stride_ = 1;
};

// What the printer reads of a program's grid: the counts and the orientation
// code, abs(orenpr) mod 10 being 2 for areal layers and 3 for vertical slices.
struct PrintGrid {
  int4 nx = 0;
  int4 ny = 0;
  int4 nz = 0;
  int4 orenpr = 0;
};

// Kinds of table.
inline constexpr int4 kPrintList = 1;   // `count_or_plane` values in order
inline constexpr int4 kPrintNodes = 2;  // nodal array by node n = i + nx (j - 1) + nx ny (k - 1)

// Writes the table to `out`. Kind 1: the first `count_or_plane` values; the mask
// is not read. Kind 2 (any kind other than 1): a node prints where its mask is 1,
// else as a blank cell; `count_or_plane` is the plane code, whose hundreds, tens
// and units digits restrict I, J and K (-1: one node short, as for arrays on the
// faces between nodes; 1 for J or K: the first plane only). Every printed value
// is factor x value in the cell format of `format_code`: 10 to 15 fixed point
// with 0 to 5 decimals, 24 and 25 general form with 4 and 5 significant digits.
// An unknown format code, or arrays shorter than the nodes printed, throw
// std::logic_error: both are mistakes of the caller.
void prntar(int4 kind, Strided<real8> values, Strided<int4> mask, std::ostream& out, real8 factor,
            int4 format_code, int4 count_or_plane, const PrintGrid& grid);

}  // namespace vorax
