// Test-side comparison of the plans of two packed factors. Header only.
#pragma once

#include <string>
#include <vector>

#include "simulator/model/packed_factors.h"

namespace vorax::test {

// The first part in which the plans differ ("upper.col"), all but the values
// of the factors; empty when they are the same.
inline std::string plan_difference(const PackedFactors& a, const PackedFactors& b) {
  if (a.planned != b.planned) return "planned";
  const auto triangle = [](const char* name, const PackedTriangle& x, const PackedTriangle& y) -> std::string {
    const std::string n(name);
    if (x.upper != y.upper || x.rows != y.rows) return n + ".rows";
    const struct {
      const char* what;
      const std::vector<int4>& x;
      const std::vector<int4>& y;
    } parts[] = {{"plane", x.plane, y.plane}, {"chunk", x.chunk, y.chunk}, {"wait", x.wait, y.wait},
                 {"order", x.order, y.order}, {"at", x.at, y.at}, {"start", x.start, y.start},
                 {"col", x.col, y.col}};
    for (const auto& p : parts)
      if (p.x != p.y) return n + "." + p.what;
    if (x.q != y.q) return n + ".q";
    if (x.val.size() != y.val.size() || x.pivot.size() != y.pivot.size()) return n + ".val";
    return {};
  };
  if (std::string d = triangle("lower", a.lower, b.lower); !d.empty()) return d;
  return triangle("upper", a.upper, b.upper);
}

}  // namespace vorax::test
