// The post-processor's routines: driver, prompts and files, readers, the run
// header and zone map, the zone sums and listing, error report and closing.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "common/array/array.h"
#include "common/array/text.h"
#include "common/array/types.h"
#include "common/input/scratch_copy.h"
#include "common/program/program.h"

namespace talven {

using vorax::Array1;
using vorax::int4;
using vorax::real8;
using vorax::Text;

struct State;

// Exit statuses, the release name and the prompt reply of the shell both programs share.
using vorax::kStatusFault;
using vorax::kStatusNormal;
using vorax::kStatusReadFault;
using vorax::kStatusRunError;
using vorax::read_answer;
using vorax::release_name;

// The whole program on a terminal: runs talven and maps every way it can stop
// to its terminal lines and exit status.
int program(std::istream& in, std::ostream& out);

// The driver: from the first prompt to the stop text "Calculation Completed".
// Returns 0, or 1 when the run ended through input or execution errors; stops
// that bypass the end are exceptions.
int talven(State& s);

// Whether "END" or "end" stands within the first 20 characters of a line of
// the zone input file: the end of the zone list or of a zone's regions.
bool holds_end(std::string_view line);
// Reads the next line of the scratch copy: true, with the line consumed, when it
// holds the end mark; otherwise steps back. The end of the copy is a read fault
// of the list named by `label`.
bool at_end_line(vorax::LineCursor& in, std::string_view label);

void openf(State& s);
void read1(State& s);
void init1(State& s);
void write1(State& s);
void read2(State& s);
void init2(State& s);
void write2(State& s);
void read3(State& s);
void init3(State& s);
void sumcal(State& s);
void write4(State& s);
void closef(State& s);

// Reads the regions of one zone into `mask` (nxyz). `value` receives the type
// code of each region; echo 1 writes the echo heading first; `flag` is raised
// with the input-error flag for a faulty region.
void irewi(State& s, int4& value, Array1<int4>& mask, int4 echo, int4 flag);

// Bracketing search in the n coordinates of `table`: on return x lies between
// table(jlo) and table(jlo + 1), jlo 0 or n outside. A table whose first and
// last entries are equal counts as descending.
void hunt(std::span<const real8> table, int4 n, real8 x, int4& jlo);

// Prints labels of 10 characters: mode 1 the first `plane` entries as a list,
// mode 2 one label per node by areal layers or vertical slices, a node only
// where its mask is above 0; the plane code's digits restrict the ranges.
void prchar(State& s, int4 mode, const Array1<Text<10>>& labels, const Array1<int4>& mask, std::ostream& out,
            int4 plane);

// The rates and cumulative amounts of one zone's cells of one class, added to
// the zone's totals.
void sumflo(State& s, int4 zone, const Array1<int4>& cells, const Array1<real8>& fluid, const Array1<real8>& heat,
            const Array1<real8>& solute, Array1<real8>& fluid_total, Array1<real8>& heat_total,
            Array1<real8>& solute_total);
void sumcf(State& s, int4 zone, const Array1<int4>& cells, const Array1<real8>& mass, const Array1<real8>& volume,
           const Array1<real8>& heat, const Array1<real8>& solute, Array1<real8>& mass_total,
           Array1<real8>& volume_total, Array1<real8>& heat_total, Array1<real8>& solute_total);

// The error report: nothing unless a flag first..last is set; then the heading
// on the listing and the text of every set flag to the terminal and the listing.
void errprt(State& s, int4 first, int4 last);

}  // namespace talven
