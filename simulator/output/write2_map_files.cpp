// write2_map_files: the map files' grid blocks and the initial blocks of "Pmap." and "Pmap2.".
#include <ostream>
#include <string>
#include <vector>

#include "common/format/format.h"
#include "simulator/output/map_values.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

const Format kFmtCodes{"(12I10)"};
const Format kFmtCoordinates{"(8(1P,G15.7))"};
const Format kFmtTimeLabel{"(A,A,1P,G12.3,A)"};
const Format kFmtTemperatures{"(11F11.3)"};

// factor x a(i) for entries 1..n.
std::vector<real8> converted(const Array1<real8>& a, int4 n, real8 factor) {
  std::vector<real8> v(static_cast<std::size_t>(n));
  for (int4 i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = a(i) * factor;
  return v;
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
  write_initial_label(s, Unit::Pmap);
  write_map_values(s, s.io.out(Unit::Pmap), kFmtTemperatures);
}

// Written only in free-surface runs, so the free-surface index always comes first.
void write_pmap2_initial(Sim& s) {
  write_initial_label(s, Unit::Pmap2);
  write_head_density_values(s, s.io.out(Unit::Pmap2));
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
