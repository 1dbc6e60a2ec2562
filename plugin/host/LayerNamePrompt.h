// The question asked when a layer the post-processing command makes exists
// already: overwrite it, or make a new one under another name.
#ifndef VORAX_PLUGIN_HOST_LAYERNAMEPROMPT_H
#define VORAX_PLUGIN_HOST_LAYERNAMEPROMPT_H

#include <string>
#include <string_view>

#include "plugin/host/PostProcessLayers.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TfrmLayerNamePrompt : public TForm {
 public:
  explicit TfrmLayerNamePrompt(TComponent* owner);
  std::string_view ClassName() const override { return "TfrmLayerNamePrompt"; }

  // The new name can be typed only while a new layer is chosen.
  void rgAnswerClick(TObject* Sender);

  TLabel* lblLayerName;
  TLabel* Label1;
  TRadioGroup* rgAnswer;
  TLabel* Label2;
  TEdit* EdNewName;
  TBitBtn* BitBtn1;
};

// LayerHandle is the host's layer of LayerClass's name. Proposes the class's
// name followed by the first number that names no layer, asks the user with
// Answer preselected, and remembers the choice in Answer. Answer 0: the
// existing layer, under the class's name. Answer 1: the layer of the typed
// name (passed through FixName), added as a copy of the class under the
// proposed name and renamed to the typed one when the host has none; an
// empty name takes the proposed one. LayerHandle is 0 when the host did not
// add the layer.
void PromptForLayerName(ANE_HANDLE Host, ANE_HANDLE& LayerHandle,
                        const TLayerClass& LayerClass, int& Answer,
                        std::string& LayerName);

}  // namespace vorax_gui

#endif
