/*
 * Answers the layer set's questions about options straight from the project dialog. An option's
 * enumerator is turned into a control name by ControlName, and the form finds the control by that
 * name, so each call sees the present state and nothing is cached. NewLayerStructure passes such
 * an object on to a new layer structure.
 */
#include "plugin/host/FormLayerOptions.h"

#include "plugin/dialog/Strset.h"
#include "plugin/dialog/VORAXUnit.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

bool TFormLayerOptions::Checked(Box box) const {
  return form_.Control<TCheckBox>(ControlName(box)).Checked();
}

int TFormLayerOptions::ItemIndex(Choice choice) const {
  // The one choice read from a combo box; the lookup names the control's class, so it cannot share
  // the radio group line.
  if (choice == Choice::comboAquiferInflZoneW)
    return form_.Control<TCustomComboBox>(ControlName(choice)).ItemIndex();
  return form_.Control<TRadioGroup>(ControlName(choice)).ItemIndex();
}

std::string TFormLayerOptions::Text(Entry entry) const {
  return form_.Control<TControl>(ControlName(entry)).Text();
}

int TFormLayerOptions::GeologyRowCount() const {
  return form_.Control<TStringGrid>("sgGeology").RowCount();
}

std::string TFormLayerOptions::GeologyCell(int Col, int Row) const {
  const auto& grid = form_.Control<TStringGrid>("sgGeology");
  // Positions outside the grid give an empty text: with 5 rows, row 4 is the last one read and row
  // 5 is empty.
  if (Col < 0 || Col >= grid.ColCount() || Row < 0 || Row >= grid.RowCount()) return {};
  return grid.Cells(Col, Row);
}

int TFormLayerOptions::SolverColCount() const {
  return form_.Control<TStringGrid>("sgSolver").ColCount();
}

std::vector<std::string> TFormLayerOptions::NodeExportLines() const {
  std::vector<std::string> lines;
  for (const std::string& line : form_.Control<TStrSet>("StrSet1").Strings()) lines.push_back(line);
  return lines;
}

// Only a reference to Form is kept, so no holder of the shared structure may query it once the
// form is gone.
std::shared_ptr<TVORAXLayerStructure> NewLayerStructure(const TVORAXForm& Form) {
  return std::make_shared<TVORAXLayerStructure>(std::make_unique<TFormLayerOptions>(Form));
}

}  // namespace vorax_gui
