// read2_zones: records 2.8 to 2.12, the porous-media zones and their properties.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/grid/grid.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelZone = "IPMZ,X1Z,X2Z,Y1Z,Y2Z,Z1Z,Z2Z,[2.8.1]";
constexpr std::string_view kLabelK = "(KXX(IPMZ),KYY(IPMZ),KZZ(IPMZ),IPMZ=1,NPMZ),[2.9.1]";
constexpr std::string_view kLabelPoros = "(POROS(I),I=1,NPMZ),[2.9.2]";
constexpr std::string_view kLabelAbpm = "(ABPM(I),I=1,NPMZ),[2.9.3]";
constexpr std::string_view kLabelRcppm = "(RCPPM(I),I=1,NPMZ),[2.10.1]";
constexpr std::string_view kLabelKth = "(KTHXPM(I),KTHYPM(I),KTHZPM(I)I=1,NPMZ),[2.10.2]";
constexpr std::string_view kLabelAlpha = "(ALPHL(I),ALPHT(I),I=1,NPMZ),[2.11]";
constexpr std::string_view kLabelDbkd = "(DBKD(I),I=1,NPMZ),[2.12]";

constexpr std::string_view kIncidxError = "INCIDX interpolation error in READ2 ";
constexpr std::string_view kZonesWhere = "Porous media zones";

const Format kFmtLabel{"(5X,A)"};
const Format kFmtZone = echo_format("(5X,I5,6G11.3)");
const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");
const Format kFmtK3 = echo_format("(5X,A/(5X,3G12.4))");
const Format kFmtK2 = echo_format("(5X,A/(5X,2G12.4))");
const Format kFmtClogLine{"(10X,2A)"};
const Format kFmtBounds = echo_format("(5X,6G13.4)");

// The Clog and listing lines of a zone that cannot be placed on the grid, and
// its flag. The bounds are shown in input units.
void reject_zone(Sim& s, const real8 (&bounds)[6]) {
  write(s.io.out(Unit::Clog), kFmtClogLine, kIncidxError, kZonesWhere);
  real8 shown[6];
  for (int n = 0; n < 6; ++n) shown[n] = bounds[n] * s.mcp.cnvli;
  write(s.io.out(Unit::Out), kFmtBounds, shown);
  flag_execution_error(s.mcc, kFlagZoneLocation);
}

// One read of two or three values per zone, zone after zone, into the arrays.
// Values a record leaves out keep what the arrays held.
void read_interleaved(LineCursor& in, std::string_view label, std::initializer_list<Array1<real8>*> arrays,
                      int4 npmz) {
  const std::size_t n = arrays.size();
  std::vector<real8> v(n * static_cast<std::size_t>(npmz));
  for (int4 iz = 1; iz <= npmz; ++iz) {
    std::size_t c = 0;
    for (Array1<real8>* a : arrays) v[static_cast<std::size_t>(iz - 1) * n + c++] = (*a)(iz);
  }
  read_record(in, label, std::span<real8>(v));
  for (int4 iz = 1; iz <= npmz; ++iz) {
    std::size_t c = 0;
    for (Array1<real8>* a : arrays) (*a)(iz) = v[static_cast<std::size_t>(iz - 1) * n + c++];
  }
}

// The values of the arrays zone after zone, for the echo.
std::vector<real8> interleaved(std::initializer_list<const Array1<real8>*> arrays, int4 npmz) {
  std::vector<real8> v;
  v.reserve(arrays.size() * static_cast<std::size_t>(npmz));
  for (int4 iz = 1; iz <= npmz; ++iz)
    for (const Array1<real8>* a : arrays) v.push_back((*a)(iz));
  return v;
}

void read_zone_list(Sim& s, Read2Work& w) {
  auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);
  const real8 cnvl = s.mcp.cnvl;

  write(rde, kFmtLabel, kLabelZone);
  mcg.npmz = 0;
  int4 ipmz = 0;
  real8 b[6] = {0, 0, 0, 0, 0, 0};
  while (!end_of_list(in, kLabelZone)) {
    read_record(in, kLabelZone, ipmz, std::span<real8>(b));
    write(rde, kFmtZone, ipmz, b);
    for (real8& v : b) v *= cnvl;

    // The ranges are kept by zone number until the count is known; a number
    // with no place among them is refused like a box off the grid.
    if (ipmz < 1 || ipmz > mcg.nxyz) {
      reject_zone(s, b);
      continue;
    }
    mcg.npmz = std::max(mcg.npmz, ipmz);
    bool miss = false;
    w.j1z(ipmz) = 1;
    w.j2z(ipmz) = 1;
    incidx(b[0], b[1], mcg.nx, mcn.x.flat(), w.i1z(ipmz), w.i2z(ipmz), miss);
    if (!s.mcc.cylind) incidx(b[2], b[3], mcg.ny, mcn.y.flat(), w.j1z(ipmz), w.j2z(ipmz), miss);
    incidx(b[4], b[5], mcg.nz, mcn.z.flat(), w.k1z(ipmz), w.k2z(ipmz), miss);
    if (miss) reject_zone(s, b);
  }
}

}  // namespace

void read2_zones(Sim& s, Read2Work& w) {
  const auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  read_zone_list(s, w);

  const int4 npmz = mcg.npmz;
  allocate_new_run(s, ArrayGroup::Zones);
  // Zone numbers that were not listed keep the ranges 0..0, which error4 rejects.
  for (int4 iz = 1; iz <= npmz; ++iz) {
    mcg.i1z(iz) = w.i1z(iz);
    mcg.i2z(iz) = w.i2z(iz);
    mcg.j1z(iz) = w.j1z(iz);
    mcg.j2z(iz) = w.j2z(iz);
    mcg.k1z(iz) = w.k1z(iz);
    mcg.k2z(iz) = w.k2z(iz);
  }

  read_interleaved(in, kLabelK, {&mcp.kxx, &mcp.kyy, &mcp.kzz}, npmz);
  if (mcc.cylind) mcp.kyy.fill(0);
  write(rde, kFmtK3, kLabelK, interleaved({&mcp.kxx, &mcp.kyy, &mcp.kzz}, npmz));
  read_record(in, kLabelPoros, mcp.poros);
  write(rde, kFmtReal7, kLabelPoros, mcp.poros);
  read_record(in, kLabelAbpm, mcp.abpm);
  write(rde, kFmtReal7, kLabelAbpm, mcp.abpm);

  for (Array1<real8>* a : {&mcp.rcppm, &mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm, &mcp.kthx, &mcp.kthy, &mcp.kthz})
    a->fill(0);
  if (mcc.heat) {
    read_record(in, kLabelRcppm, mcp.rcppm);
    write(rde, kFmtReal7, kLabelRcppm, mcp.rcppm);
    read_interleaved(in, kLabelKth, {&mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm}, npmz);
    if (mcc.cylind) mcp.kthypm.fill(0);
    write(rde, kFmtK3, kLabelKth, interleaved({&mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm}, npmz));
  }

  mcp.alphl.fill(0);
  mcp.alpht.fill(0);
  if (mcc.heat || mcc.solute) {
    read_interleaved(in, kLabelAlpha, {&mcp.alphl, &mcp.alpht}, npmz);
    write(rde, kFmtK2, kLabelAlpha, interleaved({&mcp.alphl, &mcp.alpht}, npmz));
  }

  mcp.dbkd.fill(0);
  if (mcc.solute) {
    read_record(in, kLabelDbkd, mcp.dbkd);
    write(rde, kFmtReal7, kLabelDbkd, mcp.dbkd);
  }
}

}  // namespace vorax
