/*
 * Turns layer and parameter descriptors into live objects of the layer model. A class object hands
 * the framework its name, base class and a factory; the factory constructs a generic object, which
 * reads the descriptor back through its class object. Constructing a layer also fills its
 * parameter lists, and the list classes create the parameters in turn. Layer constructors, default
 * values and the Create functions find the dialog's options by climbing from the object to its
 * layer structure, so an owner must already belong to a project's structure when something is
 * created in it.
 */
#include "plugin/host/VORAXLayerClasses.h"

#include <memory>
#include <type_traits>

#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {

const TLayerSetOptions& LayerSetOptionsOf(const TLayerStructure* Structure) {
  // The cast also yields null for a null Structure, so both cases end in the same exception.
  const auto* s = dynamic_cast<const TVORAXLayerStructure*>(Structure);
  if (s == nullptr) throw Exception("The layer is not in a project's layer structure.");
  return s->Options();
}

const TLayerSetOptions& LayerSetOptionsOf(const T_ANE_MapsLayer& Layer) {
  return LayerSetOptionsOf(Layer.Structure());
}

const TLayerSetOptions& LayerSetOptionsOf(const T_ANE_Param& Param) {
  const T_ANE_Layer* layer = Param.Layer();
  if (layer == nullptr) throw Exception("The parameter is not in a layer.");
  return LayerSetOptionsOf(*layer);
}

int32_t ListIndex(const T_ANE_Param& Param) {
  // A parameter in a plain, unindexed list fails this cast and gets 0.
  const auto* list = dynamic_cast<const T_ANE_IndexedParameterList*>(Param.Owner());
  return list != nullptr ? list->Index : 0;
}

namespace {

// ---- parameters

template <class Base>
class TDeclaredParam : public Base {
 public:
  // The base constructor runs first because spec() goes through the class object it is given.
  // Descriptor locks are then or-ed in, so the framework's own locks stay set.
  TDeclaredParam(const TParamClass& cls, T_ANE_ParameterList* Owner, int Position)
      : Base(cls, Owner, Position) {
    this->ValueTypeCode = static_cast<uint8_t>(spec().type);
    this->Lock |= spec().add_lock;
    if constexpr (std::is_base_of_v<T_ANE_GridParam, Base>)
      this->ParamTypeCode = static_cast<uint8_t>(spec().grid_type);
  }

  // Evaluated on each request, so a change of units or options shows up without rebuilding the
  // parameter. A value function wins over both texts; otherwise the U.S. text is used when rgUnits
  // is 1 and the text is not empty. With metric "0" and no U.S. text, the result is "0" under
  // either unit system.
  std::string Value() const override {
    const TLayerSetOptions& options = LayerSetOptionsOf(*this);
    if (spec().value != nullptr) return spec().value(*this, options);
    const bool us = options.ItemIndex(TLayerSetOptions::Choice::rgUnits) == 1;
    return std::string(us && !spec().us.empty() ? spec().us : spec().metric);
  }
  std::string Units() const override { return std::string(spec().units); }
  std::string RootName() const override {
    if (!spec().layer_root) return Base::RootName();
    // A layer called "Perm" with index text "2" gives the parameter the root name "Perm2". The
    // parameter must be in a layer here.
    const T_ANE_Layer* layer = this->Layer();
    return layer->LayerName() + layer->IndexText();
  }
  std::string IndexText() const override {
    return spec().layer_index ? this->Layer()->IndexText() : Base::IndexText();
  }
  std::string OldIndexText() const override {
    return spec().layer_index ? this->Layer()->OldIndexText() : Base::OldIndexText();
  }

 private:
  const TParamSpec& spec() const {
    // The cast holds because the factories for this template are handed out only by the
    // constructor of TVORAXParamClass.
    return static_cast<const TVORAXParamClass&>(this->ParamClass()).Spec();
  }
};

const TParamClass* param_base(const TParamSpec& spec) {
  if (spec.base != nullptr) return spec.base;
  return spec.grid ? &T_ANE_GridParam::Class : &T_ANE_LayerParam::Class;
}

// The object type follows the grid flag alone, even when the descriptor names its own base class.
TParamClass::Factory param_factory(const TParamSpec& spec) {
  return spec.grid ? ConstructParam<TDeclaredParam<T_ANE_GridParam>>
                   : ConstructParam<TDeclaredParam<T_ANE_LayerParam>>;
}

// ---- layers

template <class Base>
class TDeclaredLayer : public Base {
 public:
  TDeclaredLayer(const TLayerClass& cls, T_ANE_LayerList* Owner, int Position)
      : Base(cls, Owner, Position) {
    const TLayerSpec& s = spec();
    // Throws when the owning list is not in a project's structure, before any parameter is
    // created.
    const TLayerSetOptions& options = LayerSetOptionsOf(*this);
    if constexpr (std::is_base_of_v<T_ANE_InfoLayer, Base>)
      this->InterpMethod = static_cast<uint8_t>(s.interp);
    this->Lock |= s.add_lock;
    if constexpr (std::is_base_of_v<T_ANE_GridLayer, Base>) {
      if (!s.density_layer.empty()) this->DensityLayerName = std::string(s.density_layer);
      if (s.template_lines)
        for (const std::string& line : options.NodeExportLines()) this->TemplateLines.Add(line);
    }
    if (s.params != nullptr) s.params->Fill(this->ParamList(), options);
    if (s.unit_lists != nullptr)
      for (int n = 0; n < options.ElementLayerCount(); ++n)
        s.unit_lists->Create(&this->UnitParamLists());
    if (s.time_lists != nullptr) {
      // With 3 periods a layer starts with 3 time lists, and AddTimeParameters appends the fourth;
      // with node_lists the number follows the node layers instead.
      const int count = s.node_lists ? options.NodeLayerCount() : options.PeriodCount();
      for (int n = 0; n < count; ++n) s.time_lists->Create(&this->TimeParamLists());
    }
  }

  std::string Units() const override {
    // Units that are present but empty still replace the framework's text; only an absent value
    // falls back to it.
    return spec().units.has_value() ? std::string(*spec().units) : Base::Units();
  }

  // Layers without time lists, or with one list per node layer, are left untouched. For the others
  // the interpretation and locks change along with the new list, and the added locks remain.
  void AddTimeParameters() override {
    const TLayerSpec& s = spec();
    if (s.time_lists == nullptr || s.node_lists) return;
    if constexpr (std::is_base_of_v<T_ANE_InfoLayer, Base>)
      if (s.period_interp.has_value()) this->InterpMethod = static_cast<uint8_t>(*s.period_interp);
    this->Lock |= s.period_lock;
    s.time_lists->Create(&this->TimeParamLists());
  }

 private:
  const TLayerSpec& spec() const {
    return static_cast<const TVORAXLayerClass&>(this->LayerClass()).Spec();
  }
};

const TLayerClass* layer_base(TLayerKind kind) {
  switch (kind) {
    case TLayerKind::Group:
      return &T_ANE_GroupLayer::Class;
    case TLayerKind::Domain:
      return &T_ANE_DomainOutlineLayer::Class;
    case TLayerKind::Density:
      return &T_ANE_DensityLayer::Class;
    case TLayerKind::Grid:
      return &T_ANE_GridLayer::Class;
    case TLayerKind::Info:
      break;
  }
  return &T_ANE_InfoLayer::Class;
}

TLayerClass::Factory layer_factory(TLayerKind kind) {
  switch (kind) {
    case TLayerKind::Group:
      // Group layers use the framework's class directly, so of their descriptor only the name and
      // kind have an effect.
      return ConstructLayer<T_ANE_GroupLayer>;
    case TLayerKind::Domain:
      return ConstructLayer<TDeclaredLayer<T_ANE_DomainOutlineLayer>>;
    case TLayerKind::Density:
      return ConstructLayer<TDeclaredLayer<T_ANE_DensityLayer>>;
    case TLayerKind::Grid:
      return ConstructLayer<TDeclaredLayer<T_ANE_GridLayer>>;
    case TLayerKind::Info:
      break;
  }
  return ConstructLayer<TDeclaredLayer<T_ANE_InfoLayer>>;
}

bool wanted(TOptionTest when, const TLayerSetOptions& options) {
  return when == nullptr || when(options);
}

}  // namespace

// The base is built from the argument, not from spec_, which is not initialized until the base
// constructor has returned. The copy in spec_ still holds views, so the texts must outlive the
// class object.
TVORAXParamClass::TVORAXParamClass(const TParamSpec& spec)
    : TParamClass(spec.name, param_base(spec), param_factory(spec)), spec_(spec) {}

TVORAXLayerClass::TVORAXLayerClass(const TLayerSpec& spec)
    : TLayerClass(spec.name, layer_base(spec.kind), layer_factory(spec.kind)), spec_(spec) {}

// ---- lists

void TVORAXParamListClass::Fill(T_ANE_ParameterList& List, const TLayerSetOptions& Options) const {
  // Names go in for rows whose test fails as well, so a parameter added later under other options
  // already has its place in the order.
  if (allowed_names_)
    for (const TParamRow& row : rows_) List.AllowedNames.Add(std::string(row.cls->ParameterName()));
  for (const TParamRow& row : rows_)
    if (wanted(row.when, Options)) row.cls->Create(&List);
}

T_ANE_IndexedParameterList* TVORAXParamListClass::Create(T_ANE_ListOfIndexedParameterLists* Owner,
                                                         int Position) const {
  // The options are fetched before the list exists, so a failed look-up leaves Owner unchanged.
  const TLayerSetOptions& options = LayerSetOptionsOf(*Owner->Layer());
  // The pointer owns the list while Fill runs, so an exception from a parameter destroys the
  // half-filled list.
  auto list = std::make_unique<T_ANE_IndexedParameterList>(Owner, Position);
  Fill(*list, options);
  // The container holds it from its construction on.
  return list.release();
}

void FillLayerList(T_ANE_LayerList& List, std::span<const TLayerClass* const> Allowed,
                   std::span<const TLayerRow> Rows, const TLayerSetOptions& Options) {
  // Names and rows are separate tables because the order of creation may differ from the allowed
  // order; names are added whatever the options say.
  for (const TLayerClass* cls : Allowed) List.AllowedNames.Add(std::string(cls->LayerName()));
  for (const TLayerRow& row : Rows)
    if (wanted(row.when, Options)) row.cls->Create(&List);
}

void TUnitListClass::Fill(T_ANE_LayerList& List, const TLayerSetOptions& Options) const {
  // The base's part goes first, which puts its names ahead in the allowed order and its layers
  // ahead in creation.
  if (base_ != nullptr) base_->Fill(List, Options);
  FillLayerList(List, allowed_, rows_, Options);
}

T_ANE_IndexedLayerList* TUnitListClass::Create(T_ANE_ListOfIndexedLayerLists* Owner,
                                               int Position) const {
  const TLayerSetOptions& options = LayerSetOptionsOf(Owner->Structure());
  // Ownership works as for parameter lists: the pointer lets go only after every layer has been
  // created.
  auto list = std::make_unique<T_ANE_IndexedLayerList>(Owner, Position);
  Fill(*list, options);
  return list.release();
}

}  // namespace vorax_gui
