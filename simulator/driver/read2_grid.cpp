// read2_grid: records 2.2, the node coordinates of a Cartesian or cylindrical grid, in metres.
#include <cmath>
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelUnigr = "UNIGRX,UNIGRY,UNIGRZ,[2.2A.1]";
constexpr std::string_view kLabelXEnds = "X(1),X(NX),[2.2A.2A]";
constexpr std::string_view kLabelXList = "(X(I),I=1,NX),[2.2A.2B]";
constexpr std::string_view kLabelYEnds = "Y(1),Y(NY),[2.2A.3A]";
constexpr std::string_view kLabelYList = "(Y(I),I=1,NY),[2.2A.3B]";
constexpr std::string_view kLabelZEnds = "Z(1),Z(NZ),[2.2A.4A]";
constexpr std::string_view kLabelZList = "(Z(I),I=1,NZ),[2.2A.4B]";
constexpr std::string_view kLabelRadii = "X(1),X(NR),ARGRID,[2.2B.1A]";
constexpr std::string_view kLabelRList = "(X(I),I=1,NR),[2.2B.1B]";
constexpr std::string_view kLabelUnigrz = "UNIGRZ,[2.2B.2]";
constexpr std::string_view kLabelRZEnds = "Z(1),Z(NZ),[2.2B.3A]";
constexpr std::string_view kLabelRZList = "(Z(I),I=1,NZ),[2.2B.3B]";

const Format kFmtLog8 = echo_format("(5X,A/5X,8L5)");
const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");
const Format kFmtRadii = echo_format("(5X,A/5X,2G10.3,L5)");

struct AxisLabels {
  std::string_view ends;  // record A: the two end values of a uniform axis
  std::string_view list;  // record B: every node
};

// One axis of n nodes: its end values, spaced evenly, or every value.
void read_axis(Sim& s, Array1<real8>& v, int4 n, bool uniform, const AxisLabels& labels) {
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);
  if (!uniform) {
    read_record(in, labels.list, v);
    write(rde, kFmtReal7, labels.list, v);
    return;
  }
  // With one node both values land in v(1), the second replacing the first.
  read_record(in, labels.ends, v(1), v(n));
  write(rde, kFmtReal7, labels.ends, v(1), v(n));
  if (n < 2) return;
  const real8 d = (v(n) - v(1)) / (n - 1);
  for (int4 i = 2; i <= n; ++i) v(i) = v(1) + (i - 1) * d;
}

// Equal or descending coordinates leave cells without width; NaN fails too.
bool strictly_increasing(const Array1<real8>& v, int4 n) {
  for (int4 i = 1; i < n; ++i)
    if (!(v(i) < v(i + 1))) return false;
  return true;
}

// Radii from x(1) to x(nx) in geometric progression, each from the one before.
void generate_radii(Array1<real8>& x, int4 nx) {
  const real8 f = std::pow(x(nx) / x(1), 1.0 / (nx - 1));
  for (int4 i = 1; i < nx; ++i) x(i + 1) = x(i) * f;
}

}  // namespace

void read2_grid(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);
  const int4 nx = mcg.nx;
  const int4 nz = mcg.nz;
  bool check_x = true;

  if (mcc.cylind) {
    read_record(in, kLabelRadii, mcn.x(1), mcn.x(nx), mcc.argrid);
    write(rde, kFmtRadii, kLabelRadii, mcn.x(1), mcn.x(nx), mcc.argrid);
    if (mcc.argrid) {
      // The progression needs two radii of one sign; below a first radius of
      // zero or less the chain is not generated at all.
      if (!(mcn.x(1) > 0)) {
        flag_input_error(mcc, kFlagGeneratedRadius);
        check_x = false;
      } else if (nx >= 2 && mcn.x(nx) > 0) {
        generate_radii(mcn.x, nx);
      }
    } else {
      read_record(in, kLabelRList, mcn.x);
      write(rde, kFmtReal7, kLabelRList, mcn.x);
      // A first radius of exactly 0 is the axis: its inner face has no area.
      if (mcn.x(1) < 0) flag_input_error(mcc, kFlagNegativeRadius);
    }
    mcg.ny = 1;
    mcn.y(1) = 0;
    read_record(in, kLabelUnigrz, mcg.unigrz);
    write(rde, kFmtLog8, kLabelUnigrz, mcg.unigrz);
    read_axis(s, mcn.z, nz, mcg.unigrz, {kLabelRZEnds, kLabelRZList});
  } else {
    read_record(in, kLabelUnigr, mcg.unigrx, mcg.unigry, mcg.unigrz);
    write(rde, kFmtLog8, kLabelUnigr, mcg.unigrx, mcg.unigry, mcg.unigrz);
    read_axis(s, mcn.x, nx, mcg.unigrx, {kLabelXEnds, kLabelXList});
    read_axis(s, mcn.y, mcg.ny, mcg.unigry, {kLabelYEnds, kLabelYList});
    read_axis(s, mcn.z, nz, mcg.unigrz, {kLabelZEnds, kLabelZList});
  }

  // One flag for the three axes.
  const bool ordered = (!check_x || strictly_increasing(mcn.x, nx)) &&
                       (mcc.cylind || strictly_increasing(mcn.y, mcg.ny)) && strictly_increasing(mcn.z, nz);
  if (!ordered) flag_input_error(mcc, kFlagCoordinateOrder);

  const real8 cnvl = s.mcp.cnvl;
  for (int4 i = 1; i <= nx; ++i) mcn.x(i) *= cnvl;
  for (int4 j = 1; j <= mcg.ny; ++j) mcn.y(j) *= cnvl;
  for (int4 k = 1; k <= nz; ++k) mcn.z(k) *= cnvl;
}

}  // namespace vorax
