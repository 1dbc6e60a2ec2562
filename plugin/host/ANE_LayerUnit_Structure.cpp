// The layer structure of a project: its template and the host update.
#include <string>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {

namespace {

// The work of the three containers, in the structure's order.
template <class Work>
void each_container(const TLayerStructure& s, Work work) {
  // A step passes through all three containers before the next step begins. The containers are of
  // two types, so the lambdas take auto& and both types need a method of the name called.
  work(s.PreUnitLayers());
  work(s.UnitLayerLists());
  work(s.PostUnitLayers());
}

}  // namespace

TLayerStructure::TLayerStructure() {
  pre_unit_layers_ = std::make_unique<T_ANE_LayerList>(this);
  unit_layer_lists_ = std::make_unique<T_ANE_ListOfIndexedLayerLists>(this);
  post_unit_layers_ = std::make_unique<T_ANE_LayerList>(this);
}

// The resets fix the order of destruction from front to back, independent of how the members are
// declared.
TLayerStructure::~TLayerStructure() {
  pre_unit_layers_.reset();
  unit_layer_lists_.reset();
  post_unit_layers_.reset();
}

void TLayerStructure::SetStatus(TStatus S) {
  each_container(*this, [&](auto& c) { c.SetStatus(S); });
}

void TLayerStructure::FreeByStatus(TStatus S) {
  each_container(*this, [&](auto& c) { c.FreeByStatus(S); });
}

void TLayerStructure::RenumberIndexedLists() {
  each_container(*this, [&](auto& c) { c.RenumberIndexedLists(); });
}

void TLayerStructure::CommitIndexes() {
  each_container(*this, [&](auto& c) { c.CommitIndexes(); });
}

void TLayerStructure::DeleteMarkedLayers(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.DeleteMarked(Host); });
}

void TLayerStructure::DeleteMarkedParameters(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.DeleteMarkedParameters(Host); });
}

// Only the middle container is asked, since the layers in indexed lists are there. Parameters can
// lie in indexed lists of any layer, so their renaming visits all three.
void TLayerStructure::RenameReindexedLayers(ANE_HANDLE Host) {
  UnitLayerLists().RenameReindexedLayers(Host);
}

void TLayerStructure::RenameReindexedParameters(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.RenameReindexedParameters(Host); });
}

void TLayerStructure::SortLayers() {
  each_container(*this, [&](auto& c) { c.SortLayers(); });
}

void TLayerStructure::SortParameters() {
  each_container(*this, [&](auto& c) { c.SortParameters(); });
}

void TLayerStructure::MarkMissingAsNew(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.MarkMissingAsNew(Host); });
}

void TLayerStructure::AddNewLayers(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.AddNew(Host); });
}

void TLayerStructure::AddNewParameters(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.AddNewParameters(Host); });
}

void TLayerStructure::SetParameterExpressions(ANE_HANDLE Host) {
  each_container(*this, [&](auto& c) { c.SetParameterExpressions(Host); });
}

void TLayerStructure::SendUnits(ANE_HANDLE Host, bool UseOldName) {
  each_container(*this, [&](auto& c) { c.SendUnits(Host, UseOldName); });
}

void TLayerStructure::MarkUnitsChanged() {
  each_container(*this, [&](auto& c) { c.MarkUnitsChanged(); });
}

namespace {

void add_parameter_names(TTestStringList& names, const T_ANE_ParameterList& list) {
  for (int i = 0; i < list.Count(); ++i) names.Add(list.GetItem(i)->FullName());
}

void add_parameter_names(TTestStringList& names, const T_ANE_ListOfIndexedParameterLists& lists) {
  for (int i = 0; i < lists.Count(); ++i) add_parameter_names(names, *lists.GetItem(i));
}

// The caller passes one layer_names for all lists, so a name used in two containers meets itself.
// The result of Add is not looked at; the test rests with TTestStringList.
void check_unique_names(const T_ANE_LayerList& list, TTestStringList& layer_names) {
  for (int i = 0; i < list.Count(); ++i) {
    const T_ANE_MapsLayer* l = list.GetItem(i);
    // With the index, layers of the same root name in different indexed lists remain distinct.
    layer_names.Add(l->LayerName() + l->IndexText());
    if (const auto* layer = dynamic_cast<const T_ANE_Layer*>(l)) {
      // Parameter names need only be unique within their layer.
      TTestStringList parameter_names;
      add_parameter_names(parameter_names, layer->ParamList());
      add_parameter_names(parameter_names, layer->UnitParamLists());
      add_parameter_names(parameter_names, layer->TimeParamLists());
    }
  }
}

}  // namespace

void TLayerStructure::CheckUniqueNames() {
  TTestStringList layer_names;
  check_unique_names(PreUnitLayers(), layer_names);
  for (int i = 0; i < UnitLayerLists().Count(); ++i)
    check_unique_names(*UnitLayerLists().GetItem(i), layer_names);
  // The layers after the element layers are host layers like any other.
  check_unique_names(PostUnitLayers(), layer_names);
}

std::string TLayerStructure::WriteTemplate(ANE_HANDLE Host) {
  // What is marked for removal never reached the host.
  FreeByStatus(kMarkedForRemoval);
  // Only after the freeing do the numbers close up: of lists 1, 2 and 3 with 2 removed, the last
  // is written as 2. Sorting also has to precede the text, which follows the order of the lists.
  RenumberIndexedLists();
  CommitIndexes();
  SortLayers();
  SortParameters();
  return PreUnitLayers().TemplateText(Host) + UnitLayerLists().TemplateText(Host) +
         PostUnitLayers().TemplateText(Host);
}

void TLayerStructure::UpdateHost(ANE_HANDLE Host) {
  // The wait cursor shows until the update ends, whatever way it ends.
  TCursorGuard wait;
  // Removals go by the names the host still holds.
  DeleteMarkedLayers(Host);
  ane::process_events(Host);
  DeleteMarkedParameters(Host);
  ane::process_events(Host);
  // The objects may go only now, as the removals above needed their names.
  FreeByStatus(kMarkedForRemoval);
  // This makes Index and OldIndex differ, which the renaming looks for: behind a removed list 2,
  // the third has OldIndex 3 and Index 2.
  RenumberIndexedLists();
  RenameReindexedLayers(Host);
  ane::process_events(Host);
  RenameReindexedParameters(Host);
  ane::process_events(Host);
  // Must wait for both renamings, which find the host's items by OldIndex.
  CommitIndexes();
  // Sorting comes before the additions, because a new parameter is placed by its predecessor in
  // the list.
  SortLayers();
  SortParameters();
  // What the user deleted in the host comes back with the additions.
  MarkMissingAsNew(Host);
  AddNewLayers(Host);
  ane::process_events(Host);
  // Parameters need a layer in the host to go into, so the new layers are added first.
  AddNewParameters(Host);
  ane::process_events(Host);
  CheckUniqueNames();
  // Expressions go out only to present parameters; those just added have become present and are
  // included.
  SetParameterExpressions(Host);
  ane::process_events(Host);
  // The host has the current names by now, hence false.
  SendUnits(Host, false);
  // Stays last: it clears the ValueChanged flags and turns new into present, so any earlier step
  // that depends on them would find nothing to do.
  SetStatus(kPresent);
}

// Goes back to the state of the host without calling it: what was added is freed, and what was
// marked for removal is present again.
void TLayerStructure::DiscardChanges() {
  // New members must go first, or SetStatus would declare them present although the host lacks
  // them.
  FreeByStatus(kNew);
  SetStatus(kPresent);
  RenumberIndexedLists();
  CommitIndexes();
}

}  // namespace vorax_gui
