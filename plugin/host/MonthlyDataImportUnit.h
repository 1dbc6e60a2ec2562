// The choice form of the monthly and temporal data import, and the probe
// that finds out from a host layer's parameters which kind of layer it is
// and so where its time-varying parameter names come from.
#ifndef VORAX_PLUGIN_HOST_MONTHLYDATAIMPORTUNIT_H
#define VORAX_PLUGIN_HOST_MONTHLYDATAIMPORTUNIT_H

#include <span>
#include <string>
#include <string_view>

#include "plugin/platform/ane_abi.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TLayerClass;
class TLayerStructure;
class T_ANE_Layer;

// Where the layer of a probe row lies in the structure: nowhere (the layer
// takes no import), among the first element layer's, or before them.
enum class TImportLayerPlace { None, Unit1, PreUnit };

struct TImportProbe {
  std::string_view Parameter;
  bool PlusOne;  // the name followed by the digit 1
  const TLayerClass* Template;
  TImportLayerPlace Place;

  std::string ParameterName() const;
};

// The rows in the order they are asked.
std::span<const TImportProbe> ImportProbes();

// The first row whose parameter the layer has; null when it has none.
const TImportProbe* FindImportProbe(ANE_HANDLE Host, ANE_HANDLE LayerHandle);

// The layer of the structure whose first period list names the time-varying
// parameters of a layer the probe found; null when the row has none or the
// structure lacks it. A "Density1" layer is an aquifer influence layer when
// the structure has no aquifer leakage layer.
T_ANE_Layer* ImportTemplateLayer(const TImportProbe& Probe, const TLayerStructure& Structure);

class TfrmImport : public TForm {
 public:
  explicit TfrmImport(TComponent* owner);
  std::string_view ClassName() const override { return "TfrmImport"; }

  void rgItemsClick(TObject* Sender);
  // Closes with OK only once a file was chosen.
  void btnOKClick(TObject* Sender);
  void BitBtn1Click(TObject* Sender);

  TScrollBox* ScrollBox1;
  TRadioGroup* rgItems;
  TGroupBox* GroupBox1;
  TCheckListBox* clbReset;
  TBitBtn* btnOK;
  TBitBtn* btnCancel;
  TBitBtn* BitBtn1;
  TOpenDialog* dlgOpenImport;
};

// Offers in Form each time-varying data set of the layer's kind that the
// layer has in its first period. False, after the message "You can not
// import temporal data for this layer", for a layer of no importable kind.
bool FillImportChoices(TfrmImport& Form, ANE_HANDLE Host, ANE_HANDLE LayerHandle,
                       const TLayerStructure& Structure);

}  // namespace vorax_gui

#endif
