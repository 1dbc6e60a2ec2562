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
#include "simulator/driver/unit.h"
#include "simulator/output/output.h"
#include "tests/simulator/support/module_members.h"

namespace vorax::test {

namespace {

template <class T>
struct IsArray : std::false_type {};
template <class T, int R>
struct IsArray<Array<T, R>> : std::true_type {};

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
}

// Gives each value the next number of a count.
class Filler {
 public:
  void fill(int4& v) { v = static_cast<int4>(1000 + next()); }
  void fill(real8& v) { v = 0.125 + static_cast<real8>(next()); }
  void fill(bool& v) { v = next() % 2 == 1; }
  template <std::size_t N>
  void fill(Text<N>& t) {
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
  static const std::set<std::string> names = {
      "mcg.npmz",  "mcg.nx",     "mcg.ny",     "mcg.nz",    "mcg.nxy",    "mcg.nxyz",  "mcg.nxyzh",
      "mcb.nsbc",  "mcb.nfbc",   "mcb.nlbc",   "mcb.netbc", "mcb.naifc",  "mcb.nhcbc", "mcb.nhcn",
      "mcw.nwel",  "mcc.slmeth", "mcs.nbn",    "mcs.nrn",   "mcs.nsdr",   "mcb.fresur", "mcc.savldo",
      "mcc.restrt", "mcc.timrst", "mcv.time",  "mcv.nrsttp", "mcp.cnvtm", "mcp.cnvtmi",
  };
  return names;
}

}  // namespace

std::unique_ptr<TestSim> make_checkpoint_sim(const CheckpointCase& c) {
  auto t = make_tiny_sim(c.grid);
  Sim& s = t->s;
  s.mcg.ktr.deallocate();  // not part of a restarted model
  set_counts(s, c);

  // Every array of a restarted model, with its shape; those the tiny state
  // holds already keep their values.
  TestSim shapes;
  shapes.s.mcg = s.mcg;
  set_counts(shapes.s, c);
  rstart_allocate(shapes.s, c.envelope);
  for_each_module_member([&](const char*, auto get) {
    auto& mine = get(s);
    auto& theirs = get(shapes.s);
    if constexpr (IsArray<std::remove_cvref_t<decltype(mine)>>::value) {
      if (!mine.allocated() && theirs.allocated()) mine = std::move(theirs);
    }
  });
  if (c.slmeth == 1) s.mcs.ipenv(c.nbn + 1) = c.envelope;
  return t;
}

void fill_every_member(Sim& s) {
  Filler filler;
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
    if (bytes.size() - at < 8) throw std::runtime_error("the file ends inside a record");
    std::int32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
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
    const auto n = static_cast<std::int32_t>(p.size());
    out.append(reinterpret_cast<const char*>(&n), 4);
    out += p;
    out.append(reinterpret_cast<const char*>(&n), 4);
  }
  return out;
}

}  // namespace vorax::test
