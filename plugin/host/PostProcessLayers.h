// The two layers the post-processing command adds to the host: the data layer
// of triangulated results and the chart layer. Each class is known by its
// class-level name and writes the template of a new layer of that name.
#ifndef VORAX_PLUGIN_HOST_POSTPROCESSLAYERS_H
#define VORAX_PLUGIN_HOST_POSTPROCESSLAYERS_H

#include <cstdint>
#include <string>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

class TPostProcessLayerClass {
 public:
  virtual ~TPostProcessLayerClass() = default;
  // The class-level name, the name of the layer's first copy.
  virtual std::string LayerName() const = 0;
  // The template of a new layer named LayerName followed by CopyNumber
  // (nothing follows for 0).
  virtual std::string TemplateText(ANE_HANDLE Host, std::int32_t CopyNumber) const = 0;
  // LayerName followed by CopyNumber unless it is 0.
  std::string FullName(std::int32_t CopyNumber) const;
};

// "VORAX Data": a hidden data layer without locks, interpreted as nearest.
const TPostProcessLayerClass& TVORAXPostProcessDataLayer();
// "VORAX PostProcessing Charts": a maps layer without locks.
const TPostProcessLayerClass& TVORAXPostProcessChartLayer();

}  // namespace vorax_gui

#endif
