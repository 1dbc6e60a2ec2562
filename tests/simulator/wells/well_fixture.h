// Test-side builder for the Cartesian well model, the well balances and the
// riser: a tiny model state with every well array allocated at 0 as the
// initialisation leaves it, the well file and the calculation log in memory.
#pragma once

#include <memory>
#include <string>

#include "common/array/types.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

struct WellSetup {
  TinyGrid g{3, 3, 3};
  int4 nwel = 1;
  bool heat = false;
  bool solute = false;
};

// On top of make_tiny_sim: nwel wells of method 0 without layers, the well
// and riser controls (mxitqw 20, tolerances 1e-3 on pressure, 0.1 on rate,
// toldpw 10 Pa, epswr 1e-6, dzmin 0), cpf 4182 and cell enthalpies from the
// enthalpy function in heat runs, Out., O.wel. and Clog. in memory.
std::unique_ptr<TestSim> make_well_sim(const WellSetup& setup = {});

// Well w in column (i, j) completed over layers kb..kt with the well index
// wi in each layer, of the given method; wfrac 1.
void place_well(Sim& s, int4 w, int4 i, int4 j, int4 kb, int4 kt, int4 method, real8 wi);

// A riser of well w: length, inside diameter, roughness, angle from the
// vertical in degrees; bore diameter 0.3 m and no heat exchange.
void set_riser(Sim& s, int4 w, real8 length, real8 d, real8 roughness, real8 angle);

// The layer entry of layer k of well w.
inline int4 layer(const Sim& s, int4 w, int4 k) { return (w - 1) * s.mcg.nz + k; }

std::string owel(Sim& s);
std::string clog(Sim& s);

// After the well model at time 7200 s with well 1 producing fluid of mass
// fraction 0.1 under a limit of 0.11 (watched, still producing) or 0.09
// (shut in, its rate and layer flows 0, reported in both files).
void expect_mass_fraction_watch(Sim& s, real8 limit);

// Well 1 as a step that injected 1e-3 m^3/s of warm, salted water left it:
// each completion layer taking its share of the fluid with its heat and
// solute, the net mass rate their sum.
void injected_at_last_step(Sim& s);

// Every completion layer of well 1 without fluid, heat and solute flow, and
// its net mass rate 0.
void expect_no_layer_flows(const Sim& s);

}  // namespace vorax::test
