/*
 * Gives a Sim the boundary lists and wells a test names directly, without deriving them from cell
 * codes. Each setter stores its count and sizes the list and the per-cell arrays to match. mcb.ibc
 * is not touched, so a test that needs matching codes sets them itself. The grid must be in place
 * first, because set_flux_cells and set_wells size arrays from mcg.
 */
#include "tests/simulator/support/bc_lists.h"

#include <initializer_list>
#include <vector>

namespace vorax::test {

namespace {

int4 count_of(const std::vector<int4>& cells) { return static_cast<int4>(cells.size()); }

void fill_cells(Array1<int4>& list, const std::vector<int4>& cells) {
  list.allocate(count_of(cells));
  // The list counts from 1 and the vector from 0.
  for (int4 i = 1; i <= count_of(cells); ++i) list(i) = cells[static_cast<std::size_t>(i - 1)];
}

void zeros(int4 n, std::initializer_list<Array1<real8>*> arrays) {
  for (Array1<real8>* a : arrays) a->allocate(n);
}

}  // namespace

void set_flux_cells(Sim& s, const std::vector<int4>& cells) {
  auto& b = s.mcb;
  b.nfbc = count_of(cells);
  b.lnz2 = b.nfbc + 1;
  fill_cells(b.mfbc, cells);
  zeros(b.nfbc, {&b.qffbc, &b.qhfbc, &b.qsfbc, &b.sffb, &b.sfvfb, &b.shfb, &b.ssfb, &b.ccffb, &b.ccfvfb, &b.cchfb,
                 &b.ccsfb, &b.denfbc, &b.tflx, &b.cflx});
  s.mg2.qfbcv.allocate(s.mcg.nxyz);
}

void set_leakage_cells(Sim& s, const std::vector<int4>& cells) {
  auto& b = s.mcb;
  b.nlbc = count_of(cells);
  b.lnz3 = b.nlbc + 1;
  fill_cells(b.mlbc, cells);
  zeros(b.nlbc, {&b.qflbc, &b.qhlbc, &b.qslbc, &b.sflb, &b.sfvlb, &b.shlb, &b.sslb, &b.ccflb, &b.ccfvlb, &b.cchlb,
                 &b.ccslb, &b.klbc, &b.bblbc, &b.zelbc, &b.denlbc, &b.vislbc, &b.philbc, &b.tlbc, &b.clbc, &b.albc,
                 &b.blbc});
}

void set_et_cells(Sim& s, const std::vector<int4>& cells) {
  auto& b = s.mcb;
  b.netbc = count_of(cells);
  fill_cells(b.metbc, cells);
  zeros(b.netbc, {&b.qfetbc, &b.qhetbc, &b.qsetbc, &b.sfetb, &b.sfvetb, &b.shetb, &b.ssetb, &b.ccfetb, &b.ccfvetb,
                  &b.cchetb, &b.ccsetb, &b.qetbc, &b.betbc, &b.zlsetb, &b.a1etbc, &b.a2etbc});
}

void set_aquifer_cells(Sim& s, const std::vector<int4>& cells) {
  auto& b = s.mcb;
  b.naifc = count_of(cells);
  fill_cells(b.maifc, cells);
  zeros(b.naifc, {&b.qfaif, &b.qhaif, &b.qsaif, &b.sfaif, &b.sfvaif, &b.shaif, &b.ssaif, &b.ccfaif, &b.ccfvaif,
                  &b.cchaif, &b.ccsaif, &b.vaifc, &b.wcaif, &b.paif, &b.denoar, &b.taif, &b.caif, &b.aaif,
                  &b.baif});
}

void set_heat_conduction_cells(Sim& s, const std::vector<int4>& cells, const std::vector<real8>& z) {
  auto& b = s.mcb;
  b.nhcbc = count_of(cells);
  b.nhcn = static_cast<int4>(z.size());
  fill_cells(b.mhcbc, cells);
  zeros(b.nhcbc, {&b.qhcbc, &b.shhcb, &b.cchhcb, &b.karhc, &b.dthhc, &b.dqhcdt});
  zeros(b.nhcn, {&b.zhcbc, &b.a1hc, &b.a2hc, &b.a3hc});
  // One value per node and cell: 3 nodes and 2 cells give 6 entries.
  zeros(b.nhcn * b.nhcbc, {&b.thcbc, &b.tphcbc});
  for (int4 j = 1; j <= b.nhcn; ++j) b.zhcbc(j) = z[static_cast<std::size_t>(j - 1)];
  // Interior nodes only, so the first and last rows stay as allocated. The distances must increase
  // strictly, since a spacing of 0 would be a divisor.
  for (int4 j = 2; j < b.nhcn; ++j) {
    const real8 lo = b.zhcbc(j) - b.zhcbc(j - 1);
    const real8 hi = b.zhcbc(j + 1) - b.zhcbc(j);
    // The second difference is a1hc * T(j-1) - a2hc * T(j) + a3hc * T(j+1). For z = 0, 1, 3 node 2
    // has lo = 1 and hi = 2, hence 2/3, 1 and 1/3; T = z^2 then gives -1 + 9/3 = 2, the exact
    // second derivative.
    b.a1hc(j) = 2 / (lo * (lo + hi));
    b.a3hc(j) = 2 / (hi * (lo + hi));
    b.a2hc(j) = b.a1hc(j) + b.a3hc(j);
  }
}

void set_wells(Sim& s, int4 n) {
  auto& w = s.mcw;
  w.nwel = n;
  for (Array1<int4>* a : {&w.wqmeth, &w.iw, &w.jw, &w.lcbw, &w.lctw}) a->allocate(n);
  zeros(n, {&w.qwm, &w.qhw, &w.qsw, &w.stfwi, &w.sthwi, &w.stswi, &w.stfwp, &w.sthwp, &w.stswp});
  zeros(s.mcg.nz * n, {&w.qflyr, &w.qhlyr, &w.qslyr, &w.qwlyr, &w.denwk});
  w.tfw.allocate(s.mcg.nz);
}

}  // namespace vorax::test
