// write5_dependent_variables: the step's pressure, head, temperature, enthalpy, fraction listings.
#include <ostream>
#include <string>

#include "common/format/format.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/output.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

const Format kFmtCaption{"(/,30X,10A)"};
const Format kFmtHead{"(/,30X,3A,/,35X,A,1P,G10.2,2X,5A)"};

constexpr int4 kAllPlanes = 0;
constexpr int4 kFixed2 = 12;
constexpr int4 kFixed3 = 13;
constexpr int4 kFixed4 = 14;
constexpr int4 kFixed5 = 15;
constexpr int4 kGeneral4 = 24;

std::string trimmed(const auto& text) { return std::string(text.trimmed()); }

// The hundreds digit of iprptc sets how far this goes: 1 stops after pressure, 2 or more adds
// fluid head, and a free-surface run then also gets the saturated fraction.
void write_pressure(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Op);
  write_step_heading(s, out);
  write_change_line(s, out, Change::Pressure, ChangeForm::File);
  write(out, kFmtCaption, "Pressure   (" + trimmed(mcch.unitp) + ")");
  prntar(s, kPrintNodes, mcv.p, mcc.lprnt1, Unit::Op, mcp.cnvpi, kGeneral4, kAllPlanes);
  if (mcc.iprptc < 200) return;

  write(out, kFmtHead, "Fluid Head (based on local cell P,T,C conditions) (", trimmed(mcch.unitl), ")",
        "Maximum spatial density variation .....", mcv.ddnmax * mcp.cnvdi, "(", trimmed(mcch.unitm), "/",
        trimmed(mcch.unitl), "^3)");
  prntar(s, kPrintNodes, s.mg2.hdprnt, mcc.lprnt1, Unit::Op, mcp.cnvli, mcc.eeunit ? kFixed2 : kFixed3, kAllPlanes);
  if (!s.mcb.fresur) return;

  // Only the cell that holds the free surface of each wet column.
  auto& mask = s.mcc.lprnt2;
  // This mask is built in lprnt2 because lprnt1 must keep the active-cell mask, which the
  // temperature, mass-fraction and density listings still use after this.
  mask.fill(-1);
  const auto& mfsbc = s.mcb.mfsbc;
  // A column whose mfsbc is zero or negative marks no cell, so it stays blank throughout.
  for (int4 ij = 1; ij <= s.mcg.nxy; ++ij)
    if (mfsbc(ij) > 0) mask(mfsbc(ij)) = 1;
  write(out, kFmtCaption, "Fraction of cell that is saturated  (-)");
  prntar(s, kPrintNodes, mcv.frac, mask, Unit::Op, 1.0, kFixed4, kAllPlanes);
}

void write_temperature(Sim& s, int4 digit) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Ot);
  write_step_heading(s, out);
  write_change_line(s, out, Change::Temperature, ChangeForm::File);
  write(out, kFmtCaption, "Temperature   (Deg." + trimmed(mcch.unitt) + ")");
  auto& user_t = s.mct.aprnt1;
  // The temperature conversion has an offset as well as a factor, while prntar is handed only a
  // factor. The values are therefore converted into the work array aprnt1 first and printed with
  // 1.0.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) user_t(m) = mcv.t(m) * mcp.cnvt1i + mcp.cnvt2i;
  prntar(s, kPrintNodes, user_t, mcc.lprnt1, Unit::Ot, 1.0, kFixed2, kAllPlanes);
  if (digit != 2) return;
  write(out, kFmtCaption, "Specific Enthalpy (" + trimmed(mcch.unith) + "/" + trimmed(mcch.unitm) + ")");
  // Enthalpy is energy per mass, so its output factor is the energy factor divided by the mass
  // factor.
  prntar(s, kPrintNodes, mcv.eh, mcc.lprnt1, Unit::Ot, mcp.cnvhei / mcp.cnvmi, kGeneral4, kAllPlanes);
}

void write_mass_fraction(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcp = s.mcp;
  std::ostream& out = s.io.out(Unit::Oc);
  write_step_heading(s, out);
  write_change_line(s, out, Change::MassFraction, ChangeForm::File);
  write(out, kFmtCaption, "Solute " + trimmed(s.mcch.mflbl) + " Fraction   (-)");
  auto& user_c = s.mct.aprnt1;
  // With scalmf the fraction is printed relative to the range w0 to w1: for w0 = 0, w1 = 0.04 and
  // c = 0.01 it prints 0.25. Values outside that range give results below 0 or above 1. This
  // overwrites the temperatures left in aprnt1, which have been printed by then.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    user_c(m) = mcc.scalmf ? (mcv.c(m) - mcp.w0) / (mcp.w1 - mcp.w0) : mcv.c(m);
  prntar(s, kPrintNodes, user_c, mcc.lprnt1, Unit::Oc, 1.0, kFixed5, kAllPlanes);
}

}  // namespace

// Sets lprnt1 before any listing, since each writer passes it to prntar and
// write5_density_viscosity later reads it without rebuilding it.
void write5_dependent_variables(Sim& s) {
  auto& mcc = s.mcc;
  // Inactive and dry cells print blank.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m)
    mcc.lprnt1(m) = s.mcb.ibc(m) == -1 || s.mcv.frac(m) < mcc.epsfs ? -1 : 1;

  // iprptc packs one digit per listing. For 121, 121 % 100 / 10 gives 2, so temperature and
  // enthalpy print; 121 % 10 gives 1, so mass fraction prints; and 121 lies between 100 and 199,
  // so pressure prints without head.
  const int4 temperature_digit = (mcc.iprptc % 100) / 10;
  const int4 mass_fraction_digit = mcc.iprptc % 10;
  if (mcc.iprptc >= 100) write_pressure(s);
  if (mcc.heat && temperature_digit >= 1) write_temperature(s, temperature_digit);
  if (mcc.solute && mass_fraction_digit == 1) write_mass_fraction(s);
}

}  // namespace vorax
