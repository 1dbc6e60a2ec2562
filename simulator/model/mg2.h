// Static per-cell input of group 2 as the zone-wise array input delivers it,
// and a few per-cell arrays that live on with the model. Indexed by node
// number (nxyz) unless said otherwise; most are freed once they are used.
#pragma once

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

struct Mg2 {
  // Leakage, river segments adding to them.
  Array1<real8> uklb;    // aquitard or river-bed permeability
  Array1<real8> ubblb;   // its thickness
  Array1<real8> uzelb;   // elevation of its outer surface
  Array1<int4> unrseg;   // river segments crossing the cell
  // Evapotranspiration.
  Array1<real8> ulsetb;  // land-surface elevation
  Array1<real8> ubetb;   // extinction depth
  Array1<real8> uxx;     // read; no later stage uses it
  Array1<real8> uvaifc;  // aquifer-influence zone weighting, preset to 1
  // Heat conduction: outer thermal diffusivity and conductivity.
  Array1<real8> udthhc;
  Array1<real8> ukhcbc;
  Array1<real8> hwt;     // initial water-table elevation
  Array1<real8> wcf;     // completion factor per layer and well, entry (w - 1) nz + k (nz * nwel)
  Array1<real8> uvka;    // aquifer-influence permeability-times-area sums; work of init2
  // Volumetric flow rate of each specified-flux cell in list order (entries 1
  // to mcb.nfbc used), m^3/s, positive into the region.
  Array1<real8> qfbcv;
  Array1<real8> hdprnt;  // fluid head from the cell's own density, m
};

}  // namespace vorax
