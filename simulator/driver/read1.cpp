// read1: group 1 of the input data file: titles, restart, options, counts and solver method.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {
constexpr std::size_t kTitleLength = 80;

// Labels of the group 1 records, as echoed and as named in read-error messages.
constexpr std::string_view kLabelTitle1 = "title line 1 [1.1]";
constexpr std::string_view kLabelTitle2 = "title line 2 [1.2]";
constexpr std::string_view kLabel13 = "RESTRT,TIMRST,[1.3]";
constexpr std::string_view kLabel14 = "HEAT,SOLUTE,EEUNIT,CYLIND,SCALMF,[1.4]";
constexpr std::string_view kLabel15 = "TMUNIT,[1.5]";
constexpr std::string_view kLabel16 = "NX,NY,NZ,NHCN,[1.6]";
constexpr std::string_view kLabel17 = "NSBC,NFBC,NLBC,NETBC,NAIFC,NHCBC,NWEL,[1.7]";
constexpr std::string_view kLabel18 = "SLMETH,[1.8]";

const Format kFmtTitle = echo_format("(A80/A80)");
const Format kFmt13 = echo_format("(5X,A/5X,L5,G12.1)");
const Format kFmt14 = echo_format("(5X,A/5X,5L5)");
// Shared by the records of whole numbers, 1.5 to 1.7. The longest, 1.7, has seven counts, so its
// values stay on one line of the eight fields.
const Format kFmtInts = echo_format("(5X,A/5X,8I5)");
const Format kFmt18 = echo_format("(5X,A/5X,I5,L5)");
const Format kFmtWarning{"(1X,A)"};

constexpr std::string_view kPromptRestartId = "Enter i.d. of restart data file";
constexpr std::string_view kDoesNotExist = " Does Not Exist";
constexpr std::string_view kRestartPrefix = "Rst.";
// Matches the length openf keeps of the output i.d., so an i.d. typed for an earlier run leads to
// that run's checkpoint name. With the four-character prefix a name has at most 18 characters and
// fits the 30 of file_name.
constexpr std::size_t kIdLength = 14;

// The comment-free copy of the input data file becomes the scratch unit; the
// input data file itself is not read again.
void prepass_input(Sim& s) {
  // Collected while the input is copied and reported only afterwards, both in the calculation log
  // and on the terminal. The log must already be open, which openf sees to.
  std::vector<InputWarning> warnings;
  ScratchCopy copy = prepass(s.io.in(Unit::Input), s.io.name(Unit::Input), warnings);
  s.io.close(Unit::Input);
  for (const InputWarning& w : warnings) {
    write(s.io.out(Unit::Clog), kFmtWarning, w.text);
    s.term.list(w.text);
  }
  s.scratch = LineCursor(std::move(copy));
}

// Asks until the restart file exists; returns its name.
std::string ask_restart_file(Sim& s) {
  // Left only by returning a name that exists or by an exception. The reply "run7" is looked up as
  // "Rst.run7"; if there is no such file, the message names it and the prompt comes again.
  for (;;) {
    const std::string reply = read_answer(s.term, kPromptRestartId);
    s.mcch.name = reply;
    // Characters after the 14th are ignored without a message.
    std::string name{kRestartPrefix};
    name.append(s.mcch.name.view().substr(0, kIdLength));
    const Text<30> file_name{name};
    name = file_name.trimmed();
    if (s.io.exists(name)) return name;
    s.term.line(std::string(file_name.view()) + std::string(kDoesNotExist));
  }
}
}  // namespace

// Needs the units that openf opens. Each record is echoed as soon as it is read, so when a later
// record fails, the echo file ends with the last good one.
void read1(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcb = s.mcb;
  auto& rde = s.io.out(Unit::Rde);
  // Bound before prepass_input fills the cursor. That works because the copy is assigned into the
  // same object, which the reference then sees.
  LineCursor& in = s.scratch;

  prepass_input(s);

  const std::string title1 = read_line(in, kTitleLength, kLabelTitle1);
  const std::string title2 = read_line(in, kTitleLength, kLabelTitle2);
  s.mcch.title = title1 + title2;
  write(rde, kFmtTitle, title1, title2);

  read_record(in, kLabel13, mcc.restrt, mcc.timrst);
  write(rde, kFmt13, kLabel13, mcc.restrt, mcc.timrst);

  // A restart takes nothing more from group 1 here: rstart gets control with the file's name, and
  // records 1.4 to 1.8 are neither read nor echoed.
  if (mcc.restrt) {
    const std::string file = ask_restart_file(s);
    rstart(s, file);
    return;
  }

  // These switches settle which later records read2 expects: CYLIND drops the tilt record, while
  // HEAT and SOLUTE add property records.
  read_record(in, kLabel14, mcc.heat, mcc.solute, mcc.eeunit, mcc.cylind, mcc.scalmf);
  write(rde, kFmt14, kLabel14, mcc.heat, mcc.solute, mcc.eeunit, mcc.cylind, mcc.scalmf);

  read_record(in, kLabel15, mcc.tmunit);
  write(rde, kFmtInts, kLabel15, mcc.tmunit);

  read_record(in, kLabel16, mcg.nx, mcg.ny, mcg.nz, mcb.nhcn);
  write(rde, kFmtInts, kLabel16, mcg.nx, mcg.ny, mcg.nz, mcb.nhcn);

  // A count above zero makes read2 call the matching section; NHCBC also needs HEAT.
  read_record(in, kLabel17, mcb.nsbc, mcb.nfbc, mcb.nlbc, mcb.netbc, mcb.naifc, mcb.nhcbc, s.mcw.nwel);
  write(rde, kFmtInts, kLabel17, mcb.nsbc, mcb.nfbc, mcb.nlbc, mcb.netbc, mcb.naifc, mcb.nhcbc, s.mcw.nwel);

  // Method 1 uses the direct solver's arrays in Mcs2, methods 3 and 5 those of the
  // conjugate-gradient solver.
  read_record(in, kLabel18, mcc.slmeth);
  write(rde, kFmt18, kLabel18, mcc.slmeth);
}

}  // namespace vorax
