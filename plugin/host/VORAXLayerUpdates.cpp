/*
 * Decides from the dialog's current options which layers and parameters the layer set should hold,
 * and adds or removes them accordingly. UpdateLayerSet wraps the structure in a Rules object and
 * Apply runs the switch case of the requested update. Rules supplies the option tests and hands
 * the resulting wanted flag to the layers before the element layers or to the unit lists. Because
 * that flag goes with each request, one update serves both for switching an option on and for
 * switching it off. The options are read during the call, so a changed option must be stored
 * before its update is requested.
 */
#include "plugin/host/VORAXLayerUpdates.h"

#include <initializer_list>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/VORAXLayerOptionTests.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

using namespace layer_options;

namespace {

using U = TLayerUpdate;
using Params = std::initializer_list<const TParamClass*>;

// The options and the places of the layer set, as the rules name them.
class Rules {
 public:
  // Both members are references, so the answers follow the structure's options at the moment of
  // each call, and the structure must outlive this object.
  explicit Rules(TVORAXLayerStructure& s) : s_(s), o_(s.Options()) {}

  bool Cartesian() const { return o_.ItemIndex(O::Choice::rgCoord) == 0; }
  // The wells box counts only with the coordinate choice at index 0. With the box checked and the
  // choice at 1 this is false, so WellLayer takes the layer out and the well parameter updates do
  // nothing.
  bool Wells() const { return on(o_, cbWells) && Cartesian(); }
  bool AnyState() const { return on(o_, cbSpecPres) || on(o_, cbSpecTemp) || on(o_, cbSpecMass); }
  bool AnyFlux() const { return on(o_, cbSpecFlow) || on(o_, cbSpecHeat) || on(o_, cbSpecSolute); }
  // True just when both boxes are clear; checking either one makes the initial pressure layer
  // unwanted and leaves InitPresInterp without effect.
  bool InitialPres() const { return !on(o_, cbSpecInitPres) && !on(o_, cbInitWatTable); }
  const O& Options() const { return o_; }

  // A layer before the element layers.
  void PreLayer(const TLayerClass& layer, bool wanted) const { s_.PreUnitLayers().AddOrRemoveLayer(layer, wanted); }
  // A layer in every unit list.
  void UnitLayer(const TLayerClass& layer, bool wanted) const {
    s_.UnitLayerLists().AddOrRemoveLayer(layer, wanted);
  }
  // A layer in every element-layer list: all unit lists but the bottom node layer's.
  void ElementLayer(const TLayerClass& layer, bool wanted) const {
    T_ANE_ListOfIndexedLayerLists& lists = s_.UnitLayerLists();
    // Compares list pointers to leave out the bottom node layer: with three lists, items 0 and 1
    // get the change and item 2 is skipped. With a single list nothing happens.
    for (int i = 0; i < lists.Count(); ++i)
      if (lists.GetItem(i) != lists.Last()) lists.GetItem(i)->AddOrRemoveLayer(layer, wanted);
  }
  void GridUnitParams(Params params, bool wanted) const {
    for (const TParamClass* p : params) s_.PreUnitLayers().AddOrRemoveUnitParameter(TVORAXGridLayer, *p, wanted);
  }
  void PreParams(const TLayerClass& layer, Params params, bool wanted) const {
    for (const TParamClass* p : params) s_.PreUnitLayers().AddOrRemoveParameter(layer, *p, wanted);
  }
  void PreTimeParams(const TLayerClass& layer, Params params, bool wanted) const {
    for (const TParamClass* p : params) s_.PreUnitLayers().AddOrRemoveTimeParameter(layer, *p, wanted);
  }
  void UnitParams(const TLayerClass& layer, Params params, bool wanted) const {
    for (const TParamClass* p : params) s_.UnitLayerLists().AddOrRemoveParameter(layer, *p, wanted);
  }
  void UnitTimeParams(const TLayerClass& layer, Params params, bool wanted) const {
    for (const TParamClass* p : params) s_.UnitLayerLists().AddOrRemoveTimeParameter(layer, *p, wanted);
  }
  void BothTimeParams(const TLayerClass& hor, const TLayerClass& ver, Params params, bool wanted) const {
    UnitTimeParams(hor, params, wanted);
    UnitTimeParams(ver, params, wanted);
  }
  // The parameter of a layer before the element layers found by its name; nothing when it is absent.
  void NamedLayerParam(const TLayerClass& layer, const TParamClass& param, bool wanted) const {
    // Here the layer set itself is asked, not the options: dynamic_cast gives null for a null
    // result and for a layer that is not a T_ANE_Layer, and the update then ends without a change.
    if (auto* found = dynamic_cast<T_ANE_Layer*>(s_.PreUnitLayers().GetLayerByName(layer.LayerName())))
      found->AddOrRemoveParameter(param, wanted);
  }

 private:
  TVORAXLayerStructure& s_;
  const O& o_;
};

// Both calls are made each time, so a change of the choice takes one parameter out as it puts the
// other in. With wanted true, mf true and smf false, TMassFraction is added and
// TScaledMassFraction removed; with wanted false both go.
void MassFracParams(const Rules& r, const TLayerClass& hor, const TLayerClass& ver, bool wanted) {
  const O& o = r.Options();
  r.BothTimeParams(hor, ver, {&TMassFraction}, wanted && mf(o));
  r.BothTimeParams(hor, ver, {&TScaledMassFraction}, wanted && smf(o));
}

void Apply(const Rules& r, TLayerUpdate what);

// Reached from two cases of Apply, SpecStateParams and SpecStateMassFracParams, so it carries its
// own guard. The first pair needs cbSpecPres, the second cbSpecMass; with both boxes on, solute on
// and mf alone true, each pair contributes its unscaled parameter.
void SpecStateMassFracParams(const Rules& r) {
  if (!r.AnyState()) return;
  const O& o = r.Options();
  const bool pressure = solute(o) && on(o, cbSpecPres);
  const bool mass = solute(o) && on(o, cbSpecMass);
  r.UnitTimeParams(TSpecifiedStateLayer, {&TMassFracAtSpecifiedPresParam}, pressure && mf(o));
  r.UnitTimeParams(TSpecifiedStateLayer, {&TScaledMassFracAtSpecifiedPresParam}, pressure && smf(o));
  r.UnitTimeParams(TSpecifiedStateLayer, {&TSpecifiedMassFracParam}, mass && mf(o));
  r.UnitTimeParams(TSpecifiedStateLayer, {&TSpecifiedStateScMassFracParam}, mass && smf(o));
}

// The cases state the wanted result instead of toggling, so repeating an update asks for the same
// thing again. Guards such as AnyState test the options that call for a layer, not the layer set,
// so they hold even if the layer's own update has not run yet.
void Apply(const Rules& r, TLayerUpdate what) {
  const O& o = r.Options();
  const bool heat_on = heat(o), solute_on = solute(o);
  const bool spec_pres = on(o, cbSpecPres), spec_flow = on(o, cbSpecFlow);
  switch (what) {
    case U::WellLayer: r.PreLayer(TWellLayer, r.Wells()); break;
    case U::RiverLayer: r.PreLayer(TRiverLayer, on(o, cbRiver)); break;
    case U::ETLayer: r.PreLayer(THorETLayer, on(o, cbET)); break;
    case U::TALVENLayer: r.PreLayer(TTALVENLayer, on(o, cbUseTALVEN)); break;
    case U::ObsElevLayers:
      for (const TLayerClass* layer : {&TVORAXNodeGridLayer, &TObsSurfLayer, &TObsPointsLayer})
        r.PreLayer(*layer, on(o, cbObsElev));
      break;
    case U::SpecStateLayers: r.UnitLayer(TSpecifiedStateLayer, r.AnyState()); break;
    // The horizontal and vertical layers must get the same flag, because the parameter updates
    // address both under a single guard.
    case U::SpecFluxLayers:
      r.UnitLayer(THorSpecFluxLayer, r.AnyFlux());
      r.UnitLayer(TVerSpecFluxLayer, r.AnyFlux());
      break;
    case U::LeakageLayers:
      r.UnitLayer(THorAqLeakageLayer, on(o, cbLeakage));
      r.UnitLayer(TVerAqLeakageLayer, on(o, cbLeakage));
      break;
    case U::AqInflLayers:
      r.UnitLayer(THorAqInflLayer, on(o, cbAqInfl));
      r.UnitLayer(TVerAqInflLayer, on(o, cbAqInfl));
      break;
    case U::HeatCondLayers:
      r.UnitLayer(THorHeatCondLayer, on(o, cbHeatCond));
      r.UnitLayer(TVerHeatCondLayer, on(o, cbHeatCond));
      break;

    case U::InitWatTabLayer: r.PreLayer(TInitWatTabLayer, on(o, cbFreeSurf) && on(o, cbInitWatTable)); break;
    // Without heat all three layers are unwanted, whether cbHeatCond is checked or not. With heat
    // the conduction layers still depend on their box, while the initial temperature layer does
    // not.
    case U::HeatNodeLayers:
      r.UnitLayer(THorHeatCondLayer, heat_on && on(o, cbHeatCond));
      r.UnitLayer(TVerHeatCondLayer, heat_on && on(o, cbHeatCond));
      r.UnitLayer(TInitialTempLayer, heat_on);
      break;
    case U::InitialMassFracLayers: r.UnitLayer(TInitialMassFracLayer, solute_on); break;
    case U::InitialPresLayers: r.UnitLayer(TInitialPresLayer, r.InitialPres()); break;
    // ElementLayer, not UnitLayer: this and the next two cases concern element layers, so the
    // bottom node layer's list must not receive them.
    case U::DistCoefLayers: r.ElementLayer(TDistCoefLayer, solute_on); break;
    case U::DispLayers: r.ElementLayer(TDispLayer, solute_on || heat_on); break;
    case U::HeatElementLayers:
      r.ElementLayer(THeatCapLayer, heat_on);
      r.ElementLayer(TThermCondLayer, heat_on);
      break;

    // The grid cases use the same conditions as DistCoefLayers, DispLayers and HeatElementLayers
    // above. Change them together, or the grid and the layers would disagree on which properties
    // exist.
    case U::GridDistCoef: r.GridUnitParams({&TDistCoefParameter}, solute_on); break;
    case U::GridDispersivity: r.GridUnitParams({&TLongDispParameter, &TTransDispParameter}, solute_on || heat_on); break;
    case U::GridHeatParams:
      r.GridUnitParams({&THeatCapacityParameter, &TXConductivityParameter, &TYConductivityParameter,
                        &TZConductivityParameter},
                       heat_on);
      break;

    case U::SpecStateParams:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TSpecifiedPresParam}, spec_pres);
      r.UnitTimeParams(TSpecifiedStateLayer, {&TTempAtSpecifiedPresParam}, heat_on && spec_pres);
      SpecStateMassFracParams(r);
      break;
    case U::SpecStateHeatParams:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TTempAtSpecifiedPresParam}, heat_on && spec_pres);
      r.UnitTimeParams(TSpecifiedStateLayer, {&TSpecifiedTempParam}, heat_on && on(o, cbSpecTemp));
      break;
    case U::SpecStateMassFracParams: SpecStateMassFracParams(r); break;
    case U::SpecFluxParams:
      if (!r.AnyFlux()) break;
      r.UnitTimeParams(THorSpecFluxLayer, {&TUpFluidFluxParam, &TDensityLayerParam}, spec_flow);
      r.UnitTimeParams(TVerSpecFluxLayer, {&TFluidFluxParam, &TDensityLayerParam}, spec_flow);
      r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TTemperature}, spec_flow && heat_on);
      break;
    case U::SpecFluxHeatParams:
      if (!r.AnyFlux()) break;
      // Temperature goes with the fluid flux, hence spec_flow and not cbSpecHeat. With heat on and
      // only the heat flux box checked, the heat flux parameters below are added and this one is
      // removed.
      r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TTemperature}, spec_flow && heat_on);
      r.UnitTimeParams(THorSpecFluxLayer, {&TUpHeatFluxParam}, heat_on && on(o, cbSpecHeat));
      r.UnitTimeParams(TVerSpecFluxLayer, {&THeatFluxParam}, heat_on && on(o, cbSpecHeat));
      break;
    case U::SpecFluxSoluteParams:
      if (!r.AnyFlux()) break;
      // Re-enters the switch so that the mass fraction rule stays in one place; the nested call
      // reads the options again and repeats the AnyFlux test, which changes nothing.
      Apply(r, U::SpecFluxMassFracParams);
      r.UnitTimeParams(THorSpecFluxLayer, {&TUpSoluteFluxParam}, solute_on && on(o, cbSpecSolute));
      r.UnitTimeParams(TVerSpecFluxLayer, {&TSoluteFluxParam}, solute_on && on(o, cbSpecSolute));
      break;
    case U::SpecFluxMassFracParams:
      if (r.AnyFlux()) MassFracParams(r, THorSpecFluxLayer, TVerSpecFluxLayer, solute_on && spec_flow);
      break;
    case U::LeakageMassFracParams:
      // The box alone is the guard and solute_on goes into the flag, so with leakage on and solute
      // off the parameters are removed instead of being left in place.
      if (on(o, cbLeakage)) MassFracParams(r, THorAqLeakageLayer, TVerAqLeakageLayer, solute_on);
      break;
    case U::LeakageTempParams:
      if (on(o, cbLeakage)) r.BothTimeParams(THorAqLeakageLayer, TVerAqLeakageLayer, {&TTemperature}, heat_on);
      break;
    case U::AqInflMassFracParams:
      if (on(o, cbAqInfl)) MassFracParams(r, THorAqInflLayer, TVerAqInflLayer, solute_on);
      break;
    case U::AqInflTempParams:
      if (on(o, cbAqInfl)) r.BothTimeParams(THorAqInflLayer, TVerAqInflLayer, {&TTemperature}, heat_on);
      break;
    case U::InitialMassFracParams:
      if (!solute_on) break;
      r.UnitParams(TInitialMassFracLayer, {&TInitialMassFracParam}, mf(o));
      r.UnitParams(TInitialMassFracLayer, {&TInitialScaledMassFracParam}, smf(o));
      break;
    case U::RiverMassFracParams:
      // The river carries the choice's mass fraction with or without solute transport.
      if (!on(o, cbRiver)) break;
      r.PreTimeParams(TRiverLayer, {&TMassFraction}, mf(o));
      r.PreTimeParams(TRiverLayer, {&TScaledMassFraction}, smf(o));
      break;
    case U::WellMassFracParams:
      if (!r.Wells()) break;
      r.PreTimeParams(TWellLayer, {&TMassFraction}, solute_on && mf(o));
      r.PreTimeParams(TWellLayer, {&TScaledMassFraction}, solute_on && smf(o));
      break;
    case U::WellSurfPresParam:
      if (r.Wells()) r.PreTimeParams(TWellLayer, {&TWellLandSurfPres}, on(o, cbWellRiser));
      break;
    case U::WellRiserPipeParams:
      if (!r.Wells()) break;
      r.PreParams(TWellLayer,
                  {&TWellRiserPipeLength, &TWellRiserPipeInsideDiam, &TWellRiserPipeRoughness, &TWellRiserPipeAngle},
                  on(o, cbWellRiser));
      break;
    case U::WellRiserHeatParams:
      if (!r.Wells()) break;
      r.PreParams(TWellLayer,
                  {&TWellHeatTransCoef, &TWellThermDif, &TWellMediumThermCond, &TWellPipeThermCond,
                   &TWellBottomTemp, &TWellTopTemp},
                  heat_on && on(o, cbWellRiser));
      break;
    case U::AqInflWeightParam:
      if (!on(o, cbAqInfl)) break;
      // The weight is a plain parameter, not one per period, and goes with index 1 of the choice;
      // at any other index it is removed from both layers.
      for (const TLayerClass* layer : {&THorAqInflLayer, &TVerAqInflLayer})
        r.UnitParams(*layer, {&TWeightFacParam}, o.ItemIndex(O::Choice::comboAquiferInflZoneW) == 1);
      break;
    case U::MassFracChoice:
      // Runs the updates that depend on the mass fraction choice; each keeps its own guard, so
      // absent layers are passed over. The End parameters that test mf or smf are not in this list
      // and change through their own updates.
      for (U u : {U::SpecFluxMassFracParams, U::LeakageMassFracParams, U::AqInflMassFracParams,
                  U::SpecStateMassFracParams, U::InitialMassFracParams, U::WellMassFracParams,
                  U::RiverMassFracParams})
        Apply(r, u);
      break;

    // The "End" parameters live only where their layers are.
    case U::InterpSpecPres:
      // The End pressure needs its own box, cbSpecPresInterp and cbSpecPres. With cbSpecPresInterp
      // off it is removed even while cbInterpSpecPres stays checked. The next three cases share
      // the last two conditions.
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndSpecifiedPresParam},
                       on(o, cbInterpSpecPres) && on(o, cbSpecPresInterp) && spec_pres);
      break;
    case U::InterpTempSpecPres:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndTempAtSpecifiedPresParam},
                       on(o, cbInterpTempSpecPres) && on(o, cbSpecPresInterp) && spec_pres && heat_on);
      break;
    case U::InterpMassSpecPress:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndMassFracAtSpecifiedPresParam},
                       on(o, cbInterpMassSpecPress) && on(o, cbSpecPresInterp) && spec_pres && solute_on && mf(o));
      break;
    case U::InterpScMassFracSpecPres:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndScaledMassFracAtSpecifiedPresParam},
                       on(o, cbInterpScMassFracSpecPres) && on(o, cbSpecPresInterp) && spec_pres && solute_on &&
                           smf(o));
      break;
    case U::SpecTempInterp:
      if (!r.AnyState()) break;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndSpecifiedTempParam},
                       on(o, cbSpecTempInterp) && on(o, cbSpecTemp) && heat_on);
      break;
    // One box serves both forms here, so the shared conditions are worked out first and mf and smf
    // then pick the parameter. The braces are needed because a later case label may not jump past
    // the initialised variable.
    case U::SpecMassInterp: {
      if (!r.AnyState()) break;
      const bool wanted = on(o, cbSpecMassInterp) && on(o, cbSpecMass) && solute_on;
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndSpecifiedMassFracParam}, wanted && mf(o));
      r.UnitTimeParams(TSpecifiedStateLayer, {&TEndSpecifiedStateScMassFracParam}, wanted && smf(o));
      break;
    }
    case U::FluidFluxInterp:
      if (!r.AnyFlux()) break;
      r.UnitTimeParams(TVerSpecFluxLayer, {&TEndFluidFluxParam}, on(o, cbFluidFluxInterp));
      r.UnitTimeParams(THorSpecFluxLayer, {&TEndUpFluidFluxParam}, on(o, cbFluidFluxInterp));
      break;
    case U::FluxDensityInterp:
      if (r.AnyFlux())
        r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TEndDensityLayerParam}, on(o, cbFluxDensityInterp));
      break;
    case U::FluxTempInterp:
      if (r.AnyFlux())
        r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TEndTemperature}, on(o, cbFluxTempInterp));
      break;
    case U::FluxMassFracInterp:
      // The mf test keeps the End value in step with TMassFraction: when mf turns false this
      // update removes it, even though its box stays checked.
      if (r.AnyFlux())
        r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TEndMassFraction},
                         on(o, cbFluxMassFracInterp) && mf(o));
      break;
    case U::FluxScMassFracInterp:
      if (r.AnyFlux())
        r.BothTimeParams(THorSpecFluxLayer, TVerSpecFluxLayer, {&TEndScaledMassFraction},
                         on(o, cbFluxScMassFracInterp) && smf(o));
      break;
    case U::InitPresInterp:
      if (r.InitialPres()) r.UnitParams(TInitialPresLayer, {&TEndInitialPresParam}, on(o, cbInitPresInterp));
      break;
    case U::WatTableInitialInterp:
      // No option guard is needed: the lookup by name does nothing while the layer is absent,
      // whatever the box says.
      r.NamedLayerParam(TInitWatTabLayer, TEndInitWatTabParam, on(o, cbWatTableInitialInterp));
      break;

    case U::TALVENUseSpecState:
      r.NamedLayerParam(TTALVENLayer, TTALVENSpecStateParam, on(o, cbTALVENUseSpecState));
      break;
    case U::TALVENUseSpecFlux: r.NamedLayerParam(TTALVENLayer, TTALVENSpecFluxParam, on(o, cbTALVENUseSpecFlux)); break;
    case U::TALVENUseLeakage: r.NamedLayerParam(TTALVENLayer, TTALVENLeakageParam, on(o, cbTALVENUseLeakage)); break;
    case U::TALVENUseAqInfl: r.NamedLayerParam(TTALVENLayer, TTALVENAqInflParam, on(o, cbTALVENUseAqInfl)); break;
    case U::TALVENUseHeatCond:
      r.NamedLayerParam(TTALVENLayer, TTALVENHeatCondParam, on(o, cbTALVENUseHeatCond));
      break;
    case U::TALVENUseET:
      r.NamedLayerParam(TTALVENLayer, TTALVENEvapotranspirationParam, on(o, cbTALVENUseET));
      break;
  }
}

}  // namespace

void UpdateLayerSet(TVORAXLayerStructure& Structure, TLayerUpdate What) { Apply(Rules(Structure), What); }

void MarkGridValuesChanged(TLayerStructure& Structure) {
  T_ANE_LayerList& pre = Structure.PreUnitLayers();
  // The elevations have a list per node layer, and the grid layer keeps those as its time lists;
  // hence the time-parameter call, where the other two use the plain one.
  pre.SetTimeParameterChanged(TVORAXGridLayer, TLayerElevationParameter, true,
                              TLayerElevationParameter.ParameterName());
  pre.SetParameterChanged(TVORAXGridLayer, TT0Parameter, true, TT0Parameter.ParameterName());
  pre.SetParameterChanged(TVORAXGridLayer, TW0Parameter, true, TW0Parameter.ParameterName());
}

void TFormLayerSetUpdates::Update(TLayerUpdate What) {
  // The pointer is tested at each call and not stored, so a structure the form takes or drops
  // later is picked up without binding again.
  if (form_.LayerStructure) UpdateLayerSet(*form_.LayerStructure, What);
}

void TFormLayerSetUpdates::MarkUnitsChanged() {
  if (form_.LayerStructure) form_.LayerStructure->MarkUnitsChanged();
}

void TFormLayerSetUpdates::MarkGridValuesChanged() {
  // The namespace must be spelled out: inside the class the plain name finds this member, which
  // takes no argument and hides the free function.
  if (form_.LayerStructure) vorax_gui::MarkGridValuesChanged(*form_.LayerStructure);
}

void BindLayerSetUpdates(TVORAXForm& Form) { Form.LayerSetUpdates = std::make_unique<TFormLayerSetUpdates>(Form); }

}  // namespace vorax_gui
