// write6: the conductance listings of the coming step (fluid, thermal, solute), "O.kd.", when due.
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/print_control.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// Lists the conductances between neighbouring cells for the step about to start, together with
// that step's number and starting time. write6 first settles whether the listing is due, then
// marks the cells for printing, and only then lets write_listings walk a table of arrays, each
// passed through print to prntar. Marking the cells and the closing call to earliest_due_time
// happen on every call, whether or not anything is printed.
const Format kFmtRuler{"(1X,A120)"};
const Format kFmtStepStart{"(/,40X,A,I4,A)"};
const Format kFmtEvaluatedAt{"(/,20X,A,3X,1P,G10.3,2X,A)"};
const Format kFmtIntermediate{"(/,40X,A)"};
const Format kFmtCaption{"(/,25X,10A)"};

constexpr int4 kGeneral4 = 24;
// The last face in the direction named has no cell beyond it.
constexpr int4 kShortInX = -100;
// X, Y and Z use the hundreds, tens and units place of the selector, so each listing names one
// direction.
constexpr int4 kShortInY = -10;
constexpr int4 kShortInZ = -1;

enum class Quantity { Fluid, Thermal, Solute };

// One row of the listing table: what to print, under which caption, and the conditions for
// skipping it.
struct Listing {
  std::string caption;  // ends with "(", closed by the unit text
  // Not owned: points at an array in the model, which must outlive the row.
  const Array1<real8>* values;
  int4 plane;
  Quantity quantity;
  bool cartesian_only;  // a direction that an r-z grid does not have
};

// Joins the caption's open parenthesis with the unit text that closes it. The cells are chosen by
// mcc.lprnt1, so that array must be filled before the call.
void print(Sim& s, const Listing& l, real8 factor, const std::string& unit) {
  write(s.io.out(Unit::Okd), kFmtCaption, l.caption, unit);
  prntar(s, kPrintNodes, *l.values, s.mcc.lprnt1, Unit::Okd, factor, kGeneral4, l.plane);
}

// Builds the captions and units from the run's labels, then prints the rows that suit the grid and
// the quantities carried. The order of the table is the order in the listing.
void write_listings(Sim& s) {
  const auto& mcp = s.mcp;
  const auto& mcc = s.mcc;
  const auto& mcch = s.mcch;
  const std::string r(mcch.rxlbl.trimmed());
  const std::string unitm(mcch.unitm.trimmed());
  const std::string unittm(mcch.unittm.trimmed());
  // Each unit text ends in the parenthesis that the caption opened: with labels kg, s and Pa this
  // one reads "kg/s-Pa)".
  const std::string fluid_unit = unitm + "/" + unittm + "-" + std::string(mcch.unitp.trimmed()) + ")";
  const std::string thermal_unit = std::string(mcch.unithf.trimmed()) + "/Deg." + std::string(mcch.unitt.trimmed()) + ")";
  const std::string solute_unit = unitm + "/" + unittm + ")";

  // The first axis takes its label from the run, while rows for Cartesian grids alone spell out X.
  const std::string x_faces = "between " + r + "(I) and " + r + "(I+1) (";
  const std::string y_faces = "between Y(J) and Y(J+1) (";
  const std::string z_faces = "between Z(K) and Z(K+1) (";
  const Listing listings[] = {
      {r + "-direction - Fluid Conductance " + x_faces, &mcp.tfx, kShortInX, Quantity::Fluid, false},
      {"Y-direction - Fluid Conductance " + y_faces, &mcp.tfy, kShortInY, Quantity::Fluid, true},
      {"Z-direction - Fluid Conductance " + z_faces, &mcp.tfz, kShortInZ, Quantity::Fluid, false},
      {r + "-direction - Thermal Dispersive Conductance " + x_faces, &mcp.thx, kShortInX, Quantity::Thermal, false},
      {"XY-direction - Thermal Dispersive Conductance between X(I) and X(I+1) (", &mcp.thxy, kShortInX,
       Quantity::Thermal, true},
      {r + "Z-direction - Thermal Dispersive Conductance between " + r + "(I) and " + r + "(I+1) (", &mcp.thxz,
       kShortInX, Quantity::Thermal, false},
      {"YX-direction - Thermal Dispersive Conductance " + y_faces, &mcp.thyx, kShortInY, Quantity::Thermal, true},
      {"Y-direction - Thermal Dispersive Conductance " + y_faces, &mcp.thy, kShortInY, Quantity::Thermal, true},
      {"YZ-direction - Thermal Dispersive Conductance " + y_faces, &mcp.thyz, kShortInY, Quantity::Thermal, true},
      {"Z" + r + "-direction - Thermal Dispersive Conductance " + z_faces, &mcp.thzx, kShortInZ, Quantity::Thermal,
       false},
      {"ZY-direction - Thermal Dispersive Conductance " + z_faces, &mcp.thzy, kShortInZ, Quantity::Thermal, true},
      {"Z-direction - Thermal Dispersive Conductance " + z_faces, &mcp.thz, kShortInZ, Quantity::Thermal, false},
      {r + "-direction - Solute Dispersive Conductance " + x_faces, &mcp.tsx, kShortInX, Quantity::Solute, false},
      {"XY-direction - Solute Dispersive Conductance between X(I) and X(I+1) (", &mcp.tsxy, kShortInX,
       Quantity::Solute, true},
      {r + "Z-direction - Solute Dispersive Conductance between " + r + "(I) and " + r + "(I+1) (", &mcp.tsxz,
       kShortInX, Quantity::Solute, false},
      {"YX-direction - Solute Dispersive Conductance " + y_faces, &mcp.tsyx, kShortInY, Quantity::Solute, true},
      {"Y-direction - Solute Dispersive Conductance " + y_faces, &mcp.tsy, kShortInY, Quantity::Solute, true},
      {"YZ-direction - Solute Dispersive Conductance " + y_faces, &mcp.tsyz, kShortInY, Quantity::Solute, true},
      {"Z" + r + "-direction - Solute Dispersive Conductance " + z_faces, &mcp.tszx, kShortInZ, Quantity::Solute,
       false},
      {"ZY-direction - Solute Dispersive Conductance " + z_faces, &mcp.tszy, kShortInZ, Quantity::Solute, true},
      {"Z-direction - Solute Dispersive Conductance " + z_faces, &mcp.tsz, kShortInZ, Quantity::Solute, false},
  };
  for (const Listing& l : listings) {
    // On a cylindrical grid the rows that involve Y are passed over before their arrays are
    // touched.
    if (l.cartesian_only && mcc.cylind) continue;
    switch (l.quantity) {
      case Quantity::Fluid: print(s, l, mcp.cnvcni, fluid_unit); break;
      case Quantity::Thermal:
        // Heat rate per degree: the rate factor is divided by the temperature scale. The offset
        // has no part, as a conductance applies to a temperature difference. With factors 2 and
        // 1.8, a value of 9 prints as 10.
        if (mcc.heat) print(s, l, mcp.cnvhfi / mcp.cnvt1i, thermal_unit);
        break;
      case Quantity::Solute:
        // The unit is a plain mass rate, because a mass fraction has no dimension to divide by.
        if (mcc.solute) print(s, l, mcp.cnvmfi, solute_unit);
        break;
    }
  }
}

}  // namespace

// The conductances the coming step will use, headed with that step's number
// and the time at which it starts.
void write6(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;

  // A next print time that the coming step reaches at its current length is
  // handed over as the time itself, so it is found due.
  const real8 t_end = mcp.cnvtmi * ((mcv.time + mcv.deltim) * kPrintTimeFactor);
  // Leaving aside the factor in t_end, a step from 40 to 50 with the next print at 80 hands over
  // 50, which is not the print time; with the next print at 45 it hands over 45.
  const real8 tk = std::min(mcc.timprkd, t_end);
  // In print units like tk, as both print_control and earliest_due_time receive it.
  const real8 tc = mcc.timchg * mcp.cnvtmi;
  // With prikd at 0 the test stops there and print_control is not called. The step number is one
  // ahead because itime still counts the step just completed.
  const bool due = mcc.prikd != 0 && print_control(s, mcc.prikd, tk, mcv.itime + 1, tc, mcc.timprkd);

  std::ostream& out = s.io.out(Unit::Okd);
  if (due) {
    write(out, kFmtRuler, mcch.dash.view().substr(0, 120));
    write(out, kFmtStepStart, "*** Start of Simulation Time Step No. ", mcv.itime + 1, " ***");
    write(out, kFmtEvaluatedAt, "Properties evaluated at time ", mcv.time * mcp.cnvtmi,
          time_unit_in_parentheses(mcch));
  }
  // Cells with ibc of -1 are marked -1, all others 1. This must come before write_listings, which
  // prints by these marks; it also runs when nothing is due, so lprnt1 is overwritten on every
  // call.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) mcc.lprnt1(m) = s.mcb.ibc(m) == -1 ? -1 : 1;
  if (due) {
    write(out, kFmtIntermediate, "*** Intermediate Computed Data ***");
    write_listings(s);
  }
  // Kept outside the due test so that it runs for every step, and after print_control, which is
  // given mcc.timprkd.
  earliest_due_time(s, tc);
}

}  // namespace vorax
