// The question a new project asks first: which coordinate system the model uses.
#ifndef VORAX_PLUGIN_HOST_COORDUNIT_H
#define VORAX_PLUGIN_HOST_COORDUNIT_H

#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TCoordForm : public TForm {
 public:
  explicit TCoordForm(TComponent* owner);
  std::string_view ClassName() const override { return "TCoordForm"; }

  TRadioGroup* rgCoord;
  TBitBtn* BitBtn1;

  // The project dialog's choice of coordinate system, which OK sets; null: none.
  TRadioGroup* DialogCoord = nullptr;

  // Only Cartesian coordinates can be chosen.
  void rgCoordClick(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
};

}  // namespace vorax_gui

#endif
