// The form that shows how far a long piece of work, such as the filling of
// an export template, has come.
#ifndef VORAX_PLUGIN_DIALOG_PROGRESSUNIT_H
#define VORAX_PLUGIN_DIALOG_PROGRESSUNIT_H

#include "plugin/platform/forms.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TProgressForm : public TForm {
 public:
  explicit TProgressForm(TComponent* owner);
  std::string_view ClassName() const override { return "TProgressForm"; }

  TProgressBar* ProgressBar1;
};

}  // namespace vorax_gui

#endif
