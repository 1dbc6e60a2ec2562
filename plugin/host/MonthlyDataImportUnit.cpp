/*
 * Recognises a host layer by the parameters it has and offers its time-varying data sets for
 * import. FindImportProbe walks an ordered table of parameter names, ImportTemplateLayer turns the
 * row found into a layer of the plugin's own structure, and FillImportChoices takes the candidate
 * names from that layer's first period. The form keeps two lists filled in parallel, one for the
 * data set to import and one for those to reset, and the same index means the same data set in
 * both.
 */
#include "plugin/host/MonthlyDataImportUnit.h"

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/FormParts.h"
#include "plugin/host/ShowHelpUnit.h"
#include "plugin/host/VORAXLayers.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {
namespace {

constexpr char kNotImportable[] = "You can not import temporal data for this layer";
constexpr char kTimeName[] = "Time";
constexpr int kItemHeight = 23;
constexpr int kItemsMargin = 15;

using P = TImportLayerPlace;

// The first matching row wins, so order decides for a layer that answers several. An aquifer
// influence layer with "Weighting Factor" is caught by the second row and never gets as far as
// "Density1". Rows with a null template still matter: they claim a layer as not importable before
// later rows are tried. kDensityProbe below refers to a row by index, so adding or removing a row
// above it means changing that index.
const TImportProbe kProbes[] = {
    {"Active Area Element Layer1", false, nullptr, P::None},
    {"Weighting Factor", false, &THorAqInflLayer, P::Unit1},
    {"Potential Energy per Unit Mass", true, &THorAqLeakageLayer, P::Unit1},
    {"Longitudinal", false, nullptr, P::None},
    {"Distribution Coefficient Element Layer", true, nullptr, P::None},
    {"Grid Density", false, nullptr, P::None},
    {"Max Evapotranspiration", true, &THorETLayer, P::PreUnit},
    {"Heat Capacity Element Layer", true, nullptr, P::None},
    {"Initial Mass Fraction", false, nullptr, P::None},
    {"Initial Scaled Mass Fraction", false, nullptr, P::None},
    {"Initial Pressure NL", true, nullptr, P::None},
    {"Initial Temperature NL", true, nullptr, P::None},
    {"Initial Water Table", false, nullptr, P::None},
    {"kx", false, nullptr, P::None},
    {"Porosity Element Layer1", false, nullptr, P::None},
    {"River Bed Permeability", false, &TRiverLayer, P::PreUnit},
    {"Upward Fluid Flux", true, &THorSpecFluxLayer, P::Unit1},
    {"Fluid Flux", true, &TVerSpecFluxLayer, P::Unit1},
    {"Specified Pressure", true, &TSpecifiedStateLayer, P::Unit1},
    {"Specified Temperature", true, &TSpecifiedStateLayer, P::Unit1},
    {"Specified Mass Fraction", true, &TSpecifiedStateLayer, P::Unit1},
    {"Specified Scaled Mass Fraction", true, &TSpecifiedStateLayer, P::Unit1},
    {"X Conductivity", false, nullptr, P::None},
    {"Vertical Compressibility Element Layer1", false, nullptr, P::None},
    {"Flow Rate", true, &TWellLayer, P::PreUnit},
    {"Density", true, &THorAqLeakageLayer, P::Unit1},
    {"Thermal Diffusivity", false, nullptr, P::None},
};

// The probe of "Density1", which aquifer influence layers without weighting
// factors answer as well as leakage layers.
const TImportProbe& kDensityProbe = kProbes[25];

// The host call gives a negative index for a name the layer lacks; 0 is a valid parameter.
bool ParameterExists(ANE_HANDLE Host, ANE_HANDLE LayerHandle, const std::string& Name) {
  return ane::layer_get_parameter_by_name(Host, LayerHandle, Name) >= 0;
}

// Looks in one list only, chosen by Place. Null comes back for Place None, for Unit1 when the
// structure has no unit lists, and when the list's layer of that name is absent or not a
// T_ANE_Layer.
T_ANE_Layer* LayerOf(const TLayerClass& Class, TImportLayerPlace Place,
                     const TLayerStructure& Structure) {
  const T_ANE_LayerList* list = nullptr;
  // Points into Structure, which keeps ownership; nothing is copied.
  if (Place == P::PreUnit) list = &Structure.PreUnitLayers();
  else if (Place == P::Unit1 && Structure.UnitLayerLists().Count() > 0)
    list = Structure.UnitLayerLists().GetItem(0);
  if (list == nullptr) return nullptr;
  return dynamic_cast<T_ANE_Layer*>(list->GetLayerByName(Class.LayerName()));
}

}  // namespace

std::string TImportProbe::ParameterName() const {
  // With PlusOne, "Flow Rate" is asked as "Flow Rate1", the name in the first period.
  return std::string(Parameter) + (PlusOne ? "1" : "");
}

std::span<const TImportProbe> ImportProbes() { return kProbes; }

// The pointer returned refers to the static table, so it stays valid and can be compared by
// address.
const TImportProbe* FindImportProbe(ANE_HANDLE Host, ANE_HANDLE LayerHandle) {
  for (const TImportProbe& probe : kProbes)
    if (ParameterExists(Host, LayerHandle, probe.ParameterName())) return &probe;
  return nullptr;
}

T_ANE_Layer* ImportTemplateLayer(const TImportProbe& Probe, const TLayerStructure& Structure) {
  if (Probe.Template == nullptr) return nullptr;
  T_ANE_Layer* layer = LayerOf(*Probe.Template, Probe.Place, Structure);
  // The row is recognised by its address, so pass the table's own row, as FindImportProbe returns
  // it; a copy would miss this second try.
  if (layer == nullptr && &Probe == &kDensityProbe)
    layer = LayerOf(THorAqInflLayer, P::Unit1, Structure);
  return layer;
}

TfrmImport::TfrmImport(TComponent* owner) : TForm(owner) {
  SetName("frmImport");
  SetCaption("Import Data");
  Position = TPosition::poScreenCenter;
  SetClientWidth(449);
  SetClientHeight(323);

  ScrollBox1 = AddControl<TScrollBox>(this, this, "ScrollBox1");
  ScrollBox1->SetBounds(0, 0, 449, 161);
  rgItems = AddControl<TRadioGroup>(this, ScrollBox1, "rgItems");
  rgItems->SetCaption("Data set to import");
  // Starts with room for the caption alone; FillImportChoices sets the final height once the items
  // are known.
  rgItems->SetBounds(0, 0, 425, kItemsMargin);
  GroupBox1 = AddControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Data sets to set to $N/A");
  GroupBox1->SetBounds(0, 161, 449, 121);
  clbReset = AddControl<TCheckListBox>(this, GroupBox1, "clbReset");
  clbReset->SetAlign(TAlign::alClient);
  btnOK = AddControl<TBitBtn>(this, this, "btnOK");
  btnOK->SetKind(TBitBtnKind::bkOK);
  // The click decides whether the form closes.
  btnOK->ModalResult = mrNone;
  btnOK->SetBounds(184, 290, 81, 25);
  btnCancel = AddControl<TBitBtn>(this, this, "btnCancel");
  btnCancel->SetKind(TBitBtnKind::bkCancel);
  btnCancel->SetBounds(272, 290, 81, 25);
  BitBtn1 = AddControl<TBitBtn>(this, this, "BitBtn1");
  BitBtn1->SetKind(TBitBtnKind::bkHelp);
  BitBtn1->SetCaption("&Help");
  BitBtn1->SetBounds(360, 290, 81, 25);
  for (TWinControl* control : std::initializer_list<TWinControl*>{rgItems, clbReset, btnOK, btnCancel, BitBtn1})
    control->TabStop = true;

  dlgOpenImport = new TOpenDialog(this);
  dlgOpenImport->SetName("dlgOpenImport");
  dlgOpenImport->DefaultExt = "txt";
  dlgOpenImport->Filter = "txt files|*.txt|All files|*.*";

  rgItems->OnClick = [this](TObject* Sender) { rgItemsClick(Sender); };
  btnOK->OnClick = [this](TObject* Sender) { btnOKClick(Sender); };
  BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
}

// Keeps the data set being imported from also being set to $N/A: its box is unticked and disabled.
// All others are enabled again, but a tick removed by an earlier choice does not come back. With
// no choice (-1) every box stays enabled.
void TfrmImport::rgItemsClick(TObject*) {
  const int chosen = rgItems->ItemIndex();
  for (int i = 0; i < clbReset->Items().Count(); ++i) {
    clbReset->SetItemEnabled(i, i != chosen);
    if (i == chosen) clbReset->SetChecked(i, false);
  }
}

void TfrmImport::btnOKClick(TObject*) {
  // Cancelling the file dialog leaves the form open with its choices intact. After OK the caller
  // finds the file name in dlgOpenImport.
  if (dlgOpenImport->Execute()) SetModalResult(mrOk);
}

void TfrmImport::BitBtn1Click(TObject*) { ShowHelpPage("import.htm"); }

// Appends to both lists without clearing them, so it expects a freshly made form.
bool FillImportChoices(TfrmImport& Form, ANE_HANDLE Host, ANE_HANDLE LayerHandle,
                       const TLayerStructure& Structure) {
  const TImportProbe* probe = FindImportProbe(Host, LayerHandle);
  T_ANE_Layer* layer = probe != nullptr ? ImportTemplateLayer(*probe, Structure) : nullptr;
  T_ANE_IndexedParameterList* first_period =
      layer != nullptr && layer->TimeParamLists().Count() > 0 ? layer->TimeParamLists().GetItem(0)
                                                              : nullptr;
  // Covers four cases at once: no row matched, the row has no template, the structure lacks the
  // layer, or the layer has no period lists.
  if (first_period == nullptr) {
    ShowMessage(kNotImportable);
    return false;
  }
  const TStringList& names = first_period->AllowedNames;
  for (int i = 0; i < names.Count(); ++i) {
    const std::string& name = names[i];
    // The structure may allow names that this host layer was not given, so each is checked with
    // the digit of the first period. The lists get the bare name without the digit.
    if (name == kTimeName || !ParameterExists(Host, LayerHandle, name + "1")) continue;
    Form.rgItems->Items().Add(name);
    Form.clbReset->Items().Add(name);
  }
  // Four data sets give 23 * 4 + 15 = 107, which fits the scroll box's 161; seven give 176 and
  // have to be scrolled.
  Form.rgItems->SetHeight(kItemHeight * Form.rgItems->Items().Count() + kItemsMargin);
  return true;
}

}  // namespace vorax_gui
