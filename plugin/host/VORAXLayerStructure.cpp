/*
 * Declares which layers a project contains and builds them for the dialog's options. Each part has
 * a table of allowed names, which sets the order, and a table of rows, which sets what is created
 * and under which test. Both constructors store the options and then call Build, which makes the
 * layers before the units, one list per element layer, a closing node list and the output group.
 * The layers being created ask this structure for its options, so these must be in place before
 * Build runs.
 */
#include "plugin/host/VORAXLayerStructure.h"

#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

const TVORAXLayerClass TMapGroupLayer{{.name = "Map Layers", .kind = TLayerKind::Group}};
const TVORAXLayerClass TUnindexedGroupLayer{
    {.name = "Unindexed Layers", .kind = TLayerKind::Group}};
const TVORAXLayerClass TNodeLayer{{.name = "Node Layer", .kind = TLayerKind::Group}};
const TVORAXLayerClass TUnitLayer{{.name = "Element Layer", .kind = TLayerKind::Group}};
const TVORAXLayerClass TPostProcessingGroupLayer{
    {.name = "VORAX Output", .kind = TLayerKind::Group}};

// ---- unit lists

namespace {

// Their allowed names are also the host's order.
constexpr const TLayerClass* kNodePartNames[] = {
    &TNodeLayer,           &TInitialPresLayer, &TInitialTempLayer, &TInitialMassFracLayer,
    &TSpecifiedStateLayer, &THorSpecFluxLayer, &TVerSpecFluxLayer, &THorAqLeakageLayer,
    &TVerAqLeakageLayer,   &THorAqInflLayer,   &TVerAqInflLayer,   &THorHeatCondLayer,
    &TVerHeatCondLayer,
};

// Flow, heat and solute fluxes share one pair of layers, so any one of the three boxes brings in
// both.
bool spec_flux(const O& o) { return on(o, cbSpecFlow) || on(o, cbSpecHeat) || on(o, cbSpecSolute); }

// Rows run in creation order, which differs from the name table: the heat conduction layers are
// created before the flux layers but are listed last. The initial pressure layer is left out as
// soon as either of its two boxes is checked.
constexpr TLayerRow kNodePartLayers[] = {
    {&TNodeLayer},
    {&TInitialPresLayer,
     [](const O& o) { return !on(o, cbSpecInitPres) && !on(o, cbInitWatTable); }},
    {&TInitialTempLayer, heat},
    {&TInitialMassFracLayer, solute},
    {&TSpecifiedStateLayer,
     [](const O& o) { return on(o, cbSpecPres) || on(o, cbSpecTemp) || on(o, cbSpecMass); }},
    {&THorHeatCondLayer, [](const O& o) { return on(o, cbHeatCond); }},
    {&TVerHeatCondLayer, [](const O& o) { return on(o, cbHeatCond); }},
    {&THorSpecFluxLayer, spec_flux},
    {&TVerSpecFluxLayer, spec_flux},
    {&THorAqLeakageLayer, [](const O& o) { return on(o, cbLeakage); }},
    {&TVerAqLeakageLayer, [](const O& o) { return on(o, cbLeakage); }},
    {&THorAqInflLayer, [](const O& o) { return on(o, cbAqInfl); }},
    {&TVerAqInflLayer, [](const O& o) { return on(o, cbAqInfl); }},
};

constexpr const TLayerClass* kElementPartNames[] = {
    &TUnitLayer,    &TActiveAreaLayer, &TPermLayer, &TPorosityLayer, &TVertCompressLayer,
    &THeatCapLayer, &TThermCondLayer,  &TDispLayer, &TDistCoefLayer,
};

// With heat on and solute off, eight of the nine layers are created; only the distribution
// coefficient layer is missing.
constexpr TLayerRow kElementPartLayers[] = {
    {&TUnitLayer},
    {&TActiveAreaLayer},
    {&TPermLayer},
    {&TPorosityLayer},
    {&TVertCompressLayer},
    {&THeatCapLayer, heat},
    {&TThermCondLayer, heat},
    {&TDispLayer, [](const O& o) { return heat(o) || solute(o); }},
    {&TDistCoefLayer, solute},
};

}  // namespace

constexpr TUnitListClass TLastGeologicUnit{nullptr, kNodePartNames, kNodePartLayers};
// Extending the node part gives each element layer its node layers first and then its element
// layers.
constexpr TUnitListClass TGeologicUnit{&TLastGeologicUnit, kElementPartNames, kElementPartLayers};

// ---- the structure

namespace {

bool obs_elev(const O& o) { return on(o, cbObsElev); }

// "VORAX Node Grid" is made after "Unindexed Layers" but sorts after "VORAX Grid".
constexpr const TLayerClass* kPreUnitNames[] = {
    &TDomainOutlineLayer,  &TDensityLayer,  &TVORAXGridLayer,
    &TVORAXNodeGridLayer,  &TMapGroupLayer, &T_ANE_MapsLayer::Class,
    &TUnindexedGroupLayer, &TObsSurfLayer,  &TObsPointsLayer,
    &TWellLayer,           &TRiverLayer,    &TInitWatTabLayer,
    &TTALVENLayer,         &THorETLayer,
};

// The first six rows apply under any options. Wells need their box and also the first choice of
// rgCoord.
constexpr TLayerRow kPreUnitLayers[] = {
    {&TDomainOutlineLayer},
    {&TDensityLayer},
    {&TVORAXGridLayer},
    {&TMapGroupLayer},
    {&T_ANE_MapsLayer::Class},
    {&TUnindexedGroupLayer},
    {&TVORAXNodeGridLayer, obs_elev},
    {&TObsSurfLayer, obs_elev},
    {&TObsPointsLayer, obs_elev},
    {&TWellLayer,
     [](const O& o) { return on(o, cbWells) && o.ItemIndex(O::Choice::rgCoord) == 0; }},
    {&TRiverLayer, [](const O& o) { return on(o, cbRiver); }},
    {&TInitWatTabLayer, [](const O& o) { return on(o, cbFreeSurf); }},
    {&TTALVENLayer, [](const O& o) { return on(o, cbUseTALVEN); }},
    {&THorETLayer, [](const O& o) { return on(o, cbET); }},
};

}  // namespace

// Build is called from this constructor's body because LayerSetOptionsOf casts to this class, and
// that cast would still fail while a base constructor runs.
TVORAXLayerStructure::TVORAXLayerStructure(const TLayerSetOptions& Options) : options_(Options) {
  Build();
}

TVORAXLayerStructure::TVORAXLayerStructure(std::unique_ptr<const TLayerSetOptions> Options)
    : owned_options_(std::move(Options)), options_(*owned_options_) {
  Build();
}

void TVORAXLayerStructure::Build() {
  FillLayerList(PreUnitLayers(), kPreUnitNames, kPreUnitLayers, options_);
  for (int n = 0; n < options_.ElementLayerCount(); ++n) TGeologicUnit.Create(&UnitLayerLists());
  // Node layers bound the element layers from both sides, so 3 element layers give 4 lists, the
  // last with the node part alone.
  TLastGeologicUnit.Create(&UnitLayerLists());
  // Numbering waits until every unit list exists, the closing one included.
  RenumberIndexedLists();
  CommitIndexes();
  TPostProcessingGroupLayer.Create(&PostUnitLayers());
}

}  // namespace vorax_gui
