// The option handlers: each keeps the dialog consistent with its option
// (enabling, clearing, tabs, the free-surface question, the dependent tilt
// angle, the solver fields) and then has the layer set follow. A box is
// cleared through the box, so that its own handler runs when its state
// really changes; one click may cascade that way.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"

namespace vorax_gui {
namespace {

using U = TLayerUpdate;
using Names = std::initializer_list<std::string_view>;

// Asked by cbTiltCoordClick when the tilt is switched on over a checked free surface. Yes keeps
// the tilt and clears the free surface, any other answer clears the tilt.
constexpr std::string_view kFreeSurfaceQuestion =
    "Free Surface Boundary Conditions are not allowed with tilted coordinate systems. Are you sure "
    "you want to use a tilted coordinate system?";

// Indexed by the kind of solver in rgSolutionMethodClick: 0 for a method that does not iterate, 1
// for method 1, 2 for methods 2 and 3.
constexpr std::string_view kToleranceCaptions[] = {
    "Tolerance",
    "Tolerance: maximum fraction change in any of the dependent-variable values (EPSSLV).",
    "Tolerance: maximum Euclidean norm of changes in the vector of dependent-variable values (EPSSLV).",
};
// The size given to lblTolerance with the two long captions; the short one leaves the label's
// bounds as they are.
constexpr int kToleranceWidth = 417;
constexpr int kToleranceHeight = 25;

// The angle fields in the order of rgAngleChoice's items.
constexpr std::string_view kAngleFields[] = {"adeThetxz", "adeThetyz", "adeThetzz"};

// An angle within this many degrees of 0 or 90 is shown as 0 or 90.
constexpr double kAngleSnap = 1e-8;

// A short-lived view of the form through which the handlers read and set its controls. It caches
// nothing, so a condition read after a box was cleared already sees what that box's own handler
// changed. The order of the calls in a handler therefore matters.
class Options {
 public:
  explicit Options(TVORAXForm& form) : f_(form) {}

  TCheckBox& Box(std::string_view name) const { return f_.Control<TCheckBox>(name); }
  bool On(std::string_view name) const { return Box(name).Checked(); }
  int Index(std::string_view radio_group) const { return f_.Control<TRadioGroup>(radio_group).ItemIndex(); }

  bool Heat() const { return On("cbHeat"); }
  bool Solute() const { return On("cbSolute"); }
  bool FreeSurf() const { return On("cbFreeSurf"); }
  // Item 0 of rgCoord is the Cartesian system; any other index, also that of an empty selection,
  // counts as not Cartesian.
  bool Cartesian() const { return Index("rgCoord") == 0; }
  bool SpecPres() const { return On("cbSpecPres"); }
  bool SpecTemp() const { return On("cbSpecTemp"); }
  bool SpecMass() const { return On("cbSpecMass"); }
  bool Hydrostatic() const { return On("cbSpecInitPres"); }
  bool InitWT() const { return On("cbInitWatTable"); }
  bool Tilt() const { return On("cbTiltCoord"); }
  // The one rule for when the tilt box may be used, shared by the handlers of the coordinate
  // system, the free surface, leakage and the river. cbTiltCoordClick holds the opposite direction
  // by disabling those three boxes while the tilt is on.
  bool TiltAllowed() const { return !FreeSurf() && !On("cbLeakage") && !On("cbRiver") && Cartesian(); }

  // Only changes whether the controls can be used; a checked box stays checked. Where a disabled
  // box must not stay on, use EnableOrClear or a Clear beside it.
  void Enable(Names names, bool enabled) const {
    for (std::string_view name : names) f_.Control<TControl>(name).SetEnabled(enabled);
  }
  // Enabled while allowed; cleared when not.
  void EnableOrClear(std::string_view name, bool allowed) const {
    // Allowing a box never checks it, so an option that was cleared here stays off when its
    // condition returns, until the user checks it again.
    TCheckBox& box = Box(name);
    box.SetEnabled(allowed);
    if (!allowed) box.SetChecked(false);
  }
  void Clear(std::string_view name) const { Box(name).SetChecked(false); }
  void ShowTab(std::string_view name, bool shown) const { f_.Control<TTabSheet>(name).SetTabVisible(shown); }

  void Update(std::initializer_list<TLayerUpdate> updates) const {
    // Without a layer set to update, the handlers still keep the dialog itself consistent.
    if (!f_.LayerSetUpdates) return;
    // The updates run in the order the caller lists them.
    for (TLayerUpdate u : updates) f_.LayerSetUpdates->Update(u);
  }

 private:
  TVORAXForm& f_;
};

// The rgAngleChoice item (dependent angle) and the two independent angles' items.
struct AngleRoles {
  // Indexes into kAngleFields; the three are always different.
  int dependent, a, b;
};
// Given item 1, the result is {1, 0, 2}: adeThetyz is computed from adeThetxz and adeThetzz. The
// default takes item 2 and also an index outside the items, such as the -1 of no selection, so the
// results can always index kAngleFields.
AngleRoles RolesOf(int dependent) {
  switch (dependent) {
    case 0: return {0, 1, 2};
    case 1: return {1, 0, 2};
    default: return {2, 0, 1};
  }
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

// The time entry and its label are usable only while cbRestart is checked.
void TVORAXForm::cbRestartClick(TObject* /*Sender*/) {
  const Options o(*this);
  o.Enable({"adeTime", "lblTime"}, o.On("cbRestart"));
}

// The angle fields of a tilted Cartesian system, but the dependent one.
static void TiltAngleEnabling(TVORAXForm& form) {
  const Options o(form);
  // Both conditions are needed, so outside a Cartesian system all three angles and the choice
  // between them are disabled even if the tilt box is still checked at this moment.
  const bool tilt = o.Tilt() && o.Cartesian();
  form.Control<TRadioGroup>("rgAngleChoice").SetEnabled(tilt);
  const int dependent = o.Index("rgAngleChoice");
  for (int i = 0; i < static_cast<int>(std::size(kAngleFields)); ++i) {
    const std::string_view field = kAngleFields[i];
    // With item 2 chosen, adeThetxz and adeThetyz can be typed into while adeThetzz stays
    // disabled, as adeThetExit fills it in.
    o.Enable({field}, tilt && i != dependent);
    form.Control<TControl>(LabelNameFor(field)).SetEnabled(tilt && i != dependent);
  }
}

// Switching the tilt settles the angle fields first, then the conflict with the free surface, then
// leakage and the river. Clearing a box in here may run this handler again from within, so the
// later steps read the state anew.
void TVORAXForm::cbTiltCoordClick(TObject* /*Sender*/) {
  const Options o(*this);
  TiltAngleEnabling(*this);
  TCheckBox& free_surface = o.Box("cbFreeSurf");
  // The tilt and heat each rule out the free surface; cbHeatClick applies the same condition.
  free_surface.SetEnabled(!o.Tilt() && !o.Heat());
  // A box that is disabled but still checked is a contradiction only the user can settle, so the
  // question is asked just in that case.
  if (!free_surface.Enabled() && free_surface.Checked()) {
    if (MessageDlg(platform(), kFreeSurfaceQuestion, TMsgDlgType::mtConfirmation, mbYesNo) == mrYes)
      o.Clear("cbFreeSurf");
    else
      o.Clear("cbTiltCoord");
  }
  // The answer may have cleared the tilt, whose own handler ran meanwhile.
  o.EnableOrClear("cbLeakage", !o.Tilt());
  // A river and a tilt exclude each other in both directions: this clears the river under a tilt,
  // and cbRiverClick clears the tilt under a river.
  o.EnableOrClear("cbRiver", !o.Tilt());
}

// Only moves the disabled state to the newly dependent field. The angles keep their texts until
// adeThetExit computes them.
void TVORAXForm::rgAngleChoiceClick(TObject* /*Sender*/) { TiltAngleEnabling(*this); }

// Computes the dependent angle from the two independent ones when an angle field is left. The
// squares of the three direction cosines sum to 1, so angles of 60 and 60 give 1 - 0.25 - 0.25 =
// 0.5, and the arc cosine of its root is 45 degrees.
void TVORAXForm::adeThetExit(TObject* Sender) {
  const AngleRoles roles = RolesOf(Control<TRadioGroup>("rgAngleChoice").ItemIndex());
  auto& field_a = Control<TArgusDataEntry>(kAngleFields[roles.a]);
  auto& field_b = Control<TArgusDataEntry>(kAngleFields[roles.b]);
  auto& field_d = Control<TArgusDataEntry>(kAngleFields[roles.dependent]);
  // Both texts are converted before any field is written, so a conversion error leaves all three
  // fields as they were.
  double a = Radians(InternationalStrToFloat(field_a.Text()));
  double b = Radians(InternationalStrToFloat(field_b.Text()));
  constexpr double kRightAngle = std::numbers::pi / 2;
  // Two axes of an orthogonal system cannot both lean so far from the
  // vertical that their angles with it sum to less than a right angle.
  if (a + b < kRightAngle) {
    // The field just left keeps its value and the other one gives way. Leaving field_a with 30
    // while field_b holds 20 raises field_b to 60. For any other sender field_a is the one
    // adjusted.
    if (Sender == &field_a) {
      b = kRightAngle - a;
      field_b.SetText(FloatToStr(Degrees(b)));
    } else {
      a = kRightAngle - b;
      field_a.SetText(FloatToStr(Degrees(a)));
    }
  }
  // If one of the axes is exactly vertical, the other two are horizontal, so 90 holds without the
  // formula.
  double d = 90;
  if (a != 0 && b != 0) {
    // At a sum of exactly a right angle this is 0 in theory and may come out slightly negative by
    // rounding. The test below then uses 0, as the square root of a negative number would be no
    // number at all.
    const double square = 1 - std::cos(a) * std::cos(a) - std::cos(b) * std::cos(b);
    d = Degrees(std::acos(square > 0 ? std::sqrt(square) : 0));
  }
  // Rounding in the trigonometric functions and the conversion to degrees can leave a tiny
  // remainder, which would otherwise show in the field as a long fraction.
  if (d < kAngleSnap) d = 0;
  if (std::abs(d - 90) < kAngleSnap) d = 90;
  field_d.SetText(FloatToStr(d));
}

void TVORAXForm::rgCoordClick(TObject* /*Sender*/) {
  const Options o(*this);
  // Leaving the Cartesian system clears the tilt, and the handler of that box then disables the
  // angle fields.
  o.EnableOrClear("cbTiltCoord", o.TiltAllowed());
  o.Enable({"comboPrOrientation", "lblPrOrientation"}, o.Cartesian());
  // The wells tab needs both checked wells and a system that is not Cartesian. cbWellsClick
  // repeats the condition, so the tab is right whichever of the two changes last.
  o.ShowTab("tabWells", o.On("cbWells") && !o.Cartesian());
}

// Everything that depends on the solute follows here: entries, boundary options, interpolation
// boxes and the layer parameters. The boxes are settled before the layer set is updated, so the
// updates start from a consistent dialog.
void TVORAXForm::cbSoluteClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool solute = o.Solute();
  o.Enable({"adeMaxMassFrac", "adeFluidDenseMax", "lblMaxMassFrac", "lblFluidDenseMax", "adeEffMolDiff",
            "adeSolDecConst", "lblEffMolDiff", "lblSolDecConst"},
           solute);
  // Must come before the line for cbSpecMassInterp, whose condition reads this box again.
  o.EnableOrClear("cbSpecMass", solute);
  o.EnableOrClear("cbSpecSolute", solute);
  o.EnableOrClear("cbSpecMassInterp", o.SpecMass() && solute);
  // Interpolating a mass fraction at a specified pressure needs the pressure boundary, the solute
  // and the pressure interpolation together.
  const bool mass_at_pressure = o.SpecPres() && solute && o.On("cbSpecPresInterp");
  o.EnableOrClear("cbInterpMassSpecPress", mass_at_pressure);
  o.EnableOrClear("cbInterpScMassFracSpecPres", mass_at_pressure);
  o.EnableOrClear("cbFluxMassFracInterp", solute);
  o.EnableOrClear("cbFluxScMassFracInterp", solute);
  o.Update({U::SpecStateMassFracParams, U::SpecFluxSoluteParams, U::GridDistCoef, U::GridDispersivity,
            U::LeakageMassFracParams, U::AqInflMassFracParams, U::DistCoefLayers, U::DispLayers,
            U::InitialMassFracLayers, U::WellMassFracParams, U::RiverMassFracParams});
  // Called directly because a box that kept its state raised no click of its own. If it did
  // change, its update is simply requested once more.
  cbInterpMassSpecPressClick(this);
  cbInterpScMassFracSpecPresClick(this);
  cbSpecMassInterpClick(this);
}

void TVORAXForm::rgViscMethClick(TObject* /*Sender*/) {
  const Options o(*this);
  // Item 1 enables adeViscosity and any other index adeVisMultFact, so exactly one of the two can
  // be edited.
  const bool by_viscosity = o.Index("rgViscMeth") == 1;
  o.Enable({"adeVisMultFact", "lblVisMultFact"}, !by_viscosity);
  o.Enable({"adeViscosity", "lblViscosity"}, by_viscosity);
}

void TVORAXForm::cbHeatClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool heat = o.Heat();
  o.Enable({"adeFluidHeatCap", "adeFluidThermCond", "adeFluidCoefExp", "lblFluidHeatCap", "lblFluidThermCond",
            "lblFluidCoefExp", "cbSpecTemp", "cbSpecHeat", "cbHeatCond"},
           heat);
  if (!heat) {
    // The line above only disabled three of these boxes. They are cleared too, so that no heat
    // option stays on without heat.
    for (std::string_view box : {"cbSpecTemp", "cbInterpTempSpecPres", "cbSpecHeat", "cbHeatCond"}) o.Clear(box);
  }
  o.Enable({"cbInterpTempSpecPres"}, o.SpecPres() && heat && o.On("cbSpecPresInterp"));
  // Reads cbSpecTemp after it may have been cleared above.
  o.EnableOrClear("cbSpecTempInterp", o.SpecTemp() && heat);
  o.EnableOrClear("cbFluxTempInterp", heat);
  o.Update({U::GridDispersivity, U::GridHeatParams, U::SpecStateHeatParams, U::SpecFluxHeatParams,
            U::LeakageTempParams, U::AqInflTempParams, U::HeatNodeLayers, U::HeatElementLayers, U::DispLayers,
            U::WellSurfPresParam, U::WellRiserHeatParams});
  // The free surface is disabled but not cleared, as cbFreeSurfClick in turn disables cbHeat while
  // a free surface is on. The user can thus reach only one of the two at a time.
  o.Box("cbFreeSurf").SetEnabled(!o.Tilt() && !heat);
  cbInterpTempSpecPresClick(this);
  cbSpecTempInterpClick(this);
}

void TVORAXForm::cbFreeSurfClick(TObject* /*Sender*/) {
  const Options o(*this);
  // An initial water table makes sense only with a free surface, and it excludes the hydrostatic
  // initial pressure.
  o.EnableOrClear("cbInitWatTable", o.FreeSurf() && !o.Hydrostatic());
  o.Box("cbHeat").SetEnabled(!o.FreeSurf());
  o.EnableOrClear("cbTiltCoord", o.TiltAllowed());
  // Comes after the line for cbInitWatTable, since that one may just have cleared the box InitWT()
  // reads.
  o.EnableOrClear("cbWatTableInitialInterp", o.InitWT() && o.FreeSurf() && !o.Hydrostatic());
  o.Update({U::InitWatTabLayer});
}

// The elevation and pressure entries belong to the hydrostatic start alone. Shared by the two
// handlers that can change its condition.
static void EnableInitialPressureEntries(const Options& o) {
  o.Enable({"adeElevInitPres", "adeInitPres", "lblElevInitPres", "lblInitPres"}, o.Hydrostatic() && !o.InitWT());
}

void TVORAXForm::cbSpecInitPresClick(TObject* /*Sender*/) {
  const Options o(*this);
  EnableInitialPressureEntries(o);
  // Initial pressures are interpolated only when neither the hydrostatic option nor a water table
  // supplies them.
  o.EnableOrClear("cbInitPresInterp", !o.Hydrostatic() && !o.InitWT());
  // Cleared whatever the new state is; the handlers of the free surface and of the water table
  // enable the box again when its conditions hold.
  o.EnableOrClear("cbWatTableInitialInterp", false);
  // If this clears the water table, cbInitWatTableClick runs from within and enables the pressure
  // entries by the settled state.
  o.EnableOrClear("cbInitWatTable", o.FreeSurf() && !o.Hydrostatic());
  o.Update({U::InitialPresLayers, U::InitWatTabLayer});
}

void TVORAXForm::cbInitWatTableClick(TObject* /*Sender*/) {
  const Options o(*this);
  EnableInitialPressureEntries(o);
  o.EnableOrClear("cbWatTableInitialInterp", o.InitWT() && o.FreeSurf() && !o.Hydrostatic());
  o.EnableOrClear("cbInitPresInterp", !o.Hydrostatic() && !o.InitWT());
  // The other half of the exclusion: a checked water table clears and locks the hydrostatic
  // option, and clearing the table releases it.
  o.EnableOrClear("cbSpecInitPres", !o.InitWT());
  o.Update({U::InitWatTabLayer, U::InitialPresLayers});
}

// Reevaluates the interpolation boxes of pressure, mass and temperature together, each from its
// own conditions, and then requests the updates of the layers they share.
void TVORAXForm::cbSpecPresClick(TObject* /*Sender*/) {
  // Runs first, as cbTALVENUseSpecState is allowed only while at least one specified state is
  // checked.
  cbUseTALVENClick(this);
  const Options o(*this);
  // Clearing this box sets off cbSpecPresInterpClick, which clears the four boxes in its group.
  // The condition for mass_at_pressure below therefore has to be read afterwards.
  o.EnableOrClear("cbSpecPresInterp", o.SpecPres());
  o.EnableOrClear("cbSpecMassInterp", o.SpecMass() && o.Solute());
  o.EnableOrClear("cbSpecTempInterp", o.SpecTemp() && o.Heat());
  const bool mass_at_pressure = o.SpecPres() && o.Solute() && o.On("cbSpecPresInterp");
  o.EnableOrClear("cbInterpMassSpecPress", mass_at_pressure);
  o.EnableOrClear("cbInterpScMassFracSpecPres", mass_at_pressure);
  o.Update({U::SpecStateLayers, U::SpecStateParams, U::SpecStateMassFracParams, U::SpecStateHeatParams});
  cbInterpSpecPresClick(this);
  cbInterpTempSpecPresClick(this);
  cbInterpMassSpecPressClick(this);
  cbInterpScMassFracSpecPresClick(this);
  cbSpecMassInterpClick(this);
}

// The counterpart of cbSpecPresClick for the fluxes of fluid, heat and solute, whose layers are
// also updated together.
void TVORAXForm::cbSpecFlowClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  // When this clears the box, cbSpecFlowInterpClick clears the five flux boxes before the direct
  // calls below.
  o.EnableOrClear("cbSpecFlowInterp", o.On("cbSpecFlow"));
  o.EnableOrClear("cbSpecHeatInterp", o.On("cbSpecHeat"));
  o.EnableOrClear("cbSpecSoluteInterp", o.On("cbSpecSolute"));
  o.Update({U::SpecFluxLayers, U::SpecFluxParams, U::SpecFluxHeatParams, U::SpecFluxSoluteParams});
  cbFluidFluxInterpClick(this);
  cbFluxDensityInterpClick(this);
  cbFluxTempInterpClick(this);
  cbFluxMassFracInterpClick(this);
  cbFluxScMassFracInterpClick(this);
}

void TVORAXForm::cbLeakageClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  o.EnableOrClear("cbLeakageInterp", o.On("cbLeakage"));
  // Checking leakage makes TiltAllowed() false and so clears a tilt. Unchecking it enables the
  // tilt box again only if no other condition is against it.
  o.EnableOrClear("cbTiltCoord", o.TiltAllowed());
  o.Update({U::LeakageLayers});
}

void TVORAXForm::cbRiverClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  o.EnableOrClear("cbRiverInterp", o.On("cbRiver"));
  o.EnableOrClear("cbTiltCoord", o.TiltAllowed());
  o.Update({U::RiverLayer});
}

void TVORAXForm::cbETClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  o.EnableOrClear("cbETInterp", o.On("cbET"));
  o.Update({U::ETLayer});
}

void TVORAXForm::cbAqInflClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  o.EnableOrClear("cbAqInflInterp", o.On("cbAqInfl"));
  o.ShowTab("tabAqInfl", o.On("cbAqInfl"));
  o.Update({U::AqInflLayers});
}

void TVORAXForm::rgAqInflChoiceClick(TObject* /*Sender*/) {
  const Options o(*this);
  // Only item 1 selects the second set of fields; any other index, also none, enables adeVolOut.
  const bool pot_aquifer = o.Index("rgAqInflChoice") != 1;
  o.Enable({"adeVolOut", "lblVolOut"}, pot_aquifer);
  o.Enable({"adePermOut", "adeViscOut", "adeThickOut", "adeRadius", "adeAngInflOut", "lblPermOut", "lblViscOut",
            "lblThickOut", "lblRadius", "lblAngInflOut"},
           !pot_aquifer);
}

void TVORAXForm::comboAquiferInflZoneWChange(TObject* /*Sender*/) { Options(*this).Update({U::AqInflWeightParam}); }

void TVORAXForm::cbHeatCondClick(TObject* /*Sender*/) {
  cbUseTALVENClick(this);
  const Options o(*this);
  o.EnableOrClear("cbHeatCondInterp", o.On("cbHeatCond"));
  o.ShowTab("tabHeat", o.On("cbHeatCond"));
  o.Update({U::HeatCondLayers});
}

void TVORAXForm::cbWellsClick(TObject* /*Sender*/) {
  const Options o(*this);
  // Clearing the riser with the wells runs cbWellRiserClick, which hides its tab and disables its
  // entries.
  o.EnableOrClear("cbWellRiser", o.On("cbWells"));
  o.ShowTab("tabWells", o.On("cbWells") && !o.Cartesian());
  o.Update({U::WellLayer});
}

void TVORAXForm::cbWellRiserClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool riser = o.On("cbWellRiser");
  o.ShowTab("tabWellRiser", riser);
  // Each entry is switched together with its label, whose name LabelNameFor derives. An entry
  // added here needs a label of that derived name.
  for (std::string_view entry : {"adeMaxIterWell", "adeTolWell", "adeTolFracPresWell", "adeTolFracFlowWell",
                                 "adeDampWell", "adeMinStepWell", "adeFracTolIntWell"}) {
    o.Enable({entry}, riser);
    Control<TControl>(LabelNameFor(entry)).SetEnabled(riser);
  }
  o.Update({U::WellSurfPresParam, U::WellRiserHeatParams, U::WellRiserPipeParams});
}

// The item index decides which solver fields apply. Index 2, for example, enables the tolerance
// and the conjugate-gradient fields, disables those of method 1 alone, and picks the last caption.
void TVORAXForm::rgSolutionMethodClick(TObject* /*Sender*/) {
  const Options o(*this);
  const int method = o.Index("rgSolutionMethod");
  const bool iterative = method >= 1 && method <= 3;
  const bool conjugate_gradient = method == 2 || method == 3;
  o.Enable({"adeNumTime", "lblNumTime", "adeTolerance2", "lblTolerance2", "adeMaxIt1", "lblMaxIt1"}, method == 1);
  o.Enable({"adeTolerance", "lblTolerance", "adeMaxIt2", "lblMaxIt2"}, iterative);
  o.Enable({"comboRenumDir", "lblRenumDir", "comboIORDER", "lblIORDER", "adeNumSteps", "lblNumSteps"},
           conjugate_gradient);
  auto& label = Control<TLabel>("lblTolerance");
  label.SetCaption(std::string(kToleranceCaptions[conjugate_gradient ? 2 : iterative ? 1 : 0]));
  // Position is kept and only the size is set, to give the long captions room.
  if (iterative) label.SetBounds(label.Left(), label.Top(), kToleranceWidth, kToleranceHeight);
}

void TVORAXForm::cbPrInitClick(TObject* /*Sender*/) {
  const Options o(*this);
  o.Enable({"cbPrDensVisc", "comboPrPres", "comboPrTemp", "comboPrMassFr", "lblPrPres", "lblPrTemp", "lblPrMassFr"},
           o.On("cbPrInit"));
}

void TVORAXForm::rgMassFracClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool scaled = o.Index("rgMassFrac") == 1;
  // Row 0 holds the headings, so only the title of the column changes and not the values below it.
  Control<TStringGrid>("sgWellTime").SetCells(5, 0, scaled ? "Scaled Mass Fraction" : "Mass Fraction");
  // The layer set learns the new choice before the interpolation updates of the mass-fraction
  // boxes are requested.
  UpdateMassFracChoice();
  cbInterpMassSpecPressClick(this);
  cbInterpScMassFracSpecPresClick(this);
  cbSpecMassInterpClick(this);
  cbFluxMassFracInterpClick(this);
  cbFluxScMassFracInterpClick(this);
}

void TVORAXForm::UpdateMassFracChoice() { Options(*this).Update({U::MassFracChoice}); }

void TVORAXForm::cbSpecPresInterpClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool group = o.On("cbSpecPresInterp");
  o.Enable({"gbInterpSpecPres"}, group);
  // These boxes follow their own conditions here; that the whole group is off is expressed by the
  // group box above and by clearing them below.
  o.Enable({"cbInterpSpecPres"}, o.SpecPres());
  o.Enable({"cbInterpTempSpecPres"}, o.SpecPres() && o.Heat());
  o.Enable({"cbInterpMassSpecPress", "cbInterpScMassFracSpecPres"}, o.SpecPres() && o.Solute());
  if (!group) {
    for (std::string_view box :
         {"cbInterpSpecPres", "cbInterpTempSpecPres", "cbInterpMassSpecPress", "cbInterpScMassFracSpecPres"})
      o.Clear(box);
  }
  cbInterpSpecPresClick(this);
  cbInterpTempSpecPresClick(this);
  cbInterpMassSpecPressClick(this);
  cbInterpScMassFracSpecPresClick(this);
}

void TVORAXForm::cbSpecFlowInterpClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool group = o.On("cbSpecFlowInterp");
  o.Enable({"gbInterpFluidFlux"}, group);
  if (!group) {
    for (std::string_view box : {"cbFluidFluxInterp", "cbFluxDensityInterp", "cbFluxTempInterp",
                                 "cbFluxMassFracInterp", "cbFluxScMassFracInterp"})
      o.Clear(box);
  }
  // The group being on is not enough for these three, which also need heat or the solute.
  o.EnableOrClear("cbFluxTempInterp", o.Heat());
  o.EnableOrClear("cbFluxMassFracInterp", o.Solute());
  o.EnableOrClear("cbFluxScMassFracInterp", o.Solute());
}

// Allows each cbTALVENUse box only if TALVEN is used and the matching boundary is checked. The
// boundary handlers call it first, so unchecking the last boundary of a kind also clears its
// TALVEN box.
void TVORAXForm::cbUseTALVENClick(TObject* /*Sender*/) {
  const Options o(*this);
  const bool use = o.On("cbUseTALVEN");
  const bool any_state = o.SpecPres() || o.SpecTemp() || o.SpecMass();
  const bool any_flux = o.On("cbSpecFlow") || o.On("cbSpecHeat") || o.On("cbSpecSolute");
  o.EnableOrClear("cbTALVENUseSpecState", use && any_state);
  o.EnableOrClear("cbTALVENUseSpecFlux", use && any_flux);
  // Leakage and the river share one box, which stays allowed until both are off.
  o.EnableOrClear("cbTALVENUseLeakage", use && (o.On("cbLeakage") || o.On("cbRiver")));
  o.EnableOrClear("cbTALVENUseAqInfl", use && o.On("cbAqInfl"));
  o.EnableOrClear("cbTALVENUseHeatCond", use && o.On("cbHeatCond"));
  o.EnableOrClear("cbTALVENUseET", use && o.On("cbET"));
  o.Enable({"adeTALVENTitle1", "adeTALVENTitle2", "lblTALVENTitle1", "lblTALVENTitle2"}, use);
  o.Update({U::TALVENLayer});
}

// One handler for six boxes, which tells them apart by the sender's name. Unlike the other option
// handlers it thus depends on Sender; a null one or an unlisted name changes nothing.
void TVORAXForm::cbTALVENParameterClick(TObject* Sender) {
  static constexpr std::pair<std::string_view, TLayerUpdate> kBoxes[] = {
      {"cbTALVENUseSpecState", U::TALVENUseSpecState}, {"cbTALVENUseSpecFlux", U::TALVENUseSpecFlux},
      {"cbTALVENUseLeakage", U::TALVENUseLeakage},     {"cbTALVENUseAqInfl", U::TALVENUseAqInfl},
      {"cbTALVENUseHeatCond", U::TALVENUseHeatCond},   {"cbTALVENUseET", U::TALVENUseET},
  };
  const auto* box = dynamic_cast<const TComponent*>(Sender);
  if (!box) return;
  for (const auto& [name, update] : kBoxes)
    if (SameText(box->Name(), name)) Options(*this).Update({update});
}

void TVORAXForm::cbObsElevClick(TObject* /*Sender*/) { Options(*this).Update({U::ObsElevLayers}); }

// The handlers from here on send one update each and ignore their sender, which is why others can
// call them directly after changing several boxes.
void TVORAXForm::cbInterpSpecPresClick(TObject*) { Options(*this).Update({U::InterpSpecPres}); }
void TVORAXForm::cbInterpTempSpecPresClick(TObject*) { Options(*this).Update({U::InterpTempSpecPres}); }
void TVORAXForm::cbInterpMassSpecPressClick(TObject*) { Options(*this).Update({U::InterpMassSpecPress}); }
void TVORAXForm::cbInterpScMassFracSpecPresClick(TObject*) { Options(*this).Update({U::InterpScMassFracSpecPres}); }
void TVORAXForm::cbSpecTempInterpClick(TObject*) { Options(*this).Update({U::SpecTempInterp}); }
void TVORAXForm::cbSpecMassInterpClick(TObject*) { Options(*this).Update({U::SpecMassInterp}); }
void TVORAXForm::cbFluidFluxInterpClick(TObject*) { Options(*this).Update({U::FluidFluxInterp}); }
void TVORAXForm::cbFluxDensityInterpClick(TObject*) { Options(*this).Update({U::FluxDensityInterp}); }
void TVORAXForm::cbFluxTempInterpClick(TObject*) { Options(*this).Update({U::FluxTempInterp}); }
void TVORAXForm::cbFluxMassFracInterpClick(TObject*) { Options(*this).Update({U::FluxMassFracInterp}); }
void TVORAXForm::cbFluxScMassFracInterpClick(TObject*) { Options(*this).Update({U::FluxScMassFracInterp}); }
void TVORAXForm::cbInitPresInterpClick(TObject*) { Options(*this).Update({U::InitPresInterp}); }
void TVORAXForm::cbWatTableInitialInterpClick(TObject*) { Options(*this).Update({U::WatTableInitialInterp}); }

}  // namespace vorax_gui
