// read2_fluid: records 2.3 to 2.7, the tilt and the fluid properties.
#include <ostream>
#include <string_view>

#include "common/format/format.h"
#include "common/input/input.h"
#include "simulator/driver/read2.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {

constexpr std::string_view kLabelTilt = "TILT,[2.3.1]";
constexpr std::string_view kLabelAngles = "THETXZ,THETYZ,THETZZ,[2.3.2]";
constexpr std::string_view kLabelBp = "BP,[2.4.1]";
constexpr std::string_view kLabelDensity = "P0,T0,W0,DENF0,[2.4.2]";
constexpr std::string_view kLabelSolute = "W1,DENF1,[2.4.3]";
constexpr std::string_view kLabelVisfac = "VISFAC,[2.4.4]";
constexpr std::string_view kLabelPaatm = "PAATM,[2.5.1]";
constexpr std::string_view kLabelEnthalpy = "P0H,T0H,[2.5.2]";
constexpr std::string_view kLabelHeat = "CPF,KTHF,BT,[2.6]";
constexpr std::string_view kLabelDiffusion = "DM,DECLAM,[2.7]";

const Format kFmtLog8 = echo_format("(5X,A/5X,8L5)");
const Format kFmtReal7 = echo_format("(5X,A/(2X,7G12.5))");
const Format kFmtReal1 = echo_format("(5X,A/5X,G10.3)");

}  // namespace

// The reads follow the record order of the input, and the conditions must match the records
// present there, since a record read out of turn would take the next one's values. With SOLUTE on
// and HEAT off, for example, a Cartesian grid without tilt reads 2.3.1, 2.4.1 to 2.4.4, 2.5.1,
// 2.5.2 and 2.7.
void read2_fluid(Sim& s) {
  const auto& mcc = s.mcc;
  auto& mcg = s.mcg;
  auto& mcp = s.mcp;
  LineCursor& in = s.scratch;
  std::ostream& rde = s.io.out(Unit::Rde);

  // A cylindrical grid is never tilted.
  mcg.tilt = false;
  if (!mcc.cylind) {
    read_record(in, kLabelTilt, mcg.tilt);
    write(rde, kFmtLog8, kLabelTilt, mcg.tilt);
    // Without tilt the three angles are not read and keep what they held, so tilt has to be tested
    // before they are used.
    if (mcg.tilt) {
      read_record(in, kLabelAngles, mcg.thetxz, mcg.thetyz, mcg.thetzz);
      write(rde, kFmtReal7, kLabelAngles, mcg.thetxz, mcg.thetyz, mcg.thetzz);
    }
  }

  read_record(in, kLabelBp, mcp.bp);
  write(rde, kFmtReal7, kLabelBp, mcp.bp);
  read_record(in, kLabelDensity, mcp.p0, mcp.t0, mcp.w0, mcp.denf0);
  write(rde, kFmtReal7, kLabelDensity, mcp.p0, mcp.t0, mcp.w0, mcp.denf0);
  // W1 and DENF1 are left untouched in a run without solute.
  if (mcc.solute) {
    read_record(in, kLabelSolute, mcp.w1, mcp.denf1);
    write(rde, kFmtReal7, kLabelSolute, mcp.w1, mcp.denf1);
  }
  read_record(in, kLabelVisfac, mcp.visfac);
  write(rde, kFmtReal1, kLabelVisfac, mcp.visfac);
  read_record(in, kLabelPaatm, mcp.paatm);
  write(rde, kFmtReal7, kLabelPaatm, mcp.paatm);
  read_record(in, kLabelEnthalpy, mcp.p0h, mcp.t0h);
  write(rde, kFmtReal7, kLabelEnthalpy, mcp.p0h, mcp.t0h);
  if (mcc.heat) {
    read_record(in, kLabelHeat, mcp.cpf, mcp.kthf, mcp.bt);
    write(rde, kFmtReal7, kLabelHeat, mcp.cpf, mcp.kthf, mcp.bt);
  }
  // Tested a second time, not joined to the block above, because record 2.7 comes after 2.4.4, 2.5
  // and the optional 2.6 in the input.
  if (mcc.solute) {
    read_record(in, kLabelDiffusion, mcp.dm, mcp.declam);
    write(rde, kFmtReal7, kLabelDiffusion, mcp.dm, mcp.declam);
  }
}

}  // namespace vorax
