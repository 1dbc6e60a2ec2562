// write5_balance: the global flow balance of the step and of the run, in "O.bal.".
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "simulator/model/captions.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"
#include "simulator/output/write5_sections.h"

namespace vorax {

namespace {

// Writes the fluid balance, and the heat and solute balances when those are simulated, first for
// the finished step and then for the run so far. Each half gives inflow, outflow, change and
// residual, followed by net inflow split by boundary type. It only converts and prints totals
// already held in mcv and mcw, apart from a few differences and the division that makes rates.
// Captions, values and unit pieces are passed in the order the formats consume them, so a format
// and its calls must change together.
const Format kFmtHeading{
    "(/,40X,'*** Global Flow Balance Summary ***',/,25X,'Current Time Step',25X,'Rates',18X,'Amounts')"};
// Four lines of rate and amount, then the fraction. The 0P cancels the 1P before it: a scale
// factor stays in force in a Fortran format and would print an F value of 0.0123 as 0.1230.
const Format kFmtStepFluidHeat{"(/,4(1X,A60,1P,E14.6,2X,A,3X,E14.6,2X,A,/),1X,A60,28X,0P,F8.4)"};
// Units arrive in pieces here, 5A for a rate such as (kg/s) and 3A for an amount, where the fluid
// and heat format takes each unit as one string.
const Format kFmtStepSolute{
    "(/,2(1X,A60,1P,E14.6,2X,5A,3X,E14.6,2X,3A,/),1X,A60,1P,E14.6,2X,5A,3X,E14.6,2X,3A)"};
// The 25X stands in for the rate column: 14 for the number, 2 and 3 for the gaps, and 6 for a unit
// as long as (kg/s).
const Format kFmtStepDecayed{"(1X,A60,25X,1P,E14.6,2X,3A)"};
const Format kFmtStepSoluteResidual{"(1X,A60,1P,E14.6,2X,5A,3X,E14.6,2X,3A,/,1X,A60,28X,0P,F8.4)"};
const Format kFmtAmounts{"(/,65X,A)"};
const Format kFmtFluidTypes{"(/,6(1X,A60,1P,E14.6,2X,3A,/))"};
// The first entry has its caption on two lines; 6X with A55 ends in the same column as 1X with
// A60, 61, so the numbers line up.
const Format kFmtHeatSoluteTypes{"(/,1X,A,/,6X,A55,1P,E14.6,2X,3A,/,6(1X,A60,1P,E14.6,2X,3A,/))"};
const Format kFmtCumulativeHeading{"(/,15X,'Cumulative Summary',/,65X,'Amounts')"};
const Format kFmtCumulativeFluid{"(/,6(1X,A60,1P,E14.6,2X,3A,/),1X,A60,0P,F12.4)"};
const Format kFmtCumulativeHeat{"(/,5(1X,A60,1P,E14.6,2X,3A,/),1X,A60,0P,F12.4)"};
const Format kFmtCumulativeSolute{"(/,3(1X,A60,1P,E14.6,2X,3A,/),1X,A60,1P,E14.6,2X,3A)"};
const Format kFmtCumulativeDecayed{"(1X,A60,1P,E14.6,2X,3A)"};
const Format kFmtCumulativeSoluteResidual{"(1X,A60,1P,E14.6,2X,3A,/,1X,A60,0P,F12.4)"};

using Pieces3 = std::array<std::string, 3>;
using Pieces5 = std::array<std::string, 5>;

// Takes both kinds of piece array, of three or five strings, and glues them in order: "(", "kg"
// and ")" become "(kg)".
std::string joined(const auto& pieces) {
  std::string s;
  for (const std::string& p : pieces) s += p;
  return s;
}

}  // namespace

void write5_balance(Sim& s) {
  const auto& mcc = s.mcc;
  const auto& mcv = s.mcv;
  const auto& mcw = s.mcw;
  const auto& mcp = s.mcp;
  const auto& mcch = s.mcch;
  std::ostream& out = s.io.out(Unit::Obal);

  // Width 60 matches the A60 of the formats; the captions printed with A55 call dotted with 55
  // instead.
  const auto cap = [&](std::string_view text) { return dotted(mcch, text, 60); };
  const std::string unitm(mcch.unitm.trimmed());
  const std::string unittm(mcch.unittm.trimmed());
  const Pieces5 mass_rate{"(", unitm, "/", unittm, ")"};
  const Pieces3 mass{"(", unitm, ")"};
  const Pieces3 heat{"(", std::string(mcch.unith.trimmed()), ")"};
  const std::string heat_rate = "(" + std::string(mcch.unithf.trimmed()) + ")";
  const Pieces3 volume{"(", std::string(mcch.unitl.trimmed()), "^3)"};

  // Rates are the step's amounts over the step's length.
  const real8 dt = mcv.deltim;
  // Divides by the step length, so deltim must not be zero. An amount of 50 in a step of 10 gives
  // 5, times cnvmfi, a factor distinct from the cnvmi used for amounts.
  const auto mass_rate_of = [&](real8 amount) { return amount * mcp.cnvmfi / dt; };
  const auto mass_of = [&](real8 amount) { return amount * mcp.cnvmi; };
  const auto heat_rate_of = [&](real8 amount) { return amount * mcp.cnvhfi / dt; };
  const auto heat_of = [&](real8 amount) { return amount * mcp.cnvhei; };

  write_step_heading(s, out);
  write(out, kFmtHeading);

  // The step, as rates and amounts.
  const std::string mr = joined(mass_rate);
  const std::string ma = joined(mass);
  // Each of the four quantities is given twice from the same stored total, once as a rate and once
  // as an amount. The fractional imbalance has no unit and is printed as stored.
  write(out, kFmtStepFluidHeat,                                                                          //
        cap("Fluid inflow "), mass_rate_of(mcv.stotfi), mr, mass_of(mcv.stotfi), ma,                     //
        cap("Fluid outflow "), mass_rate_of(mcv.stotfp), mr, mass_of(mcv.stotfp), ma,                    //
        cap("Change in fluid in region "), mass_rate_of(mcv.dfir), mr, mass_of(mcv.dfir), ma,            //
        cap("Residual imbalance "), mass_rate_of(mcv.sfres), mr, mass_of(mcv.sfres), ma,                 //
        cap("Fractional imbalance "), mcv.sfresf);
  if (mcc.heat) {
    const std::string ha = joined(heat);
    // Shares the fluid format, since both pass four lines of the same shape. The heat rate unit is
    // a single caption, unithf, so it is not built from pieces as the mass rate is.
    write(out, kFmtStepFluidHeat,                                                                        //
          cap("Heat inflow "), heat_rate_of(mcv.stothi), heat_rate, heat_of(mcv.stothi), ha,             //
          cap("Heat outflow "), heat_rate_of(mcv.stothp), heat_rate, heat_of(mcv.stothp), ha,            //
          cap("Change in heat in region "), heat_rate_of(mcv.dehir), heat_rate, heat_of(mcv.dehir), ha,  //
          cap("Residual imbalance "), heat_rate_of(mcv.shres), heat_rate, heat_of(mcv.shres), ha,        //
          cap("Fractional imbalance "), mcv.shresf);
  }
  if (mcc.solute) {
    // Only three quantities go here: the residual waits until the decay line, which may or may not
    // come, has been written.
    write(out, kFmtStepSolute,                                                                               //
          cap("Solute inflow "), mass_rate_of(mcv.stotsi), mass_rate, mass_of(mcv.stotsi), mass,             //
          cap("Solute outflow "), mass_rate_of(mcv.stotsp), mass_rate, mass_of(mcv.stotsp), mass,            //
          cap("Change in solute in region "), mass_rate_of(mcv.dsir), mass_rate, mass_of(mcv.dsir), mass);
    if (mcp.declam > 0) write(out, kFmtStepDecayed, cap("Solute amount decayed "), mass_of(mcv.sdecay), mass);
    write(out, kFmtStepSoluteResidual,                                                                 //
          cap("Residual imbalance "), mass_rate_of(mcv.ssres), mass_rate, mass_of(mcv.ssres), mass,    //
          cap("Fractional imbalance "), mcv.ssresf);
  }

  // The step's net inflow by boundary-condition type.
  write(out, kFmtAmounts, "Amounts");
  write(out, kFmtFluidTypes,                                                                            //
        cap("Step total specified pressure b.c. fluid net inflow "), mass_of(mcv.stfsbc), mass,         //
        cap("Step total flux b.c. fluid net inflow "), mass_of(mcv.stffbc), mass,                       //
        cap("Step total leakage b.c. fluid net inflow "), mass_of(mcv.stflbc), mass,                    //
        cap("Step total evapotranspiration b.c. fluid net inflow "), mass_of(mcv.stfetb), mass,         //
        cap("Step total aquifer influence fluid net inflow "), mass_of(mcv.stfaif), mass,               //
        cap("Step total well fluid net inflow "), mass_of(mcv.stfwel), mass);
  // The text before the first dotted caption is its upper line; with the six that follow this
  // gives seven heat entries, one more than for fluid because heat conduction is a type of its
  // own.
  if (mcc.heat)
    write(out, kFmtHeatSoluteTypes, "Step total specified or associated temperature b.c. ",            //
          dotted(mcch, "heat net inflow", 55), heat_of(mcv.sthsbc), heat,                                //
          cap("Step total flux b.c. heat net inflow "), heat_of(mcv.sthfbc), heat,                       //
          cap("Step total leakage b.c. heat net inflow "), heat_of(mcv.sthlbc), heat,                    //
          cap("Step total evapotranspiration b.c. heat net inflow "), heat_of(mcv.sthetb), heat,         //
          cap("Step total aquifer influence heat net inflow "), heat_of(mcv.sthaif), heat,               //
          cap("Step total heat conduction b.c. heat net inflow "), heat_of(mcv.sthhcb), heat,            //
          cap("Step total well heat net inflow "), heat_of(mcv.sthwel), heat);
  // Solute has no conduction entry, so five captions follow the first where the format allows six.
  // A Fortran format stops at the first value that has no item, which lets heat and solute share
  // it.
  if (mcc.solute)
    write(out, kFmtHeatSoluteTypes, "Step total specified or associated concentration b.c. ",          //
          dotted(mcch, "solute net inflow", 55), mass_of(mcv.stssbc), mass,                              //
          cap("Step total flux b.c. solute net inflow "), mass_of(mcv.stsfbc), mass,                     //
          cap("Step total leakage b.c. solute net inflow "), mass_of(mcv.stslbc), mass,                  //
          cap("Step total evapotranspiration b.c. solute net inflow "), mass_of(mcv.stsetb), mass,       //
          cap("Step total aquifer influence solute net inflow "), mass_of(mcv.stsaif), mass,             //
          cap("Step total well solute net inflow "), mass_of(mcv.stswel), mass);

  // Since the start of the simulation.
  write(out, kFmtCumulativeHeading);
  // The change since the start is formed here, as the present content less the initial one in
  // fir0: 120 now and 100 at the start gives 20, before unit conversion. The volume is a different
  // quantity and takes cnvl3i instead of the mass factor.
  write(out, kFmtCumulativeFluid,                                                       //
        cap("Fluid inflow "), mass_of(mcv.totfi), mass,                                 //
        cap("Fluid outflow "), mass_of(mcv.totfp), mass,                                //
        cap("Change in fluid in region "), mass_of(mcv.fir - mcv.fir0), mass,           //
        cap("Fluid in region "), mass_of(mcv.fir), mass,                                //
        cap("Fluid volume in region "), mcv.firv * mcp.cnvl3i, volume,                  //
        cap("Residual imbalance "), mass_of(mcv.tfres), mass,                           //
        cap("Fractional imbalance "), mcv.tfresf);
  // One line fewer than for fluid, as heat has no volume entry, hence a format of five lines
  // before the fraction.
  if (mcc.heat)
    write(out, kFmtCumulativeHeat,                                                      //
          cap("Heat inflow "), heat_of(mcv.tothi), heat,                                //
          cap("Heat outflow "), heat_of(mcv.tothp), heat,                               //
          cap("Change in heat in region "), heat_of(mcv.ehir - mcv.ehir0), heat,        //
          cap("Heat in region "), heat_of(mcv.ehir), heat,                              //
          cap("Residual imbalance "), heat_of(mcv.thres), heat,                         //
          cap("Fractional imbalance "), mcv.thresf);
  if (mcc.solute) {
    write(out, kFmtCumulativeSolute,                                                    //
          cap("Solute inflow "), mass_of(mcv.totsi), mass,                              //
          cap("Solute outflow "), mass_of(mcv.totsp), mass,                             //
          cap("Change in solute in region "), mass_of(mcv.sir - mcv.sir0), mass,        //
          cap("Solute in region "), mass_of(mcv.sir), mass);
    // Tests declam as the step part does, so the decay line appears in both halves or in neither,
    // and the residual follows in a write of its own.
    if (mcp.declam > 0) write(out, kFmtCumulativeDecayed, cap("Solute amount decayed "), mass_of(mcv.totsd), mass);
    write(out, kFmtCumulativeSoluteResidual,                                            //
          cap("Residual imbalance"), mass_of(mcv.tsres), mass,                          //
          cap("Fractional imbalance "), mcv.tsresf);
  }

  // The run's net inflow by boundary-condition type; the wells' from their injection and production.
  write(out, kFmtFluidTypes,                                                                            //
        cap("Cumulative specified pressure b.c. fluid net inflow "), mass_of(mcv.tcfsbc), mass,         //
        cap("Cumulative flux b.c. fluid net inflow "), mass_of(mcv.tcffbc), mass,                       //
        cap("Cumulative leakage b.c. fluid net inflow "), mass_of(mcv.tcflbc), mass,                    //
        cap("Cumulative evapotranspiration b.c. fluid net inflow "), mass_of(mcv.tcfetb), mass,         //
        cap("Cumulative aquifer influence fluid net inflow "), mass_of(mcv.tcfaif), mass,               //
        cap("Cumulative well fluid net inflow "), mass_of(mcw.totwfi - mcw.totwfp), mass);
  // Well totals are kept as separate injection and production sums in mcw, so the net is their
  // difference: 3 in and 8 out gives -5. The other types come from mcv as net values already.
  if (mcc.heat)
    write(out, kFmtHeatSoluteTypes, "Cumulative specified or associated temperature b.c. ",            //
          dotted(mcch, "heat net inflow", 55), heat_of(mcv.tchsbc), heat,                                //
          cap("Cumulative flux b.c. heat net inflow "), heat_of(mcv.tchfbc), heat,                       //
          cap("Cumulative leakage b.c. heat net inflow "), heat_of(mcv.tchlbc), heat,                    //
          cap("Cumulative evapotranspiration b.c. heat net inflow "), heat_of(mcv.tchetb), heat,         //
          cap("Cumulative aquifer influence heat net inflow "), heat_of(mcv.tchaif), heat,               //
          cap("Cumulative heat conduction b.c. heat net inflow "), heat_of(mcv.tchhcb), heat,            //
          cap("Cumulative well heat net inflow "), heat_of(mcw.totwhi - mcw.totwhp), heat);
  // Here too the list ends after five captions, since conduction moves heat but no solute.
  if (mcc.solute)
    write(out, kFmtHeatSoluteTypes, "Cumulative specified or associated concentration b.c. ",          //
          dotted(mcch, "solute net inflow", 55), mass_of(mcv.tcssbc), mass,                              //
          cap("Cumulative flux b.c. solute net inflow "), mass_of(mcv.tcsfbc), mass,                     //
          cap("Cumulative leakage b.c. solute net inflow "), mass_of(mcv.tcslbc), mass,                  //
          cap("Cumulative evapotranspiration b.c. solute net inflow "), mass_of(mcv.tcsetb), mass,       //
          cap("Cumulative aquifer influence solute net inflow "), mass_of(mcv.tcsaif), mass,             //
          cap("Cumulative well solute net inflow "), mass_of(mcw.totwsi - mcw.totwsp), mass);
}

}  // namespace vorax
