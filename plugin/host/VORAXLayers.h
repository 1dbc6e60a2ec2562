// The classes of the simulator's host layers and parameters, one descriptor
// each (VORAXLayerClasses.h), named as the dialog and the project loader know
// them. Host names of indexed objects are the class name followed by the
// index: element-layer and node-layer number, or period number.
#ifndef VORAX_PLUGIN_HOST_VORAXLAYERS_H
#define VORAX_PLUGIN_HOST_VORAXLAYERS_H

#include "plugin/host/VORAXLayerClasses.h"

namespace vorax_gui {

// ---- grid layers (GridLayers.cpp)

extern const TVORAXParamClass TDensityParameter;  // "Grid Density"
// Belongs to the grid layer; MarkGridValuesChanged flags it, TW0Parameter and the elevation as
// changed together.
extern const TVORAXParamClass TT0Parameter;       // "T0"
extern const TVORAXParamClass TW0Parameter;       // "W0"
extern const TVORAXParamClass TObsElevGridParameter;
// Per element layer.
extern const TVORAXParamClass TActiveCell;
extern const TVORAXParamClass TKxGridParam;
extern const TVORAXParamClass TKyGridParam;
extern const TVORAXParamClass TKzGridParam;
extern const TVORAXParamClass TPorosityParameter;
extern const TVORAXParamClass TVerticalCompParameter;
// This and the three conductivities form one group: GridHeatParams adds or removes all four in the
// grid's element-layer lists as heat transport is on or off.
extern const TVORAXParamClass THeatCapacityParameter;
extern const TVORAXParamClass TXConductivityParameter;
extern const TVORAXParamClass TYConductivityParameter;
extern const TVORAXParamClass TZConductivityParameter;
// Both dispersivities are wanted with solute or heat transport, so switching off one of two active
// kinds leaves them in place.
extern const TVORAXParamClass TLongDispParameter;
extern const TVORAXParamClass TTransDispParameter;
extern const TVORAXParamClass TDistCoefParameter;
// Per node layer.
extern const TVORAXParamClass TLayerElevationParameter;  // "Elevation NL"

// One list per element layer, held in the grid layer's UnitParamLists; adding or deleting an
// element layer changes these lists along with the unit layer lists.
extern const TVORAXParamListClass TGridUnitParameters;
// One list per node layer, yet held in the grid layer's TimeParamLists, which is why the deletion
// of period lists passes over the grid layer.
extern const TVORAXParamListClass TGridNLParameters;

extern const TVORAXLayerClass TDomainOutlineLayer;  // "Domain Outline"
extern const TVORAXLayerClass TDensityLayer;        // "Grid Density"
// AddElementLayerLists finds this layer by its name, while DeletePeriodLists recognises it through
// its descriptor and also leaves out classes that inherit from it.
extern const TVORAXLayerClass TVORAXGridLayer;      // "VORAX Grid"
// Comes and goes with TObsSurfLayer and TObsPointsLayer, under the one box cbObsElev.
extern const TVORAXLayerClass TVORAXNodeGridLayer;  // "VORAX Node Grid"

// ---- element-layer and initial-condition layers (ElementLayers.cpp)

extern const TVORAXParamClass TActiveAreaParam;
extern const TVORAXParamClass TKxLayerParam;
extern const TVORAXParamClass TKyLayerParam;
extern const TVORAXParamClass TKZLayerParam;
extern const TVORAXParamClass TPorosityParam;
extern const TVORAXParamClass TVertCompressParam;
extern const TVORAXParamClass THeatCapParam;
extern const TVORAXParamClass TXCondParam;
extern const TVORAXParamClass TYCondParam;
extern const TVORAXParamClass TZCondParam;
extern const TVORAXParamClass TLongDispParam;
extern const TVORAXParamClass TTransDispParam;
extern const TVORAXParamClass TDistCoefLayerParam;
extern const TVORAXParamClass TInitialPresParam;
// Wanted under cbInitPresInterp, and touched just while the options call for the initial pressure
// layer.
extern const TVORAXParamClass TEndInitialPresParam;
extern const TVORAXParamClass TInitialTempParam;
// The initial mass fraction has two forms: InitialMassFracParams puts this one in under mf and the
// scaled one under smf, and changes neither while solute transport is off.
extern const TVORAXParamClass TInitialMassFracParam;
extern const TVORAXParamClass TInitialScaledMassFracParam;
extern const TVORAXParamClass TInitWatTabParam;
extern const TVORAXParamClass TEndInitWatTabParam;

extern const TVORAXLayerClass TActiveAreaLayer;
extern const TVORAXLayerClass TPermLayer;
extern const TVORAXLayerClass TPorosityLayer;
extern const TVORAXLayerClass TVertCompressLayer;
// Added and removed together with TThermCondLayer, in the unit lists other than the bottom node
// layer's.
extern const TVORAXLayerClass THeatCapLayer;
extern const TVORAXLayerClass TThermCondLayer;
extern const TVORAXLayerClass TDispLayer;
extern const TVORAXLayerClass TDistCoefLayer;
// Wanted while cbSpecInitPres and cbInitWatTable are both clear. TInitWatTabLayer needs
// cbInitWatTable, so the options never call for both layers at once.
extern const TVORAXLayerClass TInitialPresLayer;
// Goes into the bottom node layer's list as well as the element layers' when heat transport is on.
extern const TVORAXLayerClass TInitialTempLayer;
extern const TVORAXLayerClass TInitialMassFracLayer;
extern const TVORAXLayerClass TInitWatTabLayer;

// ---- boundary-condition layers (BoundaryLayers.cpp)

// Shared by several period lists.
extern const TVORAXParamClass TTime;
// In the flux layers it is tied to the fluid flux: cbSpecFlow adds both and removes both.
extern const TVORAXParamClass TDensityLayerParam;
extern const TVORAXParamClass TEndDensityLayerParam;
// Shared by the flux, leakage and aquifer influence layers. A change of heat transport reaches
// them through separate updates: SpecFluxHeatParams, LeakageTempParams and AqInflTempParams.
extern const TVORAXParamClass TTemperature;
extern const TVORAXParamClass TEndTemperature;
extern const TVORAXParamClass TViscosity;
// Used in the flux, leakage, aquifer influence, river and well layers. The river takes it by the
// mass fraction choice alone; the others also need solute transport.
extern const TVORAXParamClass TMassFraction;
extern const TVORAXParamClass TEndMassFraction;
extern const TVORAXParamClass TScaledMassFraction;
extern const TVORAXParamClass TEndScaledMassFraction;
// Specified state.
extern const TVORAXParamClass TSpecifiedPresParam;
// Needs cbInterpSpecPres, cbSpecPresInterp and cbSpecPres together; with one of them cleared, the
// next InterpSpecPres update removes it if another specified-state box keeps the layer.
extern const TVORAXParamClass TEndSpecifiedPresParam;
extern const TVORAXParamClass TTempAtSpecifiedPresParam;
extern const TVORAXParamClass TEndTempAtSpecifiedPresParam;
// Depends on cbSpecPres, whereas TSpecifiedMassFracParam depends on cbSpecMass; with solute
// transport, mf and both boxes on, the layer has both parameters.
extern const TVORAXParamClass TMassFracAtSpecifiedPresParam;
extern const TVORAXParamClass TEndMassFracAtSpecifiedPresParam;
extern const TVORAXParamClass TScaledMassFracAtSpecifiedPresParam;
extern const TVORAXParamClass TEndScaledMassFracAtSpecifiedPresParam;
extern const TVORAXParamClass TSpecifiedTempParam;
extern const TVORAXParamClass TEndSpecifiedTempParam;
extern const TVORAXParamClass TSpecifiedStateScMassFracParam;
extern const TVORAXParamClass TEndSpecifiedStateScMassFracParam;
extern const TVORAXParamClass TSpecifiedMassFracParam;
extern const TVORAXParamClass TEndSpecifiedMassFracParam;
// Specified flux.
extern const TVORAXParamClass TUpFluidFluxParam;
extern const TVORAXParamClass TEndUpFluidFluxParam;
extern const TVORAXParamClass TUpHeatFluxParam;
extern const TVORAXParamClass TUpSoluteFluxParam;
extern const TVORAXParamClass TXFluxPosParam;
extern const TVORAXParamClass TYFluxPosParam;
extern const TVORAXParamClass TFluidFluxParam;
extern const TVORAXParamClass TEndFluidFluxParam;
extern const TVORAXParamClass THeatFluxParam;
extern const TVORAXParamClass TSoluteFluxParam;
// Leakage, aquifer influence, heat conduction, river, evapotranspiration.
extern const TVORAXParamClass TPotEnParam;
extern const TVORAXParamClass TConUnitPermParam;
extern const TVORAXParamClass TConUnitThickParam;
extern const TVORAXParamClass TConUnitElevParam;
// Wanted in both aquifer influence layers at index 1 of comboAquiferInflZoneW and removed at the
// others.
extern const TVORAXParamClass TWeightFacParam;
extern const TVORAXParamClass TThermDifParam;
extern const TVORAXParamClass TThermCondParam;
extern const TVORAXParamClass TRiverPermeability;
extern const TVORAXParamClass TRiverWidth;
extern const TVORAXParamClass TRiverThickness;
extern const TVORAXParamClass TRiverTop;
extern const TVORAXParamClass TRiverHead;
extern const TVORAXParamClass TETNodeLayerParam;
extern const TVORAXParamClass TETLandSurfParam;
extern const TVORAXParamClass TETExtinctDepthParam;
extern const TVORAXParamClass TMaxETParam;

extern const TVORAXParamListClass TSpecifiedStateTimeParameters;
extern const TVORAXParamListClass THorSpecFluxTimeParameters;
extern const TVORAXParamListClass TVerSpecFluxTimeParameters;
extern const TVORAXParamListClass TAqLeakTimeParameters;
extern const TVORAXParamListClass TAqInflTimeParameters;
extern const TVORAXParamListClass TRiverTimeParameters;
extern const TVORAXParamListClass TETTimeParameters;

// One layer serves pressure, temperature and mass fraction: clearing cbSpecPres leaves it in place
// as long as cbSpecTemp or cbSpecMass is on, and the pressure parameters alone go.
extern const TVORAXLayerClass TSpecifiedStateLayer;
extern const TVORAXLayerClass THorSpecFluxLayer;
extern const TVORAXLayerClass TVerSpecFluxLayer;
extern const TVORAXLayerClass THorAqLeakageLayer;
extern const TVORAXLayerClass TVerAqLeakageLayer;
extern const TVORAXLayerClass THorAqInflLayer;
extern const TVORAXLayerClass TVerAqInflLayer;
extern const TVORAXLayerClass THorHeatCondLayer;
extern const TVORAXLayerClass TVerHeatCondLayer;
extern const TVORAXLayerClass TRiverLayer;
extern const TVORAXLayerClass THorETLayer;

// ---- well layer (WellLayers.cpp)

extern const TVORAXParamClass TWellLabel;
extern const TVORAXParamClass TWellTopCompl;
extern const TVORAXParamClass TWellBotCompl;
extern const TVORAXParamClass TWellOutsideDiam;
extern const TVORAXParamClass TWellMethod;
// The four riser pipe parameters follow cbWellRiser; the thermal ones from TWellHeatTransCoef to
// TWellTopTemp need heat transport as well.
extern const TVORAXParamClass TWellRiserPipeLength;
extern const TVORAXParamClass TWellRiserPipeInsideDiam;
extern const TVORAXParamClass TWellRiserPipeRoughness;
extern const TVORAXParamClass TWellRiserPipeAngle;
extern const TVORAXParamClass TWellHeatTransCoef;
extern const TVORAXParamClass TWellThermDif;
extern const TVORAXParamClass TWellMediumThermCond;
extern const TVORAXParamClass TWellPipeThermCond;
extern const TVORAXParamClass TWellBottomTemp;
extern const TVORAXParamClass TWellTopTemp;
extern const TVORAXParamClass TWellCompletion;
extern const TVORAXParamClass TWellSkinFactor;
extern const TVORAXParamClass TWellFlowRate;
// A period parameter, unlike the riser pipe's dimensions, though it follows the same box,
// cbWellRiser.
extern const TVORAXParamClass TWellLandSurfPres;
extern const TVORAXParamClass TWellDatumPres;
extern const TVORAXParamClass TWellFluidTemp;

extern const TVORAXParamListClass TWellUnitParameters;
extern const TVORAXParamListClass TWellTimeParameters;

extern const TVORAXLayerClass TWellLayer;  // "Wells"

// ---- zone, observation and output layers (ZoneLayers.cpp)

extern const TVORAXParamClass TTALVENZoneNameParam;
extern const TVORAXParamClass TTALVENTopElevParam;
extern const TVORAXParamClass TTALVENBottomElevParam;
// From here to TTALVENEvapotranspirationParam each parameter has a box of its own and is changed
// in the TALVEN layer found by name; without that layer nothing happens.
extern const TVORAXParamClass TTALVENSpecStateParam;
extern const TVORAXParamClass TTALVENSpecFluxParam;
extern const TVORAXParamClass TTALVENLeakageParam;
extern const TVORAXParamClass TTALVENAqInflParam;
extern const TVORAXParamClass TTALVENHeatCondParam;
extern const TVORAXParamClass TTALVENEvapotranspirationParam;
extern const TVORAXParamClass TObsElevParam;   // "Observation Elevation"
extern const TVORAXParamClass TObsElevParam1;  // "Observation Elevation1"

extern const TVORAXLayerClass TTALVENLayer;     // "TALVEN Zones"
extern const TVORAXLayerClass TObsSurfLayer;    // "Observation Surface"
extern const TVORAXLayerClass TObsPointsLayer;  // "Observation Points"

// ---- the structure's own layers and unit lists (VORAXLayerStructure.cpp)

extern const TVORAXLayerClass TMapGroupLayer;             // "Map Layers"
extern const TVORAXLayerClass TUnindexedGroupLayer;       // "Unindexed Layers"
extern const TVORAXLayerClass TNodeLayer;                 // "Node Layer"
extern const TVORAXLayerClass TUnitLayer;                 // "Element Layer"
extern const TVORAXLayerClass TPostProcessingGroupLayer;  // "VORAX Output"

// The layers of the bottom node layer, and of an element layer: those of the
// node layer on top of it, then its own.
extern const TUnitListClass TLastGeologicUnit;
// AddElementLayerLists creates one for a new element layer, before the bottom node layer's list or
// before the list of a given row.
extern const TUnitListClass TGeologicUnit;

}  // namespace vorax_gui

#endif
