/*
 * Defines the two post-processing layer classes and adds layers to the host. AddLayerToHost builds
 * a temporary layer object just to produce the template text from which the host makes its own
 * layer.
 */
#include "plugin/host/PostProcessLayers.h"

#include <memory>

#include "plugin/platform/host_calls.h"

namespace vorax_gui {

const TLayerClass TVORAXPostProcessDataLayer::Class{"VORAX Data", &T_ANE_DataLayer::Class,
                                                    ConstructLayer<TVORAXPostProcessDataLayer>};
const TLayerClass TVORAXPostProcessChartLayer::Class{"VORAX PostProcessing Charts",
                                                     &T_ANE_MapsLayer::Class,
                                                     ConstructLayer<TVORAXPostProcessChartLayer>};

// Number 0 adds no digit: for the data layer, 0 gives "VORAX Data" and 2 gives "VORAX Data2".
std::string CopyName(const TLayerClass& LayerClass, std::int32_t CopyNumber) {
  std::string name(LayerClass.LayerName());
  return CopyNumber != 0 ? name + std::to_string(CopyNumber) : name;
}

ANE_HANDLE AddLayerToHost(ANE_HANDLE Host, const TLayerClass& LayerClass, std::int32_t CopyNumber,
                          ANE_HANDLE After, bool Unlocked) {
  // The list the layer object lives in while its template is written.
  TLayerStructure structure;
  T_ANE_MapsLayer* layer = LayerClass.Create(&structure.PostUnitLayers(), -1);
  // Copy number and lock are set before TemplateText is called, as the host receives only that
  // text and not the object.
  layer->CopyNumber = CopyNumber;
  if (Unlocked) layer->Lock = 0;
  return ane::layer_add_by_template(Host, layer->TemplateText(Host), After);
}

}  // namespace vorax_gui
