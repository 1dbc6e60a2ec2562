// The functions the host's expression and export-template languages call by
// name. Each binds the project of the host's model, reads its integer
// argument, asks the project dialog and writes the result the way its entry
// declares: a boolean as a 32-bit -1 or 0, an integer as 32 bits, a real as
// an 8-byte double. A failure writes 0 and shows its message in an error box;
// nothing escapes to the host.
#ifndef VORAX_PLUGIN_HOST_EXPRESSIONFUNCTIONS_H
#define VORAX_PLUGIN_HOST_EXPRESSIONFUNCTIONS_H

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

#define VORAX_FUNCTION(name)                                                          \
  void name(void* reserved1, void* reserved2, void* reserved3, const void* const* args, \
            ANE_HANDLE host, void* result)

// Time periods.
VORAX_FUNCTION(VORAX_Autots);
VORAX_FUNCTION(VORAX_Deltim);
VORAX_FUNCTION(VORAX_Dptas);
VORAX_FUNCTION(VORAX_Dttas);
VORAX_FUNCTION(VORAX_Dctas);
VORAX_FUNCTION(VORAX_Dtimmn);
VORAX_FUNCTION(VORAX_Dtimmx);
VORAX_FUNCTION(VORAX_Timchg);
VORAX_FUNCTION(VORAX_MaxSolverTimes);
VORAX_FUNCTION(VORAX_Prislm);
VORAX_FUNCTION(VORAX_Prikd);
VORAX_FUNCTION(VORAX_Priptc);
VORAX_FUNCTION(VORAX_Pridv);
VORAX_FUNCTION(VORAX_Privel);
VORAX_FUNCTION(VORAX_Prigfb);
VORAX_FUNCTION(VORAX_Pribcf);
VORAX_FUNCTION(VORAX_Priwel);
VORAX_FUNCTION(VORAX_Iprptc);
VORAX_FUNCTION(VORAX_Chkptd);
VORAX_FUNCTION(VORAX_Pricpd);
VORAX_FUNCTION(VORAX_Savldo);
VORAX_FUNCTION(VORAX_Cntmap);
VORAX_FUNCTION(VORAX_Vecmap);
VORAX_FUNCTION(VORAX_Primap);
// Element layers, node layers and heat-conduction nodes.
VORAX_FUNCTION(VORAX_UnitTop);
VORAX_FUNCTION(VORAX_UnitBottom);
VORAX_FUNCTION(VORAX_CellTop);
VORAX_FUNCTION(VORAX_CellBottom);
VORAX_FUNCTION(VORAX_HeatNodeLoc);
VORAX_FUNCTION(VORAX_InitHeatNodeLoc);
VORAX_FUNCTION(VORAX_InitHeatNodeTemp);
VORAX_FUNCTION(VORAX_GetZ);
// The well.
VORAX_FUNCTION(VORAX_WellCompletion);
VORAX_FUNCTION(VORAX_WellSkinFactor);
VORAX_FUNCTION(VORAX_WellTime);
VORAX_FUNCTION(VORAX_WellFlow);
VORAX_FUNCTION(VORAX_WellSurfPres);
VORAX_FUNCTION(VORAX_WellDatumPres);
VORAX_FUNCTION(VORAX_WellTemperature);
VORAX_FUNCTION(VORAX_WellMassFrac);
VORAX_FUNCTION(VORAX_WellTimeCount);
VORAX_FUNCTION(VORAX_WellElementCount);

#undef VORAX_FUNCTION

}  // namespace vorax_gui

#endif
