// The project's dialog as the project life cycle and the expression
// functions need it.
#ifndef VORAX_PLUGIN_HOST_PROJECTDIALOGBINDING_H
#define VORAX_PLUGIN_HOST_PROJECTDIALOGBINDING_H

#include <cstdint>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ProjectDialog.h"

namespace vorax_gui {

// Every getter of ProjectDialog: GETTER(type, name) with a row or column
// argument, COUNT(type, name) without.
#define VORAX_PROJECT_DIALOG_GETTERS(GETTER, COUNT) \
  GETTER(bool, GetAutots) \
  GETTER(double, GetDeltim) \
  GETTER(double, GetDptas) \
  GETTER(double, GetDttas) \
  GETTER(double, GetDctas) \
  GETTER(double, GetDtimmn) \
  GETTER(double, GetDtimmx) \
  GETTER(double, GetTimchg) \
  COUNT(std::int32_t, GetMaxSolverTimes) \
  GETTER(std::int32_t, GetPrislm) \
  GETTER(std::int32_t, GetPrikd) \
  GETTER(std::int32_t, GetPriptc) \
  GETTER(std::int32_t, GetPridv) \
  GETTER(std::int32_t, GetPrivel) \
  GETTER(std::int32_t, GetPrigfb) \
  GETTER(std::int32_t, GetPribcf) \
  GETTER(std::int32_t, GetPriwel) \
  GETTER(std::int32_t, GetIprptc) \
  GETTER(bool, GetChkptd) \
  GETTER(std::int32_t, GetPricpd) \
  GETTER(bool, GetSavldo) \
  GETTER(bool, GetCntmap) \
  GETTER(bool, GetVecmap) \
  GETTER(std::int32_t, GetPrimap) \
  GETTER(double, GetUnitTop) \
  GETTER(double, GetUnitBottom) \
  GETTER(double, GetCellTop) \
  GETTER(double, GetCellBottom) \
  GETTER(double, GetZ) \
  GETTER(double, GetHeatNodeLoc) \
  GETTER(double, GetInitHeatNodeLoc) \
  GETTER(double, GetInitHeatNodeTemp) \
  GETTER(double, GetWellCompletion) \
  GETTER(double, GetWellSkinFactor) \
  GETTER(double, GetWellTime) \
  GETTER(double, GetWellFlow) \
  GETTER(double, GetWellSurfPres) \
  GETTER(double, GetWellDatumPres) \
  GETTER(double, GetWellTemperature) \
  GETTER(double, GetWellMassFrac) \
  COUNT(std::int32_t, GetWellTimeCount) \
  COUNT(std::int32_t, GetWellElementCount)

// The project dialog that also answers the expression functions' getters.
// Until the dialog's tables answer them, every getter raises
// "The project dialog's tables cannot answer yet.".
class TVORAXProjectForm : public TVORAXForm, public ProjectDialog {
 public:
  explicit TVORAXProjectForm(TComponent* owner);

#define VORAX_GETTER(type, name) type name(std::int32_t) override;
#define VORAX_COUNT(type, name) type name() override;
  VORAX_PROJECT_DIALOG_GETTERS(VORAX_GETTER, VORAX_COUNT)
#undef VORAX_GETTER
#undef VORAX_COUNT
};

}  // namespace vorax_gui

#endif
