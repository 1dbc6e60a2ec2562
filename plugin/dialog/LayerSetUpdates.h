// What the project dialog's option handlers, its unit switch and its OK
// change in the project's layer set. The dialog names the update; the layer
// set (plugin/host/VORAXLayerUpdates.h) applies the update's rules to the
// layers and parameters for the dialog's options as they are then. The
// changes are marks that reach the host at the next host update.
#ifndef VORAX_PLUGIN_DIALOG_LAYERSETUPDATES_H
#define VORAX_PLUGIN_DIALOG_LAYERSETUPDATES_H

#include <cstdint>

namespace vorax_gui {

enum class TLayerUpdate : uint8_t {
  // Layers, each named by what its handler switches.
  WellLayer,          // cbWellsClick
  RiverLayer,         // cbRiverClick
  ETLayer,            // cbETClick
  TALVENLayer,        // cbUseTALVENClick
  ObsElevLayers,      // cbObsElevClick: node grid, observation surface and points
  SpecStateLayers,    // cbSpecPresClick
  SpecFluxLayers,     // cbSpecFlowClick
  LeakageLayers,      // cbLeakageClick
  AqInflLayers,       // cbAqInflClick
  HeatCondLayers,     // cbHeatCondClick
  // The update routines, each named by its routine without "Update".
  InitWatTabLayer,
  HeatNodeLayers,
  InitialMassFracLayers,
  InitialPresLayers,
  DistCoefLayers,
  DispLayers,
  HeatElementLayers,
  GridDistCoef,
  GridDispersivity,
  GridHeatParams,
  SpecStateParams,
  SpecStateHeatParams,
  SpecStateMassFracParams,
  SpecFluxParams,
  SpecFluxHeatParams,
  SpecFluxSoluteParams,
  SpecFluxMassFracParams,
  LeakageMassFracParams,
  LeakageTempParams,
  AqInflMassFracParams,
  AqInflTempParams,
  InitialMassFracParams,
  RiverMassFracParams,
  WellMassFracParams,
  WellSurfPresParam,
  WellRiserPipeParams,
  WellRiserHeatParams,
  AqInflWeightParam,  // comboAquiferInflZoneWChange
  MassFracChoice,     // the seven mass-fraction routines in their order
  // "End" parameters, each named by the interpolation box's handler.
  InterpSpecPres,
  InterpTempSpecPres,
  InterpMassSpecPress,
  InterpScMassFracSpecPres,
  SpecTempInterp,
  SpecMassInterp,
  FluidFluxInterp,
  FluxDensityInterp,
  FluxTempInterp,
  FluxMassFracInterp,
  FluxScMassFracInterp,
  InitPresInterp,
  WatTableInitialInterp,
  // Zone parameters, each named by its box (cbTALVENParameterClick).
  TALVENUseSpecState,
  TALVENUseSpecFlux,
  TALVENUseLeakage,
  TALVENUseAqInfl,
  TALVENUseHeatCond,
  TALVENUseET,
};

class TLayerSetUpdates {
 public:
  virtual ~TLayerSetUpdates() = default;
  virtual void Update(TLayerUpdate What) = 0;
  // The units of every parameter are sent again (a unit switch).
  virtual void MarkUnitsChanged() = 0;
  // The expressions of the grid layer's node elevations, T0 and W0 are sent
  // again (OK: the element layers' elevations or the references may have changed).
  virtual void MarkGridValuesChanged() = 0;
};

}  // namespace vorax_gui

#endif
