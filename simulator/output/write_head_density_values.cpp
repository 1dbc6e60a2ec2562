// write_head_density_values: the "Pmap2." value block: free-surface index, heads, densities.
#include <ostream>
#include <vector>

#include "simulator/output/map_values.h"

namespace vorax {

namespace {

// Writes labelled blocks of bare numbers for mapping: the free-surface index where there is a free
// surface, the heads if they were computed, and the density in every case. A reader has to go by
// the labels, since the first two blocks can be absent.
const Format kFmtLabel{"(A80)"};
const Format kFmtValues{"(9(1P,G14.6))"};
const Format kFmtColumns{"(12I10)"};

// From this selector on the heads are computed.
constexpr int4 kHeadsComputed = 200;

// Copies entries 1 to n of a model array into a vector counted from 0; n must not exceed the
// array's length.
std::vector<int4> first_values(const Array1<int4>& a, int4 n) {
  std::vector<int4> v(static_cast<std::size_t>(n));
  for (int4 i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = a(i);
  return v;
}

std::vector<real8> first_values(const Array1<real8>& a, int4 n, real8 factor) {
  std::vector<real8> v(static_cast<std::size_t>(n));
  for (int4 i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = a(i) * factor;
  return v;
}

}  // namespace

void write_head_density_values(Sim& s, std::ostream& out) {
  const auto& mcp = s.mcp;
  const int4 n = s.mcg.nxyz;
  if (s.mcb.fresur) {
    write(out, kFmtLabel, "Free surface index array");
    // One index per column of cells, hence nxy and not nxyz.
    write(out, kFmtColumns, first_values(s.mcb.mfsbc, s.mcg.nxy));
  }
  if (s.mcc.iprptc >= kHeadsComputed) {
    write(out, kFmtLabel, "Head (local density)");
    write(out, kFmtValues, first_values(s.mg2.hdprnt, n, mcp.cnvli));
  }
  write(out, kFmtLabel, "Density");
  write(out, kFmtValues, first_values(s.mcv.den, n, mcp.cnvdi));
}

}  // namespace vorax
