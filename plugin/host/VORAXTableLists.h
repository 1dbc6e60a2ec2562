// The project dialog's table changes applied to the simulator's layer set.
#ifndef VORAX_PLUGIN_HOST_VORAXTABLELISTS_H
#define VORAX_PLUGIN_HOST_VORAXTABLELISTS_H

#include "plugin/dialog/TableLayerLists.h"
#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/LayerSetOptions.h"

namespace vorax_gui {

class TVORAXForm;

// On Structure, whose options say whether a well layer is meant.
void AddPeriodLists(TLayerStructure& Structure, int Count);
void DeletePeriodLists(TLayerStructure& Structure, int Count);
void AddElementLayerLists(TLayerStructure& Structure, const TLayerSetOptions& Options, bool Insert, int Row);
void DeleteElementLayerLists(TLayerStructure& Structure, const TLayerSetOptions& Options, int Row);

// The lists of the structure Form keeps at the time of each call; nothing
// while it keeps none.
class TFormTableLayerLists : public TTableLayerLists {
 public:
  explicit TFormTableLayerLists(TVORAXForm& Form) : form_(Form) {}
  void AddPeriodLists(int Count) override;
  void DeletePeriodLists(int Count) override;
  void AddElementLayerLists(bool Insert, int Row) override;
  void DeleteElementLayerLists(int Row) override;

 private:
  TVORAXForm& form_;
};

// Gives Form's tables the lists of the structure it keeps.
void BindTableLayerLists(TVORAXForm& Form);

}  // namespace vorax_gui

#endif
