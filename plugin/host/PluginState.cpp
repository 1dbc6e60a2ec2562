/*
 * Wires a project's forms to each other and keeps the single state that callbacks share.
 * BindProjectOfModel takes a model handle, fetches the project the host holds for it, makes that
 * project current in Plugin() and passes the handle on to the dialog and the run form. Code that
 * reads PIEData relies on this binding having been made first.
 */
#include "plugin/host/PluginState.h"

#include <string>
#include <utility>

#include "plugin/dialog/ProgressUnit.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ProjectCallbacks.h"
#include "plugin/host/ProjectDialogBinding.h"
#include "plugin/host/RunUnit.h"
#include "plugin/host/ShowHelpUnit.h"
#include "plugin/host/VORAXLayerUpdates.h"
#include "plugin/host/VORAXTableLists.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

void TPIE_Data::DialogDeleter::operator()(ProjectDialog* dialog) const {
  // A form goes the way forms go, so that its OnDestroy runs.
  if (auto* form = dynamic_cast<TObject*>(dialog)) form->Free();
  else delete dialog;
}

TPIE_Data::TPIE_Data() {
  Owned<TVORAXProjectForm> dialog(Create<TVORAXProjectForm>(nullptr));
  form_ = dialog.get();
  dialog_.reset(dialog.release());
  form_->ShowHelpPage = [](const std::string& topic) { vorax_gui::ShowHelpPage(topic); };
  // The dialog's options then change the structure it keeps.
  BindLayerSetUpdates(*form_);
  BindTableLayerLists(*form_);
  progress_form_.reset(Create<TProgressForm>(nullptr));
  run_form_.reset(Create<TRunForm>(nullptr));
  run_form_->SetDialog(form_);
  form_->SetRunForm(run_form_.get());
  // The callback keeps a pointer to this project; the class cannot be copied, and it owns the run
  // form, so the pointer lasts as long as the form does.
  run_form_->EditParameters = [this] { EditProjectInDialog(*this, false); };
}

TPIE_Data::TPIE_Data(std::unique_ptr<ProjectDialog> dialog) : dialog_(dialog.release()) {
  form_ = dynamic_cast<TVORAXForm*>(dialog_.get());
}

// Defined here, where the form types are complete; the header only declares them.
TPIE_Data::~TPIE_Data() = default;

void TPIE_Data::SetModelHandle(ANE_HANDLE Host) {
  dialog_->CurrentModelHandle = Host;
  if (form_ != nullptr) form_->CurrentModelHandle = Host;
  if (run_form_ != nullptr) run_form_->Host = Host;
}

PluginState& Plugin() {
  static PluginState state;
  return state;
}

TPIE_Data& BindProjectOfModel(ANE_HANDLE Host) {
  const auto project = ane::get_pie_project_handle(Host);
  // Thrown before PIEData is assigned, so an earlier binding stays as it was.
  if (!project || *project == nullptr) throw Exception("No VORAX project in this model.");
  PluginState& state = Plugin();
  state.PIEData = static_cast<TPIE_Data*>(*project);
  state.PIEData->SetModelHandle(Host);
  return *state.PIEData;
}

}  // namespace vorax_gui
