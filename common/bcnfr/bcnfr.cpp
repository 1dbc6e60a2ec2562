// The boundary-node flow-rate file's section rows by class, its time label and its fault texts.
#include "common/bcnfr/bcnfr.h"

#include <cmath>
#include <limits>

namespace vorax {

namespace {

using W = BcnfrWhen;

// Label texts byte for byte, inner and trailing blanks included.
constexpr BcnfrRow kSpecifiedValueRows[] = {
    {"Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates", W::Always, true},
    {"Heat Flow or Associated Heat   ", W::Heat, true},
    {"Solute Flow or Associated Solute  ", W::Solute, true},
    {"Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Mass", W::Always, true},
    {"Specified P, T, or C B.C. Cumulative Cell Flow Amounts - Fluid Volume", W::Always, true},
    {"Heat Flow or Associated Heat    Cumulative Cell Heat Flow Amounts", W::Heat, true},
    {"Solute Flow or Associated Solute  Cumulative Cell Solute Flow Amounts", W::Solute, true},
};

// Opens with a label of its own, without values.
constexpr BcnfrRow kSpecifiedFluxRows[] = {
    {"Specified Flux B.C. Flow Rates ", W::Always, false},
    {"Fluid Mass ", W::Always, true},
    {"Associated Advective Heat ", W::Heat, true},
    {"Associated Advective Solute ", W::Solute, true},
    {"Heat ", W::Heat, true},
    {"Solute ", W::Solute, true},
    {"Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Mass", W::Always, true},
    {"Specified Flux B.C. Cumulative Cell Flow Amounts - Fluid Volume", W::Always, true},
    {"Heat Flow or Associated Heat    Cumulative Cell Heat Flow Amounts", W::Heat, true},
    {"Solute Flow or Associated Solute  Cumulative Cell Solute Flow Amounts", W::Solute, true},
};

// Unlike the flux section, this one opens with a label that has values of its own, so its seven
// rows take seven arrays. With heat and solute both off, three rows remain: the flow rates and the
// two cumulative fluid amounts.
constexpr BcnfrRow kLeakageRows[] = {
    {"Aquifer or River Leakage Flow Rates ", W::Always, true},
    {"Associated Advective Heat ", W::Heat, true},
    {"Associated Advective Solute ", W::Solute, true},
    {"Leakage B.C. Cumulative Cell Flow Amounts - Fluid Mass", W::Always, true},
    {"Leakage B.C. Cumulative Cell Flow Amounts - Fluid Volume", W::Always, true},
    {"Associated Advective Heat Cumulative Cell Heat Flow Amounts", W::Heat, true},
    {"Associated Advective Solute  Cumulative Cell Solute Flow Amounts", W::Solute, true},
};

// The cumulative heat label has four blanks before "Cumulative" where the leakage table has one.
// Labels go to the file byte for byte, so rows that look alike cannot be shared between the
// tables.
constexpr BcnfrRow kEvapotranspirationRows[] = {
    {"Evapotranspiration Flow Rates ", W::Always, true},
    {"Associated Advective Heat ", W::Heat, true},
    {"Associated Advective Solute ", W::Solute, true},
    {"Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Mass", W::Always, true},
    {"Evapotranspiration B.C. Cumulative Cell Flow Amounts - Fluid Volume", W::Always, true},
    {"Associated Advective Heat    Cumulative Cell Heat Flow Amounts", W::Heat, true},
    {"Associated Advective Solute  Cumulative Cell Solute Flow Amounts", W::Solute, true},
};

// The fluid volume label is the longest here with 75 characters. A label over 80 would be cut
// without a message when bcnfr_section puts it into its Text.
constexpr BcnfrRow kAquiferInfluenceRows[] = {
    {"Aquifer Influence Function Flow Rates", W::Always, true},
    {"Associated Advective Heat ", W::Heat, true},
    {"Associated Advective Solute ", W::Solute, true},
    {"Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Mass", W::Always, true},
    {"Aquifer Influence Function B.C. Cumulative Cell Flow Amounts - Fluid Volume", W::Always, true},
    {"Associated Advective Heat Cumulative Cell Heat Flow Amounts", W::Heat, true},
    {"Associated Advective Solute  Cumulative Cell Solute Flow Amounts", W::Solute, true},
};

// Present in every run with heat-conduction cells, whatever its heat flag.
constexpr BcnfrRow kHeatConductionRows[] = {
    {"Heat Conduction B.C. Heat Flow Rates ", W::Always, true},
    {" Heat    Cumulative Cell Heat Flow Amounts", W::Always, true},
};

// The trailing blank counts: bcnfr_time_label adds a second one before the parenthesis.
constexpr std::string_view kTimeLabel = " Time Step No.  Time ";

// Must match the start of the texts that RecordReader::fault builds, because bcnfr_retell looks
// for this prefix in them.
std::string file_record(RecordReader& io, std::int64_t number) {
  return "file '" + io.file().name() + "', record " + std::to_string(number);
}

}  // namespace

// The switch has no default, so a compiler can warn when a new class lacks a case; a value outside
// the enumeration falls through to "unknown".
std::string_view bcnfr_class_name(BcnfrClass c) {
  switch (c) {
    case BcnfrClass::SpecifiedValue: return "specified-value";
    case BcnfrClass::SpecifiedFlux: return "specified-flux";
    case BcnfrClass::Leakage: return "leakage";
    case BcnfrClass::Evapotranspiration: return "evapotranspiration";
    case BcnfrClass::AquiferInfluence: return "aquifer-influence";
    case BcnfrClass::HeatConduction: return "heat-conduction";
  }
  return "unknown";
}

// The spans view tables with static storage, so they stay valid for the whole run, and their
// lengths come from the tables themselves. A value outside the enumeration gives an empty span,
// hence zero value rows.
std::span<const BcnfrRow> bcnfr_section_rows(BcnfrClass c) {
  switch (c) {
    case BcnfrClass::SpecifiedValue: return kSpecifiedValueRows;
    case BcnfrClass::SpecifiedFlux: return kSpecifiedFluxRows;
    case BcnfrClass::Leakage: return kLeakageRows;
    case BcnfrClass::Evapotranspiration: return kEvapotranspirationRows;
    case BcnfrClass::AquiferInfluence: return kAquiferInfluenceRows;
    case BcnfrClass::HeatConduction: return kHeatConductionRows;
  }
  return {};
}

// Heat and solute rows count whatever the run's flags are, since bcnfr_section uses up an array
// slot even for a row it skips. The flux section has 10 rows and gives 9, its opening label having
// no values.
int bcnfr_value_rows(BcnfrClass c) {
  int n = 0;
  for (const BcnfrRow& r : bcnfr_section_rows(c))
    if (r.values) ++n;
  return n;
}

// Trailing blanks of the unit go first so that the parenthesis closes right behind it: "d   "
// gives " Time Step No.  Time  (d)", padded to 80 characters. An all-blank unit gives "()".
Text<kBcnfrLabelLength> bcnfr_time_label(std::string_view unittm) {
  while (!unittm.empty() && unittm.back() == ' ') unittm.remove_suffix(1);
  return Text<kBcnfrLabelLength>{std::string(kTimeLabel) + " (" + std::string(unittm) + ")"};
}

// Returns the first fault found. The order matters: the products are formed only from counts known
// to be positive, and the stored totals are compared only with products known to fit.
std::string bcnfr_grid_counts_fault(const BcnfrHeader& h) {
  if (h.nx < 1 || h.ny < 1 || h.nz < 1)
    return "NX, NY, NZ = " + std::to_string(h.nx) + ", " + std::to_string(h.ny) + ", " + std::to_string(h.nz) +
           "; each must be at least 1";
  // Each product stays within 64 bits: both of its factors fit 32.
  constexpr std::int64_t kLargest = std::numeric_limits<int4>::max();
  // Widened before multiplying: 50000 by 50000 is 2500000000, which would overflow in 32 bits but
  // is reported here.
  const std::int64_t nxy = std::int64_t{h.nx} * h.ny;
  if (nxy > kLargest) return "NX*NY = " + std::to_string(nxy) + " nodes do not fit a 32-bit count";
  const std::int64_t nxyz = nxy * h.nz;
  if (nxyz > kLargest) return "NX*NY*NZ = " + std::to_string(nxyz) + " nodes do not fit a 32-bit count";
  // The stored totals are redundant, but bcnfr_header and bcnfr_grid size the node code record
  // from nxyz, so a disagreement must stop the read. With 10, 5 and 4 nodes, a stored NXYZ of 100
  // is refused against 200.
  if (h.nxy != nxy) return "NXY = " + std::to_string(h.nxy) + " differs from NX*NY = " + std::to_string(nxy);
  if (h.nxyz != nxyz) return "NXYZ = " + std::to_string(h.nxyz) + " differs from NX*NY*NZ = " + std::to_string(nxyz);
  return {};
}

// Indices in the texts count from 1. Equal neighbours are a fault too: 0, 5, 5 along x reports
// that x(3) does not lie beyond x(2). A single coordinate only has to be finite.
std::string bcnfr_coordinates_fault(std::span<const real8> v, char axis) {
  for (std::size_t k = 0; k < v.size(); ++k) {
    const std::string at = std::string(1, axis) + "(" + std::to_string(k + 1) + ")";
    // Needed besides the order test, which a last coordinate of plus infinity would pass.
    if (!std::isfinite(v[k])) return at + " is not a finite number";
    if (k > 0 && !(v[k] > v[k - 1]))
      return at + " does not lie beyond " + std::string(1, axis) + "(" + std::to_string(k) + "): the node "
             "coordinates of a run increase";
  }
  return {};
}

// Zero passes.
std::string bcnfr_count_fault(int4 count) {
  if (count < 0) return "the cell count " + std::to_string(count) + " is negative";
  return {};
}

// Node numbers count from 1 and nxyz itself is valid. Only the range is tested; the order of the
// entries and repeated nodes are not.
std::string bcnfr_node_list_fault(std::span<const int4> list, int4 nxyz) {
  for (std::size_t l = 0; l < list.size(); ++l) {
    if (list[l] < 1 || list[l] > nxyz)
      return "entry " + std::to_string(l + 1) + " is node " + std::to_string(list[l]) + ", outside 1.." +
             std::to_string(nxyz);
  }
  return {};
}

// Values take 8 bytes each, so 268435455 cells (2147483640 bytes) still fit and one more cell does
// not. The product is formed in 64 bits so that it cannot wrap before the comparison.
std::string bcnfr_section_size_fault(int4 count) {
  const std::int64_t bytes = 8 * std::int64_t{count};
  if (bytes <= kBcnfrMaxPayload) return {};
  return "a section of " + std::to_string(count) + " cells needs value records of " + std::to_string(bytes) +
         " bytes; a record holds at most " + std::to_string(kBcnfrMaxPayload);
}

namespace detail {

// Blanks are stripped for messages only; the label record itself keeps them.
std::string bcnfr_record_name(BcnfrClass c, std::string_view part) {
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  return std::string(bcnfr_class_name(c)) + " " + std::string(part);
}

// The number comes from the reader's current record, so a check on a record's content has to run
// before the next record is begun.
void bcnfr_fault(RecordReader& io, std::string_view what, const std::string& why) {
  throw RecordFault(file_record(io, io.record_number()) + " (" + std::string(what) + "): " + why);
}

// Turns "file 'a', record 3: why" into "file 'a', record 3 (titles): why". A text that starts
// otherwise is kept whole, with the description put at its end.
void bcnfr_retell(RecordReader& io, std::string_view what, const RecordFault& fault) {
  // The record layer says "file '<name>', record <n>: <why>"; the record's
  // content goes in after its number.
  const std::string head = file_record(io, io.record_number());
  const std::string text = fault.what();
  // The colon test keeps "record 1" from matching the start of "record 12".
  if (text.compare(0, head.size(), head) == 0 && text.compare(head.size(), 2, ": ") == 0)
    throw RecordFault(head + " (" + std::string(what) + ")" + text.substr(head.size()));
  throw RecordFault(text + " (" + std::string(what) + ")");
}

// Measured from the current position, after the record just read; callers include the 8 bytes of
// byte counts per record in `bytes`. Running this before the arrays are allocated stops a wrong
// count from causing a huge allocation.
void bcnfr_require_room(RecordReader& io, std::string_view what, std::int64_t bytes, const std::string& why) {
  const BinaryFile& f = io.file();
  const std::int64_t left = static_cast<std::int64_t>(f.size() - f.position());
  if (left < bytes)
    bcnfr_fault(io, what,
                "the file ends before " + why + " (" + std::to_string(left) + " bytes follow, " +
                    std::to_string(bytes) + " are needed)");
}

// The record has not been begun and the file counts finished records only, hence the plus one.
void bcnfr_too_long(RecordWriter& io, std::string_view what, std::int64_t bytes) {
  throw RecordFault("file '" + io.file().name() + "', record " + std::to_string(io.file().records() + 1) + " (" +
                    std::string(what) + "): " + std::to_string(bytes) +
                    " bytes do not fit a record, which holds at most " + std::to_string(kBcnfrMaxPayload));
}

// Throws logic_error instead of RecordFault, so that a handler for file faults can tell the two
// apart.
void bcnfr_misuse(std::string_view what, const std::string& why) {
  throw std::logic_error("Bcnfr. layout, " + std::string(what) + ": " + why);
}

}  // namespace detail

}  // namespace vorax
