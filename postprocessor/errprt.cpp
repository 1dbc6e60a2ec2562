// errprt: the post-processor's error report, the text of every set flag in ascending order.
#include <algorithm>
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "postprocessor/errors.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
const vorax::Format kFmtHeader{"(//40X,A)"};
const vorax::Format kFmtLine{"(10X,A)"};
constexpr std::string_view kHeader = "**** The Following Errors Were Detected ****";

struct FlagText {
  int4 flag;
  std::string_view text;
};

// In ascending flag order.
constexpr FlagText kFlagTexts[] = {
    {kFlagRegion, "64  - READ2 - Indices defining a zone are specified"
                  " incorrectly--e.g. reverse order"},
    {kFlagZoneList, "134 - READ2 - Too many zone nodes for compressed"
                    " list array"},
    {kFlagTooManyZones, "135 - READ2 - More than 50 zones defined"},
    {140, "140 - WRITE4 - No cells of specified value "
          "b.c. type found in a specified zone"},
    {141, "141 - WRITE4 - No cells of specified flux "
          "b.c. type found in a specified zone"},
    {142, "142 - WRITE4 - No cells of leakage "
          "b.c. type found in a specified zone"},
    {143, "143 - WRITE4 - No cells of evapotranspiration "
          "b.c. type found in a specified zone"},
    {144, "144 - WRITE4 - No cells of aquifer influence "
          "function b.c. type found in a specified zone"},
    {145, "145 - WRITE4 - No cells of heat conduction "
          "b.c. type found in a specified zone"},
};
static_assert(kFlagNoCellsFirst == 140 && kFlagNoCellsLast == 145);
}  // namespace

void errprt(State& s, int4 first, int4 last) {
  const auto& ierr = s.mcc.ierr;
  // Flags outside the table do not exist.
  const int4 lo = std::max<int4>(first, 1);
  const int4 hi = std::min<int4>(last, machine_constants::kNumFlags);
  bool any = false;
  for (int4 n = lo; n <= hi && !any; ++n) any = ierr(n);
  if (!any) return;

  std::ostream& out = s.io.out(Unit::Bczf);
  write(out, kFmtHeader, kHeader);
  for (const FlagText& t : kFlagTexts) {
    if (t.flag < lo || t.flag > hi || !ierr(t.flag)) continue;
    write(s.term.out(), kFmtLine, t.text);
    write(out, kFmtLine, t.text);
  }
  s.term.out().flush();
}

}  // namespace talven
