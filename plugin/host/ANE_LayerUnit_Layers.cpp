// The layer classes: names, templates and their host work.
#include <string>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/ANE_LayerUnit_detail.h"
#include "plugin/host/CheckVersionFunction.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

namespace {

// One lock flag and its wording in the layer template. The option is a bit tested against a
// layer's Lock value.
struct LayerLockOption {
  TLayerLockSet option;
  const char* text;
  const char* text_before_4_2d;  // null: the same on every host
};

// The order here is the order of the texts in the Lock line, whatever order the flags were set in.
constexpr LayerLockOption kLayerLockOptions[] = {
    {TLayerLock::LockName, "Lock Name", nullptr},
    {TLayerLock::LockUnits, "Lock Units", nullptr},
    {TLayerLock::LockType, "Lock Type", nullptr},
    {TLayerLock::LockInfo, "Lock Info", nullptr},
    {TLayerLock::LockInterpMethod, "Lock Interp. Method", "Lock Eval Alg"},
    {TLayerLock::LockAllParams, "Lock All Params", nullptr},
    {TLayerLock::InhibitDelete, "Inhibit Delete", nullptr},
};

// A backslash before every double quote.
std::string escape_quotes(const std::string& line) {
  std::string s;
  for (const char c : line) {
    if (c == '"') s += '\\';
    s += c;
  }
  return s;
}

}  // namespace

// ---- T_ANE_MapsLayer

const TLayerClass T_ANE_MapsLayer::Class{"Maps", nullptr, ConstructLayer<T_ANE_MapsLayer>};

// Admit reads the layer's class name, so class_ has to be set in the initializer list, before the
// body runs. Only this base part exists while Admit runs, so Admit must not depend on anything a
// derived constructor sets later.
T_ANE_MapsLayer::T_ANE_MapsLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : class_(cls), owner_(Owner) {
  // The destructor does not run for an object whose constructor raised, so
  // the list must not keep it.
  if (Owner == nullptr || !Owner->Admit(this, Position)) throw EInvalidLayer();
}

// Detaching takes the layer out of its list's items, so code that may delete layers while walking
// a list has to go from the end. The constructor refuses a null owner, so owner_ needs no test.
T_ANE_MapsLayer::~T_ANE_MapsLayer() { owner_->Detach(this); }

// May delete the object itself; the caller must not touch the layer afterwards.
void T_ANE_MapsLayer::FreeByStatus(TStatus S) {
  if (Status == S) delete this;
}

std::string T_ANE_MapsLayer::NameTail() const {
  return CopyNumber != 0 ? std::to_string(CopyNumber) : std::string();
}

// The lookup uses the current name, so a reindexed layer must already be renamed in the host or it
// counts as missing. With a zero Host the lookup gives 0, and a present layer becomes new.
void T_ANE_MapsLayer::MarkMissingAsNew(ANE_HANDLE Host) {
  if (Status == kPresent && FindInHost(Host) == 0) Status = kNew;
}

// Only a layer held by an indexed list has a number in its name; for the others this part is
// empty.
std::string T_ANE_MapsLayer::IndexText() const {
  const auto* list = dynamic_cast<const T_ANE_IndexedLayerList*>(owner_);
  return list != nullptr ? std::to_string(list->Index) : std::string();
}

// OldIndex keeps the number the host still knows until CommitIndexes overwrites it.
std::string T_ANE_MapsLayer::OldIndexText() const {
  const auto* list = dynamic_cast<const T_ANE_IndexedLayerList*>(owner_);
  return list != nullptr ? std::to_string(list->OldIndex) : std::string();
}

// With an empty prefix, the name "Top", the suffix " Unit", index 3 and CopyNumber 2, this gives
// "Top Unit32"; with CopyNumber 0 it gives "Top Unit3".
std::string T_ANE_MapsLayer::FullName() const {
  return NamePrefix() + LayerName() + NameSuffix() + IndexText() + NameTail();
}

// Differs from FullName only in the index, so outside indexed lists both give the same name.
std::string T_ANE_MapsLayer::OldFullName() const {
  return NamePrefix() + LayerName() + NameSuffix() + OldIndexText() + NameTail();
}

// With the LockName and LockType bits set, the line reads Lock: "Lock Name, Lock Type". With no
// known bit set there is no line at all.
std::string T_ANE_MapsLayer::LockText(ANE_HANDLE Host) const {
  std::string texts;
  for (const auto& o : kLayerLockOptions) {
    if ((Lock & o.option) == 0) continue;
    const char* text =
        o.text_before_4_2d == nullptr || CheckHostVersion(Host, 4, 2, 0, 'd') ? o.text
                                                                              : o.text_before_4_2d;
    texts += (texts.empty() ? "" : ", ") + std::string(text);
  }
  return texts.empty() ? std::string() : "\tLock: \"" + texts + "\"\n";
}

// Builds the whole layer block, parameters included, so that AddToHost can create the layer and
// its parameters in one call. A hook that returns an empty string simply leaves its line out, as
// the reverse lines do on older hosts.
std::string T_ANE_MapsLayer::TemplateText(ANE_HANDLE Host) {
  std::string t = "Layer:\n{\n";
  t += "\tName: \"" + FullName() + "\"\n";
  t += "\tUnits: \"" + Units() + "\"\n";
  t += "\tType: \"" + LayerType + "\"\n";
  t += "\tVisible: " + YesNoText(Visible) + "\n";
  t += InterpretationText();
  t += ReverseXText(Host);
  t += ReverseYText(Host);
  t += DomainDensityText();
  t += LockText(Host);
  t += "\t\n";
  t += ParametersText(Host);
  t += TemplateLinesText();
  t += "}\n";
  return t;
}

ANE_HANDLE T_ANE_MapsLayer::FindInHost(ANE_HANDLE Host) const {
  return Host == 0 ? 0 : ane::layer_get_handle_by_name(Host, FullName());
}

ANE_HANDLE T_ANE_MapsLayer::FindInHostByOldName(ANE_HANDLE Host) const {
  return Host == 0 ? 0 : ane::layer_get_handle_by_name(Host, OldFullName());
}

// Searches by the old name because the host has not been told of a new index yet when layers are
// removed. A layer the host does not have is skipped.
void T_ANE_MapsLayer::RemoveFromHost(ANE_HANDLE Host) {
  if (const ANE_HANDLE layer = FindInHostByOldName(Host); layer != 0)
    ane::layer_remove(Host, layer, -1);
}

void T_ANE_MapsLayer::RenameReindexed(ANE_HANDLE Host) {
  if (Status != kPresent && IndexText() == OldIndexText()) return;
  // This has to run before CommitIndexes: once OldIndex equals Index, the old name is the new one
  // and the host's layer can no longer be found.
  if (const ANE_HANDLE layer = FindInHostByOldName(Host); layer != 0)
    ane::layer_rename(Host, layer, FullName());
}

void T_ANE_MapsLayer::AddToHost(ANE_HANDLE Host) {
  if (Status != kNew) return;
  const std::string text = TemplateText(Host);
  // The predecessor fixes the place in the host's layer order. It is looked up by its current
  // name, so renaming must be finished before new layers are added; with no predecessor the handle
  // is 0.
  const T_ANE_MapsLayer* before = PresentPredecessor();
  const ANE_HANDLE after = before != nullptr ? before->FindInHost(Host) : 0;
  ane::layer_add_by_template(Host, text, after);
  // Marking the layer present now lets the next new layer find this one as its predecessor.
  Status = kPresent;
  // The parameters came with the template.
  ClearNewParameters();
}

// An indexed list reaches the structure through its container, other lists through their owner.
// The result is null when that owner is not a structure.
TLayerStructure* T_ANE_MapsLayer::Structure() const {
  if (const auto* list = dynamic_cast<const T_ANE_IndexedLayerList*>(owner_))
    return list->Container()->Structure();
  return dynamic_cast<TLayerStructure*>(owner_->Owner());
}

// Finds the nearest layer before this one that the host already has. It looks in the layer's own
// list first, then back through the earlier element-layer lists, and last in the pre-unit layers.
// For a layer in the third element list, IndexOf is 2, so lists 1 and 0 are searched before the
// pre-unit layers. A layer in the pre-unit list has nothing further to search.
T_ANE_MapsLayer* T_ANE_MapsLayer::PresentPredecessor() const {
  if (T_ANE_MapsLayer* layer = owner_->PresentPredecessor(this)) return layer;
  const TLayerStructure* structure = Structure();
  if (structure == nullptr) return nullptr;
  const T_ANE_ListOfIndexedLayerLists& units = structure->UnitLayerLists();
  int earlier_lists = 0;  // the element-layer lists to search, from the last of them
  if (const auto* list = dynamic_cast<const T_ANE_IndexedLayerList*>(owner_))
    earlier_lists = units.IndexOf(list);
  else if (owner_ == &structure->PostUnitLayers())
    earlier_lists = units.Count();
  else
    return nullptr;
  // A null layer is in no list, so the search starts at the list's last layer.
  for (int i = earlier_lists - 1; i >= 0; --i)
    if (T_ANE_MapsLayer* layer = units.GetItem(i)->PresentPredecessor(nullptr)) return layer;
  return structure->PreUnitLayers().PresentPredecessor(nullptr);
}

// A new layer was never sent to the host, so it can be destroyed at once, and the pointer is then
// dead. Any other layer is only marked, so that DeleteMarked can still find its name and take it
// out of the host.
void T_ANE_MapsLayer::Delete() {
  if (Status == kNew) delete this;
  else Status = kMarkedForRemoval;
}

void T_ANE_MapsLayer::Undelete() {
  if (Status == kMarkedForRemoval) Status = kPresent;
}

// ---- T_ANE_GroupLayer

const TLayerClass T_ANE_GroupLayer::Class{"New Group Layer", &T_ANE_MapsLayer::Class,
                                          ConstructLayer<T_ANE_GroupLayer>};

T_ANE_GroupLayer::T_ANE_GroupLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_MapsLayer(cls, Owner, Position) {
  LayerType = "Group";
}

// ---- T_ANE_Layer

const TLayerClass T_ANE_Layer::Class{"New Layer", &T_ANE_MapsLayer::Class,
                                     ConstructLayer<T_ANE_Layer>};

// The base constructor has already admitted the layer, so a refused layer raises before these
// parameter lists are made.
T_ANE_Layer::T_ANE_Layer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_MapsLayer(cls, Owner, Position) {
  LayerType = "Information";
  param_list_ = std::make_unique<T_ANE_ParameterList>(this);
  unit_param_lists_ = std::make_unique<T_ANE_ListOfIndexedParameterLists>(this);
  time_param_lists_ = std::make_unique<T_ANE_ListOfIndexedParameterLists>(this);
}

// The parameter lists are destroyed before the base destructor detaches the layer from its list.
T_ANE_Layer::~T_ANE_Layer() = default;

std::string T_ANE_Layer::ParametersText(ANE_HANDLE Host) {
  return ParamList().TemplateText(Host) + UnitParamLists().TemplateText(Host) +
         TimeParamLists().TemplateText(Host);
}

// Leaves the layer's own Status alone; T_ANE_LayerList::SetStatus sets that separately.
void T_ANE_Layer::SetParametersStatus(TStatus S) {
  ParamList().SetStatus(S);
  UnitParamLists().SetStatus(S);
  TimeParamLists().SetStatus(S);
}

// The return after the delete is essential, since the parameter lists are gone with the layer.
void T_ANE_Layer::FreeByStatus(TStatus S) {
  if (Status == S) {
    delete this;
    return;
  }
  ParamList().FreeByStatus(S);
  UnitParamLists().FreeByStatus(S);
  TimeParamLists().FreeByStatus(S);
}

void T_ANE_Layer::RenumberIndexedLists() {
  UnitParamLists().RenumberIndexedLists();
  TimeParamLists().RenumberIndexedLists();
}

void T_ANE_Layer::CommitIndexes() {
  UnitParamLists().CommitIndexes();
  TimeParamLists().CommitIndexes();
}

// Uses the old name, so it belongs before the layers are renamed. One lookup serves all three
// groups of parameters.
void T_ANE_Layer::DeleteMarkedParameters(ANE_HANDLE Host) {
  const ANE_HANDLE layer = FindInHostByOldName(Host);
  ParamList().DeleteMarked(Host, layer);
  UnitParamLists().DeleteMarked(Host, layer);
  TimeParamLists().DeleteMarked(Host, layer);
}

// Here the layer is searched by its new name, so the layer itself must be renamed before its
// parameters are.
void T_ANE_Layer::RenameReindexedParameters(ANE_HANDLE Host) {
  const ANE_HANDLE layer = FindInHost(Host);
  UnitParamLists().RenameReindexed(Host, layer);
  TimeParamLists().RenameReindexed(Host, layer);
}

void T_ANE_Layer::AddNewParameters(ANE_HANDLE Host) {
  const ANE_HANDLE layer = FindInHost(Host);
  ParamList().AddNew(Host, layer);
  UnitParamLists().AddNew(Host, layer);
  TimeParamLists().AddNew(Host, layer);
}

void T_ANE_Layer::ClearNewParameters() {
  ParamList().ClearNew();
  UnitParamLists().ClearNew();
  TimeParamLists().ClearNew();
}

void T_ANE_Layer::SortParameters() {
  ParamList().SortParameters();
  UnitParamLists().SortParameters();
  TimeParamLists().SortParameters();
}

void T_ANE_Layer::SetParameterExpressions(ANE_HANDLE Host) {
  const ANE_HANDLE layer = FindInHost(Host);
  ParamList().SendExpressions(Host, layer);
  UnitParamLists().SendExpressions(Host, layer);
  TimeParamLists().SendExpressions(Host, layer);
}

// When the whole layer is missing, its parameters are not checked one by one, because AddToHost
// will send them with the template.
void T_ANE_Layer::MarkMissingAsNew(ANE_HANDLE Host) {
  if (Status != kPresent) return;
  const ANE_HANDLE layer = FindInHost(Host);
  if (layer == 0) {
    Status = kNew;
    return;
  }
  ParamList().MarkMissingAsNew(Host, layer);
  UnitParamLists().MarkMissingAsNew(Host, layer);
  TimeParamLists().MarkMissingAsNew(Host, layer);
}

// UseOldName must match the state of the host: true before the layers are renamed, false after.
void T_ANE_Layer::SendUnits(ANE_HANDLE Host, bool UseOldName) {
  const ANE_HANDLE layer = UseOldName ? FindInHostByOldName(Host) : FindInHost(Host);
  ParamList().SendUnits(Host, layer, UseOldName);
  UnitParamLists().SendUnits(Host, layer, UseOldName);
  TimeParamLists().SendUnits(Host, layer, UseOldName);
}

void T_ANE_Layer::MarkUnitsChanged() {
  ParamList().MarkUnitsChanged();
  UnitParamLists().MarkUnitsChanged();
  TimeParamLists().MarkUnitsChanged();
}

// ---- information, domain, density and data layers

const TLayerClass T_ANE_InfoLayer::Class{"New Information Layer", &T_ANE_Layer::Class,
                                         ConstructLayer<T_ANE_InfoLayer>};

T_ANE_InfoLayer::T_ANE_InfoLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_Layer(cls, Owner, Position) {}

std::string T_ANE_InfoLayer::InterpretationText() const {
  static const char* const kMethods[] = {"Nearest", "Exact", "Interpolate"};
  // Methods 0, 1 and 2 give Nearest, Exact and Interpolate; a larger value leaves the text after
  // the colon empty.
  const char* method = InterpMethod < std::size(kMethods) ? kMethods[InterpMethod] : "";
  return std::string("\tInterpretation Method: ") + method + "\n";
}

const TLayerClass T_ANE_DomainOutlineLayer::Class{kDomainOutlineLayerName, &T_ANE_InfoLayer::Class,
                                                  ConstructLayer<T_ANE_DomainOutlineLayer>};

T_ANE_DomainOutlineLayer::T_ANE_DomainOutlineLayer(const TLayerClass& cls,
                                                   T_ANE_LayerList* Owner, int Position)
    : T_ANE_InfoLayer(cls, Owner, Position) {
  LayerType = "Domain";
}

const TLayerClass T_ANE_DensityLayer::Class{kDensityLayerName, &T_ANE_InfoLayer::Class,
                                            ConstructLayer<T_ANE_DensityLayer>};

const TLayerClass T_ANE_DataLayer::Class{"Data", &T_ANE_InfoLayer::Class,
                                         ConstructLayer<T_ANE_DataLayer>};

T_ANE_DataLayer::T_ANE_DataLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_InfoLayer(cls, Owner, Position) {
  LayerType = "Data";
  Visible = false;
  // No lock bit is set, so LockText writes no line for a data layer unless Lock is changed later.
  Lock = 0;
}

// ---- mesh and grid layers

const TLayerClass T_ANE_TriMeshLayer::Class{"TriMesh", &T_ANE_Layer::Class,
                                            ConstructLayer<T_ANE_TriMeshLayer>};

T_ANE_TriMeshLayer::T_ANE_TriMeshLayer(const TLayerClass& cls, T_ANE_LayerList* Owner,
                                       int Position)
    : T_ANE_Layer(cls, Owner, Position) {
  LayerType = "Mesh";
}

std::string T_ANE_TriMeshLayer::DomainDensityText() const {
  return "\tDomain Layer: \"" + DomainLayerName + "\"\n\tDensity Layer: \"" + DensityLayerName +
         "\"\n";
}

// The lines stand between double quotes in the template, so quotes inside them are escaped: a line
// say "x" is written as say \"x\". Without lines the whole block is left out.
std::string T_ANE_TriMeshLayer::TemplateLinesText() const {
  if (TemplateLines.Empty()) return {};
  std::string t = "\n\tTemplate: \n\t{\n";
  for (const std::string& line : TemplateLines) t += "\t\tLine: \"" + escape_quotes(line) + "\"\n";
  return t + "\t}\n";
}

const TLayerClass T_ANE_GridLayer::Class{"Grid", &T_ANE_TriMeshLayer::Class,
                                         ConstructLayer<T_ANE_GridLayer>};

T_ANE_GridLayer::T_ANE_GridLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_TriMeshLayer(cls, Owner, Position) {
  // The base constructors run first, so the type goes from Information to Mesh and ends as Grid.
  LayerType = "Grid";
}

namespace {
// Written from host 4.2e on.
std::string reverse_line(ANE_HANDLE Host, const char* axis, bool reverse) {
  if (!CheckHostVersion(Host, 4, 2, 0, 'e')) return {};
  return std::string("\tReverse Grid ") + axis + " Direction: " + YesNoText(reverse) + "\n";
}
}  // namespace

std::string T_ANE_GridLayer::ReverseXText(ANE_HANDLE Host) const {
  return reverse_line(Host, "X", ReverseX);
}

std::string T_ANE_GridLayer::ReverseYText(ANE_HANDLE Host) const {
  return reverse_line(Host, "Y", ReverseY);
}

}  // namespace vorax_gui
