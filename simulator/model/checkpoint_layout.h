// The checkpoint file "Rst.": one dump is 46 records, some present only under a
// condition on values of the same dump (solver method, well and boundary-cell
// counts, free surface). The layout functions below are the only description
// of those records: the dump writes through them, the restart loader reads
// through them, and a sizer walks them to learn the record lengths without
// touching the data.
//
// Each record lists its items with the shapes that the counts of records 1 to
// 4 give, so that the writer refuses an array of another size, the reader
// refuses a record of another length before it stores anything, and the
// lengths of a whole dump are known from the counts alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/array/array.h"
#include "common/array/text.h"
#include "common/array/types.h"
#include "common/binary/records.h"
#include "simulator/model/sim.h"

namespace vorax {

inline constexpr int kCheckpointRecords = 46;

// Items of a dump that are not module variables.
struct CheckpointExtras {
  int4 envelope = 0;   // record 4, item 5: mcs.ipenv(mcs.nbn + 1) for the direct solver, else 0
  real8 map_time = 0;  // record 10, item 25: the earlier of the two next map times
};

// A value of a dump that no run writes: the record and item that hold it
// (1-based) and why it cannot be. Empty (record 0) when there is none.
struct CheckpointFault {
  int record = 0;
  int item = 0;
  std::string why;
  explicit operator bool() const { return record != 0; }
};

// Payload length of one record of a dump.
struct CheckpointRecordSize {
  int number = 0;          // 1 to 46
  std::int64_t bytes = 0;  // payload, without the two byte counts
};

// Bytes a record of `payload` bytes takes in the file.
inline constexpr std::int64_t checkpoint_framed(std::int64_t payload) { return payload + 8; }

namespace detail {

// The items of one record, counted as they would lie in it.
class CheckpointItemSizes {
 public:
  void item(const int4&) { bytes_ += 4; }
  void item(const bool&) { bytes_ += 4; }
  void item(const real8&) { bytes_ += 8; }
  template <std::size_t N>
  void item(const Text<N>&) {
    bytes_ += static_cast<std::int64_t>(N);
  }
  template <class T>
  void item(const T&) = delete;
  template <class T, int R>
  void array(const Array<T, R>&, std::int64_t n) {
    bytes_ += n * element_bytes<T>();
  }
  std::int64_t bytes() const { return bytes_; }

  template <class T>
  static constexpr std::int64_t element_bytes() {
    static_assert(std::is_same_v<T, int4> || std::is_same_v<T, bool> || std::is_same_v<T, real8>);
    return std::is_same_v<T, real8> ? 8 : 4;
  }

 private:
  std::int64_t bytes_ = 0;
};

// An array item whose allocation differs from the shape the counts give: a
// fault of the program, not of the file.
[[noreturn]] void checkpoint_shape_misuse(int record, int item, std::int64_t held, std::int64_t layout);

template <class T, int R>
void require_shape(const Array<T, R>& a, std::int64_t n, int record, int item) {
  const std::int64_t held = a.allocated() ? a.size() : -1;
  if (held != n) checkpoint_shape_misuse(record, item, held, n);
}

// Writes the items of one record into the record being built.
class CheckpointItemWriter {
 public:
  CheckpointItemWriter(RecordWriter& w, int record) : w_(w), record_(record) {}
  template <class T>
  void item(const T& v) {
    ++item_;
    w_.item(v);
  }
  template <class T, int R>
  void array(const Array<T, R>& a, std::int64_t n) {
    require_shape(a, n, record_, ++item_);
    w_.item(a);
  }

 private:
  RecordWriter& w_;
  int record_;
  int item_ = 0;
};

// Fills the items of one record from the record just read.
class CheckpointItemReader {
 public:
  CheckpointItemReader(RecordReader& r, int record) : r_(r), record_(record) {}
  template <class T>
  void item(T& v) {
    ++item_;
    r_.item(v);
  }
  template <class T, int R>
  void array(Array<T, R>& a, std::int64_t n) {
    require_shape(a, n, record_, ++item_);
    r_.item(a);
  }

 private:
  RecordReader& r_;
  int record_;
  int item_ = 0;
};

}  // namespace detail

// Walks the layout without data: the payload length of every present record.
class CheckpointSizer {
 public:
  template <class F>
  void record(int number, bool present, F&& items) {
    if (!present) return;
    detail::CheckpointItemSizes sizes;
    items(sizes);
    records_.push_back({number, sizes.bytes()});
  }
  const std::vector<CheckpointRecordSize>& records() const { return records_; }
  // Bytes of the records walked, byte counts included.
  std::int64_t framed_bytes() const;

 private:
  std::vector<CheckpointRecordSize> records_;
};

// Writes the present records to a record stream.
class CheckpointWriter {
 public:
  explicit CheckpointWriter(RecordWriter& w) : w_(w) {}
  template <class F>
  void record(int number, bool present, F&& items) {
    if (!present) return;
    w_.begin();
    detail::CheckpointItemWriter out(w_, number);
    items(out);
    w_.end();
  }

 private:
  RecordWriter& w_;
};

// Reads the present records of one dump after the other. Every fault, of the
// file or of a record whose length is not the layout's, throws RecordFault
// with one line naming the unit, the file, the dump and the record.
class CheckpointReader {
 public:
  CheckpointReader(RecordReader& r, int unit) : r_(r), unit_(unit) {}

  // Whether the file holds more after the records read so far.
  bool more() const { return r_.file().position() < r_.file().size(); }
  // Bytes from here to the end of the file.
  std::uint64_t bytes_left() const { return r_.file().size() - r_.file().position(); }
  // Numbers the dump about to be read, for the messages.
  void start_dump(int dump) {
    dump_ = dump;
    record_ = 0;
  }
  int dump() const { return dump_; }
  int unit() const { return unit_; }
  RecordReader& reader() { return r_; }

  template <class F>
  void record(int number, bool present, F&& items) {
    if (!present) return;
    record_ = number;
    try {
      r_.begin();
    } catch (const RecordFault& f) {
      fault(f.what());
    }
    detail::CheckpointItemSizes sizes;
    items(sizes);
    const auto held = static_cast<std::int64_t>(r_.size());
    if (held != sizes.bytes())
      fault("the record holds " + std::to_string(held) + " bytes, the layout " + std::to_string(sizes.bytes()));
    detail::CheckpointItemReader in(r_, number);
    try {
      items(in);
    } catch (const RecordFault& f) {
      fault(f.what());
    }
    r_.end();
  }

  // A fault of the dump being read (of its record when one has been begun).
  [[noreturn]] void fault(const std::string& why) const;
  // A fault of an item of the dump being read.
  [[noreturn]] void fault(const CheckpointFault& f) const;

 private:
  RecordReader& r_;
  int unit_;
  int dump_ = 0;
  int record_ = 0;
};

// Records 1 to 4: the counts that size every array of the dump, the solver
// method and the direct solver's envelope length.
template <class IO>
void checkpoint_counts(IO& io, Sim& s, CheckpointExtras& x) {
  auto& mcb = s.mcb;
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcs = s.mcs;
  io.record(1, true, [&](auto& r) {
    for (int4* v : {&mcg.npmz, &mcg.nx, &mcg.nxy, &mcg.nxyz, &mcg.ny, &mcg.nz, &mcg.nxyzh}) r.item(*v);
  });
  io.record(2, true, [&](auto& r) {
    for (int4* v : {&mcb.nsbc, &mcb.nfbc, &mcb.nlbc, &mcb.netbc, &mcb.naifc, &mcb.nhcbc, &mcb.nhcn}) r.item(*v);
  });
  io.record(3, true, [&](auto& r) { r.item(s.mcw.nwel); });
  io.record(4, true, [&](auto& r) {
    for (int4* v : {&mcc.slmeth, &mcs.nbn, &mcs.nrn, &mcs.nsdr, &x.envelope}) r.item(*v);
  });
}

// Records 5 to 46: the whole state after the counts.
template <class IO>
void checkpoint_state(IO& io, Sim& s, CheckpointExtras& x) {
  auto& mcb = s.mcb;
  auto& mcc = s.mcc;
  auto& mcch = s.mcch;
  auto& mcg = s.mcg;
  auto& mcn = s.mcn;
  auto& mcp = s.mcp;
  auto& mcs = s.mcs;
  auto& mcv = s.mcv;
  auto& mcw = s.mcw;
  auto& mg2 = s.mg2;
  // Counts as read or held: each condition and shape is taken when its record
  // comes, so it sees what the earlier records of the same dump gave.
  const auto nx = [&] { return std::int64_t{mcg.nx}; };
  const auto ny = [&] { return std::int64_t{mcg.ny}; };
  const auto nz = [&] { return std::int64_t{mcg.nz}; };
  const auto nxy = [&] { return std::int64_t{mcg.nxy}; };
  const auto nxyz = [&] { return std::int64_t{mcg.nxyz}; };
  const auto nxyzh = [&] { return std::int64_t{mcg.nxyzh}; };
  const auto npmz = [&] { return std::int64_t{mcg.npmz}; };
  const auto nwel = [&] { return std::int64_t{mcw.nwel}; };
  const auto nhcn = [&] { return std::int64_t{mcb.nhcn}; };
  const bool direct = mcc.slmeth == 1;
  const bool iterative = mcc.slmeth > 1;

  io.record(5, true, [&](auto& r) {
    r.array(mcc.idmptm, 100);
    r.array(mcc.dmptm, 100);
  });
  io.record(6, true, [&](auto& r) {
    for (int4* v : {&mcc.iprptc, &mcc.maxitn, &mcc.ntsfal, &mcc.orenpr, &mcc.tmunit}) r.item(*v);
  });
  io.record(7, true, [&](auto& r) { r.item(mcc.ichydp); });
  io.record(8, true, [&](auto& r) {
    for (bool* v : {&mcc.autots, &mcc.chkptd, &mcc.cntmap, &mcc.crosd, &mcc.cylind, &mcc.eeunit, &mcc.gausel,
                    &mcc.heat, &mcc.plttem, &mcc.savldo, &mcc.scalmf, &mcc.solute, &mcc.vecmap})
      r.item(*v);
  });
  io.record(9, true, [&](auto& r) {
    for (bool* v : {&mcc.prtbc, &mcc.prtdv, &mcc.prtfp, &mcc.prtic, &mcc.prtpmp, &mcc.prtslm, &mcc.prtwel})
      r.item(*v);
  });
  io.record(10, true, [&](auto& r) {
    for (real8* v : {&mcc.dctas,     &mcc.dptas,    &mcc.dtimmn,   &mcc.dtimmx,   &mcc.dtimu,    &mcc.dttas,
                     &mcc.eps,       &mcc.epsfs,    &mcc.pribcf,   &mcc.pricpd,   &mcc.pridv,    &mcc.prigfb,
                     &mcc.prikd,     &mcc.primap,   &mcc.primin,   &mcc.priptc,   &mcc.prislm,   &mcc.privel,
                     &mcc.priwel,    &mcc.timprbcf, &mcc.timprcpd, &mcc.timprdv,  &mcc.timprgfb, &mcc.timprkd,
                     &x.map_time,    &mcc.timprptc, &mcc.timprslm, &mcc.timprvel, &mcc.timprwel, &mcc.timprtnxt,
                     &mcc.tolden,    &mcc.toldnc,   &mcc.toldnt})
      r.item(*v);
  });
  io.record(11, true, [&](auto& r) {
    r.item(mcch.title);
    r.item(mcch.name);
    r.item(mcch.rxlbl);
    r.item(mcch.unitt);
    r.item(mcch.mflbl);
    r.item(mcch.unitm);
    r.item(mcch.unitl);
    r.item(mcch.unittm);
    r.item(mcch.unith);
    r.item(mcch.unitp);
    r.item(mcch.unithf);
    r.item(mcch.unitep);
    r.item(mcch.unitvs);
    r.item(mcch.utulbl);
    r.item(mcch.version_name);
  });
  io.record(12, true, [&](auto& r) {
    for (Array1<int4>* a : {&mcg.i1z, &mcg.i2z, &mcg.j1z, &mcg.j2z, &mcg.k1z, &mcg.k2z}) r.array(*a, npmz());
    r.array(mcg.xd_mask, (nx() + 2) * (ny() + 2) * (nz() + 2));
  });
  io.record(13, true, [&](auto& r) {
    for (Array1<real8>* a : {&mcg.arx, &mcg.ary, &mcg.arz}) r.array(*a, nxyz());
  });
  io.record(14, true, [&](auto& r) {
    r.item(mcg.thetxz);
    r.item(mcg.thetyz);
    r.item(mcg.thetzz);
    r.item(mcg.tilt);
  });
  io.record(15, true, [&](auto& r) {
    r.array(mcn.rm, nx());
    r.array(mcn.x, nx());
    r.array(mcn.y, ny());
    r.array(mcn.z, nz());
  });
  io.record(16, true, [&](auto& r) {
    for (Array1<real8>* a : {&mcp.abpm, &mcp.alphl, &mcp.alpht, &mcp.dbkd, &mcp.kxx, &mcp.kyy, &mcp.kzz, &mcp.kthx,
                             &mcp.kthy, &mcp.kthz, &mcp.kthxpm, &mcp.kthypm, &mcp.kthzpm})
      r.array(*a, npmz());
    for (Array1<real8>* a : {&mcp.pmchv, &mcp.pmcv, &mcp.pmhv, &mcp.pv, &mcp.pvk}) r.array(*a, nxyz());
    for (Array1<real8>* a : {&mcp.poros, &mcp.rcppm}) r.array(*a, npmz());
    for (Array1<real8>* a : {&mcp.tx, &mcp.ty, &mcp.tz}) r.array(*a, nxyz());
  });
  io.record(17, true, [&](auto& r) {
    for (real8* v : {&mcp.denf0, &mcp.denf1, &mcp.pinit, &mcp.zpinit}) r.item(*v);
  });
  io.record(18, true, [&](auto& r) {
    for (real8* v :
         {&mcp.bp,      &mcp.bt,      &mcp.cnvtm,   &mcp.cnvcn,   &mcp.cnvd,    &mcp.cnvdf,   &mcp.cnvhc,
          &mcp.cnvhe,   &mcp.cnvhf,   &mcp.cnvhtc,  &mcp.cnvff,   &mcp.cnvl,    &mcp.cnvl2,   &mcp.cnvl3,
          &mcp.cnvm,    &mcp.cnvme,   &mcp.cnvmf,   &mcp.cnvp,    &mcp.cnvsf,   &mcp.cnvthc,  &mcp.cnvvf,
          &mcp.cnvvl,   &mcp.cnvvs,   &mcp.cnvt1,   &mcp.cnvt2,   &mcp.cnvtmi,  &mcp.cnvcni,  &mcp.cnvdi,
          &mcp.cnvdfi,  &mcp.cnvhci,  &mcp.cnvhei,  &mcp.cnvhfi,  &mcp.cnvhtci, &mcp.cnvffi,  &mcp.cnvli,
          &mcp.cnvl2i,  &mcp.cnvl3i,  &mcp.cnvmi,   &mcp.cnvmei,  &mcp.cnvmfi,  &mcp.cnvpi,   &mcp.cnvsfi,
          &mcp.cnvthci, &mcp.cnvvfi,  &mcp.cnvvli,  &mcp.cnvvsi,  &mcp.cnvt1i,  &mcp.cnvt2i,  &mcp.cpf,
          &mcp.declam,  &mcp.den0,    &mcp.denc,    &mcp.denp,    &mcp.dent,    &mcp.dm,      &mcp.eh0,
          &mcp.fdsmth,  &mcp.fdtmth,  &mcp.gx,      &mcp.gy,      &mcp.gz,      &mcp.kthf,    &mcp.p0,
          &mcp.p0h,     &mcp.paatm,   &mcp.t0,      &mcp.t0h,     &mcp.visfac,  &mcp.w0,      &mcp.w1})
      r.item(*v);
  });
  io.record(19, true, [&](auto& r) {
    for (Array1<int4>* a : {&mcs.ind, &mcs.mrno, &mcs.mord}) r.array(*a, nxyz());
  });
  io.record(20, direct, [&](auto& r) {
    r.array(mcs.ip1, nxyzh());
    r.array(mcs.ip1r, nxyzh());
    r.array(mcs.ipenv, nxyzh() + 2);
  });
  io.record(21, true, [&](auto& r) {
    r.array(mcs.ci, 6 * nxyz());
    r.array(mcs.cin, 6 * nxyz());
  });
  io.record(22, iterative, [&](auto& r) {
    r.array(mcs.cir, 19 * nxyzh());
    r.array(mcs.cirh, 10 * nxyzh());
    r.array(mcs.cirl, 10 * nxyzh());
  });
  io.record(23, iterative, [&](auto& r) { r.array(mcs.mar1, 19 * 19); });
  io.record(24, true, [&](auto& r) {
    for (int4* v : {&mcs.idir, &mcs.nbn, &mcs.nrn, &mcs.nohst, &mcs.nd4n, &mcs.nprist, &mcs.nstslv}) r.item(*v);
  });
  io.record(25, iterative, [&](auto& r) {
    for (int4* v : {&mcs.maxit1, &mcs.maxit2, &mcs.nral}) r.item(*v);
  });
  io.record(26, iterative, [&](auto& r) { r.item(mcs.milu); });
  io.record(27, iterative, [&](auto& r) { r.item(mcs.epsslv); });
  io.record(28, true, [&](auto& r) {
    for (Array1<real8>* a : {&mcv.c, &mcv.den, &mcv.eh, &mcv.frac, &mg2.hdprnt, &mcv.p, &mcv.t, &mcv.vis})
      r.array(*a, nxyz());
  });
  io.record(29, true, [&](auto& r) {
    for (int4* v : {&mcv.itime, &mcv.nmapr, &mcv.nrsttp}) r.item(*v);
  });
  io.record(30, true, [&](auto& r) {
    for (real8* v : {&mcv.deltim, &mcv.dtmsav, &mcv.ehir,   &mcv.ehir0,  &mcv.ehirn,  &mcv.fir,    &mcv.fir0,
                     &mcv.firn,   &mcv.firv0,  &mcv.firv,   &mcv.sir,    &mcv.sir0,   &mcv.sirn,   &mcv.time,
                     &mcv.totfi,  &mcv.totfp,  &mcv.tothi,  &mcv.tothp,  &mcv.totsi,  &mcv.totsp,  &mcv.totsd,
                     &mcv.tcfaif, &mcv.tcfetb, &mcv.tcffbc, &mcv.tcflbc, &mcv.tcfsbc, &mcv.tchaif, &mcv.tchetb,
                     &mcv.tchfbc, &mcv.tchhcb, &mcv.tchlbc, &mcv.tchsbc, &mcv.tcsaif, &mcv.tcsetb, &mcv.tcsfbc,
                     &mcv.tcslbc, &mcv.tcssbc})
      r.item(*v);
  });

  const bool wells = mcw.nwel > 0;
  io.record(31, wells, [&](auto& r) {
    for (Array1<int4>* a : {&mcw.iw, &mcw.jw, &mcw.lcbw, &mcw.lctw, &mcw.wqmeth}) r.array(*a, nwel());
  });
  io.record(32, wells, [&](auto& r) {
    // Per layer and well (nz nwel), per well (nwel) or per layer (nz).
    const std::int64_t layers = nz() * nwel();
    const std::int64_t per_well = nwel();
    const struct {
      Array1<real8>* a;
      std::int64_t n;
    } items[] = {
        {&mcw.cwk, layers},       {&mcw.cwkt, per_well},    {&mcw.cwkts, per_well},  {&mcw.denwk, layers},
        {&mcw.dqwdpl, layers},    {&mcw.dthawr, per_well},  {&mcw.ehwk, layers},     {&mcw.ehwkt, per_well},
        {&mcw.ehwsur, per_well},  {&mcw.htcwr, per_well},   {&mcw.kthawr, per_well}, {&mcw.kthwr, per_well},
        {&mcw.pwk, layers},       {&mcw.pwkt, per_well},    {&mcw.pwkts, per_well},  {&mcw.pwsur, per_well},
        {&mcw.pwsurs, per_well},  {&mcw.tabwr, per_well},   {&mcw.tatwr, per_well},  {&mcw.twk, layers},
        {&mcw.twkt, per_well},    {&mcw.twsrkt, per_well},  {&mcw.twsur, per_well},  {&mcw.wbod, per_well},
        {&mcw.wfrac, per_well},   {&mcw.wi, layers},        {&mcw.wficum, per_well}, {&mcw.wfpcum, per_well},
        {&mcw.whicum, per_well},  {&mcw.whpcum, per_well},  {&mcw.wsicum, per_well}, {&mcw.wspcum, per_well},
        {&mcw.qwlyr, layers},     {&mcw.qflyr, layers},     {&mcw.qhlyr, layers},    {&mcw.qslyr, layers},
        {&mcw.qwm, per_well},     {&mcw.qwv, per_well},     {&mcw.qhw, per_well},    {&mcw.qsw, per_well},
        {&mcw.tfw, nz()},         {&mcw.wrangl, per_well},  {&mcw.wrid, per_well},   {&mcw.wrisl, per_well},
        {&mcw.wrruf, per_well},   {&mg2.wcf, layers},       {&mcw.wsf, layers},      {&mcw.xw, per_well},
        {&mcw.yw, per_well},      {&mcw.zwb, per_well},     {&mcw.zwt, per_well},
    };
    for (const auto& item : items) r.array(*item.a, item.n);
  });
  io.record(33, wells, [&](auto& r) { r.item(mcw.mxitqw); });
  io.record(34, wells, [&](auto& r) {
    r.item(mcw.cwatch);
    r.item(mcw.wrcalc);
  });
  io.record(35, wells, [&](auto& r) {
    for (real8* v : {&mcw.damwrc, &mcw.denwkt, &mcw.denwrk, &mcw.dtadzw, &mcw.dzmin, &mcw.eh00, &mcw.epswr,
                     &mcw.toldpw, &mcw.tolfpw, &mcw.tolqw, &mcw.totwfi, &mcw.totwfp, &mcw.totwhi, &mcw.totwhp,
                     &mcw.totwsi, &mcw.totwsp})
      r.item(*v);
  });
  io.record(36, true, [&](auto& r) {
    r.array(mcb.ibc, nxyz());
    r.array(mcb.isd, nxyz());
  });
  io.record(37, true, [&](auto& r) {
    for (int4* v : {&mcb.lnz1, &mcb.lnz2, &mcb.lnz3, &mcb.lnz4, &mcb.lnz7, &mcb.nztphc}) r.item(*v);
  });
  io.record(38, true, [&](auto& r) { r.item(mcb.fresur); });

  const std::int64_t naifc = mcb.naifc;
  io.record(39, naifc > 0, [&](auto& r) {
    r.array(mcb.maifc, naifc);
    r.item(mcb.iaif);
    for (Array1<real8>* a : {&mcb.aaif, &mcb.baif, &mcb.caif, &mcb.ccfaif, &mcb.ccfvaif, &mcb.cchaif, &mcb.ccsaif,
                             &mcb.denoar, &mcb.paif, &mcb.qfaif, &mcb.qhaif, &mcb.qsaif, &mcb.sfaif, &mcb.sfvaif,
                             &mcb.shaif, &mcb.ssaif, &mcb.taif, &mcb.vaifc, &mcb.wcaif})
      r.array(*a, naifc);
  });
  io.record(40, naifc > 0, [&](auto& r) {
    for (real8* v : {&mcb.aboar, &mcb.angoar, &mcb.boar, &mcb.f1aif, &mcb.f2aif, &mcb.ftdaif, &mcb.koar,
                     &mcb.poroar, &mcb.rioar, &mcb.visoar, &mcb.voar})
      r.item(*v);
  });
  const std::int64_t netbc = mcb.netbc;
  io.record(41, netbc > 0, [&](auto& r) {
    r.array(mcb.metbc, netbc);
    for (Array1<real8>* a : {&mcg.arzetb, &mcb.a1etbc, &mcb.a2etbc, &mcb.betbc, &mcb.ccfetb, &mcb.ccfvetb,
                             &mcb.cchetb, &mcb.ccsetb, &mcb.qetbc, &mcb.qfetbc, &mcb.qhetbc, &mcb.qsetbc, &mcb.sfetb,
                             &mcb.sfvetb, &mcb.shetb, &mcb.ssetb, &mcb.zlsetb})
      r.array(*a, netbc);
  });
  const std::int64_t nfbc = mcb.nfbc;
  io.record(42, nfbc > 0, [&](auto& r) {
    r.array(mcb.mfbc, nfbc);
    for (Array1<real8>* a : {&mcg.arxfbc, &mcg.aryfbc, &mcg.arzfbc, &mcb.ccffb, &mcb.ccfvfb, &mcb.cchfb,
                             &mcb.ccsfb, &mcb.cflx, &mcb.denfbc})
      r.array(*a, nfbc);
    r.array(mg2.qfbcv, nxyz());
    for (Array1<real8>* a : {&mcb.qffbc, &mcb.qhfbc, &mcb.qsfbc, &mcb.sffb, &mcb.sfvfb, &mcb.shfb, &mcb.ssfb,
                             &mcb.tflx})
      r.array(*a, nfbc);
  });
  const std::int64_t nhcbc = mcb.nhcbc;
  io.record(43, nhcbc > 0, [&](auto& r) {
    r.array(mcb.mhcbc, nhcbc);
    for (Array1<real8>* a : {&mcb.a1hc, &mcb.a2hc, &mcb.a3hc}) r.array(*a, nhcn());
    for (Array1<real8>* a : {&mcb.cchhcb, &mcb.dqhcdt, &mcb.dthhc, &mcb.karhc, &mcb.qhcbc, &mcb.shhcb})
      r.array(*a, nhcbc);
    for (Array1<real8>* a : {&mcb.thcbc, &mcb.tphcbc}) r.array(*a, nhcn() * nhcbc);
    r.array(mcb.zhcbc, nhcn());
  });
  const std::int64_t nlbc = mcb.nlbc;
  io.record(44, nlbc > 0, [&](auto& r) {
    r.array(mcb.mlbc, nlbc);
    for (Array1<real8>* a : {&mcb.albc, &mcb.bblbc, &mcb.blbc, &mcb.ccflb, &mcb.ccfvlb, &mcb.cchlb, &mcb.ccslb,
                             &mcb.clbc, &mcb.denlbc, &mcb.klbc})
      r.array(*a, nlbc);
    r.array(mcb.nlseg, nlbc);
    for (Array1<real8>* a : {&mcb.philbc, &mcb.qflbc, &mcb.qhlbc, &mcb.qslbc, &mcb.sflb, &mcb.sfvlb, &mcb.shlb,
                             &mcb.sslb, &mcb.tlbc, &mcb.vislbc, &mcb.zelbc})
      r.array(*a, nlbc);
  });
  const std::int64_t nsbc = mcb.nsbc;
  io.record(45, nsbc > 0, [&](auto& r) {
    r.array(mcb.msbc, nsbc);
    for (Array1<real8>* a : {&mcb.ccfsb, &mcb.ccfvsb, &mcb.cchsb, &mcb.ccssb, &mcb.csbc, &mcb.psbc, &mcb.qfsbc,
                             &mcb.qhsbc, &mcb.qssbc, &mcb.sfsb, &mcb.sfvsb, &mcb.shsb, &mcb.sssb, &mcb.tsbc})
      r.array(*a, nsbc);
  });
  // Its condition is record 38 of this same dump.
  io.record(46, mcb.fresur, [&](auto& r) { r.array(mcb.mfsbc, nxy()); });
}

// The whole dump, records 1 to 46.
template <class IO>
void checkpoint_dump(IO& io, Sim& s, CheckpointExtras& x) {
  checkpoint_counts(io, s, x);
  checkpoint_state(io, s, x);
}

// The lengths of the records of one dump of `s` as it stands.
std::vector<CheckpointRecordSize> checkpoint_record_sizes(Sim& s);

// Why the counts of records 1 to 4 cannot be those of a dump: a grid too
// small for a run or too large for a 32-bit node count, a negative count,
// nxy, nxyz or nxyzh not what the node counts give, more boundary cells than
// nodes or more wells than columns, a heat-conduction grid a run cannot
// have, a solver method other than 1, 3 and 5, red and black counts other
// than the halves of the grid, or no search direction for an iterative
// solver. Every product is formed in 64 bits.
CheckpointFault checkpoint_counts_fault(const Sim& s, const CheckpointExtras& x);

// The solver tables a run of the counts of a dump holds, built as a new run
// builds them (reordr), to check the tables of a dump against: the direct
// solver's at once, those of the iterative solvers for each sweep direction
// a dump names. The counts must have passed checkpoint_counts_fault.
class CheckpointOrdering {
 public:
  explicit CheckpointOrdering(const Sim& counts);
  CheckpointOrdering(const CheckpointOrdering&) = delete;
  CheckpointOrdering& operator=(const CheckpointOrdering&) = delete;

  // Record 4, item 5: ipenv(nbn + 1) of the direct solver, else 0.
  int4 envelope() const;
  // The tables under sweep direction idir (1..6; the direct solver chooses
  // its own and ignores it).
  const Mcs& tables(int4 idir);

 private:
  std::istringstream in_;
  std::ostringstream out_;
  Sim sim_;
  int4 built_ = 0;  // sweep direction the iterative tables were built for; 0 none
};

// Why the state read from records 5 to 46 of a dump cannot be a run's: the
// values that size, index or shape what the later stages read. Zone ranges,
// well columns and layers, node lists and free-surface cells inside the grid;
// node coordinates finite and increasing; boundary codes of nine digits or
// -1; the neighbour table as the codes give it; the solver tables as the
// grid's ordering gives them; a time-unit code group 1 accepts; a
// cylindrical grid of one row of nodes; the dump count not negative.
CheckpointFault checkpoint_state_fault(const Sim& s, const CheckpointExtras& x, CheckpointOrdering& ordering);

}  // namespace vorax
