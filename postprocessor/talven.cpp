// talven: the post-processor's driver, from the first prompt to the stop text.
#include <string_view>

#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
// Revision text of the program, blank-padded to 90 characters; only its
// release name is read.
constexpr std::string_view kIdentString =
    "$Name: v2_5_3 $                                                                           ";
static_assert(kIdentString.size() == 90);
constexpr std::string_view kStopText = "Calculation Completed";
}  // namespace

int talven(State& s) {
  auto& mcc = s.mcc;
  s.mcch.version_name = release_name(kIdentString);
  mcc.errexi = false;
  mcc.errexe = false;

  openf(s);
  read1(s);
  init1(s);
  write1(s);
  read2(s);
  init2(s);
  write2(s);
  if (!mcc.errexi) {
    for (;;) {
      read3(s);
      if (mcc.end_file) break;
      init3(s);
      sumcal(s);
      // A zone without cells of its type sets an execution error; the planes go on.
      write4(s);
    }
  }
  closef(s);
  s.term.list(kStopText);
  return mcc.errexi || mcc.errexe ? kStatusRunError : kStatusNormal;
}

}  // namespace talven
