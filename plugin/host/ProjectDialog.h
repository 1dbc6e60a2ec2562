// What the expression functions ask of a project's dialog: the values of its
// time-period, element-layer, heat-conduction and well tables, and the host
// model it serves. The project dialog implements it.
#ifndef VORAX_PLUGIN_HOST_PROJECTDIALOG_H
#define VORAX_PLUGIN_HOST_PROJECTDIALOG_H

#include <cstdint>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// Each getter takes the row or column number the host passes, unchanged, and
// raises EConvertError for a table cell that is not a number.
class ProjectDialog {
 public:
  virtual ~ProjectDialog() = default;

  // The host's handle of the model of the callback being served.
  ANE_HANDLE CurrentModelHandle = 0;

  // Time periods.
  virtual bool GetAutots(std::int32_t Period) = 0;
  virtual double GetDeltim(std::int32_t Period) = 0;
  virtual double GetDptas(std::int32_t Period) = 0;
  virtual double GetDttas(std::int32_t Period) = 0;
  virtual double GetDctas(std::int32_t Period) = 0;
  virtual double GetDtimmn(std::int32_t Period) = 0;
  virtual double GetDtimmx(std::int32_t Period) = 0;
  virtual double GetTimchg(std::int32_t Period) = 0;
  virtual std::int32_t GetMaxSolverTimes() = 0;
  virtual std::int32_t GetPrislm(std::int32_t Period) = 0;
  virtual std::int32_t GetPrikd(std::int32_t Period) = 0;
  virtual std::int32_t GetPriptc(std::int32_t Period) = 0;
  virtual std::int32_t GetPridv(std::int32_t Period) = 0;
  virtual std::int32_t GetPrivel(std::int32_t Period) = 0;
  virtual std::int32_t GetPrigfb(std::int32_t Period) = 0;
  virtual std::int32_t GetPribcf(std::int32_t Period) = 0;
  virtual std::int32_t GetPriwel(std::int32_t Period) = 0;
  virtual std::int32_t GetIprptc(std::int32_t Period) = 0;
  virtual bool GetChkptd(std::int32_t Period) = 0;
  virtual std::int32_t GetPricpd(std::int32_t Period) = 0;
  virtual bool GetSavldo(std::int32_t Period) = 0;
  virtual bool GetCntmap(std::int32_t Period) = 0;
  virtual bool GetVecmap(std::int32_t Period) = 0;
  virtual std::int32_t GetPrimap(std::int32_t Period) = 0;

  // Element layers and node layers.
  virtual double GetUnitTop(std::int32_t Unit) = 0;
  virtual double GetUnitBottom(std::int32_t Unit) = 0;
  virtual double GetCellTop(std::int32_t NodeLayer) = 0;
  virtual double GetCellBottom(std::int32_t NodeLayer) = 0;
  virtual double GetZ(std::int32_t NodeLayer) = 0;

  // Heat-conduction boundary nodes: their spacing, and the location and the
  // temperature of the initial profile.
  virtual double GetHeatNodeLoc(std::int32_t Node) = 0;
  virtual double GetInitHeatNodeLoc(std::int32_t Node) = 0;
  virtual double GetInitHeatNodeTemp(std::int32_t Node) = 0;

  // The well's completion by element layer and its schedule by well time.
  virtual double GetWellCompletion(std::int32_t ElementLayer) = 0;
  virtual double GetWellSkinFactor(std::int32_t ElementLayer) = 0;
  virtual double GetWellTime(std::int32_t Time) = 0;
  virtual double GetWellFlow(std::int32_t Time) = 0;
  virtual double GetWellSurfPres(std::int32_t Time) = 0;
  virtual double GetWellDatumPres(std::int32_t Time) = 0;
  virtual double GetWellTemperature(std::int32_t Time) = 0;
  virtual double GetWellMassFrac(std::int32_t Time) = 0;
  virtual std::int32_t GetWellTimeCount() = 0;
  virtual std::int32_t GetWellElementCount() = 0;
};

}  // namespace vorax_gui

#endif
