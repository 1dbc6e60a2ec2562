// The simulator's layer and parameter classes are declared, not written:
// each is one descriptor holding its name, units, value type, metric and U.S.
// defaults or expression, and, for layers, interpretation, locks and the
// parameters and lists its constructor creates for the dialog's options. A
// few generic object classes do what the descriptors say. The descriptors
// are the classes the dialog passes to the layer model (AddOrRemoveLayer,
// AddOrRemoveParameter, look-ups by name).
#ifndef VORAX_PLUGIN_HOST_VORAXLAYERCLASSES_H
#define VORAX_PLUGIN_HOST_VORAXLAYERCLASSES_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plugin/host/ANE_LayerUnit.h"
#include "plugin/host/LayerSetOptions.h"

namespace vorax_gui {

// The options of the layer structure that holds the object; Exception when
// it is not in a project's layer structure.
const TLayerSetOptions& LayerSetOptionsOf(const TLayerStructure* Structure);
const TLayerSetOptions& LayerSetOptionsOf(const T_ANE_MapsLayer& Layer);
const TLayerSetOptions& LayerSetOptionsOf(const T_ANE_Param& Param);

// The index of the parameter's list when it is an indexed list, else 0.
int32_t ListIndex(const T_ANE_Param& Param);

// Whether the options ask for an object; null in a table means always.
using TOptionTest = bool (*)(const TLayerSetOptions& Options);

// ---- parameters

enum class TValueType : uint8_t { String = 0, Real = 1, Integer = 2, Boolean = 3 };
enum class TGridParamType : uint8_t { Layer = 0, Block = 1 };

struct TParamSpec {
  std::string_view name{};   // the class-level name
  std::string_view units{};  // "m or ft"; empty: none
  TValueType type = TValueType::Real;
  std::string_view metric = "0";  // the default value or expression
  std::string_view us{};          // in U.S. customary units; empty: as metric
  // A default computed when the host asks for it, in place of the texts.
  std::string (*value)(const T_ANE_Param& Param, const TLayerSetOptions& Options) = nullptr;
  bool grid = false;  // a parameter of a grid layer (an expression of block or layer type)
  TGridParamType grid_type = TGridParamType::Block;
  TParamLockSet add_lock = 0;  // added to the framework's locks
  // Named like the owning layer (its name and element-layer number) instead of the class.
  bool layer_root = false;
  // Numbered with the owning layer's unit index instead of the list's index.
  bool layer_index = false;
  const TParamClass* base = nullptr;  // the class this one extends; null: the framework's
};

class TVORAXParamClass : public TParamClass {
 public:
  explicit TVORAXParamClass(const TParamSpec& spec);
  const TParamSpec& Spec() const { return spec_; }

 private:
  TParamSpec spec_;
};

struct TParamRow {
  const TVORAXParamClass* cls;
  TOptionTest when = nullptr;
};

// A parameter list: the parameters its constructor creates, in order, each
// when its test passes; their names are also the list's allowed names (the
// host's order) unless the list has none.
class TVORAXParamListClass {
 public:
  constexpr explicit TVORAXParamListClass(std::span<const TParamRow> rows,
                                          bool allowed_names = true)
      : rows_(rows), allowed_names_(allowed_names) {}

  std::span<const TParamRow> Rows() const { return rows_; }
  bool HasAllowedNames() const { return allowed_names_; }

  // A new indexed list at Position of Owner (appended outside the list),
  // filled for the options of Owner's structure; nothing is left behind when
  // a parameter cannot be created.
  T_ANE_IndexedParameterList* Create(T_ANE_ListOfIndexedParameterLists* Owner,
                                     int Position = -1) const;
  // Allowed names and parameters into an empty list.
  void Fill(T_ANE_ParameterList& List, const TLayerSetOptions& Options) const;

 private:
  std::span<const TParamRow> rows_;
  bool allowed_names_;
};

// ---- layers

enum class TLayerKind : uint8_t { Group, Info, Domain, Density, Grid };
enum class TInterp : uint8_t { Nearest = 0, Exact = 1, Interpolate = 2 };

struct TLayerSpec {
  std::string_view name{};  // the class-level name
  TLayerKind kind = TLayerKind::Info;
  std::optional<std::string_view> units{};  // none: the framework's units text
  TInterp interp = TInterp::Nearest;
  TLayerLockSet add_lock = 0;  // added to the framework's locks
  // The unindexed parameter list.
  const TVORAXParamListClass* params = nullptr;
  // One list per element layer.
  const TVORAXParamListClass* unit_lists = nullptr;
  // One list per period; on a grid layer one per node layer.
  const TVORAXParamListClass* time_lists = nullptr;
  bool node_lists = false;  // time_lists counts node layers; no period adds one
  // What adding a period sets besides the new list.
  std::optional<TInterp> period_interp{};
  TLayerLockSet period_lock = 0;
  // Grid layers: the density layer and whether the template lines of StrSet1 go in.
  std::string_view density_layer{};
  bool template_lines = false;
};

class TVORAXLayerClass : public TLayerClass {
 public:
  explicit TVORAXLayerClass(const TLayerSpec& spec);
  const TLayerSpec& Spec() const { return spec_; }

 private:
  TLayerSpec spec_;
};

struct TLayerRow {
  const TLayerClass* cls;
  TOptionTest when = nullptr;
};

// The layers of one element layer or of the bottom node layer: a list class
// that extends Base first adds Base's allowed names and layers, then its own.
class TUnitListClass {
 public:
  constexpr TUnitListClass(const TUnitListClass* base, std::span<const TLayerClass* const> allowed,
                           std::span<const TLayerRow> rows)
      : base_(base), allowed_(allowed), rows_(rows) {}

  // A new list at Position of Owner (appended outside the list), filled for
  // the options of Owner's structure; nothing is left behind on failure.
  T_ANE_IndexedLayerList* Create(T_ANE_ListOfIndexedLayerLists* Owner, int Position = -1) const;
  void Fill(T_ANE_LayerList& List, const TLayerSetOptions& Options) const;

 private:
  const TUnitListClass* base_;
  std::span<const TLayerClass* const> allowed_;
  std::span<const TLayerRow> rows_;
};

// The allowed names of a layer list, in order, then the layers that the
// options ask for, each appended.
void FillLayerList(T_ANE_LayerList& List, std::span<const TLayerClass* const> Allowed,
                   std::span<const TLayerRow> Rows, const TLayerSetOptions& Options);

}  // namespace vorax_gui

#endif
