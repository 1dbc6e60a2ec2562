// The layers of results: the data layer of triangulated values and the chart
// layer. Neither belongs to the project's layer structure: the
// post-processing command makes one object for a moment, to have the host add
// its layer by its template.
#ifndef VORAX_PLUGIN_HOST_POSTPROCESSLAYERS_H
#define VORAX_PLUGIN_HOST_POSTPROCESSLAYERS_H

#include <cstdint>
#include <string>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

class TVORAXPostProcessDataLayer : public T_ANE_DataLayer {
 public:
  static const TLayerClass Class;  // "VORAX Data"
  using T_ANE_DataLayer::T_ANE_DataLayer;
};

class TVORAXPostProcessChartLayer : public T_ANE_MapsLayer {
 public:
  static const TLayerClass Class;  // "VORAX PostProcessing Charts"
  using T_ANE_MapsLayer::T_ANE_MapsLayer;
};

// The class's layer name followed by CopyNumber (nothing for 0).
std::string CopyName(const TLayerClass& LayerClass, std::int32_t CopyNumber);

// Has the host add a layer of LayerClass named CopyName(LayerClass,
// CopyNumber) after the layer After (0: first), without locks when Unlocked;
// the host's handle of it, 0 when the host added none.
ANE_HANDLE AddLayerToHost(ANE_HANDLE Host, const TLayerClass& LayerClass, std::int32_t CopyNumber,
                          ANE_HANDLE After, bool Unlocked);

}  // namespace vorax_gui

#endif
