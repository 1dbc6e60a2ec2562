// The incomplete factors of the conjugate-gradient solver laid out for its triangular solves.
#pragma once

#include <cstdint>
#include <vector>

#include "common/array/types.h"

namespace vorax {

// Rows a thread takes at a time in a plane, between looks at the planes before.
inline constexpr int4 kPlaneChunk = 32;

// Chains of the upper triangle a plane's positions interleave (see order).
inline constexpr int kUpperStreams = 2;

// One triangle of the factors of the reduced black matrix, row after row in
// the order of its solve (the upper one from its last row), so that a solve
// streams through memory: each row's entries together, in the order in which
// its sum takes them. Where the ordering keeps the black rows of each plane
// of its sweep together, the positions are also cut into those planes: a
// row reaches rows of its own plane before it and of the two planes before
// only, so that threads can each take a plane, chunk by chunk, a little
// behind the plane before. Rows, columns and positions count from 0.
//
// In the upper triangle each row's sum starts with the row solved just
// before it along its sweep line, so in that order every row would wait on
// the whole of the one before. Its positions so take the rows of each plane
// from several sweep lines in turn, each row after every row it reads: the
// order of a row's sum, and so every result, stays the same.
//
// Each entry also keeps its position q (1..19) in the 19-point row, by which
// the reduced matrix is formed into the triangles and eliminated in them;
// each row's entries are by rising q.
struct PackedTriangle {
  bool upper = false;        // entries right of the diagonal
  int4 rows = 0;
  std::vector<int4> plane;   // first position of each plane, then the end; empty: no planes
  std::vector<int4> chunk;   // first chunk of kPlaneChunk rows of each plane, then the end
  // For each chunk, the rows of the plane before and of the one before that
  // which its rows reach, from the first of each.
  std::vector<int4> wait;
  std::vector<int4> order;   // row at each position; empty: the row is the position
  std::vector<int4> at;      // position of each row; empty: the position is the row
  std::vector<int4> start;   // first entry at each position, then the end
  std::vector<int4> col;     // column of each entry
  std::vector<std::uint8_t> q;  // 19-point position of each entry
  std::vector<real8> val;    // factor value of each entry
  std::vector<real8> pivot;  // upper only: the diagonal at each position

  int4 row(int4 p) const { return order.empty() ? p : order[static_cast<std::size_t>(p)]; }
  int4 position(int4 i) const { return at.empty() ? i : at[static_cast<std::size_t>(i)]; }
  int4 planes() const { return plane.empty() ? 0 : static_cast<int4>(plane.size()) - 1; }
};

// Both triangles: the reduced matrix, then its incomplete factors (the
// diagonal, then the pivots, in upper.pivot). Work storage of the solver: the
// order, columns and positions q from the pattern of the reduced matrix,
// planned once (the pattern is the run's, as the reuse of a factorisation
// also takes it to be), the values from each factorisation.
struct PackedFactors {
  PackedTriangle lower, upper;
  bool planned = false;
};

}  // namespace vorax
