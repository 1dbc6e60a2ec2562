// read2_options: records 2.22 and 2.23, the calculation and print options.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

// Each label serves twice: read_record takes it along with the variables, and the echo prints it
// as the first item, through the A edit of its format.
constexpr std::string_view kLabelWeights = "FDSMTH,FDTMTH,[2.22.1]";
constexpr std::string_view kLabelOuter = "TOLDEN,MAXITN,[2.22.2]";
constexpr std::string_view kLabelSolver = "IDIR,IORDER,NSDR,EPSSLV,MAXIT2,[2.22.4]";
constexpr std::string_view kLabelPrint = "PRTPMP,PRTFP,PRTIC,PRTBC,PRTSLM,PRTWEL,[2.23.1]";
constexpr std::string_view kLabelIprptc = "IPRPTC,PRTDV,[2.23.2]";
constexpr std::string_view kLabelOrenpr = "ORENPR,[2.23.3]";
constexpr std::string_view kLabelPltzon = "PLTZON,[2.23.4]";
constexpr std::string_view kLabelPlttem = "PLTTEM,[2.23.5]";

const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");
const Format kFmtRealInt = echo_format("(5X,A/5X,G10.4,I5)");
const Format kFmtSolver = echo_format("(5X,A/5X,3I5,G12.4,I5)");
// The repeat count is an upper limit: the same format echoes the six print flags and the single
// PLTZON or PLTTEM.
const Format kFmtLog8 = echo_format("(5X,A/5X,8L5)");
const Format kFmtIntLog = echo_format("(5X,A/5X,I5,L5)");
const Format kFmtInt8 = echo_format("(5X,A/5X,8I5)");

// Solver methods with an iterative solver, and the factorisations IORDER names.
constexpr int4 kRedBlackCg = 3;
constexpr int4 kD4ZigZagCg = 5;
constexpr int4 kPlainIlu = 1;
constexpr int4 kModifiedIlu = 2;

}  // namespace

// All reads advance one shared cursor, so their order is the input order, and each condition must
// match whether the input holds that record.
void read2_options(Sim& s) {
  auto& mcc = s.mcc;
  auto& mcp = s.mcp;
  auto& mcs = s.mcs;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  read_record(in, kLabelWeights, mcp.fdsmth, mcp.fdtmth);
  write(rde, kFmtReal7, kLabelWeights, mcp.fdsmth, mcp.fdtmth);
  read_record(in, kLabelOuter, mcc.tolden, mcc.maxitn);
  write(rde, kFmtRealInt, kLabelOuter, mcc.tolden, mcc.maxitn);

  // There is no record of the withdrawn SOR solver's parameters, whatever the method.
  if (mcc.slmeth == kRedBlackCg || mcc.slmeth == kD4ZigZagCg) {
    // Kept local because the model stores the choice as the flag milu; starting at 0 means an
    // omitted value selects neither factorisation.
    int4 iorder = 0;
    read_record(in, kLabelSolver, mcs.idir, iorder, mcs.nsdr, mcs.epsslv, mcs.maxit2);
    write(rde, kFmtSolver, kLabelSolver, mcs.idir, iorder, mcs.nsdr, mcs.epsslv, mcs.maxit2);
    // IORDER 1 clears milu and 2 sets it; any other number leaves the earlier setting in place.
    if (iorder == kPlainIlu) mcs.milu = false;
    else if (iorder == kModifiedIlu) mcs.milu = true;
  }

  // Must come before the records below, since prtic and prtpmp, read here, decide whether 2.23.2
  // and 2.23.4 are read.
  read_record(in, kLabelPrint, mcc.prtpmp, mcc.prtfp, mcc.prtic, mcc.prtbc, mcc.prtslm, mcc.prtwel);
  write(rde, kFmtLog8, kLabelPrint, mcc.prtpmp, mcc.prtfp, mcc.prtic, mcc.prtbc, mcc.prtslm, mcc.prtwel);
  if (mcc.prtic) {
    read_record(in, kLabelIprptc, mcc.iprptc, mcc.prtdv);
    write(rde, kFmtIntLog, kLabelIprptc, mcc.iprptc, mcc.prtdv);
  }
  // With cylindrical coordinates no 2.23.3 record is read and orenpr keeps its setting.
  if (!mcc.cylind) {
    read_record(in, kLabelOrenpr, mcc.orenpr);
    write(rde, kFmtInt8, kLabelOrenpr, mcc.orenpr);
  }
  if (mcc.prtpmp) {
    read_record(in, kLabelPltzon, mcc.pltzon);
    write(rde, kFmtLog8, kLabelPltzon, mcc.pltzon);
  }
  // Read whatever the flags: with prtic and prtpmp false and cylind true, this record directly
  // follows 2.23.1.
  read_record(in, kLabelPlttem, mcc.plttem);
  write(rde, kFmtLog8, kLabelPlttem, mcc.plttem);
}

}  // namespace vorax
