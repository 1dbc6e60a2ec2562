/*
 * Settles what happens when a layer the host already has is to be made again, and hands back a
 * layer handle and a name. PromptForLayerName first searches for a free numbered name, then shows
 * the modal form with that proposal, and last looks up an existing layer or has a new one added.
 * The form has a single handler, which keeps the name box in step with the chosen answer.
 */
#include "plugin/host/LayerNamePrompt.h"

#include "plugin/host/ThreeDGriddedDataStorageUnit.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {
namespace {

template <class T>
T* AddControl(TForm* form, const char* name, int left, int top, int width, int height) {
  auto* control = new T(form);
  control->SetName(name);
  control->SetParent(form);
  control->SetBounds(left, top, width, height);
  return control;
}

}  // namespace

TfrmLayerNamePrompt::TfrmLayerNamePrompt(TComponent* owner) : TForm(owner) {
  SetName("frmLayerNamePrompt");
  SetCaption("Layer Already Exists");
  Position = TPosition::poScreenCenter;
  BorderStyle = TBorderStyle::bsDialog;
  SetClientWidth(330);
  SetClientHeight(215);
  lblLayerName = AddControl<TLabel>(this, "lblLayerName", 8, 8, 313, 13);
  Label1 = AddControl<TLabel>(this, "Label1", 8, 28, 313, 13);
  Label1->SetCaption("already exists. What do you want to do?");
  rgAnswer = AddControl<TRadioGroup>(this, "rgAnswer", 8, 48, 313, 65);
  rgAnswer->SetCaption("");
  rgAnswer->Items().Add("Overwrite the existing data.");
  rgAnswer->Items().Add("Create a new layer with a different name.");
  Label2 = AddControl<TLabel>(this, "Label2", 8, 124, 313, 13);
  Label2->SetCaption("New Layer Name");
  EdNewName = AddControl<TEdit>(this, "EdNewName", 8, 142, 313, 21);
  EdNewName->TabStop = true;
  BitBtn1 = AddControl<TBitBtn>(this, "BitBtn1", 128, 178, 75, 25);
  BitBtn1->SetKind(TBitBtnKind::bkOK);
  rgAnswer->OnClick = [this](TObject* Sender) { rgAnswerClick(Sender); };
}

void TfrmLayerNamePrompt::rgAnswerClick(TObject*) {
  // An index other than 1, also -1 for no choice, leaves the name box disabled and grey.
  const bool new_layer = rgAnswer->ItemIndex() == 1;
  EdNewName->SetEnabled(new_layer);
  EdNewName->SetColor(new_layer ? clWindow : clBtnFace);
}

void PromptForLayerName(ANE_HANDLE Host, ANE_HANDLE& LayerHandle,
                        const TLayerClass& LayerClass, int& Answer,
                        std::string& LayerName) {
  std::int32_t n = 0;
  // Each turn overwrites the caller's handle, so the loop ends with LayerHandle 0 and n at the
  // first free number: with copies 1 and 2 present, n ends at 3. The same n later goes to
  // AddLayerToHost.
  while (LayerHandle != 0) {
    ++n;
    LayerName = CopyName(LayerClass, n);
    LayerHandle = ane::layer_get_handle_by_name(Host, LayerName);
  }
  const std::string proposed = CopyName(LayerClass, n);
  std::string typed;
  {
    Owned<TfrmLayerNamePrompt> prompt(Create<TfrmLayerNamePrompt>(nullptr));
    prompt->lblLayerName->SetCaption(std::string(LayerClass.LayerName()));
    prompt->EdNewName->SetText(proposed);
    prompt->rgAnswer->SetItemIndex(Answer);
    // Called directly so that the name box fits the preselected answer before the form shows,
    // whether or not SetItemIndex fires OnClick.
    prompt->rgAnswerClick(prompt->rgAnswer);
    prompt->ShowModal();
    Answer = prompt->rgAnswer->ItemIndex();
    typed = prompt->EdNewName->Text();
  }
  if (Answer != 1) {
    LayerName = LayerClass.LayerName();
    // The search above left the handle at 0, so the existing layer must be looked up again.
    LayerHandle = ane::layer_get_handle_by_name(Host, LayerName);
    return;
  }
  // An emptied name would leave the new layer nameless: the proposal stands.
  LayerName = typed.empty() ? proposed : FixName(typed);
  LayerHandle = ane::layer_get_handle_by_name(Host, LayerName);
  // A typed name the host already knows selects that layer, and nothing is added.
  if (LayerHandle != 0) return;
  LayerHandle = AddLayerToHost(Host, LayerClass, n, 0, false);
  // A rename the host refuses leaves the layer under the proposed name.
  if (LayerHandle != 0 && proposed != LayerName && !ane::layer_rename(Host, LayerHandle, LayerName))
    LayerName = proposed;
}

}  // namespace vorax_gui
