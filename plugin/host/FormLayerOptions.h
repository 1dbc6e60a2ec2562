// The layer set's options answered by the project dialog's live controls.
#ifndef VORAX_PLUGIN_HOST_FORMLAYEROPTIONS_H
#define VORAX_PLUGIN_HOST_FORMLAYEROPTIONS_H

#include <memory>

#include "plugin/host/LayerSetOptions.h"
#include "plugin/host/VORAXLayerStructure.h"

namespace vorax_gui {

class TVORAXForm;

// Every question goes to the control of the option's name; Form must outlive
// the object. EComponentError when the dialog lacks a control.
class TFormLayerOptions : public TLayerSetOptions {
 public:
  explicit TFormLayerOptions(const TVORAXForm& Form) : form_(Form) {}

  bool Checked(Box box) const override;
  int ItemIndex(Choice choice) const override;
  std::string Text(Entry entry) const override;
  int GeologyRowCount() const override;
  std::string GeologyCell(int Col, int Row) const override;
  int SolverColCount() const override;
  std::vector<std::string> NodeExportLines() const override;

 private:
  const TVORAXForm& form_;
};

// The layer set for the dialog's options as they are now, reading them from
// the dialog for as long as it lives.
std::shared_ptr<TVORAXLayerStructure> NewLayerStructure(const TVORAXForm& Form);

}  // namespace vorax_gui

#endif
