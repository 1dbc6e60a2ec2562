// Transient per-cell input of one period (nxyz): allocated by the period
// reader, freed after the period's echo. An entry at or above
// machine_constants::kNotGiven was not given in the period.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mg3 {
  Array1<real8> pnp;               // specified pressures
  Array1<real8> utbc;              // specified temperatures or those of inflowing fluid
  Array1<real8> ucbc;              // specified mass fractions or those of inflowing fluid
  Array1<real8> udenbc;            // density of fluid entering through flux and aquifer-influence cells
  Array1<real8> qffx, qffy, qffz;  // specified fluid flux components
  Array1<real8> qhfx, qhfy, qhfz;  // specified heat flux components
  Array1<real8> qsfx, qsfy, qsfz;  // specified solute flux components
  Array1<real8> uphilb;            // outer potential of the leakage cells
  Array1<real8> udenlb;            // outer density
  Array1<real8> uvislb;            // outer viscosity
  Array1<real8> uqetb;             // largest evapotranspiration flux
};

}  // namespace vorax
