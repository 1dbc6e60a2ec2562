#include "plugin/dialog/ProgressUnit.h"

namespace vorax_gui {

TProgressForm::TProgressForm(TComponent* owner) : TForm(owner) {
  SetName("ProgressForm");
  SetCaption("Processing Export Template");
  BorderStyle = TBorderStyle::bsDialog;
  Position = TPosition::poScreenCenter;
  SetClientWidth(385);
  SetClientHeight(41);
  ProgressBar1 = new TProgressBar(this);
  ProgressBar1->SetName("ProgressBar1");
  ProgressBar1->SetParent(this);
  ProgressBar1->SetBounds(8, 12, 369, 16);
}

}  // namespace vorax_gui
