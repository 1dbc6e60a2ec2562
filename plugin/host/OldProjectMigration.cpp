/*
 * Brings the host's layers and parameters from old names to current ones by table-driven lookups.
 * MigrateOldProject runs one Migration object over the river and well names, then, for each
 * element layer number, over kLayerRenames and kGridRenames, and finally adds absent grid
 * parameters. A name that is not found is passed over, which lets the pass run again on a migrated
 * project. Migration collects in changed_ whether a rename that counts took place, and only then
 * is the host project marked dirty.
 */
#include "plugin/host/OldProjectMigration.h"

#include <string>

#include "plugin/platform/conversions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

namespace {

constexpr char kGridLayerName[] = "VORAX Grid";

// The old names of earlier versions, each followed by the element layer's number.
struct LayerRename {
  bool with_parameter;  // the layer's parameter of the old name is renamed too
  const char* old_name;
  const char* new_name;
};

// The first old name lacks an "i", as the old versions stored it.
constexpr LayerRename kLayerRenames[] = {
    {true, "Vertical Compressibilty Unit", "Vertical Compressibility Element Layer"},
    {false, "Unit", "Element Layer"},
    {true, "Active Area Unit", "Active Area Element Layer"},
    {false, "Permeability Unit", "Permeability Element Layer"},
    {true, "Porosity Unit", "Porosity Element Layer"},
    {true, "Heat Capacity Unit", "Heat Capacity Element Layer"},
    {false, "Thermal Conductivity Unit", "Thermal Conductivity Element Layer"},
    {false, "Dispersivity Unit", "Dispersivity Element Layer"},
    {true, "Distribution Coefficient Unit", "Distribution Coefficient Element Layer"},
    {true, "Vertical Compressibility Unit", "Vertical Compressibility Element Layer"},
};

// A grid parameter's expression: the layer named by `layer` and the element
// layer's number, then "." and `member` when one is given.
struct GridRename {
  const char* old_name;
  // The parameter's new name may differ from the layer's, as "Heat Cap Element Layer" does from
  // "Heat Capacity Element Layer", so the two columns are not interchangeable.
  const char* new_name;
  // Null selects ActiveCellExpression instead of a plain layer reference.
  const char* layer;
  const char* member;
};

// Both misspelt old names of stored projects are kept; the active-cell
// expression is built apart.
constexpr GridRename kGridRenames[] = {
    {"Vertical Compressibilty Unit", "Vertical Compr Element Layer",
     "Vertical Compressibility Element Layer", nullptr},
    {"Active Cell Unit", "Active Element Layer", nullptr, nullptr},
    {"X Conductivity Unit", "X Thermal Conductivity Element Layer",
     "Thermal Conductivity Element Layer", "X Conductivity"},
    {"Y Conductivity Unit", "Y Thermal Conductivity Element Layer",
     "Thermal Conductivity Element Layer", "Y Conductivity"},
    {"Z Conductivity Unit", "Z Thermal Conductivity Element Layer",
     "Thermal Conductivity Element Layer", "Z Conductivity"},
    {"Vertical Compr Unit", "Vertical Compr Element Layer", "Vertical Compressibility Element Layer",
     nullptr},
    {"Heat Capacity Unit", "Heat Cap Element Layer", "Heat Capacity Element Layer", nullptr},
    {"Longitudinal Dispersivity Unit", "Longitudinal Dispersivity Element Layer",
     "Dispersivity Element Layer", "Longitudinal"},
    {"Lonitudinal Dispersivity Unit", "Longitudinal Dispersivity Element Layer",
     "Dispersivity Element Layer", "Longitudinal"},
    {"Transverse Dispersivity Unit", "Transverse Dispersivity Element Layer",
     "Dispersivity Element Layer", "Transverse"},
    {"Distribution Coefficient Unit", "Distribution Coef Element Layer",
     "Distribution Coefficient Element Layer", nullptr},
    {"Kx Unit", "Kx Element Layer", "Permeability Element Layer", "kx"},
    {"Ky Unit", "Ky Element Layer", "Permeability Element Layer", "ky"},
    {"Kz Unit", "Kz Element Layer", "Permeability Element Layer", "kz"},
    {"Porosity Unit", "Porosity Element Layer", "Porosity Element Layer", nullptr},
};

// The number is joined to the area layer's name once, so every mention in the expression refers to
// the same element layer: "2" gives "Active Area Element Layer2". Both branches of the If require
// BlockIsActive().
std::string ActiveCellExpression(const std::string& n) {
  const std::string area = "Active Area Element Layer" + n;
  return "If(IsNA(DefaultValue(" + area + ")), (BlockIsActive()&(" + area + "!=0)&(IsNA(" + area +
         "))), (BlockIsActive()&(" + area + ")))";
}

class Migration {
 public:
  explicit Migration(ANE_HANDLE Host) : host_(Host) {}
  bool Changed() const { return changed_; }

  // The layer named Old, when there is one, becomes New.
  ANE_HANDLE RenameLayer(const std::string& Old, const std::string& New, bool Marks) {
    const ANE_HANDLE layer = ane::layer_get_handle_by_name(host_, Old);
    if (layer == 0) return 0;
    ane::layer_rename(host_, layer, New);
    // Once set, the flag stays set; Marks only decides whether this rename may set it. The "River"
    // rename passes false, so on its own it does not dirty the project.
    changed_ = changed_ || Marks;
    return layer;
  }

  // The parameter named Old of Layer, when it has one; its index, else -1.
  std::int32_t RenameParameter(ANE_HANDLE Layer, const std::string& Old, const std::string& New) {
    const std::int32_t index = ane::layer_get_parameter_by_name(host_, Layer, Old);
    if (index >= 0) ane::layer_rename_parameter(host_, Layer, index, New);
    return index;
  }

  // Old and new names get the same number: "Unit" with "3" is looked up as "Unit3" and becomes
  // "Element Layer3". The parameter is then searched through the handle RenameLayer returned, so
  // the layer needs no second lookup under its new name.
  void RenameElementLayer(const LayerRename& rule, const std::string& n) {
    const std::string old_name = rule.old_name + n;
    const std::string new_name = rule.new_name + n;
    const ANE_HANDLE layer = RenameLayer(old_name, new_name, true);
    if (layer != 0 && rule.with_parameter) RenameParameter(layer, old_name, new_name);
  }

  // Renames one parameter of the grid layer and replaces its expression, using the index the
  // rename returned. Without a match the expression is left alone, so a parameter that already has
  // its current name keeps whatever expression it holds.
  void RenameGridParameter(const GridRename& rule, const std::string& n) {
    const ANE_HANDLE grid = ane::layer_get_handle_by_name(host_, kGridLayerName);
    if (grid == 0) return;
    const std::int32_t index = RenameParameter(grid, rule.old_name + n, rule.new_name + n);
    if (index < 0) return;
    // With number 2, "Kx Unit2" becomes "Kx Element Layer2" and gets the expression "Permeability
    // Element Layer2.kx"; a rule without a member stops at the layer name.
    std::string expression = rule.layer == nullptr ? ActiveCellExpression(n) : rule.layer + n;
    if (rule.member != nullptr) expression += std::string(".") + rule.member;
    ane::layer_set_parameter_expression(host_, grid, index, expression);
    changed_ = true;
  }

  // The grid parameters of the plug-in's grid layer that the host's lacks.
  void AddMissingGridParameters(TLayerStructure& Structure) {
    // Structure serves as the source of names and templates, while the additions are made in the
    // host's layer. Both sides must have the grid layer, or nothing is added.
    const ANE_HANDLE grid = ane::layer_get_handle_by_name(host_, kGridLayerName);
    if (grid == 0) return;
    auto* layer = dynamic_cast<T_ANE_Layer*>(Structure.PreUnitLayers().GetLayerByName(kGridLayerName));
    if (layer == nullptr) return;
    for (const char* name : {"T0", "W0"}) {
      T_ANE_Param* param = layer->ParamList().FindByName(name);
      if (param != nullptr && ane::layer_get_parameter_by_name(host_, grid, param->RootName()) < 0)
        ane::layer_add_parameters_by_template(host_, grid, param->TemplateText(host_), -1);
    }
    // One elevation per node layer, in node-layer order, each placed by the
    // host's counts at that moment.
    const T_ANE_ListOfIndexedParameterLists& node_layers = layer->TimeParamLists();
    for (int i = 0; i < node_layers.Count(); ++i) {
      T_ANE_Param* elevation = node_layers.GetItem(i)->FindByName("Elevation NL");
      if (elevation == nullptr) continue;
      const std::string name = elevation->RootName() + elevation->IndexText();
      if (ane::layer_get_parameter_by_name(host_, grid, name) >= 0) continue;
      // Counted anew for each addition: counts of 10 and 5 give position 14, and once the added
      // parameter has raised one of them the next goes to 15, which keeps the node-layer order.
      const std::int32_t position =
          ane::layer_get_num_parameters(host_, grid, ANE_PARAMETERS_LAYER) +
          ane::layer_get_num_parameters(host_, grid, ANE_PARAMETERS_OTHER) - 1;
      ane::layer_add_parameters_by_template(host_, grid, elevation->TemplateText(host_), position);
    }
  }

 private:
  ANE_HANDLE host_;
  bool changed_ = false;
};

}  // namespace

void MigrateOldProject(ANE_HANDLE Host, TLayerStructure& Structure, std::int32_t ElementLayers) {
  Migration migration(Host);
  migration.RenameLayer("River", "River Leakage", false);
  if (const ANE_HANDLE wells = ane::layer_get_handle_by_name(Host, "Wells"); wells != 0) {
    // Element layer numbers start at 1, so with ElementLayers 0 no numbered name is touched.
    for (std::int32_t n = 1; n <= ElementLayers; ++n) {
      const std::string index = IntToStr(n);
      migration.RenameParameter(wells, "Well Completion Unit" + index,
                                "Well Completion Element Layer" + index);
      migration.RenameParameter(wells, "Well Skin Factor Unit" + index,
                                "Well Skin Factor Element Layer" + index);
    }
  }
  for (std::int32_t n = 1; n <= ElementLayers; ++n) {
    const std::string index = IntToStr(n);
    // Layers come before grid parameters because the new expressions refer to the layers by their
    // new names.
    for (const LayerRename& rule : kLayerRenames) migration.RenameElementLayer(rule, index);
    for (const GridRename& rule : kGridRenames) migration.RenameGridParameter(rule, index);
  }
  migration.AddMissingGridParameters(Structure);
  // Renamed well parameters and added grid parameters do not set the flag, so on their own they
  // leave the project unmarked.
  if (migration.Changed()) ane::make_dirty(Host);
}

}  // namespace vorax_gui
