#include "tests/postprocessor/fixture.h"

#include <sstream>

#include "common/input/input.h"
#include "postprocessor/f_units.h"

namespace talven::testing {

namespace {
template <class T>
vorax::Array1<T> array_of(const std::vector<T>& v) {
  vorax::Array1<T> a;
  a.allocate(static_cast<int4>(v.size()));
  std::copy(v.begin(), v.end(), a.begin());
  return a;
}

std::vector<real8> axis(int4 n) {
  std::vector<real8> v;
  for (int4 i = 0; i < n; ++i) v.push_back(10.0 * i);
  return v;
}
}  // namespace

BcnfrFixture grid_fixture(int4 nx, int4 ny, int4 nz) {
  BcnfrFixture f;
  auto& h = f.header;
  h.title = "Simulation title, line one";
  h.tmunit = 4;
  h.nx = nx;
  h.ny = ny;
  h.nz = nz;
  h.nxy = nx * ny;
  h.nxyz = nx * ny * nz;
  f.ibc.assign(static_cast<std::size_t>(h.nxyz), 0);
  f.x = axis(nx);
  f.y = axis(ny);
  f.z = axis(nz);
  return f;
}

void add_class(BcnfrFixture& f, vorax::BcnfrClass c, std::vector<int4> list) {
  f.lists[static_cast<int>(c)] = std::move(list);
  f.written[static_cast<int>(c)] = true;
}

std::string bcnfr_bytes(const BcnfrFixture& f) {
  vorax::MemoryBinaryFile file("Bcnfr.fixture");
  vorax::RecordWriter w(file);
  vorax::BcnfrHeader h = f.header;
  vorax::bcnfr_header(w, h);
  auto ibc = array_of(f.ibc);
  auto x = array_of(f.x);
  auto y = array_of(f.y);
  auto z = array_of(f.z);
  vorax::bcnfr_grid(w, h, ibc, x, y, z);
  for (vorax::BcnfrClass c : vorax::kBcnfrClassOrder) {
    const int k = static_cast<int>(c);
    if (!f.written[k]) continue;
    int4 count = static_cast<int4>(f.lists[k].size());
    auto list = array_of(f.lists[k]);
    vorax::bcnfr_count(w, c, count);
    vorax::bcnfr_node_list(w, c, h.nxyz, list);
  }
  return file.bytes();
}

MemoryRun::MemoryRun() : s(std::make_unique<State>(vorax::Terminal(in, out))) {
  s->io.open_memory(Unit::Rde, "Rde.t");
  s->io.open_memory(Unit::Bczf, "O.bczf.t");
}

void MemoryRun::open_inputs(const std::string& zone_input, const std::string& bcnfr) {
  s->io.open_memory(Unit::Input, "zones.in", zone_input);
  s->io.open_memory_binary(Unit::Bcnfr, "Bcnfr.t", bcnfr);
}

std::string MemoryRun::echo() const { return s->io.memory_text(Unit::Rde); }
std::string MemoryRun::listing() const { return s->io.memory_text(Unit::Bczf); }

void set_grid(State& s, const BcnfrFixture& f) {
  auto& g = s.mcg;
  const auto& h = f.header;
  g.nx = h.nx;
  g.ny = h.ny;
  g.nz = h.nz;
  g.nxy = h.nxy;
  g.nxyz = h.nxyz;
  s.mcc.cylind = h.cylind;
  s.mcn.x = array_of(f.x);
  s.mcn.y = array_of(f.y);
  s.mcn.z = array_of(f.z);
  s.mcn.rm.allocate(h.nx);
  s.mcb.ibc = array_of(f.ibc);
  g.zmask.allocate(h.nxyz);
}

vorax::LineCursor scratch_of(const std::string& text) {
  std::istringstream is(text);
  std::vector<vorax::InputWarning> warnings;
  return vorax::LineCursor(vorax::prepass(is, "zones.in", warnings));
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream is(text);
  for (std::string line; std::getline(is, line);) out.push_back(line);
  return out;
}

}  // namespace talven::testing
