/*
 * Adds and deletes parameter lists per period, and the lists that belong to an element layer: its
 * layer list among the units and the matching parameter lists in the grid and well layers. The
 * free functions work on a given structure; TFormTableLayerLists forwards to them with the
 * structure the form holds, or does nothing without one. Rows count from 1 over the entries not
 * marked for removal, so the unit, grid and well lists must keep the same order for a row to mean
 * the same element layer in each.
 */
#include "plugin/host/VORAXTableLists.h"

#include <memory>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/host/VORAXLayers.h"

namespace vorax_gui {

namespace {

// The layers that keep one parameter list per period: every layer with
// parameter lists but the grid layer, whose lists belong to node layers.
T_ANE_Layer* PeriodListLayer(T_ANE_MapsLayer& layer) {
  if (layer.LayerClass().InheritsFrom(TVORAXGridLayer)) return nullptr;
  return dynamic_cast<T_ANE_Layer*>(&layer);
}

// Visits the layers before the element layers first, then unit by unit. A layer's status is not
// tested here, so a visitor that cares must check it.
template <class Visit>
void ForEachStructureLayer(TLayerStructure& structure, Visit visit) {
  T_ANE_LayerList& pre = structure.PreUnitLayers();
  for (int i = 0; i < pre.Count(); ++i) visit(*pre.GetItem(i));
  T_ANE_ListOfIndexedLayerLists& units = structure.UnitLayerLists();
  for (int u = 0; u < units.Count(); ++u) {
    T_ANE_IndexedLayerList& list = *units.GetItem(u);
    for (int i = 0; i < list.Count(); ++i) visit(*list.GetItem(i));
  }
}

// The grid layer and, for wells on Cartesian coordinates, the well layer:
// the layers with a parameter list per element layer. Absent ones are skipped.
template <class Visit>
void ForEachElementLayerOwner(TLayerStructure& structure, const TLayerSetOptions& options, Visit visit) {
  T_ANE_LayerList& pre = structure.PreUnitLayers();
  if (auto* grid = dynamic_cast<T_ANE_Layer*>(pre.GetLayerByName(TVORAXGridLayer.LayerName())))
    visit(*grid, true);
  // The same condition as Rules::Wells() in the layer updates; the two must agree, or a well layer
  // would miss its lists per element layer.
  const bool wells = options.Checked(TLayerSetOptions::Box::cbWells) &&
                     options.ItemIndex(TLayerSetOptions::Choice::rgCoord) == 0;
  if (!wells) return;
  if (auto* layer = dynamic_cast<T_ANE_Layer*>(pre.GetLayerByName(TWellLayer.LayerName())))
    visit(*layer, false);
}

}  // namespace

void AddPeriodLists(TLayerStructure& Structure, int Count) {
  ForEachStructureLayer(Structure, [&](T_ANE_MapsLayer& layer) {
    for (int i = 0; i < Count; ++i) layer.AddTimeParameters();
  });
}

void DeletePeriodLists(TLayerStructure& Structure, int Count) {
  ForEachStructureLayer(Structure, [&](T_ANE_MapsLayer& layer) {
    T_ANE_Layer* owner = PeriodListLayer(layer);
    if (owner == nullptr) return;
    T_ANE_ListOfIndexedParameterLists& lists = owner->TimeParamLists();
    for (int i = 0; i < Count; ++i) {
      T_ANE_IndexedParameterList* last = nullptr;
      // Each deletion searches again from the end for the last list not marked for removal: with
      // lists 0 to 3 and list 3 already marked, the first pass takes 2.
      for (int raw = lists.Count() - 1; raw >= 0 && last == nullptr; --raw)
        if (lists.GetItem(raw)->Status != kMarkedForRemoval) last = lists.GetItem(raw);
      // Running out of lists before Count ends the work for this layer alone; the return leaves
      // the lambda, so the remaining layers are still handled.
      if (last == nullptr) return;
      last->DeleteAll();
    }
  });
}

void AddElementLayerLists(TLayerStructure& Structure, const TLayerSetOptions& Options, bool Insert, int Row) {
  T_ANE_ListOfIndexedLayerLists& units = Structure.UnitLayerLists();
  // Add goes before the bottom node layer's list, Insert before the given element layer's.
  TGeologicUnit.Create(&units, Insert ? units.RawIndexOfNonDeleted(Row - 1) : units.Count() - 1);
  ForEachElementLayerOwner(Structure, Options, [&](T_ANE_Layer& layer, bool grid) {
    auto at = [&](T_ANE_ListOfIndexedParameterLists& lists) {
      // Raw places count marked lists, Row does not: with list 1 of 0 to 3 marked, Row 2 gives raw
      // place 2. The place is worked out per collection, since the marks can differ between them.
      return Insert ? lists.RawIndexOfNonDeleted(Row - 1) : -1;
    };
    if (grid) {
      TGridUnitParameters.Create(&layer.UnitParamLists(), at(layer.UnitParamLists()));
      TGridNLParameters.Create(&layer.TimeParamLists(), at(layer.TimeParamLists()));
    } else {
      TWellUnitParameters.Create(&layer.UnitParamLists(), at(layer.UnitParamLists()));
    }
  });
}

void DeleteElementLayerLists(TLayerStructure& Structure, const TLayerSetOptions& Options, int Row) {
  // A row without an unmarked list gives null and nothing is deleted; the grid and well lists are
  // tested in the same way.
  if (T_ANE_IndexedLayerList* unit = Structure.UnitLayerLists().GetNonDeletedItem(Row - 1)) unit->DeleteAll();
  ForEachElementLayerOwner(Structure, Options, [&](T_ANE_Layer& layer, bool grid) {
    if (T_ANE_IndexedParameterList* list = layer.UnitParamLists().GetNonDeletedItem(Row - 1)) list->DeleteAll();
    // The well's time lists stand for periods, not node layers, so they stay when an element layer
    // goes.
    if (!grid) return;
    if (T_ANE_IndexedParameterList* list = layer.TimeParamLists().GetNonDeletedItem(Row - 1)) list->DeleteAll();
  });
}

void TFormTableLayerLists::AddPeriodLists(int Count) {
  if (form_.LayerStructure) vorax_gui::AddPeriodLists(*form_.LayerStructure, Count);
}

void TFormTableLayerLists::DeletePeriodLists(int Count) {
  if (form_.LayerStructure) vorax_gui::DeletePeriodLists(*form_.LayerStructure, Count);
}

void TFormTableLayerLists::AddElementLayerLists(bool Insert, int Row) {
  if (TVORAXLayerStructure* s = form_.LayerStructure.get())
    vorax_gui::AddElementLayerLists(*s, s->Options(), Insert, Row);
}

void TFormTableLayerLists::DeleteElementLayerLists(int Row) {
  if (TVORAXLayerStructure* s = form_.LayerStructure.get())
    vorax_gui::DeleteElementLayerLists(*s, s->Options(), Row);
}

void BindTableLayerLists(TVORAXForm& Form) { Form.TableLayerLists = std::make_unique<TFormTableLayerLists>(Form); }

}  // namespace vorax_gui
