// write2_fluid_properties: the fluid's compressibility, density, thermal and viscosity data.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Writes the fluid's compressibility, reference state, densities, thermal properties and viscosity
// factor to the main listing. Values are converted from internal units as they are written, while
// Sim stays unchanged. The density captions depend on two things: the text from fraction_text and
// the label mflbl that write2 sets beforehand.
const Format kFmtPhysical{
    "(//,40X,'*** Fluid Properties ***',/,45X,'Physical',/,25X,A60,A,1P,E10.2,2X,'(1/',A,')')"};
const Format kFmtReferenceState{
    "(/,25X,A60,A,F10.1,2X,'(',A,')',/,25X,A60,A,F10.1,2X,'(Deg.',A,')',/,"
    "25X,A60,A,1P,G10.5,2X,'(',A,'/',A,'^3)')"};
const Format kFmtUpperDensity{"(25X,A60,A,1P,G10.5,2X,'(',A,'/',A,'^3)')"};
const Format kFmtThermal{
    "(/,45X,'Thermal',/,"
    "25X,A60,A,1P,G10.2,2X,'(1/Deg.',A,')',/,"
    "25X,A60,A,1P,G10.3,2X,'(',A,'/',A,'-Deg.',A,')',/,"
    "25X,A60,A,1P,G10.3,2X,'(',A,'/',A,'-Deg.',A,')',/,"
    "25X,A60,A,1P,G10.3,2X,'(',A,'/',A,')')"};
const Format kFmtViscosity{"(/,25X,A60,A,1P,G10.3)"};
const Format kFmtViscosityAdjusted{"(25X,'Viscosity will be adjusted to isothermal',' aquifer temperature')"};
const Format kFmtFraction{"(F6.4)"};

// The text of a bounding mass fraction in the density captions: the fraction
// itself only for an unscaled solute run.
Text<7> fraction_text(const Mcc& mcc, real8 w, std::string_view scaled) {
  // The given text stays unless the run has solute in unscaled mass fractions. Then it is replaced
  // by the number: 0.035 becomes 0.0350, six characters that fit the seven available.
  Text<7> t(scaled);
  if (mcc.solute && !mcc.scalmf) write_internal(t, kFmtFraction, w);
  return t;
}

std::string density_caption(const Mcch& mcch, const Text<7>& fraction) {
  // The longest result, with \"scaled mass\" and a full seven-character fraction, is 24 + 11 + 13
  // + 7 = 55 characters and fits the 60 columns.
  return dotted(mcch, "Fluid density at solute " + std::string(mcch.mflbl.trimmed()) + " fraction of " +
                          fraction.str(),
                60);
}

}  // namespace

void write2_fluid_properties(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string_view unitp = mcch.unitp.trimmed();
  const std::string_view unitt = mcch.unitt.trimmed();
  const std::string_view unitm = mcch.unitm.trimmed();
  const std::string_view unitl = mcch.unitl.trimmed();
  const std::string_view unith = mcch.unith.trimmed();
  const std::string_view unithf = mcch.unithf.trimmed();
  std::ostream& out = s.io.out(Unit::Out);

  const Text<7> cw0 = fraction_text(mcc, mcp.w0, "0.0");
  const Text<7> cw1 = fraction_text(mcc, mcp.w1, "1.0");

  // Dividing by the pressure factor is right for a quantity per unit pressure: with a cnvpi of
  // 0.001, a pressure of 5000 prints as 5 and a compressibility of 1E-9 as 1E-6.
  write(out, kFmtPhysical, dotted(mcch, "Fluid compressibility .......", 60), " BP ... ", mcp.bp / mcp.cnvpi, unitp);
  // Temperature needs both a scale and an offset: with 1.8 and 32, a t0 of 20 prints as 68. The
  // expansion coefficient in the thermal block is per degree, so it is divided by the scale alone
  // and takes no offset.
  write(out, kFmtReferenceState,                                                                              //
        dotted(mcch, "Reference pressure for density ", 60), " P0 ..  ", mcp.p0 * mcp.cnvpi, unitp,           //
        dotted(mcch, "Reference temperature for density ", 60), " T0 ..  ", mcp.t0 * mcp.cnvt1i + mcp.cnvt2i,  //
        unitt,                                                                                                //
        density_caption(mcch, cw0), " DENF0  ", mcp.denf0 * mcp.cnvdi, unitm, unitl);
  // The second density belongs to the upper mass fraction w1 and is shown only when solute is
  // simulated.
  if (mcc.solute)
    write(out, kFmtUpperDensity, density_caption(mcch, cw1), " DENF1  ", mcp.denf1 * mcp.cnvdi, unitm, unitl);
  if (mcc.heat)
    write(out, kFmtThermal,                                                                                      //
          dotted(mcch, "Fluid coefficient of thermal expansion ", 60), " BT ... ", mcp.bt / mcp.cnvt1i, unitt,   //
          dotted(mcch, "Fluid heat capacity ", 60), " CPF .. ", mcp.cpf * mcp.cnvhci, unith, unitm, unitt,       //
          dotted(mcch, "Fluid thermal conductivity ", 60), " KTHF . ", mcp.kthf * mcp.cnvthci, unithf, unitl,    //
          unitt,                                                                                                 //
          dotted(mcch, "Fluid specific enthalpy at reference conditions", 60), " EH0 .. ",                      //
          mcp.eh0 * mcp.cnvhei / mcp.cnvmi, unith, unitm);
  // A negative factor stands for a constant viscosity, shown in the user's unit.
  const real8 visfac = mcp.visfac > 0 ? mcp.visfac : mcp.visfac * mcp.cnvvsi;
  // A constant viscosity keeps its minus sign in the listing: -0.001 with a conversion factor of
  // 1000 prints as -1.00. A positive factor is printed unconverted.
  write(out, kFmtViscosity, dotted(mcch, "Viscosity factor ", 60), " VISFAC ", visfac);
  // The test uses the stored visfac. The note appears only for an isothermal run with a positive
  // factor, so a constant viscosity does not get it.
  if (!mcc.heat && mcp.visfac > 0) write(out, kFmtViscosityAdjusted);
}

}  // namespace vorax
