// write_map_values: the "Pmap." value block: pressures, temperatures, mass fractions, labelled.
#include <ostream>
#include <vector>

#include "simulator/output/map_values.h"

namespace vorax {

namespace {

// Writes pressure, then temperature and mass fraction if the run carries them, each as a label
// line followed by the values of all cells in cell order, converted to print units.
const Format kFmtLabel{"(A80)"};
const Format kFmtValues{"(9(1P,G14.6))"};
const Format kFmtMassFractions{"(11F11.7)"};

// Applies f to each cell's value, so a conversion may have an offset; cell m lands at position m -
// 1.
template <class F>
std::vector<real8> cell_values(const Sim& s, const Array1<real8>& a, F f) {
  std::vector<real8> v(static_cast<std::size_t>(s.mcg.nxyz));
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) v[static_cast<std::size_t>(m - 1)] = f(a(m));
  return v;
}

}  // namespace

void write_map_values(Sim& s, std::ostream& out, const Format& temperatures) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  write(out, kFmtLabel, mcch.plbl.view());
  write(out, kFmtValues, cell_values(s, mcv.p, [&](real8 p) { return p * mcp.cnvpi; }));
  if (mcc.heat) {
    write(out, kFmtLabel, mcch.tlbl.view());
    // The caller picks the number format for temperatures alone; the other blocks use fixed ones.
    write(out, temperatures, cell_values(s, mcv.t, [&](real8 t) { return t * mcp.cnvt1i + mcp.cnvt2i; }));
  }
  if (mcc.solute) {
    write(out, kFmtLabel, mcch.clbl.view());
    // Scaled fractions print relative to the range w0 to w1: 0.02 between 0.01 and 0.03 gives 0.5.
    write(out, kFmtMassFractions, cell_values(s, mcv.c, [&](real8 c) {
            return mcc.scalmf ? (c - mcp.w0) / (mcp.w1 - mcp.w0) : c;
          }));
  }
}

}  // namespace vorax
