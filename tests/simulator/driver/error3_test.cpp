/*
 * Runs error3 on a tiny model of 12 nodes and compares the flags it raises, the input-error
 * summary and the printed report. installed_period gives a state that passes the checks; a case
 * changes it, often through with_cells and the read_ helpers built on it, and error3 then judges
 * the result. The helpers fill input arrays with kMarker, which stands for a value not given, so a
 * case gives a value by overwriting one entry. Such changes have to follow the helper call,
 * because the helpers set switches, codes and arrays themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/errors.h"
#include "tests/simulator/driver/period_fixture.h"
#include "tests/simulator/driver/reader_fixture.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

using test::kMarker;
using test::set_flags;

// Expected in the log only; the terminal gets the texts without it.
const std::string kHeader = "\n\n" + std::string(40, ' ') + "**** The Following Errors Were Detected ****\n";

// A period installed at time 0 on the tiny grid (node m = i + 3 (j - 1) + 6 (k - 1)):
// change time 100 s, a fixed step of 1 s, nothing read.
std::unique_ptr<test::TestSim> installed_period() {
  // This starting point must raise no flag itself, or it would turn up in the cases built on it:
  // 100 steps of 1 s lead from time 0 to the change time.
  auto tiny = test::make_tiny_sim();
  tiny->s.io.open_memory(Unit::Clog);
  Sim& s = tiny->s;
  s.mcc.timchg = 100;
  s.mcv.deltim = 1;
  // The limits start out equal, so a case can put them in the wrong order by changing just one, as
  // smallest_step_above_largest does.
  s.mcc.dtimmn = s.mcc.dtimmx = 1;
  test::allocate_period(s);
  return tiny;
}

// `set` runs on the state of installed_period just before error3. Each row of the table expects
// one flag at most, so a `set` that would trip a second check has to satisfy that one too.
struct CheckCase {
  const char* name;
  std::function<void(Sim&)> set;
  std::vector<int4> flags;
};

class Error3Check : public ::testing::TestWithParam<CheckCase> {};

// The list from set_flags must match exactly, so an extra flag fails a case as surely as a missing
// one.
TEST_P(Error3Check, RaisesExactlyItsFlags) {
  const CheckCase& c = GetParam();
  auto t = installed_period();
  Sim& s = t->s;
  c.set(s);
  error3(s);
  EXPECT_EQ(set_flags(s), c.flags);
  // The summary follows from the flags here, since the table expects only faults that stop the
  // run; warnings have a test of their own.
  EXPECT_EQ(s.mcc.errexi, !c.flags.empty());
}

// Specified-value cells 1 (pressure, code 1 in position 1) and 2
// (temperature, position 4); flux cells 3 (fluid flux in z) and 4 (heat flux
// in z); leakage cell 5; evapotranspiration cell 9; aquifer-influence cell 6.
void with_cells(Sim& s) {
  // Both equations are on, so heat and solute input counts until a case switches one off after
  // this call.
  s.mcc.heat = s.mcc.solute = true;
  test::set_specified_cells(s, {1, 2}, 100000000, 0);
  // set_specified_cells is given one code for both cells, so the code of cell 2 is replaced
  // afterwards: 100000 is 000 100 000, a 1 in the heat group.
  s.mcb.ibc(2) = 100000;
  test::set_flux_cells(s, {3, 4}, 2000000, 0);
  // The same for cell 4: 2000 is 000 002 000, a heat flux in z, where 2000000 stood for a fluid
  // flux in z.
  s.mcb.ibc(4) = 2000;
  test::set_leakage_cells(s, {5}, {}, {}, 3000000, 0);
  test::set_evapotranspiration_cells(s, {9}, 1, 0);
  test::set_aquifer_influence_cells(s, {6}, 0);
}

// Pressures are switched on as read but none is given, so unchanged this state raises 161.
void read_pressures(Sim& s) {
  with_cells(s);
  s.mcc.rdspbc = true;
  // One entry per node, indexed by node number and not by the position among the specified-value
  // cells.
  s.mg3.pnp.allocate(12, kMarker);
}

// Fluid and heat fluxes are switched on as read with no value in them, which raises 162. One value
// at a fitting flux cell settles the check, even a zero or a heat flux alone.
void read_fluxes(Sim& s) {
  with_cells(s);
  s.mcc.rdflxq = s.mcc.rdflxh = true;
  for (Array1<real8>* a : {&s.mg3.qffx, &s.mg3.qffy, &s.mg3.qffz, &s.mg3.qhfx, &s.mg3.qhfy, &s.mg3.qhfz})
    a->allocate(12, kMarker);
}

// Cell 2 turned into a specified mass fraction with its value given.
void read_mass_fraction(Sim& s) {
  with_cells(s);
  // 100 is 000 000 100, the first place of the solute group.
  s.mcb.ibc(2) = 100;
  s.mcc.rdscbc = true;
  s.mg3.ucbc(2) = 0.1;
}

// Flux cell 4 turned into a solute flux in z.
void read_solute_fluxes(Sim& s) {
  read_fluxes(s);
  s.mcc.rdflxs = true;
  // Only the x array is allocated, as the check looks at that component alone, whatever direction
  // the cell's code names.
  s.mg3.qsfx.allocate(12, kMarker);
  s.mcb.ibc(4) = 2;
}

// The rows come in groups. Flags 161 to 165 are raised when a kind of data is switched on as read
// but no cell of that kind has a value that counts; 70 to 72 when a cell with a specified value
// also has a flux rate of the same equation. 75, 76 and 78 concern wells, and the rest the change
// time and the time steps.
INSTANTIATE_TEST_SUITE_P(
    Checks, Error3Check,
    ::testing::Values(
        CheckCase{"nothing_read_nothing_wrong", [](Sim& s) { with_cells(s); }, {}},
        CheckCase{"pressures_read_none_given", read_pressures, {161}},
        CheckCase{"pressures_given_elsewhere_only",
                  [](Sim& s) {
                    read_pressures(s);
                    s.mg3.pnp(7) = 1e5;  // not a specified-value cell
                  },
                  {161}},
        CheckCase{"pressure_given", [](Sim& s) { read_pressures(s); s.mg3.pnp(1) = 1e5; }, {}},
        CheckCase{"inflow_temperature_counts_for_a_pressure_cell",
                  [](Sim& s) { read_pressures(s); s.mg3.utbc(1) = 10; }, {}},
        CheckCase{"temperature_of_the_temperature_cell",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdstbc = true;
                    s.mg3.utbc(2) = 10;
                  },
                  {}},
        CheckCase{"temperature_without_heat",
                  [](Sim& s) {
                    with_cells(s);
                    // Switched off after with_cells, which turns it on. The temperature is still
                    // in place but no longer counts.
                    s.mcc.heat = false;
                    s.mcc.rdstbc = true;
                    s.mg3.utbc(2) = 10;
                  },
                  {161}},
        CheckCase{"fluxes_read_none_given", read_fluxes, {162}},
        // Only the x component is examined.
        CheckCase{"flux_given_in_z_only", [](Sim& s) { read_fluxes(s); s.mg3.qffz(3) = 1; }, {162}},
        CheckCase{"flux_given", [](Sim& s) { read_fluxes(s); s.mg3.qffx(3) = 0; }, {}},
        CheckCase{"heat_flux_given", [](Sim& s) { read_fluxes(s); s.mg3.qhfx(4) = -1; }, {}},
        CheckCase{"heat_flux_at_the_fluid_flux_cell", [](Sim& s) { read_fluxes(s); s.mg3.qhfx(3) = -1; }, {162}},
        CheckCase{"specified_pressure_with_a_fluid_rate",
                  [](Sim& s) {
                    read_fluxes(s);
                    // Zero differs from the marker, so it counts as given and keeps 162 down; the
                    // case is about 70 alone.
                    s.mg3.qffx(3) = 0;
                    // 102 000 000 holds a specified pressure and a fluid flux in z at once.
                    s.mcb.ibc(3) = 102000000;
                    // The index counts flux cells, not nodes: 1 is the first flux cell, node 3.
                    s.mg2.qfbcv(1) = 1e-6;
                  },
                  {70}},
        CheckCase{"specified_temperature_with_a_heat_rate",
                  [](Sim& s) {
                    read_fluxes(s);
                    s.mg3.qffx(3) = 0;
                    s.mcb.ibc(4) = 102000;
                    // Entry 2 belongs to the second flux cell, node 4, whose code 000 102 000
                    // joins a specified temperature to a heat flux in z.
                    s.mcb.qhfbc(2) = 5;
                  },
                  {71}},
        CheckCase{"specified_mass_fraction_with_a_solute_rate",
                  [](Sim& s) {
                    read_fluxes(s);
                    s.mg3.qffx(3) = 0;
                    // 002 000 120: the fluid flux in z stays, and the solute group holds a
                    // specified value in x and a flux in y.
                    s.mcb.ibc(3) = 2000120;
                    s.mcb.qsfbc(1) = 5;
                  },
                  {72}},
        // A mass fraction counts for a pressure cell, and for a mass-fraction
        // cell, only when solute is simulated.
        CheckCase{"mass_fraction_counts_for_a_pressure_cell",
                  [](Sim& s) { read_pressures(s); s.mg3.ucbc(1) = 0.1; }, {}},
        CheckCase{"mass_fraction_at_a_pressure_cell_without_solute",
                  [](Sim& s) {
                    read_pressures(s);
                    s.mcc.solute = false;
                    s.mg3.ucbc(1) = 0.1;
                  },
                  {161}},
        CheckCase{"mass_fraction_of_the_mass_fraction_cell", read_mass_fraction, {}},
        CheckCase{"mass_fraction_of_the_mass_fraction_cell_without_solute",
                  [](Sim& s) { read_mass_fraction(s); s.mcc.solute = false; }, {161}},
        CheckCase{"solute_flux_given", [](Sim& s) { read_solute_fluxes(s); s.mg3.qsfx(4) = -kMarker / 2; }, {}},
        CheckCase{"solute_flux_without_solute",
                  [](Sim& s) {
                    read_solute_fluxes(s);
                    // The flux at cell 4 is given, yet without solute transport it does not count,
                    // and as no fluid or heat flux is given either, 162 remains.
                    s.mcc.solute = false;
                    s.mg3.qsfx(4) = 1;
                  },
                  {162}},
        // Rates of an equation that is not simulated do not conflict.
        CheckCase{"heat_and_solute_rates_at_specified_values_without_transport",
                  [](Sim& s) {
                    read_fluxes(s);
                    s.mcc.heat = s.mcc.solute = false;
                    s.mg3.qffx(3) = 0;
                    // 002 102 120 has a specified value and a flux in both the heat and the solute
                    // group, which would conflict if those equations were simulated.
                    s.mcb.ibc(3) = 2102120;
                    s.mcb.qhfbc(1) = 5;
                    s.mcb.qsfbc(1) = 5;
                  },
                  {}},
        CheckCase{"leakage_read_none_given",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdlbc = true;
                    // All three arrays start without values. The next row fills a single entry of
                    // one of them, at leakage cell 5, and that is enough.
                    for (Array1<real8>* a : {&s.mg3.uphilb, &s.mg3.udenlb, &s.mg3.uvislb}) a->allocate(12, kMarker);
                  },
                  {163}},
        CheckCase{"leakage_viscosity_given",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdlbc = true;
                    for (Array1<real8>* a : {&s.mg3.uphilb, &s.mg3.udenlb, &s.mg3.uvislb}) a->allocate(12, kMarker);
                    s.mg3.uvislb(5) = 0.001;
                  },
                  {}},
        CheckCase{"evapotranspiration_read_none_given",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdetbc = true;
                    // The marker carries a minus sign for this array, unlike the others.
                    s.mg3.uqetb.allocate(12, -kMarker);
                  },
                  {164}},
        // A negative flux below the marker in magnitude is a value.
        CheckCase{"evapotranspiration_given",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdetbc = true;
                    s.mg3.uqetb.allocate(12, -kMarker);
                    s.mg3.uqetb(9) = -1e-8;
                  },
                  {}},
        CheckCase{"evapotranspiration_given_elsewhere_only",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdetbc = true;
                    s.mg3.uqetb.allocate(12, -kMarker);
                    // Cell 9 is the evapotranspiration cell; a value at node 8 does not stand in
                    // for it.
                    s.mg3.uqetb(8) = -1e-8;
                  },
                  {164}},
        CheckCase{"aquifer_influence_read_none_given",
                  [](Sim& s) {
                    with_cells(s);
                    // No array is filled here, so the case rests on the state that
                    // installed_period and with_cells leave.
                    s.mcc.rdaif = true;
                  },
                  {165}},
        CheckCase{"aquifer_influence_density_given",
                  [](Sim& s) {
                    with_cells(s);
                    s.mcc.rdaif = true;
                    s.mg3.udenbc(6) = 1000;
                  },
                  {}},
        CheckCase{"well_head_pressure_for_a_rate_well",
                  [](Sim& s) {
                    // The list gives one method number per well. Method 10 works from a flow rate,
                    // so a pressure for well 2 is out of place.
                    test::set_wells(s, {10, 10});
                    s.mcw.pwsurs(2) = 1e5;
                  },
                  {75}},
        CheckCase{"flow_rate_for_a_pressure_well",
                  [](Sim& s) {
                    // Method 40 works from a pressure, so here it is the rate of well 1 that does
                    // not fit.
                    test::set_wells(s, {40, 20});
                    s.mcw.qwv(1) = -1e-3;
                  },
                  {76}},
        CheckCase{"methods_that_use_what_they_are_given",
                  [](Sim& s) {
                    // 10 takes a rate, 40 a pressure and 50 both, so each value given below has a
                    // use.
                    test::set_wells(s, {10, 50, 40});
                    s.mcw.qwv(1) = s.mcw.qwv(2) = 1e-3;
                    s.mcw.pwsurs(2) = s.mcw.pwsurs(3) = 1e5;
                  },
                  {}},
        CheckCase{"cylindrical_second_well_with_a_method",
                  [](Sim& s) {
                    s.mcc.cylind = true;
                    // In a cylindrical run the second well is accepted only when its method is 0,
                    // as the next row shows.
                    test::set_wells(s, {30, 10});
                  },
                  {78}},
        CheckCase{"cylindrical_second_well_idle",
                  [](Sim& s) {
                    s.mcc.cylind = true;
                    test::set_wells(s, {30, 0});
                  },
                  {}},
        CheckCase{"change_time_equal_to_the_time",
                  [](Sim& s) {
                    // Equal to the change time of 100 from installed_period, which would leave a
                    // period without length.
                    s.mcv.time = 100;
                  },
                  {83}},
        CheckCase{"change_time_before_the_time", [](Sim& s) { s.mcv.time = 150; }, {83}},
        CheckCase{"smallest_step_above_largest",
                  [](Sim& s) {
                    s.mcc.autots = true;
                    s.mcc.dtimmn = 2;
                  },
                  {84}},
        CheckCase{"fixed_step_of_zero", [](Sim& s) { s.mcv.deltim = 0; }, {85}},
        CheckCase{"fixed_step_below_zero", [](Sim& s) { s.mcv.deltim = -5; }, {85}},
        CheckCase{"automatic_steps_do_not_use_the_fixed_step",
                  [](Sim& s) {
                    s.mcc.autots = true;
                    s.mcv.deltim = 0;
                  },
                  {}},
        // A step lost in the rounding of the time would never end the period.
        CheckCase{"fixed_step_below_the_resolution_of_the_change_time",
                  [](Sim& s) {
                    s.mcv.time = 864000;
                    s.mcc.timchg = 2592000;
                    // Near 2592000 neighbouring doubles lie about 4.7e-10 apart, so adding
                    // 8.64e-16 leaves the time unchanged. The span would also need 2e21 steps, but
                    // the resolution flag is expected alone.
                    s.mcv.deltim = 8.64e-16;
                  },
                  {kFlagStepBelowResolution}},
        CheckCase{"automatic_limit_below_the_resolution",
                  [](Sim& s) {
                    s.mcc.autots = true;
                    s.mcc.dtimmn = s.mcc.dtimmx = 8.64e-296;
                    s.mcv.deltim = s.mcc.dtimmn;
                  },
                  {kFlagStepBelowResolution}},
        // Resolved at the start of the period but not at its end.
        CheckCase{"fixed_step_lost_only_near_the_change_time",
                  [](Sim& s) {
                    s.mcc.timchg = 1e20;
                    // From time 0 a step of 1 moves the time, but near 1e20 doubles are 16384
                    // apart and the addition is lost.
                    s.mcv.deltim = 1;
                  },
                  {kFlagStepBelowResolution}},
        CheckCase{"fixed_steps_beyond_the_step_number",
                  [](Sim& s) {
                    s.mcc.timchg = 2592000;
                    // 2592000 / 8.64e-5 is 3e10 steps, more than the 2147483647 a 32-bit step
                    // number can hold, while the step itself is still resolved.
                    s.mcv.deltim = 8.64e-5;
                  },
                  {kFlagStepCountReach}},
        CheckCase{"steps_left_by_the_step_number_reached_so_far",
                  [](Sim& s) {
                    // Steps already taken count too: 2147483600 + 100 goes past 2147483647 by 53.
                    s.mcv.itime = 2147483600;
                    s.mcc.timchg = 100;
                  },
                  {kFlagStepCountReach}},
        CheckCase{"the_last_step_the_step_number_counts",
                  [](Sim& s) {
                    // 2147483547 + 100 is exactly 2147483647, the largest step number allowed.
                    s.mcv.itime = 2147483547;
                    s.mcc.timchg = 100;
                  },
                  {}},
        CheckCase{"automatic_steps_reach_with_their_largest_length",
                  [](Sim& s) {
                    s.mcc.autots = true;
                    s.mcc.timchg = 1e9;
                    // Steps of this length would need 1e21 to cover 1e9 s and would be lost in
                    // rounding near its end; with the largest length, 1e3, a million are enough.
                    // Neither flag is expected, so both checks have to go by the largest.
                    s.mcc.dtimmn = 1e-12;
                    s.mcc.dtimmx = 1e3;
                  },
                  {}}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return i.param.name; });

// Flag 161 has no text: the report is its header alone, on the log only.
TEST(Error3, AFlagWithoutTextStopsTheRunWithAnEmptyReport) {
  auto t = installed_period();
  Sim& s = t->s;
  read_pressures(s);
  error3(s);
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_EQ(s.io.memory_text(Unit::Clog), kHeader);
  EXPECT_EQ(t->terminal_out.str(), "");
}

TEST(Error3, TheReportListsTheFaultsOnTheLogAndTheTerminal) {
  auto t = installed_period();
  Sim& s = t->s;
  // Two independent faults, so that the report has an order to show: ascending by flag number.
  s.mcv.time = 100;
  s.mcv.deltim = 0;
  error3(s);
  const std::string t83 =
      "     83  - READ3 - Time for input of next set of transient data is earlier than or the same as the current "
      "time\n";
  const std::string t85 = "     85  - READ3 - Fixed time step length is zero or negative\n";
  EXPECT_EQ(s.io.memory_text(Unit::Clog), kHeader + t83 + t85);
  EXPECT_EQ(t->terminal_out.str(), t83 + t85);
}

// Warnings do not stop a run: a viscosity or bore-profile warning alone
// leaves the input-error flag clear and prints nothing now.
TEST(Error3, WarningsAreNoInputErrors) {
  // Each warning gets a fresh model, so no flag or log text carries over to the next.
  for (int4 n : {67, 68, 142}) {
    auto t = installed_period();
    Sim& s = t->s;
    s.mcc.ierr(n) = true;
    error3(s);
    EXPECT_FALSE(s.mcc.errexi) << n;
    EXPECT_EQ(s.io.memory_text(Unit::Clog), "") << n;
  }
  // Beside a fault, a warning is reported with it.
  auto t = installed_period();
  Sim& s = t->s;
  // A warning raised beforehand does not keep the checks from running: 83 is still found.
  s.mcc.ierr(67) = true;
  s.mcv.time = 100;
  error3(s);
  EXPECT_TRUE(s.mcc.errexi);
  const std::string clog = s.io.memory_text(Unit::Clog);
  EXPECT_NE(clog.find("67  - VISCOS"), std::string::npos);
  EXPECT_NE(clog.find("83  - READ3"), std::string::npos);
}

// A block cut short by a river segment off the grid: what it did not read is
// not checked (its change time is still the old one), the flag of the fault
// stops the run.
TEST(Error3, ABlockCutShortIsReportedNotChecked) {
  auto t = installed_period();
  Sim& s = t->s;
  // In a block read to its end these two values would raise 83 and 85. With 145 raised before the
  // call, neither may appear.
  s.mcv.time = 100;
  s.mcv.deltim = 0;
  flag_execution_error(s.mcc, 145);
  error3(s);
  EXPECT_EQ(set_flags(s), std::vector<int4>{145});
  // The reader's flag alone has to set the input-error summary, although it was raised as an
  // execution error.
  EXPECT_TRUE(s.mcc.errexi);
  EXPECT_EQ(t->terminal_out.str(), "     145 - READ2 - Interpolation failure for river location\n");
}

}  // namespace
}  // namespace vorax
