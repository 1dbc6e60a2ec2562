#include <cassert>
#include <ostream>
#include <span>
#include <string>

#include "common/format/format.h"
#include "simulator/driver/driver.h"
#include "simulator/driver/sim.h"
#include "simulator/driver/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtTimeLine{"(A,I5,A,1P,G13.6,A)"};
const Format kFmtLabel{"(A80)"};
const Format kFmtValues{"(9(1P,G14.6))"};
const Format kFmtTemperatures{"(16F8.2)"};
const Format kFmtMassFractions{"(11F11.7)"};
const Format kFmtColumns{"(12I10)"};

// From this selector on the end-of-step update computes the heads.
constexpr int4 kHeadsComputed = 200;

// f(a(m)) for every cell, in the print work array.
template <class F>
std::span<const real8> cell_values(Sim& s, const Array1<real8>& a, F f) {
  const int4 n = s.mcg.nxyz;
  auto& work = s.mct.aprnt1;
  assert(a.size() >= n && work.size() >= n);
  for (int4 m = 1; m <= n; ++m) work(m) = f(a(m));
  return work.flat().first(static_cast<std::size_t>(n));
}

std::span<const real8> cell_values(Sim& s, const Array1<real8>& a, real8 factor) {
  return cell_values(s, a, [factor](real8 x) { return x * factor; });
}

void write_time_line(Sim& s, std::ostream& out) {
  write(out, kFmtTimeLine, " Time Step No. ", s.mcv.itime, " Time ", s.mcv.time * s.mcp.cnvtmi,
        " (" + std::string(s.mcch.unittm.trimmed()) + ")");
}

void write_pmap_plane(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcv = s.mcv;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Pmap);
  write_time_line(s, out);
  write(out, kFmtLabel, mcch.plbl.view());
  write(out, kFmtValues, cell_values(s, mcv.p, mcp.cnvpi));
  if (mcc.heat) {
    write(out, kFmtLabel, mcch.tlbl.view());
    write(out, kFmtTemperatures, cell_values(s, mcv.t, [&](real8 t) { return t * mcp.cnvt1i + mcp.cnvt2i; }));
  }
  if (mcc.solute) {
    write(out, kFmtLabel, mcch.clbl.view());
    write(out, kFmtMassFractions, cell_values(s, mcv.c, [&](real8 c) {
            return mcc.scalmf ? (c - mcp.w0) / (mcp.w1 - mcp.w0) : c;
          }));
  }
}

void write_pmap2_plane(Sim& s) {
  const auto& mcp = s.mcp;
  std::ostream& out = s.io.out(Unit::Pmap2);
  write_time_line(s, out);
  if (s.mcb.fresur) {
    const auto& mfsbc = s.mcb.mfsbc;
    assert(mfsbc.size() >= s.mcg.nxy);
    write(out, kFmtLabel, "Free surface index array");
    write(out, kFmtColumns, mfsbc.flat().first(static_cast<std::size_t>(s.mcg.nxy)));
  }
  if (s.mcc.iprptc >= kHeadsComputed) {
    write(out, kFmtLabel, "Head (local density)");
    write(out, kFmtValues, cell_values(s, s.mg2.hdprnt, mcp.cnvli));
  }
  write(out, kFmtLabel, "Density");
  write(out, kFmtValues, cell_values(s, s.mcv.den, mcp.cnvdi));
}

}  // namespace

// The decision is taken also when the contour maps are off, so that the
// map category never holds a passed time for the earliest due time.
void write5_map_planes(Sim& s, const Write5Due& due) {
  auto& mcc = s.mcc;
  const bool now = mcc.primap != 0 && print_control(s, mcc.primap, due.tu, s.mcv.itime, due.tc, mcc.timprpmap);
  if (!now || !mcc.cntmap) return;
  write_pmap_plane(s);
  write_pmap2_plane(s);
}

}  // namespace vorax
