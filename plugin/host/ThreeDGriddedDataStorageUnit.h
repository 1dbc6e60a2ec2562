// The named store of the 3-D data sets read from a map file, and what the
// post-processing command makes of it: a triangulated host data layer of one
// slice, and the surface that follows the observation elevation.
#ifndef VORAX_PLUGIN_HOST_THREEDGRIDDEDDATASTORAGEUNIT_H
#define VORAX_PLUGIN_HOST_THREEDGRIDDEDDATASTORAGEUNIT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/host/PostProcessLayers.h"
#include "plugin/host/RealListUnit.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

class EInvalidArraySize : public Exception {
 public:
  using Exception::Exception;
};

class EUniformValues : public Exception {
 public:
  using Exception::Exception;
};

// Whether node (X, Y, Z), whose value in the data set asked about is Value,
// belongs to a data layer.
using TNodeTest = std::function<bool(int X, int Y, int Z, double Value)>;

// What CreateDataLayer hands back: the layer (0: none was made) and the
// bounds of its points.
struct TDataLayerResult {
  ANE_HANDLE LayerHandle = 0;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Text with each of ( ) [ ] + - * = / \ . & | " , ; ~ : < > ? and the
// apostrophe replaced by "_", so that it is a valid host parameter name.
std::string FixName(std::string_view Text);

class T3DGridStorage {
 public:
  T3DGridStorage() = default;
  T3DGridStorage(const T3DGridStorage&) = delete;
  T3DGridStorage& operator=(const T3DGridStorage&) = delete;

  int Count() const { return static_cast<int>(data_sets_.size()); }
  // Outside 0..Count-1 the list index error.
  T3DRealList& GetDataSet(int Index) const;
  std::string GetName(int Index) const;
  TStringList GetNames() const { return names_; }

  // The store takes the data set. The first one may have any dimensions;
  // one whose dimensions differ from the first's raises EInvalidArraySize
  // and is dropped.
  void AddDataSet(std::unique_ptr<T3DRealList> DataSet, const std::string& Name);
  // Raises the error of AddDataSet unless data sets of these dimensions fit.
  void CheckDimensions(int NX, int NY, int NZ) const;
  // Stores FixName(Name) when Name differs from the stored name.
  void SetName(int Index, const std::string& Name);
  // Test of node (X, Y, Z) with its value in data set DataSet.
  bool NodeIncluded(int X, int Y, int Z, int DataSet, const TNodeTest& Test) const;

  // Sends the slice Slice of direction Direction (0: the x-y plane of node
  // layer Slice; 1: the x-z plane of row Slice; 2: the y-z plane of column
  // Slice) of the data sets of Selection to the host as a triangulated data
  // layer: the nodes that pass Test in the first selected set, triangulated
  // cell by cell. The layer is the class's, or the one PromptForLayerName
  // settles on when the host has it already; LayerName returns its name.
  // Raises EInvalidArraySize when the coordinate lists do not fit the data
  // sets and EUniformValues when a set has one value at every node. Nothing
  // is made for an empty selection.
  TDataLayerResult CreateDataLayer(const TIntegerList& Selection, int Direction,
                                   std::string& LayerName, const TRealList& XList,
                                   const TRealList& YList, const TRealList& ZList,
                                   const std::string& GridLayerName,
                                   const TLayerClass& LayerClass, ANE_HANDLE Host,
                                   const TNodeTest& Test, int Slice) const;

 private:
  std::vector<std::unique_ptr<T3DRealList>> data_sets_;
  TStringList names_;
};

// Appends the E + 1 elevations, from the top down, that bound the cells of
// the node layers 1 ... E of the bound project (E: its element layers).
void GetNodeLayerBoundaries(TRealList& List);

// The node layer, counted from 0 at the bottom, whose cell holds Elevation
// between the Boundaries from the top down; on a boundary the upper cell.
int NodeLayerOfElevation(const TRealList& Boundaries, double Elevation);

// A store of one node layer per data set that follows the observation
// elevation of the node grid node by node; layer 0 of Codes takes the codes
// of the chosen nodes. When the grids are missing or do not match, an error
// box says why and no store comes back.
std::unique_ptr<T3DGridStorage> BuildObservationElevationSlice(const T3DGridStorage& Storage,
                                                               T3DIntegerList& Codes);

}  // namespace vorax_gui

#endif
