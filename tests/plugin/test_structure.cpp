/*
 * Builds a small layer tree, edits it and prints it as text. Construction runs downwards: the
 * structure creates its units, a unit its layers, and a layer or list its parameters, with the
 * owner passed to each constructor. The grid layer keeps one node list per element layer beside
 * the unit lists, so an insertion or deletion must be made at the same place in both. Parameters
 * find their units by going up through their layer to the structure's USUnits flag. Dump walks the
 * finished tree in a fixed order, so two states can be compared as strings.
 */
#include "tests/plugin/test_structure.h"

#include <sstream>

namespace vorax_gui::test_layers {

namespace {

// A parameter without a layer, or in a structure of another type, counts as metric: dynamic_cast
// gives null both for a null pointer and for a foreign type.
bool us_units(const T_ANE_Param& p) {
  const T_ANE_Layer* layer = p.Layer();
  const auto* structure =
      layer != nullptr ? dynamic_cast<const TTestStructure*>(layer->Structure()) : nullptr;
  return structure != nullptr && structure->USUnits;
}

// Value and units are fixed, so "Grid Top" stays "10" in "m" even when USUnits is set.
class TGridTopParam : public T_ANE_GridParam {
 public:
  TGridTopParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : T_ANE_GridParam(cls, Owner, Position) {
    // Set in the body, after the base constructor has run, so this code is the one that stands.
    ParamTypeCode = 0;
  }
  std::string Value() const override { return "10"; }
  std::string Units() const override { return "m"; }
};

}  // namespace

std::string TUnitsParam::Units() const {
  const bool us = us_units(*this);
  // One class serves both parameters and tells them apart by name: with USUnits set, "Storage"
  // gives "1/ft" and "Head" gives "ft".
  if (ParamClass().ParameterName() == "Storage") return us ? "1/ft" : "1/m";
  return us ? "ft" : "m";
}

const TParamClass kGridTop{"Grid Top", &T_ANE_GridParam::Class, ConstructParam<TGridTopParam>};
const TParamClass kTestParam{"Test Param", &T_ANE_GridParam::Class,
                             ConstructParam<T_ANE_GridParam>};
const TParamClass kStorage{"Storage", &T_ANE_LayerParam::Class, ConstructParam<TUnitsParam>};
const TParamClass kHead{"Head", &T_ANE_LayerParam::Class, ConstructParam<TUnitsParam>};

// The list has its parameter from the start, so one added by InsertElementLayer needs no further
// filling.
TTestNodeList::TTestNodeList(T_ANE_ListOfIndexedParameterLists* Owner, int Position)
    : T_ANE_IndexedParameterList(Owner, Position) {
  AllowedNames.Add(std::string(kTestParam.ParameterName()));
  kTestParam.Create(this);
}

TTestPeriodList::TTestPeriodList(T_ANE_ListOfIndexedParameterLists* Owner, int Position)
    : T_ANE_IndexedParameterList(Owner, Position) {
  AllowedNames.Add(std::string(kHead.ParameterName()));
  kHead.Create(this);
}

const TLayerClass TTestGridLayer::Class{"Test Grid", &T_ANE_GridLayer::Class,
                                        ConstructLayer<TTestGridLayer>};

// Creates just the unindexed parameter. The lists per element layer are added by TTestStructure,
// which knows how many there are.
TTestGridLayer::TTestGridLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_GridLayer(cls, Owner, Position) {
  kGridTop.Create(&ParamList());
  TemplateLines.Add("Export \"grid\"");
}

const TLayerClass TElementGroupLayer::Class{"Element Layer", &T_ANE_GroupLayer::Class,
                                            ConstructLayer<TElementGroupLayer>};

const TLayerClass TStorageLayer::Class{"Storage Element Layer", &T_ANE_InfoLayer::Class,
                                       ConstructLayer<TStorageLayer>};

TStorageLayer::TStorageLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
    : T_ANE_InfoLayer(cls, Owner, Position) {
  kStorage.Create(&ParamList());
  const auto* structure = dynamic_cast<const TTestStructure*>(Structure());
  // Periods is read while the layer is being built, so the structure must have set it by then.
  // Outside a TTestStructure the layer gets one period list.
  for (int p = 0; p < (structure != nullptr ? structure->Periods : 1); ++p) AddTimeParameters();
}

// The new list is handed to its owner through the constructor, so the pointer is not kept here.
void TStorageLayer::AddTimeParameters() { new TTestPeriodList(&TimeParamLists(), -1); }

TTestUnit::TTestUnit(T_ANE_ListOfIndexedLayerLists* Owner, int Position)
    : T_ANE_IndexedLayerList(Owner, Position) {
  AllowedNames.Add(std::string(TElementGroupLayer::Class.LayerName()));
  AllowedNames.Add(std::string(TStorageLayer::Class.LayerName()));
  TElementGroupLayer::Class.Create(this);
  TStorageLayer::Class.Create(this);
}

// Periods is set in the initializer list because the storage layers created in the body read it.
TTestStructure::TTestStructure(int ElementLayers, int PeriodCount) : Periods(PeriodCount) {
  PreUnitLayers().AllowedNames.Add(std::string(T_ANE_DomainOutlineLayer::Class.LayerName()));
  PreUnitLayers().AllowedNames.Add(std::string(TTestGridLayer::Class.LayerName()));
  T_ANE_DomainOutlineLayer::Class.Create(&PreUnitLayers());
  auto* grid = static_cast<TTestGridLayer*>(TTestGridLayer::Class.Create(&PreUnitLayers()));
  for (int n = 0; n < ElementLayers; ++n) {
    // A unit and its node list are made together, which keeps the two families the same length: 3
    // element layers give 3 of each.
    new TTestUnit(&UnitLayerLists(), -1);
    new TTestNodeList(&grid->UnitParamLists(), -1);
  }
  // Numbering waits until all indexed lists exist, and the commit comes after it so that it takes
  // the finished numbers.
  RenumberIndexedLists();
  CommitIndexes();
  T_ANE_DataLayer::Class.Create(&PostUnitLayers());
}

// Relies on the grid layer the constructor made; the name must match the one in
// TTestGridLayer::Class.
TTestGridLayer& TTestStructure::Grid() const {
  return *dynamic_cast<TTestGridLayer*>(PreUnitLayers().GetLayerByName("Test Grid"));
}

void TTestStructure::DeleteElementLayer(int I) {
  UnitLayerLists().GetNonDeletedItem(I)->DeleteAll();
  Grid().UnitParamLists().GetNonDeletedItem(I)->DeleteAll();
}

void TTestStructure::InsertElementLayer(int I) {
  new TTestUnit(&UnitLayerLists(), UnitLayerLists().RawIndexOfNonDeleted(I));
  new TTestNodeList(&Grid().UnitParamLists(), Grid().UnitParamLists().RawIndexOfNonDeleted(I));
}

void TTestStructure::AddPeriod() {
  // Raised first for storage layers built later, which take their number of lists from it.
  // Existing ones get their extra list in the loop, which also covers units marked deleted.
  ++Periods;
  for (int i = 0; i < UnitLayerLists().Count(); ++i)
    UnitLayerLists().GetItem(i)->GetLayerByName("Storage Element Layer")->AddTimeParameters();
}

namespace {

// Marks are printed just when set, so an unchanged parameter has a shorter line. Statuses are
// printed as numbers.
void dump_params(std::ostream& out, const T_ANE_ParameterList& list, const std::string& head) {
  out << head << " status " << int(list.Status) << (list.NeverFilled ? " never filled" : "")
      << "\n";
  for (int i = 0; i < list.Count(); ++i) {
    const T_ANE_Param& p = *list.GetItem(i);
    out << "      parameter " << p.FullName() << " (was " << p.OldFullName() << ") status "
        << int(p.Status) << (p.ValueChanged ? " value changed" : "")
        << (p.UnitsChanged ? " units changed" : "") << "\n";
  }
}

void dump_family(std::ostream& out, const T_ANE_ListOfIndexedParameterLists& lists,
                 const char* kind) {
  for (int i = 0; i < lists.Count(); ++i) {
    const T_ANE_IndexedParameterList& l = *lists.GetItem(i);
    dump_params(out, l,
                "    " + std::string(kind) + " list " + std::to_string(l.Index) + " (was " +
                    std::to_string(l.OldIndex) + ")");
  }
}

void dump_layers(std::ostream& out, const T_ANE_LayerList& list, const std::string& head) {
  out << head << " status " << int(list.Status) << "\n";
  for (int i = 0; i < list.Count(); ++i) {
    const T_ANE_MapsLayer& l = *list.GetItem(i);
    out << "  layer " << l.FullName() << " (was " << l.OldFullName() << ") status "
        << int(l.Status) << "\n";
    // Layers that are not a T_ANE_Layer have no parameter lists to print and end with their own
    // line.
    if (const auto* layer = dynamic_cast<const T_ANE_Layer*>(&l)) {
      dump_params(out, layer->ParamList(), "    unindexed list");
      dump_family(out, layer->UnitParamLists(), "element-layer");
      dump_family(out, layer->TimeParamLists(), "period");
    }
  }
}

}  // namespace

std::string Dump(const TLayerStructure& structure) {
  std::ostringstream out;
  dump_layers(out, structure.PreUnitLayers(), "before the element layers");
  const T_ANE_ListOfIndexedLayerLists& units = structure.UnitLayerLists();
  for (int i = 0; i < units.Count(); ++i) {
    const T_ANE_IndexedLayerList& l = *units.GetItem(i);
    // An indexed list is a layer list too, so the same function prints it under a heading such as
    // "element layer 2 (was 1)".
    dump_layers(out, l,
                "element layer " + std::to_string(l.Index) + " (was " +
                    std::to_string(l.OldIndex) + ")");
  }
  dump_layers(out, structure.PostUnitLayers(), "after the element layers");
  return out.str();
}

}  // namespace vorax_gui::test_layers
