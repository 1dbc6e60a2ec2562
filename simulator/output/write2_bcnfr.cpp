// write2_bcnfr: the grid records and the cell lists of each boundary type in the "Bcnfr." file.
#include <stdexcept>
#include <string>

#include "common/bcnfr/bcnfr.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// The first n entries of a, as a record holds them.
template <class T>
Array1<T> first_entries(const Array1<T>& a, int4 n, const char* what) {
  if (n > 0 && (!a.allocated() || a.lbound() != 1 || a.ubound() < n))
    throw std::logic_error(std::string("Bcnfr. records: ") + what + " holds fewer than " + std::to_string(n) +
                           " entries");
  Array1<T> v;
  v.allocate(n);
  for (int4 i = 1; i <= n; ++i) v(i) = a(i);
  return v;
}

Array1<real8> scaled(const Array1<real8>& a, int4 n, real8 factor, const char* what) {
  Array1<real8> v = first_entries(a, n, what);
  for (int4 i = 1; i <= n; ++i) v(i) *= factor;
  return v;
}

}  // namespace

// The node codes, the coordinates in the run's length unit, then the count and
// node list of every type that has cells.
void write2_bcnfr(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const auto& mcb = s.mcb;
  const real8 cnvli = s.mcp.cnvli;
  RecordWriter& w = s.io.writer(Unit::Bcnfr);

  BcnfrHeader h;
  h.nx = mcg.nx;
  h.ny = mcg.ny;
  h.nz = mcg.nz;
  h.nxy = mcg.nxy;
  h.nxyz = mcg.nxyz;
  Array1<int4> ibc = first_entries(mcb.ibc, mcg.nxyz, "mcb.ibc");
  Array1<real8> x = scaled(mcn.x, mcg.nx, cnvli, "mcn.x");
  Array1<real8> y = scaled(mcn.y, mcg.ny, cnvli, "mcn.y");
  Array1<real8> z = scaled(mcn.z, mcg.nz, cnvli, "mcn.z");
  bcnfr_grid(w, h, ibc, x, y, z);

  struct TypeList {
    BcnfrClass type;
    int4 count;
    const Array1<int4>& list;
    const char* name;
  };
  const TypeList lists[] = {
      {BcnfrClass::SpecifiedValue, mcb.nsbc, mcb.msbc, "mcb.msbc"},
      {BcnfrClass::SpecifiedFlux, mcb.nfbc, mcb.mfbc, "mcb.mfbc"},
      {BcnfrClass::Leakage, mcb.nlbc, mcb.mlbc, "mcb.mlbc"},
      {BcnfrClass::Evapotranspiration, mcb.netbc, mcb.metbc, "mcb.metbc"},
      {BcnfrClass::AquiferInfluence, mcb.naifc, mcb.maifc, "mcb.maifc"},
      {BcnfrClass::HeatConduction, mcb.nhcbc, mcb.mhcbc, "mcb.mhcbc"},
  };
  for (const TypeList& t : lists) {
    if (t.count <= 0) continue;
    int4 count = t.count;
    bcnfr_count(w, t.type, count);
    Array1<int4> nodes = first_entries(t.list, t.count, t.name);
    bcnfr_node_list(w, t.type, mcg.nxyz, nodes);
  }
}

}  // namespace vorax
