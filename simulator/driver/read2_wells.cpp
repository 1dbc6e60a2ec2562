// read2_wells: records 2.13, the well list, completion and screen factors, riser data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/allocation.h"
#include "simulator/model/array_groups.h"
#include "simulator/model/errors.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelWell =
    "IWEL,XW(IWEL),YW(IWEL),ZWB(IWEL),ZWT(IWEL),WBOD(IWEL),WQMETH(IWEL),[2.13.1]";
constexpr std::string_view kLabelWcf = "(WCF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.2]";
constexpr std::string_view kLabelWsf = "(WSF((IWEL-1)*NZ+L),L=1,NZ-1),[2.13.3]";
constexpr std::string_view kLabelRiser = "WRISL(IWEL),WRID(IWEL),WRRUF(IWEL),WRANGL(IWEL),[2.13.4]";
constexpr std::string_view kLabelRiserHeat =
    "HTCWR(IWEL),DTHAWR(IWEL),KTHAWR(IWEL),KTHWR(IWEL),TABWR(IWEL),TATWR(IWEL),[2.13.5]";
constexpr std::string_view kLabelRiserControl = "MXITQW,TOLDPW,TOLFPW,TOLQW,DAMWRC,DZMIN,EPSWR,[2.13.7]";

constexpr std::string_view kWellNumberError = "Well identification number outside 1 to NX*NY in READ2: IWEL =";

const Format kFmtLabel{"(5X,A)"};
const Format kFmtWell = echo_format("(5X,I5,5G10.3,I5)");
const Format kFmtReal10 = echo_format("(5X,A/(5X,10G10.2))");
const Format kFmtReal8 = echo_format("(5X,A/(5X,8G12.4))");
const Format kFmtRiserControl = echo_format("(5X,A/5X,I5,6G12.4)");
const Format kFmtWellNumber{"(10X,A,I12)"};

// Methods from this code on use the well-riser calculation.
constexpr int4 kRiserMethod = 40;
// The method of a well number that the list leaves out: error4 rejects it.
constexpr int4 kUnlistedMethod = -1;

// The list as read, by well number (1..nx*ny).
struct WellList {
  Array1<real8> xw, yw, zwb, zwt, wbod;
  Array1<real8> wrisl, wrid, wrruf, wrangl;
  Array1<real8> htcwr, dthawr, kthawr, kthwr, tabwr, tatwr;
  Array1<int4> wqmeth;
  Array1<real8> wcf, wsf;  // (w - 1) nz + layer
};

// One record of n values into `dest`; values the record leaves out keep what
// `dest` held.
void read_values(Sim& s, std::string_view label, const Format& fmt, std::span<real8> dest) {
  read_record(s.scratch, label, dest);
  write(s.io.out(Unit::Rde), fmt, label, dest);
}

}  // namespace

void read2_wells(Sim& s, Read2Work& w) {
  auto& mcw = s.mcw;
  auto& mcc = s.mcc;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);
  const int4 nz = s.mcg.nz;
  const int4 nxy = s.mcg.nxy;
  const std::size_t layers = static_cast<std::size_t>(std::max(nz - 1, 0));

  WellList l;
  AllocationGroup{"read2"}(l.xw, nxy)(l.yw, nxy)(l.zwb, nxy)(l.zwt, nxy)(l.wbod, nxy)(l.wrisl, nxy)(l.wrid, nxy)(
      l.wrruf, nxy)(l.wrangl, nxy)(l.htcwr, nxy)(l.dthawr, nxy)(l.kthawr, nxy)(l.kthwr, nxy)(l.tabwr, nxy)(
      l.tatwr, nxy)(l.wqmeth, nxy, kUnlistedMethod)(l.wcf, s.mcg.nxyz)(l.wsf, s.mcg.nxyz);

  mcw.wrcalc = false;
  write(rde, kFmtLabel, kLabelWell);
  // Values of a well whose number has no place in the list: read to stay in
  // step with the input, then dropped.
  std::vector<real8> dropped(std::max<std::size_t>(layers, 6));
  while (!end_of_list(in, kLabelWell)) {
    int4 iwel = 0;
    int4 method = 0;
    real8 v[5] = {0, 0, 0, 0, 0};
    read_record(in, kLabelWell, iwel, std::span<real8>(v), method);
    write(rde, kFmtWell, iwel, v, method);

    // A grid whose node count error1 refused has no room for any well's layers.
    const bool placed = iwel >= 1 && iwel <= nxy && std::int64_t{iwel} * nz <= l.wcf.size();
    if (placed) {
      l.xw(iwel) = v[0];
      l.yw(iwel) = v[1];
      l.zwb(iwel) = v[2];
      l.zwt(iwel) = v[3];
      l.wbod(iwel) = v[4];
      l.wqmeth(iwel) = method;
      mcw.nwel = std::max(mcw.nwel, iwel);
    } else {
      write(s.io.out(Unit::Clog), kFmtWellNumber, kWellNumberError, iwel);
      flag_input_error(mcc, kFlagWellColumn);
    }

    auto layer_values = [&](Array1<real8>& a) {
      if (!placed) return std::span<real8>(dropped).first(layers);
      return a.flat().subspan(static_cast<std::size_t>(iwel - 1) * static_cast<std::size_t>(nz), layers);
    };
    read_values(s, kLabelWcf, kFmtReal10, layer_values(l.wcf));
    read_values(s, kLabelWsf, kFmtReal10, layer_values(l.wsf));

    // From the first riser well on, every well of the list brings riser records.
    if (method >= kRiserMethod) mcw.wrcalc = true;
    if (!mcw.wrcalc) continue;
    auto riser = [&](std::initializer_list<Array1<real8>*> arrays, std::string_view label) {
      real8 r[6] = {0, 0, 0, 0, 0, 0};
      const std::size_t n = arrays.size();
      std::size_t c = 0;
      if (placed)
        for (Array1<real8>* a : arrays) r[c++] = (*a)(iwel);
      read_values(s, label, kFmtReal8, std::span<real8>(r, n));
      c = 0;
      if (placed)
        for (Array1<real8>* a : arrays) (*a)(iwel) = r[c++];
    };
    riser({&l.wrisl, &l.wrid, &l.wrruf, &l.wrangl}, kLabelRiser);
    if (mcc.heat) riser({&l.htcwr, &l.dthawr, &l.kthawr, &l.kthwr, &l.tabwr, &l.tatwr}, kLabelRiserHeat);
  }

  // More wells than columns (error1 has refused the count) size nothing
  // beyond the columns; neither may the layers of all wells overflow a count.
  mcw.nwel = std::clamp(mcw.nwel, 0, std::max(nxy, 0));
  if (std::int64_t{nz} * mcw.nwel > std::numeric_limits<int4>::max()) mcw.nwel = 0;
  const int4 nwel = mcw.nwel;
  allocate_new_run(s, ArrayGroup::Wells);

  for (int4 iw = 1; iw <= nwel; ++iw) {
    // Record 1.7 may announce more wells than the list has places for.
    if (iw > nxy) {
      mcw.wqmeth(iw) = kUnlistedMethod;
      continue;
    }
    mcw.wqmeth(iw) = l.wqmeth(iw);
    mcw.xw(iw) = l.xw(iw);
    mcw.yw(iw) = l.yw(iw);
    mcw.zwb(iw) = l.zwb(iw);
    mcw.zwt(iw) = l.zwt(iw);
    mcw.wbod(iw) = l.wbod(iw);
    // The top entry of each well stays 0: there are nz - 1 completion intervals.
    for (int4 k = 1; k < nz; ++k) {
      const int4 m = (iw - 1) * nz + k;
      s.mg2.wcf(m) = l.wcf(m);
      mcw.wsf(m) = l.wsf(m);
    }
    // Riser values read for a well that does not use the riser are dropped.
    if (l.wqmeth(iw) < kRiserMethod) continue;
    mcw.wrisl(iw) = l.wrisl(iw);
    mcw.wrid(iw) = l.wrid(iw);
    mcw.wrruf(iw) = l.wrruf(iw);
    mcw.wrangl(iw) = l.wrangl(iw);
    if (!mcc.heat) continue;
    mcw.htcwr(iw) = l.htcwr(iw);
    mcw.dthawr(iw) = l.dthawr(iw);
    mcw.kthawr(iw) = l.kthawr(iw);
    mcw.kthwr(iw) = l.kthwr(iw);
    mcw.tabwr(iw) = l.tabwr(iw);
    mcw.tatwr(iw) = l.tatwr(iw);
  }

  // The zone ranges have been copied long since; their work storage goes too.
  for (Array1<int4>* a : {&w.i1z, &w.i2z, &w.j1z, &w.j2z, &w.k1z, &w.k2z})
    if (a->allocated()) a->deallocate();

  if (mcw.wrcalc) {
    read_record(in, kLabelRiserControl, mcw.mxitqw, mcw.toldpw, mcw.tolfpw, mcw.tolqw, mcw.damwrc, mcw.dzmin,
                mcw.epswr);
    write(rde, kFmtRiserControl, kLabelRiserControl, mcw.mxitqw, mcw.toldpw, mcw.tolfpw, mcw.tolqw, mcw.damwrc,
          mcw.dzmin, mcw.epswr);
  }
}

}  // namespace vorax
