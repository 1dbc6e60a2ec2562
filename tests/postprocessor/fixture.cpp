/*
 * Builds flow-rate files and program states in memory for the tests. A fixture starts from
 * grid_fixture, gains classes through add_class and becomes bytes through bcnfr_bytes, which
 * writes the static part and then the planes with the shared layout functions. A MemoryRun can be
 * given those bytes through open_inputs for the readers, or set_grid and set_zones can fill its
 * state directly. The class lists, indexed by enum value, decide which sections a plane gets and
 * how many values their rows hold.
 */
#include "tests/postprocessor/fixture.h"

#include <algorithm>
#include <sstream>

#include "common/input/input.h"
#include "postprocessor/f_units.h"
#include "postprocessor/machine_constants.h"

namespace talven::testing {

namespace {
// Moves from 0-based to 1-based indexing: v[0] becomes a(1). An empty vector gives an array of
// extent 0.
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
  // Derived counts that must agree with the length of ibc: a 10 x 2 x 4 grid has nxy 20, nxyz 80
  // and 80 node codes.
  h.nxy = nx * ny;
  h.nxyz = nx * ny * nz;
  f.ibc.assign(static_cast<std::size_t>(h.nxyz), 0);
  f.x = axis(nx);
  f.y = axis(ny);
  f.z = axis(nz);
  return f;
}

// A second call for the same class replaces its list. The codes in ibc are not touched, so a
// caller that needs them to match sets them itself.
void add_class(BcnfrFixture& f, vorax::BcnfrClass c, std::vector<int4> list) {
  f.lists[static_cast<int>(c)] = std::move(list);
  f.written[static_cast<int>(c)] = true;
}

namespace {
void write_static(vorax::RecordWriter& w, const BcnfrFixture& f) {
  vorax::BcnfrHeader h = f.header;
  vorax::bcnfr_header(w, h);
  auto ibc = array_of(f.ibc);
  auto x = array_of(f.x);
  auto y = array_of(f.y);
  auto z = array_of(f.z);
  vorax::bcnfr_grid(w, h, ibc, x, y, z);
  // Records follow kBcnfrClassOrder, while k, the enum value, merely indexes the fixture's arrays.
  for (vorax::BcnfrClass c : vorax::kBcnfrClassOrder) {
    const int k = static_cast<int>(c);
    // A class not marked as written leaves no record at all; one marked with an empty list still
    // gets its count of 0.
    if (!f.written[k]) continue;
    int4 count = static_cast<int4>(f.lists[k].size());
    auto list = array_of(f.lists[k]);
    vorax::bcnfr_count(w, c, count);
    vorax::bcnfr_node_list(w, c, h.nxyz, list);
  }
}

void write_plane(vorax::RecordWriter& w, const BcnfrFixture& f, const BcnfrPlane& p) {
  Text<vorax::kBcnfrLabelLength> label = vorax::bcnfr_time_label(f.time_unit);
  int4 itime = p.itime;
  real8 time = p.time;
  vorax::bcnfr_plane_start(w, label, itime, time);
  for (vorax::BcnfrClass c : vorax::kBcnfrClassOrder) {
    const int k = static_cast<int>(c);
    const int4 count = static_cast<int4>(f.lists[k].size());
    // Unlike the static part, a plane also skips a written class that has no cells.
    if (!f.written[k] || count == 0) continue;
    // Sized before the loop because values keeps pointers to the elements; growing the vector
    // later would invalidate them.
    std::vector<vorax::Array1<real8>> arrays(static_cast<std::size_t>(vorax::bcnfr_value_rows(c)));
    std::vector<vorax::Array1<real8>*> values;
    for (std::size_t r = 0; r < arrays.size(); ++r) {
      // Given rows are used as they are, so they need count values. Missing rows become zeros: two
      // given for a class of seven leaves five zero rows.
      if (r < p.rows[k].size())
        arrays[r] = array_of(p.rows[k][r]);
      else
        arrays[r].allocate(count, 0.0);
      values.push_back(&arrays[r]);
    }
    vorax::bcnfr_section(w, c, f.header.heat, f.header.solute, count, values);
  }
}
}  // namespace

// Row lengths come from f.lists, so the classes must be added before this is called. A class
// without cells gets empty rows, which write_plane passes over.
BcnfrPlane plane_of(const BcnfrFixture& f, int4 itime, real8 time,
                    const std::function<real8(vorax::BcnfrClass, int, int4)>& value) {
  BcnfrPlane p;
  p.itime = itime;
  p.time = time;
  for (vorax::BcnfrClass c : vorax::kBcnfrClassOrder) {
    const int k = static_cast<int>(c);
    const int4 count = static_cast<int4>(f.lists[k].size());
    for (int r = 0; r < vorax::bcnfr_value_rows(c); ++r) {
      std::vector<real8> row;
      for (int4 l = 1; l <= count; ++l) row.push_back(value(c, r, l));
      p.rows[k].push_back(std::move(row));
    }
  }
  return p;
}

std::string bcnfr_bytes(const BcnfrFixture& f) { return bcnfr_bytes(f, {}); }

std::string bcnfr_bytes(const BcnfrFixture& f, const std::vector<BcnfrPlane>& planes) {
  vorax::MemoryBinaryFile file("Bcnfr.fixture");
  vorax::RecordWriter w(file);
  write_static(w, f);
  // Planes go out in the order given; nothing sorts them by time.
  for (const BcnfrPlane& p : planes) write_plane(w, f, p);
  return file.bytes();
}

// The streams are declared before s, so they exist when the terminal is built on them and are
// destroyed after the state.
MemoryRun::MemoryRun() : s(std::make_unique<State>(vorax::Terminal(in, out))) {
  s->io.open_memory(Unit::Rde, "Rde.t");
  s->io.open_memory(Unit::Bczf, "O.bczf.t");
}

// Needed before the readers run; the constructor opens just the echo and the listing.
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
  // rm and zmask get their extents here but no values, and the class lists of the fixture are not
  // copied into the state.
  s.mcn.rm.allocate(h.nx);
  s.mcb.ibc = array_of(f.ibc);
  g.zmask.allocate(h.nxyz);
}

void set_zones(State& s, const std::vector<ZoneDef>& zones) {
  auto& g = s.mcg;
  auto& b = s.mcb;
  const int4 n = static_cast<int4>(zones.size());
  std::size_t rows = 0;
  // The longest node list sets the number of rows for the whole table.
  for (const ZoneDef& z : zones) rows = std::max(rows, z.nodes.size());
  g.nbcz = n;
  // Tables are sized for kMaxZones, not for n, so the list passed in must not hold more zones than
  // that.
  g.bctype.allocate(machine_constants::kMaxZones, 0);
  s.mcch.zonnam.allocate(machine_constants::kMaxZones);
  b.mzmask.allocate({0, static_cast<int4>(rows)}, machine_constants::kMaxZones, 0);
  for (Array1<real8>* t : {&b.tzfsbc, &b.tzhsbc, &b.tzssbc, &b.czfsbc, &b.czfvsb, &b.czhsbc, &b.czssbc, &b.tzffbc,
                           &b.tzhfbc, &b.tzsfbc, &b.czffbc, &b.czfvfb, &b.czhfbc, &b.czsfbc, &b.tzflbc, &b.tzhlbc,
                           &b.tzslbc, &b.czflbc, &b.czfvlb, &b.czhlbc, &b.czslbc, &b.tzfetb, &b.tzhetb, &b.tzsetb,
                           &b.czfetb, &b.czfveb, &b.czhetb, &b.czsetb, &b.tzfaif, &b.tzhaif, &b.tzsaif, &b.czfaif,
                           &b.czfvaif, &b.czhaif, &b.czsaif, &b.tzhcbc, &b.czhcbc})
    t->allocate(machine_constants::kMaxZones, 0.0);
  for (int4 z = 1; z <= n; ++z) {
    const ZoneDef& d = zones[static_cast<std::size_t>(z - 1)];
    g.bctype(z) = d.type;
    s.mcch.zonnam(z) = d.name;
    // Row 0 holds the node count and the nodes follow from row 1. With zones of 3 and 5 nodes the
    // rows run from 0 to 5, and the first zone keeps zeros in rows 4 and 5.
    b.mzmask(0, z) = static_cast<int4>(d.nodes.size());
    for (std::size_t r = 0; r < d.nodes.size(); ++r) b.mzmask(static_cast<int4>(r + 1), z) = d.nodes[r];
  }
}

vorax::LineCursor scratch_of(const std::string& text) {
  std::istringstream is(text);
  // Collected because prepass asks for it, then dropped; a test cannot see the warnings through
  // this helper.
  std::vector<vorax::InputWarning> warnings;
  return vorax::LineCursor(vorax::prepass(is, "zones.in", warnings));
}

// Blank lines are kept as empty strings, but a final line end adds none: "a\n\nb\n" gives "a", "",
// "b", and an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream is(text);
  for (std::string line; std::getline(is, line);) out.push_back(line);
  return out;
}

}  // namespace talven::testing
