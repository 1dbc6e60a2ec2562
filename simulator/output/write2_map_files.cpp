#include <ostream>
#include <string>
#include <vector>

#include "common/format/format.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

const Format kFmtCodes{"(12I10)"};
const Format kFmtCoordinates{"(8(1P,G15.7))"};
const Format kFmtTimeLabel{"(A,A,1P,G12.3,A)"};
const Format kFmtName{"(A80)"};
const Format kFmtValues{"(9(1P,G14.6))"};
const Format kFmtTemperatures{"(11F11.3)"};
const Format kFmtMassFractions{"(11F11.7)"};

// From this selector on the initialisation computes the heads.
constexpr int4 kHeadsComputed = 200;

// f(a(i)) for entries 1..n.
template <class F>
std::vector<real8> mapped(const Array1<real8>& a, int4 n, F f) {
  std::vector<real8> v(static_cast<std::size_t>(n));
  for (int4 i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = f(a(i));
  return v;
}

// factor x a(i) for entries 1..n.
std::vector<real8> converted(const Array1<real8>& a, int4 n, real8 factor) {
  return mapped(a, n, [&](real8 x) { return x * factor; });
}

std::vector<int4> first_entries(const Array1<int4>& a, int4 n) {
  std::vector<int4> v(static_cast<std::size_t>(n));
  for (int4 i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = a(i);
  return v;
}

void write_grid_block(Sim& s, Unit u) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const real8 cnvli = s.mcp.cnvli;
  std::ostream& out = s.io.out(u);
  write(out, kFmtCodes, first_entries(s.mcb.ibc, mcg.nxyz));
  write(out, kFmtCoordinates, converted(mcn.x, mcg.nx, cnvli));
  write(out, kFmtCoordinates, converted(mcn.y, mcg.ny, cnvli));
  write(out, kFmtCoordinates, converted(mcn.z, mcg.nz, cnvli));
}

void write_initial_label(Sim& s, Unit u) {
  write(s.io.out(u), kFmtTimeLabel, " Initial Conditions; ", " Time ", s.mcv.time * s.mcp.cnvtmi,
        " (" + std::string(s.mcch.unittm.trimmed()) + ")");
}

void write_pmap_initial(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  const int4 n = s.mcg.nxyz;
  std::ostream& out = s.io.out(Unit::Pmap);
  write_initial_label(s, Unit::Pmap);
  write(out, kFmtName, mcch.plbl.view());
  write(out, kFmtValues, converted(mcv.p, n, mcp.cnvpi));
  if (mcc.heat) {
    write(out, kFmtName, mcch.tlbl.view());
    write(out, kFmtTemperatures, mapped(mcv.t, n, [&](real8 x) { return x * mcp.cnvt1i + mcp.cnvt2i; }));
  }
  if (mcc.solute) {
    write(out, kFmtName, mcch.clbl.view());
    write(out, kFmtMassFractions, mapped(mcv.c, n, [&](real8 c) {
            return mcc.scalmf ? (c - mcp.w0) / (mcp.w1 - mcp.w0) : c;
          }));
  }
}

// Heads exist only where the initialisation computed them.
void write_pmap2_initial(Sim& s) {
  const auto& mcp = s.mcp;
  const int4 n = s.mcg.nxyz;
  std::ostream& out = s.io.out(Unit::Pmap2);
  write_initial_label(s, Unit::Pmap2);
  write(out, kFmtName, "Free surface index array");
  write(out, kFmtCodes, first_entries(s.mcb.mfsbc, s.mcg.nxy));
  if (s.mcc.iprptc >= kHeadsComputed) {
    write(out, kFmtName, "Head (local density)");
    write(out, kFmtValues, converted(s.mg2.hdprnt, n, mcp.cnvli));
  }
  write(out, kFmtName, "Density");
  write(out, kFmtValues, converted(s.mcv.den, n, mcp.cnvdi));
}

}  // namespace

// Every run writes these blocks, whatever its map options.
void write2_map_files(Sim& s) {
  write_grid_block(s, Unit::Pmap);
  write_pmap_initial(s);
  write_grid_block(s, Unit::Pmap2);
  if (s.mcb.fresur) write_pmap2_initial(s);
  write_grid_block(s, Unit::Vmap);
}

}  // namespace vorax
