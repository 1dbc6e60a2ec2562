/*
 * Reads single settings of the project dialog for code outside it. BoundDialog takes the form from
 * the project held in the plug-in state, and each reader then looks its control up by name at the
 * moment of the call, so it answers with what the dialog shows now and stores nothing. The two
 * counts throw when their control is missing, while the other two readers fall back to an empty
 * text or false.
 */
#include "plugin/host/DialogControls.h"

#include "plugin/host/PluginState.h"
#include "plugin/platform/controls.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {
namespace {

// The dialog is a form that also answers the getters; its controls are its components.
template <class T>
T* DialogControl(ProjectDialog& Dialog, std::string_view Name) {
  // ProjectDialog need not be a component by type, so the cast is checked at run time; a failed
  // cast gives null, which callers handle like a missing control.
  const auto* form = dynamic_cast<TComponent*>(&Dialog);
  return form != nullptr ? form->Find<T>(Name) : nullptr;
}

}  // namespace

ProjectDialog& BoundDialog() {
  TPIE_Data* project = Plugin().PIEData;
  if (project == nullptr) throw Exception("No VORAX project in this model.");
  return project->VORAXForm();
}

std::int32_t ElementLayerCount(ProjectDialog& Dialog) {
  const auto* edit = DialogControl<TControl>(Dialog, "edNumLayers");
  if (edit == nullptr) throw Exception("The project dialog has no element-layer count.");
  return StrToInt(Trim(edit->Text()));
}

std::int32_t MaxTimePeriods(ProjectDialog& Dialog) {
  const auto* edit = DialogControl<TControl>(Dialog, "edMaxTimes");
  if (edit == nullptr) throw Exception("The project dialog has no number of time periods.");
  return StrToInt(Trim(edit->Text()));
}

std::string TimeUnitsText(ProjectDialog& Dialog) {
  const auto* group = DialogControl<TRadioGroup>(Dialog, "rgTimeUnits");
  // The index is below 0 when no button is chosen, so it is tested before it reaches Get.
  if (group == nullptr || group->ItemIndex() < 0) return {};
  return group->Items().Get(group->ItemIndex());
}

bool ObservationElevationChosen(ProjectDialog& Dialog) {
  const auto* box = DialogControl<TCheckBox>(Dialog, "cbObsElev");
  return box != nullptr && box->Checked();
}

}  // namespace vorax_gui
