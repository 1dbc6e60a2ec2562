// The boundary-node flow-rate file "Bcnfr.": written by the simulator, read by
// the post-processor, through these layout functions only, so that the two
// cannot drift apart.
//
//   header  H1 titles (2 x 80 characters), H2 heat, solute, eeunit, cylind,
//           H3 time-unit code, H4 nx, ny, nz, nxy, nxyz;
//   grid    G1 node codes (nxyz), G2-G4 x, y, z coordinates (nx, ny, nz);
//   lists   per class whose count is above 0, in class order: the count, then
//           the node list;
//   planes  the time label, the step record (itime, time), then per class
//           whose count is above 0 its section of label and value records.
//
// Each layout function drives both directions: with a RecordWriter it writes
// what the arguments hold, with a RecordReader it fills them. Reading checks
// every record's length against the layout and every count and node number
// before it is used; a fault throws RecordFault with one line naming the file,
// the record's number and what the record holds. The reader allocates the
// arrays between the calls (after the header, after each count), so that a
// failed allocation can name its group.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/array/array.h"
#include "common/array/text.h"
#include "common/array/types.h"
#include "common/binary/records.h"

namespace vorax {

// Boundary-condition classes in the order of their lists and sections.
enum class BcnfrClass : int {
  SpecifiedValue = 0,
  SpecifiedFlux = 1,
  Leakage = 2,
  Evapotranspiration = 3,
  AquiferInfluence = 4,
  HeatConduction = 5,
};
inline constexpr int kBcnfrClasses = 6;
inline constexpr std::array<BcnfrClass, kBcnfrClasses> kBcnfrClassOrder = {
    BcnfrClass::SpecifiedValue,     BcnfrClass::SpecifiedFlux,    BcnfrClass::Leakage,
    BcnfrClass::Evapotranspiration, BcnfrClass::AquiferInfluence, BcnfrClass::HeatConduction,
};

// Lower-case name of a class for messages ("specified-value").
std::string_view bcnfr_class_name(BcnfrClass c);

// Items of the four header records, in file order.
struct BcnfrHeader {
  Text<160> title;      // H1: the two 80-character title lines of the run
  bool heat = false;    // H2
  bool solute = false;
  bool eeunit = false;  // U.S. customary units
  bool cylind = false;  // cylindrical (r-z) grid
  int4 tmunit = 0;      // H3: 1 s, 2 min, 3 h, 4 d, 6 yr
  int4 nx = 0;          // H4
  int4 ny = 0;
  int4 nz = 0;
  int4 nxy = 0;
  int4 nxyz = 0;
};

// Which runs hold a row of a time-plane section.
enum class BcnfrWhen { Always, Heat, Solute };

// One label record of a section, followed by its value record unless it is the
// opening label of the flux section.
struct BcnfrRow {
  std::string_view label;  // before padding to 80 characters
  BcnfrWhen when;
  bool values;
};

// The rows of a class's section in record order.
std::span<const BcnfrRow> bcnfr_section_rows(BcnfrClass c);
// Whether a run with these flags holds the row.
inline bool bcnfr_row_present(const BcnfrRow& row, bool heat, bool solute) {
  return row.when == BcnfrWhen::Always || (row.when == BcnfrWhen::Heat ? heat : solute);
}
// Rows of the section that have a value record: the number of value arrays
// that bcnfr_section takes for the class.
int bcnfr_value_rows(BcnfrClass c);

// Label length of the time planes.
inline constexpr std::size_t kBcnfrLabelLength = 80;
// The first record of a time plane: " Time Step No.  Time  (" + unit + ")", two
// blanks between "Time" and the parenthesis.
Text<kBcnfrLabelLength> bcnfr_time_label(std::string_view unittm);

// Checks on items read from the file, as texts for the fault message: empty
// when the items are sound.
std::string bcnfr_grid_counts_fault(const BcnfrHeader& h);
std::string bcnfr_count_fault(int4 count);
// Node coordinates along one axis ('x', 'y' or 'z'): finite and strictly
// increasing, as a run's are.
std::string bcnfr_coordinates_fault(std::span<const real8> coordinates, char axis);
std::string bcnfr_node_list_fault(std::span<const int4> list, int4 nxyz);
// Check before writing: empty when the value records of a section of `count`
// cells fit the 4-byte record length, else why not.
std::string bcnfr_section_size_fault(int4 count);

// Largest payload a record's 4-byte length can give.
inline constexpr std::int64_t kBcnfrMaxPayload = std::numeric_limits<int4>::max();

namespace detail {

template <class IO>
inline constexpr bool kBcnfrReads = std::is_base_of_v<RecordReader, std::remove_cvref_t<IO>>;

// A fault of the record just begun (or that should have begun).
[[noreturn]] void bcnfr_fault(RecordReader& io, std::string_view what, const std::string& why);
// A fault thrown by the record layer, retold with what the record holds.
[[noreturn]] void bcnfr_retell(RecordReader& io, std::string_view what, const RecordFault& fault);
// The file must still hold `bytes` bytes (records with their byte counts).
void bcnfr_require_room(RecordReader& io, std::string_view what, std::int64_t bytes, const std::string& why);
// A mistake of the calling program, not of the file.
[[noreturn]] void bcnfr_misuse(std::string_view what, const std::string& why);
// A record too long for its length field, refused before it is built.
[[noreturn]] void bcnfr_too_long(RecordWriter& io, std::string_view what, std::int64_t bytes);

// Bytes a record of `payload` bytes takes in the file.
inline constexpr std::int64_t framed(std::int64_t payload) { return payload + 8; }

template <class A>
void require_entries(const A& a, std::int64_t n, std::string_view what) {
  if (!a.allocated() || a.size() != n)
    bcnfr_misuse(what, "the array holds " + std::to_string(a.allocated() ? a.size() : 0) + " entries, the record " +
                           std::to_string(n));
}

// One record of exactly `bytes` payload bytes; `items` hands over its items.
template <RecordIO IO, class F>
void bcnfr_record(IO& io, std::string_view what, std::int64_t bytes, F&& items) {
  if constexpr (kBcnfrReads<IO>) {
    try {
      io.begin();
    } catch (const RecordFault& f) {
      bcnfr_retell(io, what, f);
    }
    if (static_cast<std::int64_t>(io.size()) != bytes)
      bcnfr_fault(io, what,
                  "the record holds " + std::to_string(io.size()) + " bytes, the layout " + std::to_string(bytes));
    items();
    io.end();
  } else {
    if (bytes > kBcnfrMaxPayload) bcnfr_too_long(io, what, bytes);
    io.begin();
    items();
    if (static_cast<std::int64_t>(io.size()) != bytes)
      bcnfr_misuse(what, std::to_string(io.size()) + " bytes written, the layout has " + std::to_string(bytes));
    io.end();
  }
}

std::string bcnfr_record_name(BcnfrClass c, std::string_view part);

}  // namespace detail

// Header records H1-H4. Reading checks nx, ny, nz >= 1, nxy = nx ny and
// nxyz = nx ny nz, and that the file is long enough for the grid records.
template <RecordIO IO>
void bcnfr_header(IO& io, BcnfrHeader& h) {
  using detail::bcnfr_record;
  bcnfr_record(io, "titles", 160, [&] { io.item(h.title); });
  bcnfr_record(io, "run options", 16, [&] {
    io.item(h.heat);
    io.item(h.solute);
    io.item(h.eeunit);
    io.item(h.cylind);
  });
  bcnfr_record(io, "time-unit code", 4, [&] { io.item(h.tmunit); });
  bcnfr_record(io, "grid counts", 20, [&] {
    io.item(h.nx);
    io.item(h.ny);
    io.item(h.nz);
    io.item(h.nxy);
    io.item(h.nxyz);
  });
  if constexpr (detail::kBcnfrReads<IO>) {
    const std::string fault = bcnfr_grid_counts_fault(h);
    if (!fault.empty()) detail::bcnfr_fault(io, "grid counts", fault);
    using detail::framed;
    const std::int64_t need = framed(4 * std::int64_t{h.nxyz}) + framed(8 * std::int64_t{h.nx}) +
                              framed(8 * std::int64_t{h.ny}) + framed(8 * std::int64_t{h.nz});
    detail::bcnfr_require_room(io, "grid counts", need,
                               "the node codes and coordinates of " + std::to_string(h.nxyz) + " nodes");
  }
}

// Grid records G1-G4 into arrays of nxyz, nx, ny and nz entries, allocated by
// the caller; the coordinates in the run's length unit. Reading checks that
// the coordinates are finite and increasing.
template <RecordIO IO>
void bcnfr_grid(IO& io, const BcnfrHeader& h, Array1<int4>& ibc, Array1<real8>& x, Array1<real8>& y,
                Array1<real8>& z) {
  using detail::bcnfr_record;
  using detail::require_entries;
  require_entries(ibc, h.nxyz, "node codes");
  require_entries(x, h.nx, "x coordinates");
  require_entries(y, h.ny, "y coordinates");
  require_entries(z, h.nz, "z coordinates");
  bcnfr_record(io, "node codes", 4 * std::int64_t{h.nxyz}, [&] { io.item(ibc); });
  const struct {
    const char* what;
    char axis;
    Array1<real8>* a;
  } axes[] = {{"x coordinates", 'x', &x}, {"y coordinates", 'y', &y}, {"z coordinates", 'z', &z}};
  for (const auto& c : axes) {
    bcnfr_record(io, c.what, 8 * c.a->size(), [&] { io.item(*c.a); });
    if constexpr (detail::kBcnfrReads<IO>) {
      const std::string fault = bcnfr_coordinates_fault(c.a->flat(), c.axis);
      if (!fault.empty()) detail::bcnfr_fault(io, c.what, fault);
    }
  }
}

// The count record of a class. Reading checks count >= 0 and that the file is
// long enough for the node list that follows.
template <RecordIO IO>
void bcnfr_count(IO& io, BcnfrClass c, int4& count) {
  const std::string what = detail::bcnfr_record_name(c, "count");
  detail::bcnfr_record(io, what, 4, [&] { io.item(count); });
  if constexpr (detail::kBcnfrReads<IO>) {
    const std::string fault = bcnfr_count_fault(count);
    if (!fault.empty()) detail::bcnfr_fault(io, what, fault);
    detail::bcnfr_require_room(io, what, detail::framed(4 * std::int64_t{count}),
                               "the node list of " + std::to_string(count) + " cells");
  }
}

// The node list of a class into an array of count entries, allocated by the
// caller. Reading checks every node number against 1..nxyz.
template <RecordIO IO>
void bcnfr_node_list(IO& io, BcnfrClass c, int4 nxyz, Array1<int4>& list) {
  const std::string what = detail::bcnfr_record_name(c, "node list");
  if (!list.allocated()) detail::bcnfr_misuse(what, "the list is not allocated");
  detail::bcnfr_record(io, what, 4 * list.size(), [&] { io.item(list); });
  if constexpr (detail::kBcnfrReads<IO>) {
    const std::string fault = bcnfr_node_list_fault(list.flat(), nxyz);
    if (!fault.empty()) detail::bcnfr_fault(io, what, fault);
  }
}

// The opening records of a time plane: the time label and the step record.
// Reading answers false, reading nothing, when the file ends before the label.
template <RecordIO IO>
bool bcnfr_plane_start(IO& io, Text<kBcnfrLabelLength>& label, int4& itime, real8& time) {
  if constexpr (detail::kBcnfrReads<IO>) {
    auto& file = io.file();
    if (file.position() >= file.size()) return false;
  }
  detail::bcnfr_record(io, "time label", kBcnfrLabelLength, [&] { io.item(label); });
  detail::bcnfr_record(io, "time step and time", 12, [&] {
    io.item(itime);
    io.item(time);
  });
  return true;
}

// The section of one class: `values` holds one array per value row of the
// class (bcnfr_value_rows), in record order, each with `count` entries; an
// array of a row that the run's heat and solute flags leave out may be null.
// Label texts are written from the layout and read over without a check.
template <RecordIO IO>
void bcnfr_section(IO& io, BcnfrClass c, bool heat, bool solute, int4 count,
                   std::span<Array1<real8>* const> values) {
  if (static_cast<int>(values.size()) != bcnfr_value_rows(c))
    detail::bcnfr_misuse(detail::bcnfr_record_name(c, "section"),
                         std::to_string(values.size()) + " value arrays given, the section has " +
                             std::to_string(bcnfr_value_rows(c)));
  std::size_t v = 0;
  for (const BcnfrRow& row : bcnfr_section_rows(c)) {
    const bool present = bcnfr_row_present(row, heat, solute);
    Array1<real8>* a = row.values ? values[v++] : nullptr;
    if (!present) continue;
    Text<kBcnfrLabelLength> label{row.label};
    const std::string what = detail::bcnfr_record_name(c, row.label);
    detail::bcnfr_record(io, what + " label", kBcnfrLabelLength, [&] { io.item(label); });
    if (!row.values) continue;
    if (a == nullptr) detail::bcnfr_misuse(what, "no array given for the values");
    detail::require_entries(*a, count, what);
    detail::bcnfr_record(io, what + " values", 8 * std::int64_t{count}, [&] { io.item(*a); });
  }
}

}  // namespace vorax
