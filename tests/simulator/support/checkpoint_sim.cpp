/*
 * Builds simulation states fit for a dump and a restart, and splits or joins the records of the
 * file. make_checkpoint_sim starts from the tiny state, adds the arrays it lacks in the shapes
 * rstart_allocate gives, and ends with make_loadable. fill_every_member spares what shapes a dump
 * but overwrites values the loader checks, so make_loadable has to run again before such a state
 * is loaded. record_payloads and framed_records undo each other.
 */
#include "tests/simulator/support/checkpoint_sim.h"

#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "simulator/driver/rstart.h"
#include "simulator/model/errors.h"
#include "simulator/model/solver_tables.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "tests/simulator/support/module_members.h"

namespace vorax::test {

namespace {

// Tells arrays from scalar members at compile time, because the code that calls allocated() must
// not be instantiated for a scalar.
template <class T>
struct IsArray : std::false_type {};
template <class T, int R>
struct IsArray<Array<T, R>> : std::true_type {};

// Applied to the state and to the shapes helper alike; with different counts the arrays moved
// across would have the wrong sizes.
void set_counts(Sim& s, const CheckpointCase& c) {
  auto& mcb = s.mcb;
  s.mcc.slmeth = c.slmeth;
  s.mcw.nwel = c.nwel;
  mcb.nsbc = c.nsbc;
  mcb.nfbc = c.nfbc;
  mcb.nlbc = c.nlbc;
  mcb.netbc = c.netbc;
  mcb.naifc = c.naifc;
  mcb.nhcbc = c.nhcbc;
  mcb.nhcn = c.nhcn;
  mcb.fresur = c.fresur;
  s.mcs.nbn = c.nbn;
  s.mcs.nrn = c.nrn;
  s.mcs.nsdr = c.nsdr;
  s.mcs.idir = c.idir;
}

// Gives each value the next number of a count.
class Filler {
 public:
  void fill(int4& v) { v = static_cast<int4>(1000 + next()); }
  // The fraction 0.125 is exact in binary and keeps a real from ever equaling an integer.
  void fill(real8& v) { v = 0.125 + static_cast<real8>(next()); }
  void fill(bool& v) { v = next() % 2 == 1; }
  template <std::size_t N>
  void fill(Text<N>& t) {
    // Runs through the printable characters '!' to '~' without a blank: count 93 gives '~' and 94
    // starts over at '!'.
    for (std::size_t i = 0; i < N; ++i) t[i] = static_cast<char>('!' + next() % 94);
  }
  template <class T, int R>
  void fill(Array<T, R>& a) {
    if (!a.allocated()) return;
    for (T& v : a) fill(v);
  }

 private:
  std::uint64_t next() { return ++k_; }
  std::uint64_t k_ = 0;
};

const std::set<std::string>& kept_by_fill() {
  // The strings must match the names for_each_module_member passes; a misspelt entry protects
  // nothing, and its member gets filled.
  static const std::set<std::string> names = {
      "mcg.npmz",  "mcg.nx",     "mcg.ny",     "mcg.nz",    "mcg.nxy",    "mcg.nxyz",  "mcg.nxyzh",
      "mcb.nsbc",  "mcb.nfbc",   "mcb.nlbc",   "mcb.netbc", "mcb.naifc",  "mcb.nhcbc", "mcb.nhcn",
      "mcw.nwel",  "mcc.slmeth", "mcs.nbn",    "mcs.nrn",   "mcs.nsdr",   "mcb.fresur", "mcc.savldo",
      "mcc.restrt", "mcc.timrst", "mcv.time",  "mcv.nrsttp", "mcp.cnvtm", "mcp.cnvtmi",
  };
  return names;
}

}  // namespace

CheckpointCase iterative_case(const TinyGrid& grid, int4 slmeth, int4 idir) {
  CheckpointCase c;
  c.grid = grid;
  c.slmeth = slmeth;
  c.idir = idir;
  const int4 n = grid.nx * grid.ny * grid.nz;
  // An odd node goes to nrn: 27 nodes give 14 and 13.
  c.nrn = (n + 1) / 2;
  c.nbn = n - c.nrn;
  return c;
}

std::unique_ptr<TestSim> make_checkpoint_sim(const CheckpointCase& c) {
  auto t = make_tiny_sim(c.grid);
  Sim& s = t->s;
  s.mcg.ktr.deallocate();  // not part of a restarted model
  set_counts(s, c);

  // Every array of a restarted model, with its shape; those the tiny state
  // holds already keep their values.
  TestSim shapes;
  // Copied after ktr is dropped, so the helper has no ktr to hand back.
  shapes.s.mcg = s.mcg;
  set_counts(shapes.s, c);
  shapes.s.mcc.restrt = true;  // as the loader allocates a restart
  rstart_allocate(shapes.s, 0);
  for_each_module_member([&](const char*, auto get) {
    auto& mine = get(s);
    auto& theirs = get(shapes.s);
    if constexpr (IsArray<std::remove_cvref_t<decltype(mine)>>::value) {
      if (!mine.allocated() && theirs.allocated()) mine = std::move(theirs);
    }
  });
  make_loadable(s);
  return t;
}

void make_loadable(Sim& s) {
  auto& g = s.mcg;
  auto& b = s.mcb;
  auto& mcs = s.mcs;
  auto& w = s.mcw;
  if (!time_unit_code_known(s.mcc.tmunit)) s.mcc.tmunit = 1;
  if (g.ny != 1) s.mcc.cylind = false;
  for (int4 iz = 1; iz <= g.npmz; ++iz) {
    g.i1z(iz) = 1;
    g.i2z(iz) = g.nx;
    g.j1z(iz) = 1;
    g.j2z(iz) = s.mcc.cylind ? 1 : g.ny;
    g.k1z(iz) = 1;
    g.k2z(iz) = g.nz;
  }
  // Each node is compared with its already corrected predecessor, so 0, 3, 2 becomes 0, 3, 4. The
  // negated comparison also replaces a NaN that follows a number.
  for (Array1<real8>* a : {&s.mcn.x, &s.mcn.y, &s.mcn.z})
    for (int4 k = 2; k <= a->ubound(); ++k)
      if (!((*a)(k) > (*a)(k - 1))) (*a)(k) = (*a)(k - 1) + 1;
  for (int4& code : b.ibc)
    if (code < -1 || code > 999999999) code = 0;

  // Cleared before reordr, so that an entry it does not write holds 0 and not an earlier value.
  // The sweep direction is brought into 1 to 6 before that call too.
  for (Array1<int4>* a : {&mcs.ip1, &mcs.ip1r, &mcs.ipenv})
    if (a->allocated()) a->fill(0);
  for (Array2<int4>* a : {&mcs.cir, &mcs.cirh, &mcs.cirl})
    if (a->allocated()) a->fill(0);
  if (mcs.idir < 1 || mcs.idir > 6) mcs.idir = 1;
  reordr(s, s.mcc.slmeth);
  for (int4 k = 1; k <= g.nz; ++k)
    for (int4 j = 1; j <= g.ny; ++j)
      for (int4 i = 1; i <= g.nx; ++i) {
        const int4 m = g.cellno(i, j, k);
        // Slots 1 to 6 stand for the neighbours at k-1, j-1, i-1, i+1, j+1 and k+1; slot 0 only
        // pads the index.
        const bool inside[7] = {false, k > 1, j > 1, i > 1, i < g.nx, j < g.ny, k < g.nz};
        const int4 step[7] = {0, -g.nxy, -g.nx, -1, 1, g.nx, g.nxy};
        for (int sl = 1; sl <= 6; ++sl) {
          const int4 n = m + step[sl];
          // inside has to be tested before ibc(n), because n can lie off the grid: on 3 x 2 x 2
          // nodes, m = 1 and slot 1 give n = -5. With no cell excluded, node 1 gets 0, 0, 0, 2, 4,
          // 7.
          mcs.cin(sl, m) = b.ibc(m) != -1 && inside[sl] && b.ibc(n) != -1 ? n : 0;
        }
      }

  for (int4 l = 1; l <= w.nwel; ++l) {
    // The column wraps at nx, so with nx = 3 well 4 is back in column 1.
    w.iw(l) = 1 + (l - 1) % g.nx;
    w.jw(l) = 1;
    w.lcbw(l) = 1;
    w.lctw(l) = g.nz;
    w.wqmeth(l) = 10 * (l % 6);
  }
  b.lnz2 = 1;
  b.lnz3 = 1;
  b.nztphc = 2;
  // Entry l names cell l, so a count may not exceed the number of nodes.
  for (Array1<int4>* list : {&b.msbc, &b.mfbc, &b.mlbc, &b.metbc, &b.maifc, &b.mhcbc})
    if (list->allocated())
      for (int4 l = 1; l <= list->ubound(); ++l) (*list)(l) = l;
  // The cells of the top layer: 7 to 12 on a 3 x 2 x 2 grid.
  if (b.mfsbc.allocated())
    for (int4 l = 1; l <= g.nxy; ++l) b.mfsbc(l) = g.nxyz - g.nxy + l;
}

void fill_every_member(Sim& s) {
  Filler filler;
  // The filler also runs over ipenv, so the one entry that shapes a dump is saved here and put
  // back at the end.
  const int4 envelope = s.mcc.slmeth == 1 && s.mcs.ipenv.allocated() ? s.mcs.ipenv(s.mcs.nbn + 1) : 0;
  for_each_module_member([&](const char* name, auto get) {
    if (kept_by_fill().count(name) == 0) filler.fill(get(s));
  });
  if (s.mcc.slmeth == 1 && s.mcs.ipenv.allocated()) s.mcs.ipenv(s.mcs.nbn + 1) = envelope;
}

void write_checkpoint_file(const std::string& path, real8 time, const CheckpointCase& c) {
  auto t = make_checkpoint_sim(c);
  Sim& s = t->s;
  s.io.open_binary(Unit::Rst, path, Status::Replace, Access::ReadWrite);
  s.io.open_memory(Unit::Out);
  s.io.open_memory(Unit::Clog);
  s.mcv.time = time;
  dump(s);
  s.io.close(Unit::Rst);
}

// A number not listed here, such as 21 or 24, counts as present for every case; n itself is not
// range-checked.
bool record_present(int n, const CheckpointCase& c) {
  if (n == 20) return c.slmeth == 1;
  if (n == 22 || n == 23 || (n >= 25 && n <= 27)) return c.slmeth > 1;
  if (n >= 31 && n <= 35) return c.nwel > 0;
  if (n == 39 || n == 40) return c.naifc > 0;
  if (n == 41) return c.netbc > 0;
  if (n == 42) return c.nfbc > 0;
  if (n == 43) return c.nhcbc > 0;
  if (n == 44) return c.nlbc > 0;
  if (n == 45) return c.nsbc > 0;
  if (n == 46) return c.fresur;
  return true;
}

std::vector<std::string> record_payloads(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Even an empty payload takes 8 bytes, a 4-byte count before it and the same count after it.
    if (bytes.size() - at < 8) throw std::runtime_error("the file ends inside a record");
    std::int32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    // The sign is tested first, since a negative count cast to an unsigned size could wrap to a
    // small number once 8 is added.
    if (n < 0 || bytes.size() - at < static_cast<std::size_t>(n) + 8)
      throw std::runtime_error("a record runs past the end of the file");
    std::int32_t tail = 0;
    std::memcpy(&tail, bytes.data() + at + 4 + n, 4);
    if (tail != n) throw std::runtime_error("the byte counts of a record differ");
    out.push_back(bytes.substr(at + 4, static_cast<std::size_t>(n)));
    at += static_cast<std::size_t>(n) + 8;
  }
  return out;
}

std::string framed_records(const std::vector<std::string>& payloads) {
  std::string out;
  for (const std::string& p : payloads) {
    // The count is written in the machine's byte order, as record_payloads reads it, and a payload
    // has to fit a signed 32-bit count.
    const auto n = static_cast<std::int32_t>(p.size());
    out.append(reinterpret_cast<const char*>(&n), 4);
    out += p;
    out.append(reinterpret_cast<const char*>(&n), 4);
  }
  return out;
}

}  // namespace vorax::test
