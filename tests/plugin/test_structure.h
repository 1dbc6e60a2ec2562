// A small layer structure of the shape the simulator's set has, for the
// layer model's tests and the structure test plug-in:
//   before the element layers: "Domain Outline" and the grid layer
//     "Test Grid" with the unindexed parameter "Grid Top" and one list per
//     element layer holding "Test Param";
//   per element layer n: the group layer "Element Layer" n and the layer
//     "Storage Element Layer" n with the unindexed parameter "Storage" and
//     one list per period holding "Head";
//   after the element layers: the data layer "Data".
#ifndef VORAX_TESTS_PLUGIN_TEST_STRUCTURE_H
#define VORAX_TESTS_PLUGIN_TEST_STRUCTURE_H

#include <string>

#include "plugin/host/ANE_LayerUnit.h"

namespace vorax_gui::test_layers {

// Metric unless the structure that holds the parameter says otherwise.
class TUnitsParam : public T_ANE_LayerParam {
 public:
  TUnitsParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : T_ANE_LayerParam(cls, Owner, Position) {}
  std::string Units() const override;
};

extern const TParamClass kGridTop;    // "Grid Top", a grid parameter of layer type
extern const TParamClass kTestParam;  // "Test Param", a grid parameter per element layer
extern const TParamClass kStorage;    // "Storage", "1/m" or "1/ft"
extern const TParamClass kHead;       // "Head", "m" or "ft", per period

// "Test Param" in every list.
class TTestNodeList : public T_ANE_IndexedParameterList {
 public:
  TTestNodeList(T_ANE_ListOfIndexedParameterLists* Owner, int Position);
};

// "Head" in every list.
class TTestPeriodList : public T_ANE_IndexedParameterList {
 public:
  TTestPeriodList(T_ANE_ListOfIndexedParameterLists* Owner, int Position);
};

class TTestGridLayer : public T_ANE_GridLayer {
 public:
  static const TLayerClass Class;  // "Test Grid"
  TTestGridLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
};

class TElementGroupLayer : public T_ANE_GroupLayer {
 public:
  static const TLayerClass Class;  // "Element Layer"
  using T_ANE_GroupLayer::T_ANE_GroupLayer;
};

// One period list per period of the structure that holds it.
class TStorageLayer : public T_ANE_InfoLayer {
 public:
  static const TLayerClass Class;  // "Storage Element Layer"
  TStorageLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position);
  std::string Units() const override { return "m"; }
  void AddTimeParameters() override;
};

// The layers of one element layer.
class TTestUnit : public T_ANE_IndexedLayerList {
 public:
  TTestUnit(T_ANE_ListOfIndexedLayerLists* Owner, int Position);
};

class TTestStructure : public TLayerStructure {
 public:
  explicit TTestStructure(int ElementLayers = 3, int PeriodCount = 2);

  int Periods;
  bool USUnits = false;

  TTestGridLayer& Grid() const;
  // Element layers counted from 0 among those not marked for removal.
  void DeleteElementLayer(int I);
  // Before element layer I; appended when there is none.
  void InsertElementLayer(int I);
  // One more period list in every storage layer.
  void AddPeriod();
};

// Every list, layer and parameter of a structure with its status, indexes,
// full and old names and marks, one line each, for comparing states.
std::string Dump(const TLayerStructure& structure);

}  // namespace vorax_gui::test_layers

#endif
