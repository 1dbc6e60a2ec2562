/*
 * Keeps named 3-D data sets of equal dimensions and cuts two-dimensional results out of them. For
 * a slice, the nodes that pass a test are numbered, triangles, values and coordinates are built in
 * that numbering, and only then is a host layer found or added to take them. The observation
 * surface goes another way: it reads an elevation per node from the host's node grid, turns it
 * into a node layer and copies that layer's values into a new store one layer thick. That path
 * needs a bound project.
 */
#include "plugin/host/ThreeDGriddedDataStorageUnit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugin/host/DialogControls.h"
#include "plugin/host/LayerNamePrompt.h"
#include "plugin/host/PluginState.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/services.h"

namespace vorax_gui {
namespace {

constexpr std::string_view kNameCharacters = "()[]+-*=/\\.&|\",;~:<>?'";
constexpr char kDimensionError[] =
    "Error adding a T3DRealList to T3DGridStorage because of invalid dimensions";
constexpr char kCoordinateError[] =
    "Coordinate Lists differ in size from the dimensions of the data set.";
constexpr char kUniformError[] = "Aborting: data values are uniform for data set ";
// The formula itself turns an angle that is not available into 0, so such a grid is drawn
// unrotated.
constexpr char kGridAngle[] = "If(IsNA(GridAngle()), 0.0, GridAngle())";
constexpr char kGridLayerName[] = "VORAX Grid";
constexpr char kNodeGridName[] = "VORAX Node Grid";
constexpr char kObservationParameter[] = "Observation Elevation Nodes";

// A slice of the grid: node (a, b) of the slice is node Node(a, b) of the
// data sets, a over the first index of the plane and b over the second.
struct Slice {
  // A and B are the numbers of nodes along a and b; s is the fixed index across the plane.
  int direction, s, A, B;

  Slice(int Direction, int s_, const T3DRealList& set) : direction(Direction), s(s_) {
    switch (Direction) {
      case 0: A = set.NX(), B = set.NY(); break;
      case 1: A = set.NX(), B = set.NZ(); break;
      case 2: A = set.NY(), B = set.NZ(); break;
      // Other directions stop here, which lets the default branches in Node and CreateDataLayer
      // stand for direction 2.
      default: throw Exception("Unknown plot direction " + IntToStr(Direction));
    }
  }
  // X, Y, Z of slice node (a, b).
  void Node(int a, int b, int& x, int& y, int& z) const {
    switch (direction) {
      case 0: x = a, y = b, z = s; break;
      case 1: x = a, y = s, z = b; break;
      default: x = s, y = a, z = b; break;
    }
  }
  std::size_t Count() const { return static_cast<std::size_t>(A) * static_cast<std::size_t>(B); }
  std::size_t Index(int a, int b) const {
    // Indices run along b first: with B = 4, node (2, 1) has index 2 * 4 + 1 = 9. The factors are
    // widened before the product so that it is not computed in int.
    return static_cast<std::size_t>(a) * static_cast<std::size_t>(B) + static_cast<std::size_t>(b);
  }
};

// The triangles of the active nodes of a numbered slice (-1: inactive),
// each handed to Emit as three point numbers, in the order found.
template <class Emit>
void ForEachTriangle(const Slice& slice, const std::vector<std::int32_t>& number, Emit emit) {
  const int A = slice.A, B = slice.B;
  auto at = [&](int a, int b) { return number[slice.Index(a, b)]; };
  auto active = [&](int a, int b) { return at(a, b) >= 0; };
  for (int a = 0; a < A; ++a) {
    for (int b = 0; b < B; ++b) {
      if (!active(a, b)) continue;
      // The cell on the lower side of a whose corner there is missing.
      if (a > 0 && b < B - 1 && !active(a - 1, b) && active(a - 1, b + 1) && active(a, b + 1)) {
        emit(at(a, b), at(a, b + 1), at(a - 1, b + 1));
      }
      // This test must follow the case above: a node with a = A - 1 starts no cell of its own but
      // can still complete the cell before it.
      if (a >= A - 1 || b >= B - 1) continue;
      // The cell is split along the diagonal from (a, b) to (a + 1, b + 1), so either half can
      // stand alone when the third corner of the other is inactive.
      if (active(a + 1, b + 1)) {
        if (active(a + 1, b)) emit(at(a, b), at(a + 1, b), at(a + 1, b + 1));
        if (active(a, b + 1)) emit(at(a, b), at(a + 1, b + 1), at(a, b + 1));
      } else if (active(a + 1, b) && active(a, b + 1)) {
        emit(at(a, b), at(a + 1, b), at(a, b + 1));
      }
    }
  }
}

void ShowError(const std::string& text) { MessageDlg(text, TMsgDlgType::mtError, mbOK); }

// The grid layer Name with its rows and columns; false, after an error box
// that says why, when the host has no such layer or it holds no grid.
bool FindGrid(ANE_HANDLE Host, const std::string& Name, ANE_HANDLE& Layer, std::int32_t& Rows,
              std::int32_t& Columns) {
  Layer = ane::layer_get_handle_by_name(Host, Name);
  if (Layer == 0) {
    ShowError(Name + " not found.");
    return false;
  }
  // An evaluation that fails counts as 0 and ends in the same message as a layer without a grid.
  Rows = ane::evaluate_integer_at_layer(Host, Layer, "NumRows()").value_or(0);
  Columns = ane::evaluate_integer_at_layer(Host, Layer, "NumColumns()").value_or(0);
  if (Rows < 1 || Columns < 1) {
    ShowError("No grid on " + Name);
    return false;
  }
  return true;
}

// The values of an exported grid line: after its leading blanks, each run
// of characters up to the next blank.
std::vector<double> LineValues(const std::string& Line, int Count) {
  std::vector<double> values;
  std::size_t at = Line.find_first_not_of(' ');
  if (at == std::string::npos) at = Line.size();
  for (int c = 0; c < Count; ++c) {
    std::size_t end = Line.find(' ', at);
    if (end == std::string::npos) end = Line.size();
    values.push_back(StrToFloat(Line.substr(at, end - at)));
    at = std::min(end + 1, Line.size());
  }
  return values;
}

}  // namespace

std::string FixName(std::string_view Text) {
  std::string name(Text);
  for (char& c : name)
    if (kNameCharacters.find(c) != std::string_view::npos) c = '_';
  return name;
}

T3DRealList& T3DGridStorage::GetDataSet(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return *data_sets_[static_cast<std::size_t>(Index)];
}

std::string T3DGridStorage::GetName(int Index) const { return names_.Get(Index); }

void T3DGridStorage::CheckDimensions(int NX, int NY, int NZ) const {
  if (data_sets_.empty()) return;
  const T3DRealList& first = *data_sets_.front();
  if (NX != first.NX() || NY != first.NY() || NZ != first.NZ()) throw EInvalidArraySize(kDimensionError);
}

void T3DGridStorage::AddDataSet(std::unique_ptr<T3DRealList> DataSet, const std::string& Name) {
  // Checked before anything is stored, so a refused set leaves the data sets and names in step.
  CheckDimensions(DataSet->NX(), DataSet->NY(), DataSet->NZ());
  data_sets_.push_back(std::move(DataSet));
  // The placeholder gives SetName an entry to compare and replace. Going through SetName also
  // cleans the name, so "a.b" is stored as "a_b".
  names_.Add("_");
  SetName(Count() - 1, Name);
}

void T3DGridStorage::SetName(int Index, const std::string& Name) {
  if (Name != names_.Get(Index)) names_.Put(Index, FixName(Name));
}

bool T3DGridStorage::NodeIncluded(int X, int Y, int Z, int DataSet, const TNodeTest& Test) const {
  return Test(X, Y, Z, GetDataSet(DataSet).GetValue(X, Y, Z));
}

// The first selected set alone decides which nodes are active; the others only supply values at
// those nodes. Wrong list sizes, an unknown direction and uniform values raise their errors before
// the data layer is looked up or added, so they leave no half-made layer in the host.
TDataLayerResult T3DGridStorage::CreateDataLayer(const TIntegerList& Selection, int Direction,
                                                 std::string& LayerName, const TRealList& XList,
                                                 const TRealList& YList, const TRealList& ZList,
                                                 const std::string& GridLayerName,
                                                 const TLayerClass& LayerClass,
                                                 ANE_HANDLE Host, const TNodeTest& Test,
                                                 int SliceIndex) const {
  TDataLayerResult result;
  if (Selection.Count() == 0) return result;
  const int first = Selection.First();
  const T3DRealList& first_set = GetDataSet(first);
  if (XList.Count() != first_set.NX() || YList.Count() != first_set.NY() ||
      ZList.Count() != first_set.NZ())
    throw EInvalidArraySize(kCoordinateError);
  const Slice slice(Direction, SliceIndex, first_set);

  // Active nodes are numbered in slice order.
  std::vector<std::int32_t> number(slice.Count(), -1);
  // The position in this list is the point number used by triangles, values and coordinates alike,
  // so all of them must follow its order.
  std::vector<std::pair<int, int>> active;
  for (int a = 0; a < slice.A; ++a) {
    for (int b = 0; b < slice.B; ++b) {
      int x, y, z;
      slice.Node(a, b, x, y, z);
      if (!NodeIncluded(x, y, z, first, Test)) continue;
      number[slice.Index(a, b)] = static_cast<std::int32_t>(active.size());
      active.emplace_back(a, b);
    }
  }
  const std::size_t N = active.size();
  std::size_t T = 0;
  // The first pass only counts, so that the three corner lists can be reserved at their final
  // size.
  ForEachTriangle(slice, number, [&](std::int32_t, std::int32_t, std::int32_t) { ++T; });

  ane::TriangulatedData data;
  data.first.reserve(T);
  data.second.reserve(T);
  data.third.reserve(T);
  ForEachTriangle(slice, number, [&](std::int32_t v1, std::int32_t v2, std::int32_t v3) {
    data.first.push_back(v1);
    data.second.push_back(v2);
    data.third.push_back(v3);
  });

  const int D = Selection.Count();
  data.names.reserve(static_cast<std::size_t>(D));
  data.values.reserve(static_cast<std::size_t>(D));
  for (int d = 0; d < D; ++d) {
    const T3DRealList& set = GetDataSet(Selection.Items(d));
    data.names.push_back(GetName(Selection.Items(d)));
    std::vector<double>& values = data.values.emplace_back(N);
    for (std::size_t p = 0; p < N; ++p) {
      int x, y, z;
      slice.Node(active[p].first, active[p].second, x, y, z);
      values[p] = set.GetValue(x, y, z);
    }
  }
  for (int d = 0; d < D; ++d) {
    const std::vector<double>& values = data.values[static_cast<std::size_t>(d)];
    // A set without active nodes gets equal bounds and is therefore refused like a uniform one.
    const auto [low, high] = values.empty() ? std::pair(0.0, 0.0)
                                            : std::pair(*std::min_element(values.begin(), values.end()),
                                                        *std::max_element(values.begin(), values.end()));
    // The number shown is the place in Selection, counted from 1, not the index in the store.
    if (low == high) throw EUniformValues(kUniformError + IntToStr(d + 1));
  }

  double angle = 0;
  // Only the x-y plane is turned by the grid angle; the vertical slices plot X or Y along the grid
  // against Z.
  if (Direction == 0) {
    const ANE_HANDLE grid = ane::layer_get_handle_by_name(Host, GridLayerName);
    angle = ane::evaluate_real_at_layer(Host, grid, kGridAngle).value_or(0.0);
  }
  data.x.resize(N);
  data.y.resize(N);
  for (std::size_t p = 0; p < N; ++p) {
    int i, j, k;
    slice.Node(active[p].first, active[p].second, i, j, k);
    double& x = data.x[p];
    double& y = data.y[p];
    switch (Direction) {
      case 0:
        x = XList.Items(i), y = YList.Items(j);
        if (angle != 0) {
          // A rotation about the origin with the angle in radians: a quarter turn takes (1, 0) to
          // (0, 1). The copies are needed because x is overwritten before y is computed from it.
          const double xi = x, yj = y;
          x = xi * std::cos(angle) - yj * std::sin(angle);
          y = xi * std::sin(angle) + yj * std::cos(angle);
        }
        break;
      case 1: x = XList.Items(i), y = ZList.Items(k); break;
      default: x = YList.Items(j), y = ZList.Items(k); break;
    }
  }
  if (N > 0) {
    result.MinX = result.MaxX = data.x[0];
    result.MinY = result.MaxY = data.y[0];
    for (std::size_t p = 1; p < N; ++p) {
      // Both bounds start at point 0, so a value below the minimum cannot also exceed the maximum,
      // and the second test may be skipped.
      if (data.x[p] < result.MinX) result.MinX = data.x[p];
      else if (data.x[p] > result.MaxX) result.MaxX = data.x[p];
      if (data.y[p] < result.MinY) result.MinY = data.y[p];
      else if (data.y[p] > result.MaxY) result.MaxY = data.y[p];
    }
  }

  LayerName = LayerClass.LayerName();
  ANE_HANDLE handle = ane::layer_get_handle_by_name(Host, LayerName);
  if (handle != 0) {
    PromptForLayerName(Host, handle, LayerClass, Plugin().DataLayerAnswer, LayerName);
  } else {
    handle = AddLayerToHost(Host, LayerClass, 0, 0, false);
  }
  result.LayerHandle = handle;
  // The bounds are already filled in at this point, so a caller must look at LayerHandle to learn
  // whether a layer was made.
  if (handle == 0) {
    Beep();
    ShowError("Error creating data layer");
    return result;
  }
  ane::data_layer_set_triangulated_data(Host, handle, data);
  return result;
}

void GetNodeLayerBoundaries(TRealList& List) {
  ProjectDialog& dialog = BoundDialog();
  const std::int32_t E = ElementLayerCount(dialog);
  // Neighbouring cells share one value, so the tops and one last bottom are enough: for E = 2 the
  // list is top 1, top 2, bottom 2.
  for (std::int32_t m = 1; m <= E; ++m) List.Add(dialog.GetCellTop(m));
  List.Add(dialog.GetCellBottom(E));
}

// With boundaries 30, 20 and 10, elevation 25 gives 2, 15 gives 1 and 5 gives 0, while 35 is held
// at the top layer, 2. Boundaries must hold at least one value and run downwards.
int NodeLayerOfElevation(const TRealList& Boundaries, double Elevation) {
  const int C = Boundaries.Count();
  if (Elevation > Boundaries.Items(0)) return C - 1;
  if (Elevation < Boundaries.Items(C - 1)) return 0;
  // The search starts at the top, so 20 in that example already fits the first pair and gives 2,
  // not 1.
  for (int m = 1; m <= C - 1; ++m)
    if (Boundaries.Items(m - 1) >= Elevation && Elevation >= Boundaries.Items(m)) return C - m;
  // Reached when a value is not a number, as its comparisons are all false, or when a single
  // boundary is met exactly.
  return C - 1;
}

std::unique_ptr<T3DGridStorage> BuildObservationElevationSlice(const T3DGridStorage& Storage,
                                                               T3DIntegerList& Codes) {
  const ANE_HANDLE Host = BoundDialog().CurrentModelHandle;
  const std::string grid_name = kGridLayerName;
  const std::string node_grid_name = kNodeGridName;
  ANE_HANDLE grid = 0, node_grid = 0;
  std::int32_t Re = 0, Ce = 0, Rn = 0, Cn = 0;
  // The node grid is not looked up when the first grid fails, so at most one error box appears.
  if (!FindGrid(Host, grid_name, grid, Re, Ce) || !FindGrid(Host, node_grid_name, node_grid, Rn, Cn))
    return nullptr;
  // The node grid needs one more row and column than the element grid: 10 rows by 12 columns go
  // with 11 by 13.
  if (Rn != Re + 1 || Cn != Ce + 1) {
    ShowError("Grids on " + node_grid_name + " and " + grid_name + " do not match.");
    return nullptr;
  }
  const std::int32_t P = ane::layer_get_parameter_by_name(Host, node_grid, kObservationParameter);
  if (P < 0) {
    ShowError(std::string(kObservationParameter) + " not found on " + node_grid_name);
    return nullptr;
  }

  TStringList lines;
  // A failed export becomes an empty text, which the line check below turns into a list index
  // error.
  lines.SetText(ane::export_text_from_other_layer(Host, node_grid).value_or(""));
  TRealList boundaries;
  GetNodeLayerBoundaries(boundaries);
  std::vector<int> layer(static_cast<std::size_t>(Cn) * static_cast<std::size_t>(Rn));
  auto L = [&](int c, int r) -> int& {
    return layer[static_cast<std::size_t>(r) * static_cast<std::size_t>(Cn) + static_cast<std::size_t>(c)];
  };
  for (int r = 0; r < Rn; ++r) {
    const std::int64_t line = Cn + static_cast<std::int64_t>(P + 2) * Rn + 1 + r;
    if (line >= lines.Count()) throw EListError::IndexOutOfBounds(line);
    const std::vector<double> values = LineValues(lines.Get(static_cast<int>(line)), Cn);
    for (int c = 0; c < Cn; ++c) L(c, r) = NodeLayerOfElevation(boundaries, values[static_cast<std::size_t>(c)]);
  }

  auto store = std::make_unique<T3DGridStorage>();
  // Sets are added in the same order, so index d means the same data set in both stores.
  for (int d = 0; d < Storage.Count(); ++d) {
    const T3DRealList& set = Storage.GetDataSet(d);
    auto surface = std::make_unique<T3DRealList>(Cn, Rn, 1);
    for (int r = 0; r < Rn; ++r)
      for (int c = 0; c < Cn; ++c) surface->SetValue(c, r, 0, set.GetValue(c, r, L(c, r)));
    store->AddDataSet(std::move(surface), Storage.GetName(d));
  }
  // Codes is changed in place; each node is read before its layer 0 is overwritten and is not read
  // again. This comes last, so an error raised above leaves Codes as it was.
  for (int r = 0; r < Rn; ++r)
    for (int c = 0; c < Cn; ++c) Codes.SetValue(c, r, 0, Codes.GetValue(c, r, L(c, r)));
  return store;
}

}  // namespace vorax_gui
