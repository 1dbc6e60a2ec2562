// Zone-wise input of per-node arrays and of boundary-condition codes: lists of
// boxes in model coordinates, each with a value or a code, ended by an END line.
// Shared by the readers of groups 2 and 3.
#pragma once

#include <cmath>
#include <string_view>

#include "common/array/array.h"
#include "common/array/types.h"
#include "common/bcnfr/bc_types.h"
#include "simulator/model/machine_constants.h"

namespace vorax {

struct Sim;

// Modification codes of a region's value.
inline constexpr int4 kModReplace = 1;
inline constexpr int4 kModMultiply = 2;
inline constexpr int4 kModAdd = 3;
inline constexpr int4 kModNodeByNode = 4;
inline constexpr int4 kModInterpolate = 5;

// Texts shared by the echo headings of the three readers.
inline constexpr std::string_view kRegionCoords = "X1         X2         Y1         Y2         Z1         Z2";
inline constexpr std::string_view kRegionRule =
    "-----------------------------------------------------------------------------------------------";
inline constexpr std::string_view kModificationLegend =
    "Modification code: 1-replace, 2-multiply, 3-add, 4-node-by-node, 5-linear interpolate";

// A value at or above the not-given marker (either sign, for fluxes) was not
// given in its period: multiplying or adding to it must leave it the marker.
inline bool not_given(real8 v) { return std::abs(v) >= machine_constants::kNotGiven; }

// Reads a list of regions into `a` (nxyz entries, input units). `kind` selects
// the echo heading and the label, `flag` is raised for a faulty region.
void rewi1(Sim& s, Array1<real8>& a, int4 kind, int4 flag);

// The same for three arrays that share one box per region, each with its own
// value and modification code.
void rewi3(Sim& s, Array1<real8>& a1, Array1<real8>& a2, Array1<real8>& a3, int4 kind, int4 flag);

// Reads a list of regions with boundary-condition codes of type `type` and
// merges them digit by digit into `ibc` (nxyz nine-digit codes).
void irewi(Sim& s, Array1<int4>& ibc, int4 type, int4 flag);

// Node index ranges of a region box given in input length units.
struct RegionBox {
  int4 i1 = 0, i2 = 0, j1 = 0, j2 = 0, k1 = 0, k2 = 0;
  bool miss = false;  // the box misses the grid in some direction: its indices are 0
  // Nodes per direction as the indices count them: a missed direction counts one.
  int4 nodes_x() const { return i2 >= i1 ? i2 - i1 + 1 : 0; }
  int4 nodes_y() const { return j2 >= j1 ? j2 - j1 + 1 : 0; }
  int4 nodes_z() const { return k2 >= k1 ? k2 - k1 + 1 : 0; }
  int4 nodes() const { return nodes_x() * nodes_y() * nodes_z(); }
  // Some direction holds no node.
  bool empty() const { return nodes() == 0; }
};

// Converts the box (x1, x2, y1, y2, z1, z2 in input length units) to metres and
// finds its node ranges; on cylindrical grids the y range is 1..1.
RegionBox region_box(const Sim& s, const real8 (&box)[6]);

}  // namespace vorax
