// write2_porous_media: zone echo, permeabilities, conductance factors, zone properties, references.
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/output/output.h"
#include "simulator/output/write2_sections.h"

namespace vorax {

namespace {

// Lists the aquifer's zones and their properties, then the reference pressures and temperature.
// The zone echo and the lists by zone go to the main listing, while the conductance factors, which
// are printed as node maps, go to the Okd unit. Stored values stay in internal units and are
// converted only for printing, under headings that name the output units. Cylindrical runs drop
// the Y-direction property and conductance tables, and the heat and solute flags bring in the
// properties that those processes need.
const Format kFmtZoneHeading{
    "(//,40X,'** Aquifer Properties  **  (read echo)',/,35X,'Region',45X,'Porous Medium',/,"
    "20X,'X1         X2         Y1          Y2         Z1         Z2',8X,'Zone Index',/,8X,90('-'))"};
// Takes six preformatted fields of 11 characters, so a missing bound can be left blank without
// shifting the columns.
const Format kFmtZone{"(14X,6A11,5X,I5)"};
const Format kFmtZoneBound{"(1P,G11.3)"};
const Format kFmtEmptyLine{"()"};

const Format kFmtPropertiesHeading{"(//,30X,'*** Porous Media Properties ***',/)"};
const Format kFmtXPermeability{"(//,30X,A,'-Direction Permeabilities   (',A,'^2)')"};
const Format kFmtYPermeability{"(//,30X,'Y-Direction Permeabilities   (',A,'^2)')"};
const Format kFmtZPermeability{"(//,30X,'Z-Direction Permeabilities   (',A,'^2)')"};
const Format kFmtPorosity{"(/,40X,'Porosity (-)')"};

const Format kFmtIntermediate{"(/,25X,'*** Intermediate Computed Data ***')"};
const Format kFmtXConductance{
    "(/,25X,A,'-Direction Conductance Factor ','between ',A,'(I) and ',A,'(I+1)   (',A,'^3)')"};
const Format kFmtYConductance{"(/,25X,'Y-Direction Conductance Factor ','between Y(J) and Y(J+1)   (',A,'^3)')"};
const Format kFmtZConductance{"(/,25X,'Z-Direction Conductance Factor ','between Z(K) and Z(K+1)   (',A,'^3)')"};

const Format kFmtByZoneHeading{"(/,40X,'*** Properties by Porous Medium Zone ***')"};
const Format kFmtCompressibility{"(/,30X,'Porous Medium Vertical Compressibility  (',A,'^-1)')"};
const Format kFmtHeatCapacity{"(/,30X,'Density-Heat Capacity Product   (',A,'/',A,'^3-Deg.',A,')')"};
const Format kFmtXThermalConductivity{"(/,30X,'Thermal Conductivity in X-direction   (',A,'/',A,'-Deg.',A,')')"};
const Format kFmtYThermalConductivity{
    "(/,30X,'Thermal Conductivity In ','Y-direction   (',A,'/',A,'-Deg.',A,')')"};
const Format kFmtZThermalConductivity{"(/,30X,'Thermal Conductivity in Z-direction   (',A,'/',A,'-Deg.',A,')')"};
const Format kFmtLongitudinalDispersivity{"(/,30X,'Longitudinal Dispersivity   (',A,')')"};
const Format kFmtTransverseDispersivity{"(/,30X,'Transverse Dispersivity   (',A,')')"};
const Format kFmtDistribution{"(/,30X,'Density - Distribution Coefficient ','Product  (-)')"};
const Format kFmtSoluteProperties{
    "(/,25X,A60,A,1P,G10.3,2X,'(',A,'^2/',A,')',/,25X,A60,A,1P,G10.3,2X,'(',A,'^-1)')"};
const Format kFmtScaleFactors{"(/,25X,A60,A,F10.5,/,85X,A,F10.5)"};

const Format kFmtReferencePressures{"(/,25X,A60,A,F10.1,2X,'(',A,')',/,25X,A60,A,F10.1,2X,'(',A,')')"};
const Format kFmtReferenceTemperature{"(/,25X,A60,A,F10.1,2X,'(Deg.',A,')',/)"};

constexpr int4 kPropertyCode = 24;
// Direction selectors for prntar, each used with the conductance array of its own axis. The same
// argument position carries the zone count in zone_list.
constexpr int4 kXFaces = -100;
constexpr int4 kYFaces = -10;
constexpr int4 kZFaces = -1;

// A zone bound as G11.3; blank when its index is outside the grid, as after a
// zone that an input error left without nodes.
std::string zone_bound(const Array1<real8>& coords, int4 index, real8 factor) {
  // Eleven blanks match the width of the G11.3 field. The bounds test comes before the array is
  // indexed, so a bad zone index costs one blank field and not the whole echo.
  if (!coords.allocated() || index < 1 || index > coords.ubound()) return std::string(11, ' ');
  std::string f = format_lines(kFmtZoneBound, coords(index) * factor);
  // The formatted text is a whole record; its closing line end has to go, or it would split the
  // table row.
  f.pop_back();
  return f;
}

void write_zone_echo(Sim& s) {
  const auto& mcg = s.mcg;
  const auto& mcn = s.mcn;
  const real8 cnvli = s.mcp.cnvli;
  std::ostream& out = s.io.out(Unit::Out);
  write(out, kFmtZoneHeading);
  // Keeps a line under the heading when there are no zones, since the loop then writes nothing.
  if (mcg.npmz == 0) write(out, kFmtEmptyLine);
  for (int4 iz = 1; iz <= mcg.npmz; ++iz)
    write(out, kFmtZone, zone_bound(mcn.x, mcg.i1z(iz), cnvli), zone_bound(mcn.x, mcg.i2z(iz), cnvli),
          zone_bound(mcn.y, mcg.j1z(iz), cnvli), zone_bound(mcn.y, mcg.j2z(iz), cnvli),
          zone_bound(mcn.z, mcg.k1z(iz), cnvli), zone_bound(mcn.z, mcg.k2z(iz), cnvli), iz);
}

// The array has one entry per zone, so the count passed is npmz and not the number of nodes. The
// factor is applied at printing and the array itself is left unchanged.
void zone_list(Sim& s, const Array1<real8>& values, real8 factor) {
  prntar(s, kPrintList, values, s.mcb.ibc, Unit::Out, factor, kPropertyCode, s.mcg.npmz);
}

void write_permeabilities(Sim& s) {
  const auto& mcp = s.mcp;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  write(out, kFmtPropertiesHeading);
  write(out, kFmtXPermeability, s.mcch.rxlbl.view(), unitl);
  zone_list(s, mcp.kxx, mcp.cnvl2i);
  if (!s.mcc.cylind) {
    write(out, kFmtYPermeability, unitl);
    zone_list(s, mcp.kyy, mcp.cnvl2i);
  }
  write(out, kFmtZPermeability, unitl);
  zone_list(s, mcp.kzz, mcp.cnvl2i);
  write(out, kFmtPorosity);
  zone_list(s, mcp.poros, 1.0);
}

// Refills the shared mask lprnt1, so a later section that prints node maps has to set its own, as
// write2_initial_conditions does.
void write_conductance_factors(Sim& s) {
  auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcb = s.mcb;
  const std::string_view unitl = s.mcch.unitl.trimmed();
  const std::string_view rx = s.mcch.rxlbl.view();
  std::ostream& out = s.io.out(Unit::Okd);
  write(out, kFmtIntermediate);
  // Only active nodes are printed.
  for (int4 m = 1; m <= s.mcg.nxyz; ++m) mcc.lprnt1(m) = mcb.ibc(m) == -1 ? -1 : 1;
  write(out, kFmtXConductance, rx, rx, rx, unitl);
  // Permeability times face area over node distance has the dimension of a volume, L^2 x L^2 / L =
  // L^3, which is why the cubic length factor applies.
  prntar(s, kPrintNodes, mcp.tx, mcc.lprnt1, Unit::Okd, mcp.cnvl3i, kPropertyCode, kXFaces);
  if (!mcc.cylind) {
    write(out, kFmtYConductance, unitl);
    prntar(s, kPrintNodes, mcp.ty, mcc.lprnt1, Unit::Okd, mcp.cnvl3i, kPropertyCode, kYFaces);
  }
  write(out, kFmtZConductance, unitl);
  prntar(s, kPrintNodes, mcp.tz, mcc.lprnt1, Unit::Okd, mcp.cnvl3i, kPropertyCode, kZFaces);
}

// Runs after an input error too, so anything added here that relies on initialisation needs the
// errexi test that guards the thermal conductivities.
void write_zone_properties(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string_view unitl = mcch.unitl.trimmed();
  const std::string_view unitp = mcch.unitp.trimmed();
  const std::string_view unith = mcch.unith.trimmed();
  const std::string_view unithf = mcch.unithf.trimmed();
  const std::string_view unitt = mcch.unitt.trimmed();
  const std::string_view unittm = mcch.unittm.trimmed();
  std::ostream& out = s.io.out(Unit::Out);

  write(out, kFmtByZoneHeading);
  write(out, kFmtCompressibility, unitp);
  // Compressibility is per unit of pressure, so it takes the reciprocal of the pressure factor.
  // From Pa to kPa cnvpi is 0.001, the factor becomes 1000, and 1e-9 per Pa is listed as 1e-6 per
  // kPa.
  zone_list(s, mcp.abpm, 1.0 / mcp.cnvpi);
  if (mcc.heat) {
    write(out, kFmtHeatCapacity, unith, unitl, unitt);
    // Density times specific heat converts with the product of the two factors.
    zone_list(s, mcp.rcppm, mcp.cnvdi * mcp.cnvhci);
    if (!mcc.errexi) {
      write(out, kFmtXThermalConductivity, unithf, unitl, unitt);
      zone_list(s, mcp.kthxpm, mcp.cnvthci);
      if (!mcc.cylind) {
        write(out, kFmtYThermalConductivity, unithf, unitl, unitt);
        zone_list(s, mcp.kthypm, mcp.cnvthci);
      }
      write(out, kFmtZThermalConductivity, unithf, unitl, unitt);
      zone_list(s, mcp.kthzpm, mcp.cnvthci);
    }
  }
  // Dispersion acts on heat and on solute, so either flag brings in both dispersivities.
  if (mcc.heat || mcc.solute) {
    write(out, kFmtLongitudinalDispersivity, unitl);
    zone_list(s, mcp.alphl, mcp.cnvli);
    write(out, kFmtTransverseDispersivity, unitl);
    zone_list(s, mcp.alpht, mcp.cnvli);
  }
  if (mcc.solute) {
    write(out, kFmtDistribution);
    zone_list(s, mcp.dbkd, 1.0);
    // A decay rate is per unit of time and is therefore divided by the time factor: from seconds
    // to days cnvtmi is 1/86400, and 1e-6 per second is listed as 0.0864 per day.
    write(out, kFmtSoluteProperties,                                                               //
          dotted(mcch, "Molecular diffusivity-tortuosity product ", 60), " DM ...", mcp.dm * mcp.cnvdfi,  //
          unitl, unittm,                                                                           //
          dotted(mcch, "Solute linear decay rate constant ", 60), " DECLAM", mcp.declam / mcp.cnvtmi, unittm);
    // These are the fractions that map to 0 and 1 when mass fractions are scaled, so they mean
    // nothing to a reader of an unscaled run.
    if (mcc.scalmf)
      write(out, kFmtScaleFactors, dotted(mcch, "Scale factors for scaled mass fraction", 60), " W0 ...", mcp.w0,
            " W1 ...", mcp.w1);
  }
}

void write_reference_conditions(Sim& s) {
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  const std::string_view unitp = mcch.unitp.trimmed();
  std::ostream& out = s.io.out(Unit::Out);
  write(out, kFmtReferencePressures,                                                                //
        dotted(mcch, "Atmospheric pressure (absolute) ", 60), " PAATM ", mcp.paatm * mcp.cnvpi, unitp,  //
        dotted(mcch, "Reference pressure for enthalpy ", 60), " P0H ..", mcp.p0h * mcp.cnvpi, unitp);
  // The same stored t0h is printed in both cases. Without heat transport it stands for the
  // temperature of the whole aquifer, so only the caption changes.
  const std::string_view caption =
      s.mcc.heat ? "Reference temperature for enthalpy " : "Isothermal aquifer temperature ....";
  write(out, kFmtReferenceTemperature, dotted(mcch, caption, 60), " T0H ..", mcp.t0h * mcp.cnvt1i + mcp.cnvt2i,
        mcch.unitt.trimmed());
}

}  // namespace

// After an input error only the zone echo, the zone properties that need no
// initialisation and the reference conditions are written.
void write2_porous_media(Sim& s) {
  write_zone_echo(s);
  // The zone echo above can run regardless of this flag because zone_bound checks its indices; the
  // two sections here have no such checks of their own.
  if (!s.mcc.errexi) {
    write_permeabilities(s);
    write_conductance_factors(s);
  }
  write_zone_properties(s);
  write_reference_conditions(s);
}

}  // namespace vorax
