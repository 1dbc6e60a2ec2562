// The simulator's layer structure: which host layers and parameters a
// project has, in which order, for the dialog's options.
#ifndef VORAX_PLUGIN_HOST_VORAXLAYERSTRUCTURE_H
#define VORAX_PLUGIN_HOST_VORAXLAYERSTRUCTURE_H

#include <memory>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/LayerSetOptions.h"

namespace vorax_gui {

class TVORAXLayerStructure : public TLayerStructure {
 public:
  // The whole set for the options as they are now: the layers before the
  // element layers, one TGeologicUnit per element layer, the TLastGeologicUnit
  // of the bottom node layer, and "VORAX Output". Options must outlive the
  // structure: the layers read it whenever their templates are written.
  explicit TVORAXLayerStructure(const TLayerSetOptions& Options);
  // The same with options the structure keeps for as long as it lives.
  explicit TVORAXLayerStructure(std::unique_ptr<const TLayerSetOptions> Options);

  const TLayerSetOptions& Options() const { return options_; }

 private:
  void Build();

  std::unique_ptr<const TLayerSetOptions> owned_options_;
  const TLayerSetOptions& options_;
};

}  // namespace vorax_gui

#endif
