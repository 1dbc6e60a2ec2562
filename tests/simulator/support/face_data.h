// Test-side builder: the static face and volume data of a tiny grid, summed
// element by element over its zones, and an r-z variant of the tiny grid.
#pragma once

#include <memory>
#include <vector>

#include "common/array/types.h"
#include "simulator/model/sim.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

// Allocates and fills, from the coordinates, zones and zone properties of s:
// the conductance factors tx, ty, tz, the pore areas arx, ary, arz (entries
// no element reaches stay 0), pv, pmcv, pvk, pmhv, pmchv; allocates the
// per-step face conductances tfx .. tszy at 0.
void set_face_data(Sim& s);

// The tiny grid as an r-z grid of nx radial nodes at the given radii (all
// positive), one plane in y and nz layers; rm is the logarithmic mean of
// neighbouring radii. Face data are not set.
std::unique_ptr<TestSim> make_tiny_rz_sim(const std::vector<real8>& radii, int4 nz);

}  // namespace vorax::test
