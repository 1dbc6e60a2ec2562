// Grid index, table and segment helpers shared by the simulator and the
// post-processor. They keep no state and work only on their arguments.
//
// Tables come as spans whose element 0 is entry 1 (a 1-based array passes
// `arr.flat()`); n says how many leading entries are in use, so a table may
// be longer than n. Indices in and out stay 1-based. Flags are only ever set
// to true; the caller clears them.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

// The rule by which `hunt` decides that a table runs upward. The two programs
// differ only here: for the simulator a table with equal first and last
// entries is ascending, for the post-processor it is descending.
enum class HuntDirection {
  AscendingWhenLastNotBelowFirst,  // xx(n) >= xx(1): the simulator
  AscendingWhenLastAboveFirst,     // xx(n) >  xx(1): the post-processor
};

// Node number of (i, j, k): i + nx*(j-1) + nxy*(k-1). Checks no index.
int4 cellno(int4 i, int4 j, int4 k, int4 nx, int4 nxy);

// Inverse of cellno for 1 <= m <= nx*ny*nz.
void mtoijk(int4 m, int4& i, int4& j, int4& k, int4 nx, int4 ny);

// Bracketing search from the first guess jlo; on return jlo is 0..n with
// xx(jlo) <= x < xx(jlo+1) for an ascending table as far as the search can
// tell. Ties: the upward hunt moves onto an entry equal to x, the bisection
// stops below it.
void hunt(std::span<const real8> xx, int4 n, real8 x, int4& jlo,
          HuntDirection dir = HuntDirection::AscendingWhenLastNotBelowFirst);

// Nodes i1..i2 whose coordinates lie in [x1 - tol, x2 + tol] with
// tol = (xx(n) - xx(1))*1e-7 + 1e-6. A range between two nodes gives
// i1 = i2 + 1 without the flag; a range off the table gives 0, 0 and the flag.
void incidx(real8 x1, real8 x2, int4 n, std::span<const real8> xx, int4& i1, int4& i2, bool& flag,
            HuntDirection dir = HuntDirection::AscendingWhenLastNotBelowFirst);

// Index of the table entry nearest to x; a point up to 1e-6 + 1e-6*|xx(n)-xx(1)|
// beyond either end counts as that end. Sets the flag for points farther out
// (returning 1 or n) and for a table of one entry (returning 0).
int4 nintrp(real8 x, int4 n, std::span<const real8> xx, bool& flag);

// Copy of text with a-z replaced by A-Z; every other byte unchanged.
std::string uppercase(std::string_view text);

// Bilinear interpolation in vt (nx by ny, first index along xt; indexed from
// its own lower bounds). Outside the table: sets the flag, writes the
// out-of-range lines to clog and returns the largest double.
real8 interp2d(real8 x, real8 y, int4 nx, int4 ny, std::span<const real8> xt, std::span<const real8> yt,
               const Array2<real8>& vt, bool& flag, std::ostream& clog);

// Piecewise-linear interpolation, the end intervals extended as straight lines;
// a table of one entry gives that entry's value everywhere.
real8 interp1d(real8 x, int4 n, std::span<const real8> xt, std::span<const real8> yt);

// Does the segment (x1,y1)-(x2,y2) meet the rectangle, edges included, in more
// than one point? A single point hits when it lies inside or on an edge.
// hit is a result, set either way.
void clip2d(real8 x1, real8 y1, real8 x2, real8 y2, real8 xmin, real8 xmax, real8 ymin, real8 ymax,
            bool& hit);

}  // namespace vorax
