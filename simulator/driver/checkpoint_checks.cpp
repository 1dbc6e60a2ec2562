// What a dump of the checkpoint file must hold before the restart loader lets
// any stage use it: the counts of records 1 to 4 consistent with each other
// and with the grid, and every value of the later records that sizes, indexes
// or shapes what the stages read within what the counts allow.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "simulator/model/allocation.h"
#include "simulator/model/checkpoint_layout.h"
#include "simulator/model/errors.h"
#include "simulator/model/solver_tables.h"

namespace vorax {

namespace {

// Tests a checkpoint dump in two passes and reports the first fault as a record, an item and a
// message; an empty CheckpointFault means that nothing was found. checkpoint_counts_fault comes
// first, because its counts size the arrays and bound the loops of everything after it. A
// CheckpointOrdering then rebuilds the solver's index tables from those counts in a Sim of its
// own. checkpoint_state_fault compares the dump with these tables and checks zones, coordinates,
// wells and boundary cells. The order of the tests matters, since later ones index with values
// that earlier ones have bounded.
constexpr std::int64_t kLargestCount = std::numeric_limits<int4>::max();
// Codes of nine decimal digits, or -1 for an inactive cell.
constexpr int4 kLargestCode = 999999999;
// The neighbour test compares codes with this value alone, so it relies on the range test having
// refused other negative codes.
constexpr int4 kInactive = -1;
// Well methods that error4 accepts.
constexpr int4 kLargestWellMethod = 50;

std::string named(std::string_view name, std::int64_t v) { return std::string(name) + " = " + std::to_string(v); }

// The first element of a table outside lo..hi, named with its index.
template <int R>
CheckpointFault outside(int record, int item, std::string_view name, const Array<int4, R>& a, std::int64_t lo,
                        std::int64_t hi) {
  // The table is walked in storage order, whatever its rank, and the index in the message is the
  // position in that order counted from 1. An empty table passes.
  const auto v = a.flat();
  for (std::size_t k = 0; k < v.size(); ++k) {
    // Both limits are allowed values, so 0..0 demands a table of zeros.
    if (v[k] >= lo && v[k] <= hi) continue;
    return {record, item,
            std::string(name) + "(" + std::to_string(k + 1) + ") = " + std::to_string(v[k]) + " is outside " +
                std::to_string(lo) + ".." + std::to_string(hi)};
  }
  return {};
}

// The first element of a table of the dump that differs from what the grid's
// ordering gives.
template <int R>
CheckpointFault differs(int record, int item, std::string_view name, const Array<int4, R>& got,
                        const Array<int4, R>& want) {
  const auto g = got.flat();
  const auto w = want.flat();
  // Sizes are compared first because the loop below runs to the size of one table and indexes
  // both.
  if (g.size() != w.size())
    return {record, item, std::string(name) + " holds " + std::to_string(g.size()) + " entries, the ordering " +
                              std::to_string(w.size())};
  for (std::size_t k = 0; k < g.size(); ++k) {
    if (g[k] == w[k]) continue;
    return {record, item,
            std::string(name) + " entry " + std::to_string(k + 1) + " is " + std::to_string(g[k]) +
                ", the ordering of this grid gives " + std::to_string(w[k])};
  }
  return {};
}

CheckpointFault unequal(int record, int item, std::string_view name, int4 got, int4 want) {
  if (got == want) return {};
  return {record, item, named(name, got) + " differs from " + std::to_string(want) + ", what the grid gives"};
}

// Coordinates of the node planes: finite and, unless `any_order`, strictly
// increasing.
CheckpointFault planes(int item, std::string_view name, const Array1<real8>& a, bool any_order = false) {
  for (int4 k = a.lbound(); k <= a.ubound(); ++k) {
    // Finiteness comes first, so a NaN gets its own message and does not reach the order test.
    if (!std::isfinite(a(k)))
      return {15, item, std::string(name) + "(" + std::to_string(k) + ") is not a finite number"};
    // Equal neighbours fail as well as falling ones. The test on k keeps a(k - 1) from being read
    // before the first element.
    if (!any_order && k > a.lbound() && !(a(k) > a(k - 1)))
      return {15, item, std::string(name) + "(" + std::to_string(k) + ") does not lie beyond " + std::string(name) +
                            "(" + std::to_string(k - 1) + ")"};
  }
  return {};
}

// Zone ranges as error4 accepts them: at least two node planes in each
// direction inside the grid (one row j = 1 on a cylindrical grid).
CheckpointFault zones(const Sim& s) {
  const auto& g = s.mcg;
  struct Range {
    const Array1<int4>* lo;
    const Array1<int4>* hi;
    int item;
    const char* name;
    int4 n;
  };
  // The item number also tells the directions apart: item 3 marks the j range, which has its own
  // rule on a cylindrical grid.
  const Range ranges[] = {{&g.i1z, &g.i2z, 1, "mcg.i1z", g.nx},
                          {&g.j1z, &g.j2z, 3, "mcg.j1z", g.ny},
                          {&g.k1z, &g.k2z, 5, "mcg.k1z", g.nz}};
  for (int4 iz = 1; iz <= g.npmz; ++iz) {
    for (const Range& r : ranges) {
      const int4 lo = (*r.lo)(iz);
      const int4 hi = (*r.hi)(iz);
      const bool row = s.mcc.cylind && r.item == 3;
      // With nx = 5 a zone from 4 to 5 passes, while 5 to 5 fails because it spans no cell, and 4
      // to 6 fails because it leaves the grid.
      const bool sound = row ? lo == 1 && hi == 1 : lo >= 1 && lo < hi && hi <= r.n;
      if (sound) continue;
      return {12, r.item,
              "zone " + std::to_string(iz) + " spans " + std::string(r.name) + " = " + std::to_string(lo) + " to " +
                  std::to_string(hi) + ", not " + (row ? "1 to 1" : "two or more planes of 1.." + std::to_string(r.n))};
    }
  }
  return {};
}

// The neighbour table as the codes give it: the node of each face
// neighbour inside the grid when both cells are active, else 0 (the sign
// marks specified-value cells and is not checked).
CheckpointFault neighbours(const Sim& s) {
  const auto& g = s.mcg;
  const auto& ibc = s.mcb.ibc;
  const auto& cin = s.mcs.cin;
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) {
        // Nodes are numbered with i fastest, then j, then k. With nx = 4 and nxy = 12, the node i
        // = 2, j = 3, k = 2 is 2 + 8 + 12 = 22, and its neighbours in k are 10 and 34.
        const int4 m = i + g.nx * (j - 1) + g.nxy * (k - 1);
        // Slot 0 is a filler, so that sl runs from 1 to 6 as in the first index of cin. Both
        // arrays must keep the same order of faces: k - 1, j - 1, i - 1, i + 1, j + 1, k + 1.
        const bool inside[7] = {false, k > 1, j > 1, i > 1, i < g.nx, j < g.ny, k < g.nz};
        const int4 step[7] = {0, -g.nxy, -g.nx, -1, 1, g.nx, g.nxy};
        for (int sl = 1; sl <= 6; ++sl) {
          const int4 n = m + step[sl];
          // inside[sl] has to be tested before ibc(n) is read, since n may lie outside the table.
          // It may also be a real node that is no neighbour: with nx = 4, node 4 plus 1 is node 5,
          // the start of the next row.
          const std::int64_t want = ibc(m) != kInactive && inside[sl] && ibc(n) != kInactive ? n : 0;
          // Widened before abs, because the lowest 32-bit value has no positive counterpart in 32
          // bits.
          const std::int64_t got = std::abs(std::int64_t{cin(sl, m)});
          if (got == want) continue;
          return {21, 2,
                  "mcs.cin(" + std::to_string(sl) + ", " + std::to_string(m) + ") = " + std::to_string(cin(sl, m)) +
                      ", the neighbour of the codes is " + std::to_string(want)};
        }
      }
  return {};
}

CheckpointFault solver_tables(const Sim& s, CheckpointOrdering& ordering) {
  const auto& mcs = s.mcs;
  const bool direct = s.mcc.slmeth == 1;
  // The direction comes from the dump and is handed on to reordr, so it is bounded before the
  // tables are asked for. The direct solver ignores it there, and its stored value is compared
  // further down.
  if (!direct && (mcs.idir < 1 || mcs.idir > 6)) return {24, 1, named("mcs.idir", mcs.idir) + " is outside 1..6"};
  // Refers to the tables inside the ordering, which a later call with another direction
  // overwrites.
  const Mcs& o = ordering.tables(mcs.idir);
  if (auto f = differs(19, 1, "mcs.ind", mcs.ind, o.ind)) return f;
  if (auto f = differs(19, 2, "mcs.mrno", mcs.mrno, o.mrno)) return f;
  if (auto f = differs(19, 3, "mcs.mord", mcs.mord, o.mord)) return f;
  if (direct) {
    // With the direct solver these two tables must hold zeros only.
    if (auto f = outside(20, 1, "mcs.ip1", mcs.ip1, 0, 0)) return f;
    if (auto f = outside(20, 2, "mcs.ip1r", mcs.ip1r, 0, 0)) return f;
    if (auto f = differs(20, 3, "mcs.ipenv", mcs.ipenv, o.ipenv)) return f;
  }
  if (auto f = differs(21, 1, "mcs.ci", mcs.ci, o.ci)) return f;
  if (auto f = neighbours(s)) return f;
  if (!direct) {
    if (auto f = differs(22, 1, "mcs.cir", mcs.cir, o.cir)) return f;
    if (auto f = differs(22, 2, "mcs.cirh", mcs.cirh, o.cirh)) return f;
    if (auto f = differs(22, 3, "mcs.cirl", mcs.cirl, o.cirl)) return f;
    if (auto f = differs(23, 1, "mcs.mar1", mcs.mar1, o.mar1)) return f;
  }
  // For the iterative solvers the ordering was built from this very value, so comparing it would
  // prove nothing.
  if (direct)
    if (auto f = unequal(24, 1, "mcs.idir", mcs.idir, o.idir)) return f;
  if (auto f = unequal(24, 2, "mcs.nbn", mcs.nbn, o.nbn)) return f;
  if (auto f = unequal(24, 3, "mcs.nrn", mcs.nrn, o.nrn)) return f;
  // The dump writes 0 for the iterative solvers.
  return unequal(24, 5, "mcs.nd4n", mcs.nd4n, direct ? o.nd4n : 0);
}

CheckpointFault wells(const Sim& s) {
  const auto& w = s.mcw;
  const auto& g = s.mcg;
  for (int4 l = 1; l <= w.nwel; ++l) {
    const std::string well = "well " + std::to_string(l) + ": ";
    if (w.iw(l) < 1 || w.iw(l) > g.nx) return {31, 1, well + named("mcw.iw", w.iw(l)) + " is outside 1..nx"};
    if (w.jw(l) < 1 || w.jw(l) > g.ny) return {31, 2, well + named("mcw.jw", w.jw(l)) + " is outside 1..ny"};
    // The upper limit needs no test here, because the next one implies it: lctw must lie above
    // lcbw and not above nz. With nz = 5, lcbw = 5 leaves no lctw that passes.
    if (w.lcbw(l) < 1) return {31, 3, well + named("mcw.lcbw", w.lcbw(l)) + " is below 1"};
    if (w.lctw(l) <= w.lcbw(l) || w.lctw(l) > g.nz)
      return {31, 4, well + named("mcw.lctw", w.lctw(l)) + " is not between lcbw + 1 and nz"};
    if (w.wqmeth(l) < 0 || w.wqmeth(l) > kLargestWellMethod)
      return {31, 5, well + named("mcw.wqmeth", w.wqmeth(l)) + " is outside 0..50"};
  }
  return {};
}

CheckpointFault boundary_cells(const Sim& s) {
  const auto& b = s.mcb;
  const int4 n = s.mcg.nxyz;
  if (auto f = outside(36, 1, "mcb.ibc", b.ibc, kInactive, kLargestCode)) return f;
  // The sum is formed in 64 bits, since a count at the 32-bit limit plus 1 would overflow.
  if (b.lnz2 < 0 || b.lnz2 > std::int64_t{b.nfbc} + 1)
    return {37, 2, named("mcb.lnz2", b.lnz2) + " is outside 0..nfbc + 1"};
  if (b.lnz3 < 0 || b.lnz3 > std::int64_t{b.nlbc} + 1)
    return {37, 3, named("mcb.lnz3", b.lnz3) + " is outside 0..nlbc + 1"};
  if (b.nztphc < 0 || b.nztphc > 10) return {37, 6, named("mcb.nztphc", b.nztphc) + " is outside 0..10"};
  // A class without cells skips its test, so its table is not looked at. The same holds for the
  // lists below, whose entries are node numbers from 1 to nxyz.
  if (b.naifc > 0)
    if (auto f = outside(39, 1, "mcb.maifc", b.maifc, 1, n)) return f;
  if (b.netbc > 0)
    if (auto f = outside(41, 1, "mcb.metbc", b.metbc, 1, n)) return f;
  if (b.nfbc > 0)
    if (auto f = outside(42, 1, "mcb.mfbc", b.mfbc, 1, n)) return f;
  if (b.nhcbc > 0)
    if (auto f = outside(43, 1, "mcb.mhcbc", b.mhcbc, 1, n)) return f;
  if (b.nlbc > 0)
    if (auto f = outside(44, 1, "mcb.mlbc", b.mlbc, 1, n)) return f;
  if (b.nsbc > 0)
    if (auto f = outside(45, 1, "mcb.msbc", b.msbc, 1, n)) return f;
  // Unlike the cell lists above, this table may hold 0 as well as a node number.
  if (b.fresur)
    if (auto f = outside(46, 1, "mcb.mfsbc", b.mfsbc, 0, n)) return f;
  return {};
}

}  // namespace

CheckpointFault checkpoint_counts_fault(const Sim& s, const CheckpointExtras& x) {
  const auto& mcg = s.mcg;
  const auto& mcb = s.mcb;
  const auto& mcs = s.mcs;
  struct Count {
    int record, item;
    std::string_view name;
    int4 v;
  };
  // Record and item say where a fault is reported, and the loop over record 2 further down also
  // selects by them. The solver method, item 1 of record 4, is missing here because it has a test
  // of its own.
  const Count counts[] = {
      {1, 1, "npmz", mcg.npmz},   {1, 2, "nx", mcg.nx},         {1, 3, "nxy", mcg.nxy},
      {1, 4, "nxyz", mcg.nxyz},   {1, 5, "ny", mcg.ny},         {1, 6, "nz", mcg.nz},
      {1, 7, "nxyzh", mcg.nxyzh}, {2, 1, "nsbc", mcb.nsbc},     {2, 2, "nfbc", mcb.nfbc},
      {2, 3, "nlbc", mcb.nlbc},   {2, 4, "netbc", mcb.netbc},   {2, 5, "naifc", mcb.naifc},
      {2, 6, "nhcbc", mcb.nhcbc}, {2, 7, "nhcn", mcb.nhcn},     {3, 1, "nwel", s.mcw.nwel},
      {4, 2, "nbn", mcs.nbn},     {4, 3, "nrn", mcs.nrn},       {4, 4, "nsdr", mcs.nsdr},
      {4, 5, "envelope length", x.envelope},
  };
  for (const Count& c : counts)
    if (c.v < 0) return {c.record, c.item, "negative count " + named(c.name, c.v)};
  // The smallest grid group 1 accepts.
  if (mcg.nx < 2) return {1, 2, "a grid too small for a run: " + named("nx", mcg.nx)};
  if (mcg.ny < 1) return {1, 5, "a grid too small for a run: " + named("ny", mcg.ny)};
  if (mcg.nz < 2) return {1, 6, "a grid too small for a run: " + named("nz", mcg.nz)};
  // Each product stays within 64 bits: both factors fit 32 bits.
  const std::int64_t nxy = std::int64_t{mcg.nx} * mcg.ny;
  // Refused before nz is multiplied in, which keeps the next product within 64 bits. For example,
  // 50000 by 50000 gives 2500000000, above the limit of 2147483647.
  if (nxy > kLargestCount) return {1, 3, "nx*ny = " + std::to_string(nxy) + " nodes do not fit a 32-bit count"};
  const std::int64_t nxyz = nxy * mcg.nz;
  if (nxyz > kLargestCount) return {1, 4, "nx*ny*nz = " + std::to_string(nxyz) + " nodes do not fit a 32-bit count"};
  // The stored products are compared with the computed ones, because later code indexes with the
  // stored values.
  if (mcg.nxy != nxy) return {1, 3, named("nxy", mcg.nxy) + " differs from nx*ny = " + std::to_string(nxy)};
  if (mcg.nxyz != nxyz) return {1, 4, named("nxyz", mcg.nxyz) + " differs from nx*ny*nz = " + std::to_string(nxyz)};
  // Half of the nodes, rounded up: 27 nodes give 14, and 28 also give 14.
  const std::int64_t half = (nxyz + nxyz % 2) / 2;
  if (mcg.nxyzh != half) return {1, 7, named("nxyzh", mcg.nxyzh) + " is not half of nxyz = " + std::to_string(nxyz)};

  // Item 7, nhcn, is left out because it counts the nodes of a heat-conduction grid and not cells
  // of this one; it has its own limits below.
  for (const Count& c : counts)
    if (c.record == 2 && c.item < 7 && c.v > nxyz)
      return {2, c.item, named(c.name, c.v) + " cells are more than the " + std::to_string(nxyz) + " nodes"};
  if (mcb.nhcn > kMostHeatConductionNodes)
    return {2, 7, named("nhcn", mcb.nhcn) + " is more than the 10 nodes of a heat-conduction grid"};
  if (mcb.nhcbc > 0 && mcb.nhcn < kFewestHeatConductionNodes)
    return {2, 7, named("nhcn", mcb.nhcn) + ": heat-conduction cells need at least 2 outer nodes"};
  if (s.mcw.nwel > nxy) return {3, 1, named("nwel", s.mcw.nwel) + " wells are more than the " + std::to_string(nxy) + " columns"};

  const int4 method = s.mcc.slmeth;
  // Comes before the tests below, which take each method other than 1 for an iterative one.
  if (!solver_method_known(method)) return {4, 1, "unknown solver method " + named("slmeth", method)};
  // Every cell takes part in the red-black split; the red cells, those of an
  // odd i + j + k, are the larger half.
  if (mcs.nbn != nxyz - half)
    return {4, 2, named("nbn", mcs.nbn) + " differs from the " + std::to_string(nxyz - half) + " black nodes of the grid"};
  if (mcs.nrn != half)
    return {4, 3, named("nrn", mcs.nrn) + " differs from the " + std::to_string(half) + " red nodes of the grid"};
  if (method != 1 && mcs.nsdr < 1)
    return {4, 4, named("nsdr", mcs.nsdr) + ": the iterative solver keeps at least one search direction"};
  // With the direct solver only a negative length is refused in this function. The length that the
  // ordering itself needs comes from CheckpointOrdering::envelope.
  if (method != 1 && x.envelope != 0) return {4, 5, named("envelope length", x.envelope) + " without the direct solver"};
  return {};
}

// Copies just the grid counts and the solver method, so the rebuilt tables owe nothing to those of
// the dump. The direct solver's tables are built at once, while the iterative ones wait for
// tables(), since they depend on a direction. The work goes through the object's own streams and
// not the caller's terminal.
CheckpointOrdering::CheckpointOrdering(const Sim& counts) : sim_(Terminal(in_, out_)) {
  auto& g = sim_.mcg;
  g.nx = counts.mcg.nx;
  g.ny = counts.mcg.ny;
  g.nz = counts.mcg.nz;
  g.nxy = counts.mcg.nxy;
  g.nxyz = counts.mcg.nxyz;
  g.nxyzh = counts.mcg.nxyzh;
  sim_.mcc.slmeth = counts.mcc.slmeth;
  auto& mcs = sim_.mcs;
  // Sized by counts that the file's length has been checked against.
  AllocationGroup a{"read1"};
  a(mcs.ind, g.nxyz)(mcs.mrno, g.nxyz)(mcs.mord, g.nxyz)(mcs.ci, 6, g.nxyz);
  if (sim_.mcc.slmeth == 1) {
    // envelope() reads the entry at nbn + 1. Black nodes number at most nxyzh, so that index can
    // reach nxyzh + 1.
    a(mcs.ipenv, g.nxyzh + 2, 0);
    reordr(sim_, 1);
  } else {
    a(mcs.cir, 19, g.nxyzh, 0)(mcs.cirh, 10, g.nxyzh, 0)(mcs.cirl, 10, g.nxyzh, 0);
  }
}

// The length stands in the entry after the last black node. nbn is not copied from the dump's
// counts, so it is the ordering's own value. The 0 for other methods agrees with what
// checkpoint_counts_fault demands of them.
int4 CheckpointOrdering::envelope() const {
  return sim_.mcc.slmeth == 1 ? sim_.mcs.ipenv(sim_.mcs.nbn + 1) : 0;
}

const Mcs& CheckpointOrdering::tables(int4 idir) {
  // The direct tables do not depend on idir and were built by the constructor. For an iterative
  // solver the tables are kept until another direction is asked for.
  if (sim_.mcc.slmeth == 1 || idir == built_) return sim_.mcs;
  auto& mcs = sim_.mcs;
  // Cleared so that entries of the former direction cannot remain where the new ordering writes
  // none.
  for (Array2<int4>* a : {&mcs.cir, &mcs.cirh, &mcs.cirl}) a->fill(0);
  mcs.idir = idir;
  reordr(sim_, sim_.mcc.slmeth);
  built_ = idir;
  return mcs;
}

// Expects counts that checkpoint_counts_fault has passed, as the loops and indexes below run by
// them. The extras are not used, and the ordering is changed when it has to build tables for the
// dump's direction.
CheckpointFault checkpoint_state_fault(const Sim& s, const CheckpointExtras&, CheckpointOrdering& ordering) {
  const auto& mcc = s.mcc;
  if (!time_unit_code_known(mcc.tmunit)) return {6, 5, "unknown time unit " + named("tmunit", mcc.tmunit)};
  if (mcc.cylind && s.mcg.ny != 1)
    return {8, 5, "a cylindrical grid of " + named("ny", s.mcg.ny) + " rows of nodes; it has one"};
  if (auto f = zones(s)) return f;
  // The cell-boundary radii hold 0 beyond the grid's and on Cartesian grids.
  if (auto f = planes(1, "mcn.rm", s.mcn.rm, true)) return f;
  if (auto f = planes(2, "mcn.x", s.mcn.x)) return f;
  if (auto f = planes(3, "mcn.y", s.mcn.y)) return f;
  if (auto f = planes(4, "mcn.z", s.mcn.z)) return f;
  // The neighbour table is checked with the solver tables, against the codes of record 36.
  if (auto f = outside(36, 1, "mcb.ibc", s.mcb.ibc, kInactive, kLargestCode)) return f;
  if (auto f = solver_tables(s, ordering)) return f;
  // Zero is accepted, here and for the dump count.
  if (s.mcv.itime < 0) return {29, 1, "negative step number " + named("mcv.itime", s.mcv.itime)};
  if (s.mcv.nrsttp < 0) return {29, 3, "negative dump count " + named("mcv.nrsttp", s.mcv.nrsttp)};
  if (auto f = wells(s)) return f;
  return boundary_cells(s);
}

}  // namespace vorax
