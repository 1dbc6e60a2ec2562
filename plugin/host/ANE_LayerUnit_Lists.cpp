// Layer lists and the family of element-layer lists.
#include <string>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/ANE_LayerUnit_detail.h"

namespace vorax_gui {

using namespace layer_detail;

// ---- T_ANE_LayerList

T_ANE_LayerList::T_ANE_LayerList(TLayerModelObject* Owner) : owner_(Owner) {
  // A null owner fails both casts and is refused as well.
  if (dynamic_cast<TLayerStructure*>(Owner) == nullptr &&
      dynamic_cast<T_ANE_ListOfIndexedLayerLists*>(Owner) == nullptr)
    throw EInvalidLayerListOwner();
}

// The loop ends because a layer's destructor calls Detach, which removes it from items_.
T_ANE_LayerList::~T_ANE_LayerList() {
  while (!items_.empty()) delete items_.back();
}

// Called from the layer's constructor while the derived parts do not exist yet, so only the class
// name is used. A false result makes that constructor raise EInvalidLayer.
bool T_ANE_LayerList::Admit(T_ANE_MapsLayer* Layer, int Position) {
  return admit(items_, NeverFilled, AllowedNames, Layer, Position, Layer->LayerClass().LayerName());
}

void T_ANE_LayerList::Detach(T_ANE_MapsLayer* Layer) { detach(items_, Layer); }

T_ANE_MapsLayer* T_ANE_LayerList::GetItem(int Index) const { return item_at(items_, Index); }

int T_ANE_LayerList::IndexOf(const T_ANE_MapsLayer* Layer) const { return index_of(items_, Layer); }

// Compares class names, not the full names shown in the host, and returns the first match whatever
// its status, so a layer marked for removal is found too.
T_ANE_MapsLayer* T_ANE_LayerList::GetLayerByName(std::string_view Name) const {
  for (T_ANE_MapsLayer* l : items_)
    if (l->LayerClass().LayerName() == Name) return l;
  return nullptr;
}

// Searches backwards from the layer, which is itself excluded. For a layer at index 2 it tries 1
// and 0; for null or a layer of another list it starts at the last item, so a list of four is
// tried from 3 down to 0.
T_ANE_MapsLayer* T_ANE_LayerList::PresentPredecessor(const T_ANE_MapsLayer* Layer) const {
  const int at = IndexOf(Layer);
  for (int i = (at >= 0 ? at : Count()) - 1; i >= 0; --i)
    if (items_[static_cast<size_t>(i)]->Status == kPresent) return items_[static_cast<size_t>(i)];
  return nullptr;
}

std::string T_ANE_LayerList::TemplateText(ANE_HANDLE Host) {
  std::string t;
  for (T_ANE_MapsLayer* l : items_) t += l->TemplateText(Host);
  return t;
}

void T_ANE_LayerList::SetStatus(TStatus S) {
  Status = S;
  for (T_ANE_MapsLayer* l : items_) l->Status = S;
  for (T_ANE_MapsLayer* l : items_) l->SetParametersStatus(S);
}

// A layer may delete itself here and leave items_; going from the end keeps the indexes still to
// be visited valid.
void T_ANE_LayerList::FreeByStatus(TStatus S) {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->FreeByStatus(S);
}

void T_ANE_LayerList::DeleteMarked(ANE_HANDLE Host) {
  for (int i = Count() - 1; i >= 0; --i) {
    T_ANE_MapsLayer* l = items_[static_cast<size_t>(i)];
    if (l->Status != kMarkedForRemoval) continue;
    // The host call comes first because it needs the layer object to build the old name.
    l->RemoveFromHost(Host);
    delete l;
  }
}

// Front to back matters: with A and B both new, A becomes present first, and B is then placed
// after it.
void T_ANE_LayerList::AddNew(ANE_HANDLE Host) {
  for (T_ANE_MapsLayer* l : items_)
    if (l->Status == kNew) l->AddToHost(Host);
}

// Only information layers and the classes derived from them take part; mesh and grid layers are
// passed over.
void T_ANE_LayerList::SendUnits(ANE_HANDLE Host, bool UseOldName) {
  for (T_ANE_MapsLayer* l : items_)
    if (auto* info = dynamic_cast<T_ANE_InfoLayer*>(l)) info->SendUnits(Host, UseOldName);
}

void T_ANE_LayerList::MarkUnitsChanged() {
  for (T_ANE_MapsLayer* l : items_)
    if (auto* info = dynamic_cast<T_ANE_InfoLayer*>(l)) info->MarkUnitsChanged();
}

void T_ANE_LayerList::MarkMissingAsNew(ANE_HANDLE Host) {
  for (T_ANE_MapsLayer* l : items_) l->MarkMissingAsNew(Host);
}

void T_ANE_LayerList::RenumberIndexedLists() {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->RenumberIndexedLists();
}

void T_ANE_LayerList::CommitIndexes() {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->CommitIndexes();
}

void T_ANE_LayerList::DeleteMarkedParameters(ANE_HANDLE Host) {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->DeleteMarkedParameters(Host);
}

void T_ANE_LayerList::RenameReindexedParameters(ANE_HANDLE Host) {
  for (int i = Count() - 1; i >= 0; --i)
    items_[static_cast<size_t>(i)]->RenameReindexedParameters(Host);
}

void T_ANE_LayerList::AddNewParameters(ANE_HANDLE Host) {
  for (T_ANE_MapsLayer* l : items_) l->AddNewParameters(Host);
}

void T_ANE_LayerList::SortParameters() {
  for (T_ANE_MapsLayer* l : items_) l->SortParameters();
}

void T_ANE_LayerList::SetParameterExpressions(ANE_HANDLE Host) {
  for (T_ANE_MapsLayer* l : items_) l->SetParameterExpressions(Host);
}

// Orders the layers by class name to follow AllowedNames. Only the order in this list changes;
// nothing is sent to the host.
void T_ANE_LayerList::SortLayers() {
  sort_into_allowed_order(items_, NeverFilled, AllowedNames,
                          [](const T_ANE_MapsLayer* l) { return l->LayerClass().LayerName(); });
}

void T_ANE_LayerList::DeleteAll() {
  // Marking the list as well keeps LayerForParameter from raising when a parameter is later wanted
  // on a layer that is gone.
  Status = kMarkedForRemoval;
  // Runs from the end because Delete destroys new layers at once, which shortens items_.
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->Delete();
}

// Only the first layer with that class name is considered. If its class does not inherit from
// LayerClass the result is null, even when a later layer would fit.
T_ANE_MapsLayer* T_ANE_LayerList::Find(const TLayerClass& LayerClass) const {
  T_ANE_MapsLayer* l = GetLayerByName(LayerClass.LayerName());
  return l != nullptr && l->LayerClass().InheritsFrom(LayerClass) ? l : nullptr;
}

// Repeating a call with the same Wanted adds no second layer. A wanted layer that was marked is
// restored instead of being created again, so it stays the same object and keeps its parameters.
// The result of Create is not kept, since the layer's constructor puts it into this list.
void T_ANE_LayerList::AddOrRemoveLayer(const TLayerClass& LayerClass, bool Wanted) {
  T_ANE_MapsLayer* found = Find(LayerClass);
  if (Wanted) {
    if (found != nullptr) found->Undelete();
    else LayerClass.Create(this, -1);
  } else if (found != nullptr) {
    found->Delete();
  }
}

// Decides whether a missing layer is an error. It raises only when a parameter is wanted in a list
// that is being kept; when the parameter is unwanted, or the list is marked for removal, null
// tells the caller to do nothing. A layer without parameter lists, such as a group layer, counts
// as not found.
T_ANE_Layer* T_ANE_LayerList::LayerForParameter(const TLayerClass& LayerClass, bool Wanted) const {
  if (auto* layer = dynamic_cast<T_ANE_Layer*>(Find(LayerClass))) return layer;
  if (Wanted && Status != kMarkedForRemoval) throw ELayerNotFound(LayerClass.LayerName());
  return nullptr;
}

void T_ANE_LayerList::AddOrRemoveParameter(const TLayerClass& LayerClass,
                                           const TParamClass& ParamClass, bool Wanted) {
  if (T_ANE_Layer* layer = LayerForParameter(LayerClass, Wanted))
    layer->AddOrRemoveParameter(ParamClass, Wanted);
}

void T_ANE_LayerList::AddOrRemoveUnitParameter(const TLayerClass& LayerClass,
                                               const TParamClass& ParamClass, bool Wanted) {
  if (T_ANE_Layer* layer = LayerForParameter(LayerClass, Wanted))
    layer->AddOrRemoveUnitParameter(ParamClass, Wanted);
}

void T_ANE_LayerList::AddOrRemoveTimeParameter(const TLayerClass& LayerClass,
                                               const TParamClass& ParamClass, bool Wanted) {
  if (T_ANE_Layer* layer = LayerForParameter(LayerClass, Wanted))
    layer->AddOrRemoveTimeParameter(ParamClass, Wanted);
}

// A missing layer is ignored here, unlike in AddOrRemoveParameter, where a wanted parameter can
// raise ELayerNotFound.
void T_ANE_LayerList::SetParameterChanged(const TLayerClass& LayerClass,
                                          const TParamClass& ParamClass, bool Flag,
                                          std::string_view ParamName) {
  if (auto* layer = dynamic_cast<T_ANE_Layer*>(Find(LayerClass)))
    layer->SetParameterChanged(ParamClass, ParamName, Flag);
}

void T_ANE_LayerList::SetTimeParameterChanged(const TLayerClass& LayerClass,
                                              const TParamClass& ParamClass, bool Flag,
                                              std::string_view ParamName) {
  if (auto* layer = dynamic_cast<T_ANE_Layer*>(Find(LayerClass)))
    layer->SetTimeParameterChanged(ParamClass, ParamName, Flag);
}

// New layers are not in the host yet, and marked ones are removed under their old name, so neither
// is renamed.
void T_ANE_LayerList::RenamePresent(ANE_HANDLE Host) {
  for (T_ANE_MapsLayer* l : items_)
    if (l->Status == kPresent) l->RenameReindexed(Host);
}

// ---- T_ANE_IndexedLayerList

T_ANE_IndexedLayerList::T_ANE_IndexedLayerList(T_ANE_ListOfIndexedLayerLists* Owner, int Position)
    : T_ANE_LayerList(Owner), container_(Owner) {
  // The list has to be in the container first, because its index is worked out from its place
  // there.
  attach(container_->items_, this, Position);
  Index = index_among_kept(container_->items_, this, kMarkedForRemoval);
  // With equal indexes a fresh list has no rename pending, and RenameReindexedLayers passes it
  // over.
  OldIndex = Index;
}

// Leaves the container first; the base destructor then deletes the layers.
T_ANE_IndexedLayerList::~T_ANE_IndexedLayerList() { detach(container_->items_, this); }

// A matching list goes as a whole, with its layers; otherwise the status is tested layer by layer.
// The object may be gone on return.
void T_ANE_IndexedLayerList::FreeByStatus(TStatus S) {
  if (Status == S) delete this;
  else T_ANE_LayerList::FreeByStatus(S);
}

// ---- T_ANE_ListOfIndexedLayerLists

T_ANE_ListOfIndexedLayerLists::T_ANE_ListOfIndexedLayerLists(TLayerStructure* Structure)
    : structure_(Structure) {}

// As with layers, the loop ends because a list detaches itself when deleted.
T_ANE_ListOfIndexedLayerLists::~T_ANE_ListOfIndexedLayerLists() {
  while (!items_.empty()) delete items_.back();
}

T_ANE_IndexedLayerList* T_ANE_ListOfIndexedLayerLists::GetItem(int Index) const {
  return item_at(items_, Index);
}

int T_ANE_ListOfIndexedLayerLists::IndexOf(const T_ANE_IndexedLayerList* List) const {
  return index_of(items_, List);
}

T_ANE_IndexedLayerList* T_ANE_ListOfIndexedLayerLists::Last() const {
  return items_.empty() ? nullptr : items_.back();
}

// Gives null when no kept list answers to the index I.
T_ANE_IndexedLayerList* T_ANE_ListOfIndexedLayerLists::GetNonDeletedItem(int I) const {
  const int raw = RawIndexOfNonDeleted(I);
  return raw < 0 ? nullptr : items_[static_cast<size_t>(raw)];
}

int T_ANE_ListOfIndexedLayerLists::RawIndexOfNonDeleted(int I) const {
  return raw_index_of_kept(items_, I, kMarkedForRemoval);
}

std::string T_ANE_ListOfIndexedLayerLists::TemplateText(ANE_HANDLE Host) {
  std::string t;
  for (auto* l : items_) t += l->TemplateText(Host);
  return t;
}

void T_ANE_ListOfIndexedLayerLists::SetStatus(TStatus S) {
  for (auto* l : items_) l->SetStatus(S);
}

// Backwards, because a list that matches deletes itself and drops out of items_.
void T_ANE_ListOfIndexedLayerLists::FreeByStatus(TStatus S) {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->FreeByStatus(S);
}

// Removes marked layers only. The lists themselves stay, even when emptied, until FreeByStatus or
// the destructor deletes them.
void T_ANE_ListOfIndexedLayerLists::DeleteMarked(ANE_HANDLE Host) {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->DeleteMarked(Host);
}

// Earlier lists go first, so a new layer that opens a later list can find its predecessor in them.
void T_ANE_ListOfIndexedLayerLists::AddNew(ANE_HANDLE Host) {
  for (auto* l : items_) l->AddNew(Host);
}

void T_ANE_ListOfIndexedLayerLists::SendUnits(ANE_HANDLE Host, bool UseOldName) {
  for (auto* l : items_) l->SendUnits(Host, UseOldName);
}

void T_ANE_ListOfIndexedLayerLists::MarkUnitsChanged() {
  for (auto* l : items_) l->MarkUnitsChanged();
}

void T_ANE_ListOfIndexedLayerLists::MarkMissingAsNew(ANE_HANDLE Host) {
  for (auto* l : items_) l->MarkMissingAsNew(Host);
}

// Numbers the lists from 1 in their present order, marked ones included, so marked lists must be
// freed beforehand if the kept ones are to be numbered without gaps. OldIndex is left alone,
// because the renaming step still needs it to find the host's names.
void T_ANE_ListOfIndexedLayerLists::RenumberIndexedLists() {
  for (int i = 0; i < Count(); ++i) items_[static_cast<size_t>(i)]->Index = i + 1;
  for (auto* l : items_) l->RenumberIndexedLists();
}

// Closes a round of renumbering. It must come after the host renames, since the old names cannot
// be rebuilt from here on.
void T_ANE_ListOfIndexedLayerLists::CommitIndexes() {
  for (auto* l : items_) l->OldIndex = l->Index;
  for (auto* l : items_) l->CommitIndexes();
}

void T_ANE_ListOfIndexedLayerLists::DeleteMarkedParameters(ANE_HANDLE Host) {
  for (auto* l : items_) l->DeleteMarkedParameters(Host);
}

void T_ANE_ListOfIndexedLayerLists::RenameReindexedParameters(ANE_HANDLE Host) {
  for (auto* l : items_) l->RenameReindexedParameters(Host);
}

void T_ANE_ListOfIndexedLayerLists::AddNewParameters(ANE_HANDLE Host) {
  for (auto* l : items_) l->AddNewParameters(Host);
}

void T_ANE_ListOfIndexedLayerLists::SortParameters() {
  for (auto* l : items_) l->SortParameters();
}

void T_ANE_ListOfIndexedLayerLists::SetParameterExpressions(ANE_HANDLE Host) {
  for (auto* l : items_) l->SetParameterExpressions(Host);
}

void T_ANE_ListOfIndexedLayerLists::SortLayers() {
  for (auto* l : items_) l->SortLayers();
}

void T_ANE_ListOfIndexedLayerLists::RenameReindexedLayers(ANE_HANDLE Host) {
  // A list that moves up takes the names of the one after it, which has moved first.
  for (int i = Count() - 1; i >= 0; --i) {
    T_ANE_IndexedLayerList* l = items_[static_cast<size_t>(i)];
    // With a list inserted in front, old numbers 1, 2, 3 become 2, 3, 4. Going from the end
    // renames 3 to 4, then 2 to 3, then 1 to 2, so the target name is already free.
    if (l->OldIndex < l->Index) l->RenamePresent(Host);
  }
  // Lists that move down go front to back for the same reason: after the first list is removed, 2
  // becomes 1 before 3 becomes 2.
  for (T_ANE_IndexedLayerList* l : items_)
    if (l->Index < l->OldIndex) l->RenamePresent(Host);
}

void T_ANE_ListOfIndexedLayerLists::AddOrRemoveLayer(const TLayerClass& LayerClass, bool Wanted) {
  for (auto* l : items_) l->AddOrRemoveLayer(LayerClass, Wanted);
}

void T_ANE_ListOfIndexedLayerLists::AddOrRemoveParameter(const TLayerClass& LayerClass,
                                                         const TParamClass& ParamClass,
                                                         bool Wanted) {
  // A kept list without the layer raises when the parameter is wanted, and the lists before it
  // have then already been changed.
  for (auto* l : items_) l->AddOrRemoveParameter(LayerClass, ParamClass, Wanted);
}

void T_ANE_ListOfIndexedLayerLists::AddOrRemoveTimeParameter(const TLayerClass& LayerClass,
                                                             const TParamClass& ParamClass,
                                                             bool Wanted) {
  for (auto* l : items_) l->AddOrRemoveTimeParameter(LayerClass, ParamClass, Wanted);
}

}  // namespace vorax_gui
