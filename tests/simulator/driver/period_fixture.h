// What the tests of one group 3 period share: the boundary-condition lists and
// wells of a tiny model set directly, as initialisation leaves them, and the
// not-given marker. Header only.
#pragma once

#include <initializer_list>
#include <vector>

#include "common/array/array.h"
#include "common/array/types.h"
#include "simulator/model/machine_constants.h"
#include "simulator/model/sim.h"

namespace vorax::test {

inline constexpr real8 kMarker = machine_constants::kNotGiven;

// Wells 1..n with the methods given, every well array of a period at 0.
inline void set_wells(Sim& s, std::initializer_list<int4> methods) {
  auto& mcw = s.mcw;
  mcw.nwel = static_cast<int4>(methods.size());
  mcw.wqmeth.allocate(mcw.nwel);
  int4 w = 1;
  for (int4 q : methods) mcw.wqmeth(w++) = q;
  for (Array1<real8>* a : {&mcw.qwv, &mcw.pwsurs, &mcw.pwsur, &mcw.pwkt, &mcw.pwkts, &mcw.twsrkt, &mcw.twkt,
                           &mcw.cwkt, &mcw.cwkts})
    a->allocate(mcw.nwel, 0.0);
}

// Cell lists in the order given, with their codes, each value array of the
// list at `fill`.
inline void set_specified_cells(Sim& s, const std::vector<int4>& cells, int4 code, real8 fill) {
  auto& mcb = s.mcb;
  mcb.nsbc = static_cast<int4>(cells.size());
  mcb.msbc.allocate(mcb.nsbc);
  for (int4 l = 1; l <= mcb.nsbc; ++l) mcb.ibc(mcb.msbc(l) = cells[l - 1]) = code;
  for (Array1<real8>* a : {&mcb.psbc, &mcb.tsbc, &mcb.csbc}) a->allocate(mcb.nsbc, fill);
}

inline void set_flux_cells(Sim& s, const std::vector<int4>& cells, int4 code, real8 fill) {
  auto& mcb = s.mcb;
  mcb.nfbc = static_cast<int4>(cells.size());
  mcb.mfbc.allocate(mcb.nfbc);
  for (int4 l = 1; l <= mcb.nfbc; ++l) mcb.ibc(mcb.mfbc(l) = cells[l - 1]) = code;
  for (Array1<real8>* a : {&mcb.denfbc, &mcb.tflx, &mcb.cflx, &mcb.qhfbc, &mcb.qsfbc}) a->allocate(mcb.nfbc, fill);
  for (Array1<real8>* a : {&s.mcg.arxfbc, &s.mcg.aryfbc, &s.mcg.arzfbc}) a->allocate(mcb.nfbc, 0.0);
  s.mg2.qfbcv.allocate(s.mcg.nxyz, fill);
  mcb.lnz2 = mcb.nfbc + 1;
}

// Leakage cells, then river cells with their segment counts (the river part
// begins at lnz3).
inline void set_leakage_cells(Sim& s, const std::vector<int4>& cells, const std::vector<int4>& river_cells,
                              const std::vector<int4>& segments, int4 code, real8 fill) {
  auto& mcb = s.mcb;
  const int4 n0 = static_cast<int4>(cells.size());
  mcb.nlbc = n0 + static_cast<int4>(river_cells.size());
  mcb.lnz3 = n0 + 1;
  mcb.mlbc.allocate(mcb.nlbc);
  mcb.nlseg.allocate(mcb.nlbc, 1);
  for (int4 l = 1; l <= mcb.nlbc; ++l) {
    mcb.mlbc(l) = l <= n0 ? cells[l - 1] : river_cells[l - n0 - 1];
    if (l > n0) mcb.nlseg(l) = segments[l - n0 - 1];
    mcb.ibc(mcb.mlbc(l)) = code;
  }
  for (Array1<real8>* a : {&mcb.philbc, &mcb.denlbc, &mcb.vislbc, &mcb.tlbc, &mcb.clbc}) a->allocate(mcb.nlbc, fill);
}

inline void set_evapotranspiration_cells(Sim& s, const std::vector<int4>& cells, real8 area, real8 fill) {
  auto& mcb = s.mcb;
  mcb.netbc = static_cast<int4>(cells.size());
  mcb.metbc.allocate(mcb.netbc);
  for (int4 l = 1; l <= mcb.netbc; ++l) mcb.ibc(mcb.metbc(l) = cells[l - 1]) = 7000000;
  mcb.qetbc.allocate(mcb.netbc, fill);
  s.mcg.arzetb.allocate(mcb.netbc, area);
}

inline void set_aquifer_influence_cells(Sim& s, const std::vector<int4>& cells, real8 fill) {
  auto& mcb = s.mcb;
  mcb.naifc = static_cast<int4>(cells.size());
  mcb.maifc.allocate(mcb.naifc);
  for (int4 l = 1; l <= mcb.naifc; ++l) mcb.ibc(mcb.maifc(l) = cells[l - 1]) = 400000000;
  for (Array1<real8>* a : {&mcb.denoar, &mcb.taif, &mcb.caif}) a->allocate(mcb.naifc, fill);
}

// The always-present arrays of a period, and any others named, all "not given".
inline void allocate_period(Sim& s, std::initializer_list<Array1<real8>*> more = {}) {
  for (Array1<real8>* a : {&s.mg3.ucbc, &s.mg3.udenbc, &s.mg3.utbc}) a->allocate(s.mcg.nxyz, kMarker);
  for (Array1<real8>* a : more) a->allocate(s.mcg.nxyz, kMarker);
}

}  // namespace vorax::test
