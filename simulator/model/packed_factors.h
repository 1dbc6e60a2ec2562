// The incomplete factors of the conjugate-gradient solver laid out for its triangular solves.
#pragma once

#include <vector>

#include "common/array/types.h"

namespace vorax {

// One triangle of the factors of the reduced black matrix: the entries of
// each row together, in the order in which the row's sum takes them, rows
// one after the other. The rows are also grouped in levels: the entries of a
// row reach only rows of earlier levels, so that the rows of one level can
// be taken in any order, and on any number of threads, with the same result.
// Rows and columns count from 0.
struct PackedTriangle {
  bool upper = false;        // entries right of the diagonal: solved from the last row
  std::vector<int4> start;   // first entry of each row, then the end
  std::vector<int4> col;     // column of each entry
  std::vector<real8> val;    // factor value of each entry
  std::vector<real8> pivot;  // upper only: the diagonal of each row
  std::vector<int4> level;   // first place in rows of each level, then the end
  std::vector<int4> rows;    // the rows level by level, rising within a level

  int4 size() const { return static_cast<int4>(rows.size()); }
  int4 levels() const { return level.empty() ? 0 : static_cast<int4>(level.size()) - 1; }
};

// Both triangles. Work storage of the solver: the levels and columns from the
// pattern of the reduced matrix, the values from each factorisation.
struct PackedFactors {
  PackedTriangle lower, upper;
};

}  // namespace vorax
