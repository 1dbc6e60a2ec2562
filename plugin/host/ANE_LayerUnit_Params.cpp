// Parameters, their lists and the families of indexed lists.
#include <string>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/ANE_LayerUnit_detail.h"
#include "plugin/host/CheckVersionFunction.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

using namespace layer_detail;

namespace {

// One row ties a lock bit to the text the template uses for it; LockText walks the rows and tests
// each bit against the parameter's Lock.
struct ParamLockOption {
  TParamLockSet option;
  const char* text;
  char from_letter;  // of host 4.2; 0: every host
};

// The order of the rows is the order of the texts in the Lock line. A row with a letter is written
// only when CheckHostVersion accepts 4.2.0 with that letter, so an older host does not get the
// option.
constexpr ParamLockOption kParamLockOptions[] = {
    {TParamLock::LockName, "Lock Name", 0},
    {TParamLock::LockUnits, "Lock Units", 0},
    {TParamLock::LockType, "Lock Type", 0},
    {TParamLock::LockInfo, "Lock Info", 0},
    {TParamLock::LockDefVal, "Lock Def Val", 0},
    {TParamLock::DontOverride, "Dont Override", 0},
    {TParamLock::InhibitDelete, "Inhibit Delete", 0},
    {TParamLock::LockKind, "Lock Kind", 'd'},
    {TParamLock::DontEvalColor, "Dont Eval Color", 'g'},
};

// The text of a code, empty for a code without one.
template <size_t N>
std::string code_text(const char* const (&texts)[N], unsigned code) {
  // A code of N or more gives the empty text instead of reading past the array. A negative code
  // becomes a huge unsigned number and ends up there too.
  return code < N ? texts[code] : "";
}

// The last present parameter of a list, null when none.
T_ANE_Param* last_present(const T_ANE_ParameterList& list) {
  for (int i = list.Count() - 1; i >= 0; --i)
    if (list.GetItem(i)->Status == kPresent) return list.GetItem(i);
  return nullptr;
}

// Searches backward from the list just ahead of before: with before = 2 it looks at list 1, then
// list 0, and with before = 0 it returns null. With skip_marked, a list marked for removal is
// passed over whole, whatever the status of its parameters.
T_ANE_Param* last_present_of_lists(const T_ANE_ListOfIndexedParameterLists& lists, int before,
                                   bool skip_marked) {
  for (int i = before - 1; i >= 0; --i) {
    const T_ANE_IndexedParameterList* list = lists.GetItem(i);
    if (skip_marked && list->Status == kMarkedForRemoval) continue;
    if (T_ANE_Param* p = last_present(*list)) return p;
  }
  return nullptr;
}

// The rule of the dialog's changes for the parameter of cls in one list.
void add_or_remove(T_ANE_ParameterList& list, const TParamClass& cls, bool Wanted) {
  // The search goes by the parameter name of the class, so at most one parameter of that name is
  // created here, however often the dialog asks for it.
  T_ANE_Param* found = list.FindByName(cls);
  if (Wanted) {
    // Undelete only takes back a removal mark, so a parameter that is new or present stays as it
    // is.
    if (found != nullptr) found->Undelete();
    else cls.Create(&list, -1);
  } else if (found != nullptr) {
    // A parameter that is still new is freed by this call, so found must not be used afterwards.
    found->Delete();
  }
}

}  // namespace

// ---- T_ANE_Param

const TParamClass T_ANE_Param::Class{"New Parameter", nullptr, nullptr};

// Constructing a parameter also places it in the list, which then owns it and deletes it in its
// own destructor. EInvalidParameter is thrown for a null owner or for a name that the list does
// not allow.
T_ANE_Param::T_ANE_Param(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
    : class_(cls), owner_(Owner) {
  // The destructor does not run for an object whose constructor raised, so
  // the list must not keep it.
  if (Owner == nullptr || !Owner->Admit(this, Position)) throw EInvalidParameter();
}

// Deleting a parameter takes it out of its list at once. Loops that may delete parameters
// therefore run from the back, and the list's destructor relies on this to reach its end.
T_ANE_Param::~T_ANE_Param() { owner_->Detach(this); }

std::string T_ANE_Param::ParameterType() const { return NotLayerParam ? "" : "Layer"; }

std::string T_ANE_Param::Value() const { return "0"; }

// The index under which the host knows the parameter until CommitIndexes runs; empty when the
// parameter is not in an indexed list.
std::string T_ANE_Param::OldIndexText() const {
  const auto* list = dynamic_cast<const T_ANE_IndexedParameterList*>(owner_);
  return list != nullptr ? std::to_string(list->OldIndex) : std::string();
}

std::string T_ANE_Param::IndexText() const {
  const auto* list = dynamic_cast<const T_ANE_IndexedParameterList*>(owner_);
  return list != nullptr ? std::to_string(list->Index) : std::string();
}

std::string T_ANE_Param::RootName() const { return ParameterName(); }

// The name under the current index. With empty prefix, suffix and tail, a root name "Top" in the
// list with Index 3 gives "Top3".
std::string T_ANE_Param::FullName() const {
  return NamePrefix() + RootName() + NameSuffix() + IndexText() + NameTail();
}

// Differs from FullName only between renumbering and CommitIndexes: with OldIndex 3 and Index 2
// this is still "Top3" while FullName is already "Top2". Both must be built from the same pieces,
// or the host lookup before a rename misses.
std::string T_ANE_Param::OldFullName() const {
  return NamePrefix() + RootName() + NameSuffix() + OldIndexText() + NameTail();
}

// Joins the texts of the set bits with commas, as in "Lock Name, Lock Units". When no text applies
// the whole line is left out, rather than written with an empty value.
std::string T_ANE_Param::LockText(ANE_HANDLE Host) const {
  std::string texts;
  for (const auto& o : kParamLockOptions) {
    if ((Lock & o.option) == 0) continue;
    if (o.from_letter != 0 && !CheckHostVersion(Host, 4, 2, 0, o.from_letter)) continue;
    texts += (texts.empty() ? "" : ", ") + std::string(o.text);
  }
  return texts.empty() ? std::string() : "\t\tLock: \"" + texts + "\"\n";
}

std::string T_ANE_Param::TemplateText(ANE_HANDLE Host) {
  std::string t = "\tParameter: \n\t{\n";
  t += "\t\tName: \"" + FullName() + "\"\n";
  t += "\t\tUnits: \"" + Units() + "\"\n";
  t += "\t\tValue Type: " + ValueType() + "\n";
  t += "\t\tValue: \"" + Value() + "\"\n";
  t += "\t\tParameter Type: " + ParameterType() + "\n";
  t += LockText(Host);
  t += "\t}\n";
  // The text above already carries the current units, so a later SendUnits has nothing to send.
  // This is why the method is not const.
  UnitsChanged = false;
  return t;
}

// Gives the host's index of the parameter, and -1 when there is no layer; callers take a negative
// index as "not in the host". UseOldName must be true as long as the host has not been given the
// new index.
int32_t T_ANE_Param::FindInHost(ANE_HANDLE Host, bool UseOldName, ANE_HANDLE Layer) const {
  if (Layer == 0) return -1;
  return ane::layer_get_parameter_by_name(Host, Layer, UseOldName ? OldFullName() : FullName());
}

void T_ANE_Param::RemoveFromHost(ANE_HANDLE Host, ANE_HANDLE Layer) {
  if (Layer == 0) return;
  // Removal comes before renaming in the update, so the host is searched by the old name.
  const int32_t index = FindInHost(Host, true, Layer);
  if (index >= 0) ane::layer_remove_parameter(Host, Layer, index, -1);
}

// Searches by the old index and sets the name with the new one, so it must run after renumbering
// and before CommitIndexes. A parameter that the host lacks is left alone.
void T_ANE_Param::RenameReindexed(ANE_HANDLE Host, ANE_HANDLE Layer) {
  if (Layer == 0) return;
  const int32_t index = FindInHost(Host, true, Layer);
  if (index < 0) return;
  ane::layer_rename_parameter(Host, Layer, index, FullName());
  // Expressions may name the index.
  ValueChanged = true;
}

void T_ANE_Param::AddToHost(ANE_HANDLE Host, ANE_HANDLE Layer) {
  if (Status != kNew || Layer == 0) return;
  // The predecessor decides the place in the host's layer. Since the status becomes present right
  // after the addition, the next new parameter finds this one: for new A and B in an otherwise
  // empty layer, A is added with -1 and B with the index of A.
  const T_ANE_Param* before = PresentPredecessor();
  const int32_t position = before != nullptr ? before->FindInHost(Host, false, Layer) : -1;
  ane::layer_add_parameters_by_template(Host, Layer, TemplateText(Host), position);
  Status = kPresent;
}

void T_ANE_Param::SendExpression(ANE_HANDLE Host, ANE_HANDLE Layer) {
  if (!HasExpression || !ValueChanged) return;
  const int32_t index = FindInHost(Host, false, Layer);
  if (index >= 0) ane::layer_set_parameter_expression(Host, Layer, index, Value());
  ValueChanged = false;
}

// UseOldName says which name the host holds at the time of the call: the old one before the
// renaming, the current one after it.
void T_ANE_Param::SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer, bool UseOldName) {
  if (!UnitsChanged) return;
  const int32_t index = FindInHost(Host, UseOldName, Layer);
  if (index >= 0) ane::layer_parameter_property_set(Host, index, Layer, "Units", Units());
  UnitsChanged = false;
}

// Turns a lost parameter back to new, so that AddToHost accepts it again. A zero Layer also counts
// as missing, because FindInHost then returns -1.
void T_ANE_Param::MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer) {
  if (Status == kPresent && FindInHost(Host, false, Layer) < 0) Status = kNew;
}

// A new parameter was not yet added to the host and is freed at once, so the caller's pointer may
// be dead after this call. Any other is only marked and stays in its list until DeleteMarked or
// FreeByStatus.
void T_ANE_Param::Delete() {
  if (Status == kNew) delete this;
  else Status = kMarkedForRemoval;
}

void T_ANE_Param::Undelete() {
  if (Status == kMarkedForRemoval) Status = kPresent;
}

void T_ANE_Param::FreeIfStatus(TStatus S) {
  if (Status == S) delete this;
}

T_ANE_Layer* T_ANE_Param::Layer() const { return owner_->Layer(); }

// Finds the nearest present parameter ahead of this one in the layer's order: plain parameters,
// then the unit lists, then the time lists. New and marked parameters are passed over, since the
// host cannot be asked for a place behind them.
T_ANE_Param* T_ANE_Param::PresentPredecessor() const {
  for (int i = owner_->IndexOf(this) - 1; i >= 0; --i)
    if (owner_->GetItem(i)->Status == kPresent) return owner_->GetItem(i);
  const auto* list = dynamic_cast<const T_ANE_IndexedParameterList*>(owner_);
  if (list == nullptr) return nullptr;
  const T_ANE_ListOfIndexedParameterLists& family = *list->Container();
  if (T_ANE_Param* p = last_present_of_lists(family, family.IndexOf(list), true)) return p;
  const T_ANE_Layer* layer = family.Layer();
  if (layer == nullptr) return nullptr;
  // Time lists follow all the unit lists. For the first parameter of the first time list, the
  // search goes on from the last unit list to the first, and only then to the plain parameters.
  if (&family == &layer->TimeParamLists()) {
    const T_ANE_ListOfIndexedParameterLists& units = layer->UnitParamLists();
    if (T_ANE_Param* p = last_present_of_lists(units, units.Count(), false)) return p;
  }
  return last_present(layer->ParamList());
}

// ---- T_ANE_LayerParam, T_ANE_GridParam

const TParamClass T_ANE_LayerParam::Class{"New Parameter", &T_ANE_Param::Class,
                                          ConstructParam<T_ANE_LayerParam>};

T_ANE_LayerParam::T_ANE_LayerParam(const TParamClass& cls, T_ANE_ParameterList* Owner,
                                   int Position)
    : T_ANE_Param(cls, Owner, Position) {}

// Codes 0 to 3 pick a text, so 1 gives "Real"; from 4 on the value type is empty.
std::string T_ANE_LayerParam::ValueType() const {
  static const char* const kTexts[] = {"String", "Real", "Integer", "Boolean"};
  return code_text(kTexts, ValueTypeCode);
}

const TParamClass T_ANE_GridParam::Class{"New Parameter", &T_ANE_LayerParam::Class,
                                         ConstructParam<T_ANE_GridParam>};

T_ANE_GridParam::T_ANE_GridParam(const TParamClass& cls, T_ANE_ParameterList* Owner,
                                 int Position)
    : T_ANE_LayerParam(cls, Owner, Position) {
  // Adds to the lock bits that are already set instead of replacing them.
  Lock |= TParamLock::LockDefVal | TParamLock::LockKind;
  // Without this, SendExpression returns before it looks at the value.
  HasExpression = true;
}

std::string T_ANE_GridParam::ParameterType() const {
  static const char* const kTexts[] = {"Layer", "Block"};
  return code_text(kTexts, ParamTypeCode);
}

// ---- T_ANE_ParameterList

T_ANE_ParameterList::T_ANE_ParameterList(TLayerModelObject* Owner) : owner_(Owner) {
  // Layer() can only find its way through these two kinds of owner. A null owner fails both casts
  // and is refused as well.
  if (dynamic_cast<T_ANE_Layer*>(Owner) == nullptr &&
      dynamic_cast<T_ANE_ListOfIndexedParameterLists*>(Owner) == nullptr)
    throw EInvalidParameterListOwner();
}

// Each delete shortens items_ through Detach, which is what ends the loop.
T_ANE_ParameterList::~T_ANE_ParameterList() {
  while (!items_.empty()) delete items_.back();
}

// An empty list of allowed names admits any parameter. A refused one is already out of items_ when
// this returns false, and its constructor then throws.
bool T_ANE_ParameterList::Admit(T_ANE_Param* Param, int Position) {
  return admit(items_, NeverFilled, AllowedNames, Param, Position,
               Param->ParamClass().ParameterName());
}

void T_ANE_ParameterList::Detach(T_ANE_Param* Param) { detach(items_, Param); }

T_ANE_Param* T_ANE_ParameterList::GetItem(int Index) const { return item_at(items_, Index); }

int T_ANE_ParameterList::IndexOf(const T_ANE_Param* Param) const { return index_of(items_, Param); }

// Compares the class's parameter name, not FullName, so the index plays no part; the first match
// wins.
T_ANE_Param* T_ANE_ParameterList::FindByName(std::string_view Name) const {
  for (T_ANE_Param* p : items_)
    if (p->ParamClass().ParameterName() == Name) return p;
  return nullptr;
}

T_ANE_Layer* T_ANE_ParameterList::Layer() const {
  if (auto* layer = dynamic_cast<T_ANE_Layer*>(owner_)) return layer;
  if (auto* family = dynamic_cast<T_ANE_ListOfIndexedParameterLists*>(owner_)) return family->Layer();
  return nullptr;
}

// Writes parameters of any status, so those marked for removal have to be freed before.
std::string T_ANE_ParameterList::TemplateText(ANE_HANDLE Host) {
  std::string t;
  for (T_ANE_Param* p : items_) t += p->TemplateText(Host);
  return t;
}

// Also drops pending value changes, so expressions must be sent before this call.
void T_ANE_ParameterList::SetStatus(TStatus S) {
  Status = S;
  for (T_ANE_Param* p : items_) {
    p->Status = S;
    p->ValueChanged = false;
  }
}

void T_ANE_ParameterList::FreeByStatus(TStatus S) {
  // From the back, because a freed parameter leaves items_ and moves those behind it.
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->FreeIfStatus(S);
}

void T_ANE_ParameterList::DeleteMarked(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (int i = Count() - 1; i >= 0; --i) {
    T_ANE_Param* p = items_[static_cast<size_t>(i)];
    if (p->Status != kMarkedForRemoval) continue;
    // The host comes first: once the object is gone, so is the name to search for.
    p->RemoveFromHost(Host, Layer);
    delete p;
  }
}

// Front to back, so that each parameter added can serve as the predecessor of the next.
void T_ANE_ParameterList::AddNew(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (T_ANE_Param* p : items_)
    if (p->Status == kNew) p->AddToHost(Host, Layer);
}

// Changes states only and does not call the host. Parameters marked for removal keep their mark,
// though the list itself becomes present.
void T_ANE_ParameterList::ClearNew() {
  for (T_ANE_Param* p : items_)
    if (p->Status == kNew) p->Status = kPresent;
  Status = kPresent;
}

void T_ANE_ParameterList::SendExpressions(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (T_ANE_Param* p : items_)
    if (p->Status == kPresent) p->SendExpression(Host, Layer);
}

void T_ANE_ParameterList::SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer, bool UseOldName) {
  for (int i = Count() - 1; i >= 0; --i)
    items_[static_cast<size_t>(i)]->SendUnits(Host, Layer, UseOldName);
}

void T_ANE_ParameterList::MarkUnitsChanged() {
  for (T_ANE_Param* p : items_) p->UnitsChanged = true;
}

void T_ANE_ParameterList::MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (T_ANE_Param* p : items_) p->MarkMissingAsNew(Host, Layer);
}

void T_ANE_ParameterList::SortParameters() {
  sort_into_allowed_order(items_, NeverFilled, AllowedNames,
                          [](const T_ANE_Param* p) { return p->ParamClass().ParameterName(); });
}

// Backward, because Delete frees new parameters on the spot while the others stay in the list with
// a mark.
void T_ANE_ParameterList::DeleteAll() {
  Status = kMarkedForRemoval;
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->Delete();
}

// Parameters that are new or marked are skipped. LastFirst only sets the direction: of three
// parameters it takes items 2, 1, 0 instead of 0, 1, 2.
void T_ANE_ParameterList::RenamePresent(ANE_HANDLE Host, ANE_HANDLE Layer, bool LastFirst) {
  const int n = Count();
  for (int k = 0; k < n; ++k) {
    T_ANE_Param* p = items_[static_cast<size_t>(LastFirst ? n - 1 - k : k)];
    if (p->Status == kPresent) p->RenameReindexed(Host, Layer);
  }
}

// ---- T_ANE_IndexedParameterList

T_ANE_IndexedParameterList::T_ANE_IndexedParameterList(T_ANE_ListOfIndexedParameterLists* Owner,
                                                       int Position)
    : T_ANE_ParameterList(Owner), container_(Owner) {
  attach(container_->items_, this, Position);
  // The list must be attached first, as it counts itself: behind one kept and one marked list it
  // gets 2. Lists after it keep their numbers until RenumberIndexedLists runs.
  Index = index_among_kept(container_->items_, this, kMarkedForRemoval);
  OldIndex = Index;
}

// The list leaves its family first; the base destructor then deletes its parameters.
T_ANE_IndexedParameterList::~T_ANE_IndexedParameterList() { detach(container_->items_, this); }

// A list with status S goes as a whole, with parameters of any status. Nothing may touch the
// object after the delete.
void T_ANE_IndexedParameterList::FreeByStatus(TStatus S) {
  if (Status == S) delete this;
  else T_ANE_ParameterList::FreeByStatus(S);
}

// ---- T_ANE_ListOfIndexedParameterLists

T_ANE_ListOfIndexedParameterLists::T_ANE_ListOfIndexedParameterLists(T_ANE_Layer* Layer)
    : layer_(Layer) {}

T_ANE_ListOfIndexedParameterLists::~T_ANE_ListOfIndexedParameterLists() {
  while (!items_.empty()) delete items_.back();
}

T_ANE_IndexedParameterList* T_ANE_ListOfIndexedParameterLists::GetItem(int Index) const {
  return item_at(items_, Index);
}

int T_ANE_ListOfIndexedParameterLists::IndexOf(const T_ANE_IndexedParameterList* List) const {
  return index_of(items_, List);
}

// Unlike GetItem, which throws for a bad index, this returns null.
T_ANE_IndexedParameterList* T_ANE_ListOfIndexedParameterLists::GetNonDeletedItem(int I) const {
  const int raw = RawIndexOfNonDeleted(I);
  return raw < 0 ? nullptr : items_[static_cast<size_t>(raw)];
}

// For lists that are present, marked, present, I = 1 gives raw position 2, because the marked one
// is not counted.
int T_ANE_ListOfIndexedParameterLists::RawIndexOfNonDeleted(int I) const {
  return raw_index_of_kept(items_, I, kMarkedForRemoval);
}

std::string T_ANE_ListOfIndexedParameterLists::TemplateText(ANE_HANDLE Host) {
  std::string t;
  for (auto* l : items_) t += l->TemplateText(Host);
  return t;
}

void T_ANE_ListOfIndexedParameterLists::SetStatus(TStatus S) {
  for (auto* l : items_) l->SetStatus(S);
}

void T_ANE_ListOfIndexedParameterLists::FreeByStatus(TStatus S) {
  for (int i = Count() - 1; i >= 0; --i) items_[static_cast<size_t>(i)]->FreeByStatus(S);
}

void T_ANE_ListOfIndexedParameterLists::DeleteMarked(ANE_HANDLE Host, ANE_HANDLE Layer) {
  // Only parameters are deleted here, the lists stay, so a forward loop is sound.
  for (auto* l : items_) l->DeleteMarked(Host, Layer);
}

void T_ANE_ListOfIndexedParameterLists::AddNew(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (auto* l : items_) l->AddNew(Host, Layer);
}

void T_ANE_ListOfIndexedParameterLists::ClearNew() {
  for (auto* l : items_) l->ClearNew();
}

void T_ANE_ListOfIndexedParameterLists::SendExpressions(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (auto* l : items_) l->SendExpressions(Host, Layer);
}

void T_ANE_ListOfIndexedParameterLists::SendUnits(ANE_HANDLE Host, ANE_HANDLE Layer,
                                                  bool UseOldName) {
  for (auto* l : items_) l->SendUnits(Host, Layer, UseOldName);
}

void T_ANE_ListOfIndexedParameterLists::MarkUnitsChanged() {
  for (auto* l : items_) l->MarkUnitsChanged();
}

void T_ANE_ListOfIndexedParameterLists::MarkMissingAsNew(ANE_HANDLE Host, ANE_HANDLE Layer) {
  for (auto* l : items_) l->MarkMissingAsNew(Host, Layer);
}

void T_ANE_ListOfIndexedParameterLists::SortParameters() {
  for (auto* l : items_) l->SortParameters();
}

// Numbers by position from 1 and counts marked lists too, so these must be freed or restored
// before; otherwise the numbers of the kept lists have gaps.
void T_ANE_ListOfIndexedParameterLists::RenumberIndexedLists() {
  for (int i = 0; i < Count(); ++i) items_[static_cast<size_t>(i)]->Index = i + 1;
}

// From here on OldFullName equals FullName, so the host must already have the new names.
void T_ANE_ListOfIndexedParameterLists::CommitIndexes() {
  for (auto* l : items_) l->OldIndex = l->Index;
}

void T_ANE_ListOfIndexedParameterLists::RenameReindexed(ANE_HANDLE Host, ANE_HANDLE Layer) {
  // A list that moves up takes the name of the one after it, which has moved first.
  for (int i = Count() - 1; i >= 0; --i) {
    // When lists 1 and 2 become 2 and 3, the second is renamed first, so "Top2" is free when the
    // first list takes it.
    T_ANE_IndexedParameterList* l = items_[static_cast<size_t>(i)];
    if (l->Status == kPresent && l->OldIndex < l->Index) l->RenamePresent(Host, Layer, true);
  }
  // Lists that move down go front to back for the same reason: after list 1 is gone, 2 becomes 1
  // before 3 becomes 2.
  for (T_ANE_IndexedParameterList* l : items_)
    if (l->Status == kPresent && l->Index < l->OldIndex) l->RenamePresent(Host, Layer, false);
}

void T_ANE_ListOfIndexedParameterLists::AddOrRemoveParameter(const TParamClass& cls, bool Wanted) {
  for (int i = 0; i < Count(); ++i) add_or_remove(*items_[static_cast<size_t>(i)], cls, Wanted);
}

// ---- the parameter work of T_ANE_Layer

void T_ANE_Layer::AddOrRemoveParameter(const TParamClass& cls, bool Wanted) {
  add_or_remove(ParamList(), cls, Wanted);
}

void T_ANE_Layer::AddOrRemoveUnitParameter(const TParamClass& cls, bool Wanted) {
  UnitParamLists().AddOrRemoveParameter(cls, Wanted);
}

void T_ANE_Layer::AddOrRemoveTimeParameter(const TParamClass& cls, bool Wanted) {
  TimeParamLists().AddOrRemoveParameter(cls, Wanted);
}

namespace {
void set_changed(const T_ANE_ParameterList& list, const TParamClass& cls,
                 std::string_view ParamName, bool Flag) {
  T_ANE_Param* p = list.FindByName(ParamName);
  // A parameter found under the name but of an unrelated class keeps its flag.
  if (p != nullptr && p->ParamClass().InheritsFrom(cls)) p->SetValueChanged(Flag);
}
}  // namespace

void T_ANE_Layer::SetParameterChanged(const TParamClass& cls, std::string_view ParamName,
                                      bool Flag) {
  set_changed(ParamList(), cls, ParamName, Flag);
}

void T_ANE_Layer::SetTimeParameterChanged(const TParamClass& cls, std::string_view ParamName,
                                          bool Flag) {
  // The name carries no index, so the flag is set in each time list that has the parameter.
  for (int i = 0; i < TimeParamLists().Count(); ++i)
    set_changed(*TimeParamLists().GetItem(i), cls, ParamName, Flag);
}

}  // namespace vorax_gui
