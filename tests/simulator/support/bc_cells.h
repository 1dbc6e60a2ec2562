// Test-side helpers for the boundary-condition cell lists of init2: codes of
// single cells and the lists read back as vectors. Header only.
#pragma once

#include <memory>
#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/init/init2.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/box_input.h"
#include "tests/simulator/support/init2_sections.h"

namespace vorax::test {

inline void set_code(Sim& s, int4 i, int4 j, int4 k, int4 code) { s.mcb.ibc(s.mcg.cellno(i, j, k)) = code; }

// Entries 1..n of a list.
template <class T>
std::vector<T> first(const Array1<T>& a, int4 n) {
  std::vector<T> v;
  for (int4 l = 1; l <= n; ++l) v.push_back(a(l));
  return v;
}

// Switches every one of the six types on with the count c of record 1.7.
inline void set_all_counts(Sim& s, int4 c) {
  auto& mcb = s.mcb;
  mcb.nsbc = mcb.nfbc = mcb.nlbc = mcb.netbc = mcb.naifc = mcb.nhcbc = c;
}

// The per-cell input arrays that group 2 allocates for leakage,
// evapotranspiration, aquifer influence and heat conduction, with its presets
// (apportionment factors 1, everything else 0), and an outer heat-conduction
// grid of nhcn nodes at spacing 1 m.
inline void allocate_bc_input(Sim& s, int4 nhcn = 3) {
  auto& mg2 = s.mg2;
  const int4 n = s.mcg.nxyz;
  for (Array1<real8>* a : {&mg2.ubblb, &mg2.uklb, &mg2.uzelb, &mg2.ulsetb, &mg2.ubetb, &mg2.uxx, &mg2.udthhc,
                           &mg2.ukhcbc})
    a->allocate(n, 0.0);
  mg2.unrseg.allocate(n, 0);
  mg2.uvaifc.allocate(n, 1.0);
  s.mcb.nhcn = nhcn;
  s.mcb.zhcbc.allocate(nhcn);
  for (int4 j = 1; j <= nhcn; ++j) s.mcb.zhcbc(j) = j - 1;
  s.mcb.tvzhc.allocate(10, 0.0);
  s.mcb.zthc.allocate(10, 0.0);
}

// A box (by default 3 x 3 x 3 at 1 m spacing, one zone) with the per-cell
// input of the lists allocated and every count 0. A test sets codes, input
// and counts, runs the geometry of init2 (faces, or build which runs it
// when not yet done) and then the lists.
struct ListBox {
  explicit ListBox(const Box& b = {}, const std::vector<ZoneSpec>& zones = {}) : t(make_box_input(b)) {
    if (!zones.empty()) set_zones(t->s, zones);
    allocate_bc_input(t->s);
  }
  Sim& s() { return t->s; }
  int4 node(int4 i, int4 j, int4 k) const { return t->s.mcg.cellno(i, j, k); }
  void code(int4 i, int4 j, int4 k, int4 c) { set_code(t->s, i, j, k, c); }
  Init2Work& faces() {
    if (!w) w = run_to_faces(t->s);
    return *w;
  }
  void build() { init2_bc_lists(t->s, faces()); }
  std::unique_ptr<TestSim> t;
  std::unique_ptr<Init2Work> w;
};

}  // namespace vorax::test
