#include "plugin/host/ProjectDialogBinding.h"

#include "plugin/host/ProjectDialogServices.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

namespace {

[[noreturn]] void NoTables() { throw Exception("The project dialog's tables cannot answer yet."); }

TVORAXProjectForm& ProjectForm(TVORAXForm& Dialog) {
  auto* form = dynamic_cast<TVORAXProjectForm*>(&Dialog);
  if (form == nullptr) throw Exception("The project dialog keeps no layer structure.");
  return *form;
}

}  // namespace

ProjectDialogServices StandInDialogServices() {
  ProjectDialogServices s;
  s.WriteValues = [](TVORAXForm&) { return std::string(); };
  s.ReadValues = [](TVORAXForm&, std::string_view) {};
  s.LoadValues = [](TVORAXForm&, std::string_view) {};
  s.FillTemplate = [](TVORAXForm&, TStringList& Lines) { return Lines.Text(); };
  s.CreateLayerStructure = [](TVORAXForm& Dialog) -> TLayerStructure& {
    TVORAXProjectForm& form = ProjectForm(Dialog);
    form.OwnLayerStructure = std::make_unique<TLayerStructure>();
    return *form.OwnLayerStructure;
  };
  s.LayerStructure = [](TVORAXForm& Dialog) -> TLayerStructure& {
    TVORAXProjectForm& form = ProjectForm(Dialog);
    if (!form.OwnLayerStructure) throw Exception("The project dialog keeps no layer structure.");
    return *form.OwnLayerStructure;
  };
  return s;
}

TVORAXProjectForm::TVORAXProjectForm(TComponent* owner) : TVORAXForm(owner) {}

#define VORAX_GETTER(type, name) \
  type TVORAXProjectForm::name(std::int32_t) { NoTables(); }
#define VORAX_COUNT(type, name) \
  type TVORAXProjectForm::name() { NoTables(); }
VORAX_PROJECT_DIALOG_GETTERS(VORAX_GETTER, VORAX_COUNT)
#undef VORAX_GETTER
#undef VORAX_COUNT

}  // namespace vorax_gui
