#include "plugin/host/ProjectDialogBinding.h"

#include "plugin/dialog/ProgressUnit.h"
#include "plugin/host/FormLayerOptions.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/ProjectDialogServices.h"
#include "plugin/host/VORAXLayerStructure.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

ProjectDialogServices VORAXDialogServices() {
  ProjectDialogServices s;
  s.WriteValues = [](TVORAXForm& Dialog) { return Dialog.WriteValues(); };
  s.ReadValues = [](TVORAXForm& Dialog, std::string_view Text) { Dialog.ReadValues(Text); };
  s.LoadValues = [](TVORAXForm& Dialog, std::string_view Text) { Dialog.LoadValues(Text, &Dialog); };
  // The progress form of the project being served.
  s.FillTemplate = [](TVORAXForm& Dialog, TStringList& Lines) {
    TPIE_Data* project = Plugin().PIEData;
    TProgressForm* progress = project != nullptr ? project->ProgressForm() : nullptr;
    if (progress == nullptr) throw Exception("The project has no progress form.");
    return Dialog.FillTemplate(Lines, *progress);
  };
  // The layer set reads the dialog's options for as long as both live; the
  // dialog frees its structure first.
  s.CreateLayerStructure = [](TVORAXForm& Dialog) -> TLayerStructure& {
    Dialog.LayerStructure = NewLayerStructure(Dialog);
    return *Dialog.LayerStructure;
  };
  s.LayerStructure = [](TVORAXForm& Dialog) -> TLayerStructure& {
    if (!Dialog.LayerStructure) throw Exception("The project dialog keeps no layer structure.");
    return *Dialog.LayerStructure;
  };
  return s;
}

TVORAXProjectForm::TVORAXProjectForm(TComponent* owner) : TVORAXForm(owner) {}

}  // namespace vorax_gui
