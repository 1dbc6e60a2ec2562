// The project dialog's updates applied to the simulator's layer set: each
// adds or removes the layers and parameters of its rules for the options as
// they are now, through the layer model's operations, so that the changes
// are marks the next host update applies. An update changes nothing where
// its layers are absent (its guard).
#ifndef VORAX_PLUGIN_HOST_VORAXLAYERUPDATES_H
#define VORAX_PLUGIN_HOST_VORAXLAYERUPDATES_H

#include <memory>

#include "plugin/dialog/LayerSetUpdates.h"
#include "plugin/host/VORAXLayerStructure.h"

namespace vorax_gui {

class TVORAXForm;

// Reads the options of Structure.
void UpdateLayerSet(TVORAXLayerStructure& Structure, TLayerUpdate What);
// The grid layer's "Elevation NL" of every node layer, "T0" and "W0".
void MarkGridValuesChanged(TLayerStructure& Structure);

// The updates of the structure Form keeps at the time of each call; nothing
// while it keeps none.
class TFormLayerSetUpdates : public TLayerSetUpdates {
 public:
  explicit TFormLayerSetUpdates(TVORAXForm& Form) : form_(Form) {}
  void Update(TLayerUpdate What) override;
  void MarkUnitsChanged() override;
  void MarkGridValuesChanged() override;

 private:
  TVORAXForm& form_;
};

// Gives Form's handlers the updates of the structure it keeps.
void BindLayerSetUpdates(TVORAXForm& Form);

}  // namespace vorax_gui

#endif
