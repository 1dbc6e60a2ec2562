// The project dialog: one modal form with a tab per group of simulator input
// records, holding every option of a project. Its controls come from the
// table of VORAXControls.h, in the order the stored project text keeps; its
// handlers are member functions known by name (Handlers), which the table's
// rows name for their events.
#ifndef VORAX_PLUGIN_DIALOG_VORAXUNIT_H
#define VORAX_PLUGIN_DIALOG_VORAXUNIT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/LayerSetUpdates.h"
#include "plugin/dialog/TableLayerLists.h"
#include "plugin/dialog/VORAXControls.h"
#include "plugin/host/ProjectDialog.h"
#include "plugin/platform/ane_abi.h"
#include "plugin/platform/comctrls.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/grids.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"

namespace vorax_gui {

class TProgressForm;
class TStrSet;
class TStringList;
class TVORAXLayerStructure;

class TVORAXForm : public TForm, public ProjectDialog {
 public:
  explicit TVORAXForm(TComponent* owner);
  ~TVORAXForm() override;
  std::string_view ClassName() const override { return "TVORAXForm"; }

  using Handler = void (TVORAXForm::*)(TObject* Sender);
  struct HandlerSpec {
    std::string_view name;
    Handler handler;
  };
  // Every handler a row of the control table may name.
  static std::span<const HandlerSpec> Handlers();

  // A component of the dialog by name; EComponentError when there is none of
  // that name and class.
  template <class T>
  T& Control(std::string_view name) const {
    T* found = Find<T>(name);
    if (!found) MissingControl(name);
    return *found;
  }

  // The project's layer structure, freed with the dialog (FormDestroy).
  std::shared_ptr<TVORAXLayerStructure> LayerStructure;

  // Period table: the period count when its edit was entered, the cell
  // selected last and that cell's text before editing.
  std::string SavedMaxTimesText;
  int LastSolverCol = 1;
  int LastSolverRow = 1;
  std::string SolverCellText;
  // Element-layer table: the selected cell's text before editing, the count
  // the dialog started with.
  std::string GeologyCellText;
  std::string SavedLayerCountText;
  // Heat-conduction node tables: the last accepted counts, the selected
  // cell's text before editing.
  std::string SavedNodeCountText;
  std::string SavedInitNodeCountText;
  std::string HeatGridCellText;
  // Height and top of the form when it was created; each showing restores them.
  int CreatedHeight = 0;
  int CreatedTop = 0;

  // Where help topics ("page.htm#anchor") go. Until the help pages are built
  // the topic is noted on the desktop ("help page.htm#anchor").
  std::function<void(const std::string& topic)> ShowHelpPage;

  // The project's run form, whose program paths and pause box mirror the
  // dialog's ("edRunPath", "edTALVENPath", "cbPauseDos"); null: none.
  TCustomForm* RunForm() const { return run_form_; }
  void SetRunForm(TCustomForm* run_form);

  // Form-level handlers.
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormMouseMove(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void edTitleLinesChange(TObject* Sender);
  void edExtensionChange(TObject* Sender);
  void edExtensionExit(TObject* Sender);
  void edInputExit(TObject* Sender);
  void btnBrowseVORAXClick(TObject* Sender);
  void btnBrowseTALVENClick(TObject* Sender);
  void edPathChange(TObject* Sender);
  void edTALVENPathChange(TObject* Sender);
  void cbPauseDosClick(TObject* Sender);
  // ---- options: the option handlers (VORAXOptions.cpp), the unit switch
  // (VORAXUnitSwitch.cpp) and the checks of OK (VORAXOKChecks.cpp).
  // What the handlers change in the project's layer set; null: the dialog's
  // controls only.
  std::unique_ptr<TLayerSetUpdates> LayerSetUpdates;
  void cbRestartClick(TObject* Sender);
  void cbTiltCoordClick(TObject* Sender);
  void rgAngleChoiceClick(TObject* Sender);
  // The dependent tilt angle, after any angle field was left (Sender).
  void adeThetExit(TObject* Sender);
  void rgCoordClick(TObject* Sender);
  void cbSoluteClick(TObject* Sender);
  void rgViscMethClick(TObject* Sender);
  void cbHeatClick(TObject* Sender);
  void cbFreeSurfClick(TObject* Sender);
  void cbSpecInitPresClick(TObject* Sender);
  void cbInitWatTableClick(TObject* Sender);
  // Also of cbSpecTemp and cbSpecMass.
  void cbSpecPresClick(TObject* Sender);
  // Also of cbSpecHeat and cbSpecSolute.
  void cbSpecFlowClick(TObject* Sender);
  void cbLeakageClick(TObject* Sender);
  void cbRiverClick(TObject* Sender);
  void cbETClick(TObject* Sender);
  void cbAqInflClick(TObject* Sender);
  void rgAqInflChoiceClick(TObject* Sender);
  void comboAquiferInflZoneWChange(TObject* Sender);
  void cbHeatCondClick(TObject* Sender);
  void cbWellsClick(TObject* Sender);
  void cbWellRiserClick(TObject* Sender);
  void rgSolutionMethodClick(TObject* Sender);
  void cbPrInitClick(TObject* Sender);
  void rgMassFracClick(TObject* Sender);
  void cbSpecPresInterpClick(TObject* Sender);
  void cbSpecFlowInterpClick(TObject* Sender);
  void cbUseTALVENClick(TObject* Sender);
  // The six boxes of the zone types.
  void cbTALVENParameterClick(TObject* Sender);
  void cbObsElevClick(TObject* Sender);
  // The interpolation boxes, each for its "End" parameter.
  void cbInterpSpecPresClick(TObject* Sender);
  void cbInterpTempSpecPresClick(TObject* Sender);
  void cbInterpMassSpecPressClick(TObject* Sender);
  void cbInterpScMassFracSpecPresClick(TObject* Sender);
  void cbSpecTempInterpClick(TObject* Sender);
  void cbSpecMassInterpClick(TObject* Sender);
  void cbFluidFluxInterpClick(TObject* Sender);
  void cbFluxDensityInterpClick(TObject* Sender);
  void cbFluxTempInterpClick(TObject* Sender);
  void cbFluxMassFracInterpClick(TObject* Sender);
  void cbFluxScMassFracInterpClick(TObject* Sender);
  void cbInitPresInterpClick(TObject* Sender);
  void cbWatTableInitialInterpClick(TObject* Sender);
  void UpdateMassFracChoice();
  // Converts the dialog's dimensional values to the units rgUnits now shows.
  void rgUnitsClick(TObject* Sender);
  // Warns about what the simulator would reject; the dialog closes with OK anyway.
  void BitBtnOKClick(TObject* Sender);
  void CheckMaxMassFraction();
  void ASLinkQuorlenClick(TObject* Sender);
  void ASLinkHaldenClick(TObject* Sender);
  // Context help.
  void bitbtnHelpClick(TObject* Sender);
  void Help1Click(TObject* Sender);
  // The state text: a name line per edit, entry field, radio group, check
  // box, list and string grid in creation order, each followed by its value
  // lines, every line ended by CR LF; "EdVersion" comes first.
  std::string WriteValues() const;
  // Applies a state text item by item, running the handlers a user's change
  // would run. Names no stored control has go to the "Unread Data" tab. A
  // value that should be a number and is none, or a table size the text
  // cannot hold, stops the reading with an exception.
  void ReadValues(std::string_view Text);
  // ReadValues, then the layer structure gets as many element layers as the
  // text brought, and the tables their labels.
  void LoadValues(std::string_view Text, TObject* Sender);
  // The defaults file a new project reads for the coordinates chosen now:
  // the plug-in's folder and "VoraxCartesian.val" or "VoraxCylindrical.val".
  std::string DefaultValFileName() const;
  void btnSaveDefaultClick(TObject* Sender);
  void btnLoadClick(TObject* Sender);
  // Replaces each "@name@" of a control in Lines by the control's value
  // (see VORAXFillTemplate.cpp); returns the lines as one text.
  std::string FillTemplate(TStringList& Lines, TProgressForm& Progress);

  // The labels of the period table's rows and of the element-layer table's
  // header row and numbering column; row 1 of the element layers selected.
  void SetGridLabels();
  // Rows 4 to 9 of the period table say "Not used" unless a period uses them.
  void SetSolverRowLabels();

  // ---- the period, element-layer and heat-conduction node tables

  // Handlers of cell events, known by name like Handlers().
  using SelectCellHandler = void (TVORAXForm::*)(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  using SetEditTextHandler = void (TVORAXForm::*)(TObject* Sender, int ACol, int ARow,
                                                  const std::string& Value);
  using DrawCellHandler = void (TVORAXForm::*)(TObject* Sender, int ACol, int ARow, TRect Rect,
                                               TGridDrawState State);
  using MouseMoveHandler = void (TVORAXForm::*)(TObject* Sender, TShiftState Shift, int X, int Y);
  struct CellHandlerSpec {
    std::string_view name;
    SelectCellHandler select_cell = nullptr;
    SetEditTextHandler set_edit_text = nullptr;
    DrawCellHandler draw_cell = nullptr;
    MouseMoveHandler mouse_move = nullptr;
  };
  static std::span<const CellHandlerSpec> CellHandlers();
  // What the tables change in the layer structure; null: the tables alone.
  std::unique_ptr<TTableLayerLists> TableLayerLists;

  // The period table and its count (VORAXSolverTable.cpp).
  void sgSolverSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void sgSolverSetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
  void sgSolverDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void sgSolverExit(TObject* Sender);
  void sgSolverMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void edMaxTimesEnter(TObject* Sender);
  void edMaxTimesExit(TObject* Sender);
  void btnAddTimeClick(TObject* Sender);
  void btnDelTimeClick(TObject* Sender);
  void btnInsertTimeClick(TObject* Sender);

  // The element-layer table (VORAXGeologyTable.cpp).
  void sgGeologySelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void sgGeologySetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
  void sgGeologyDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void sgGeologyExit(TObject* Sender);
  void btnAddLayerClick(TObject* Sender);
  void btnInsertLayerClick(TObject* Sender);
  void btnDeleteLayerClick(TObject* Sender);
  void edNumLayersChange(TObject* Sender);
  void MakeLayerNamesUnique();

  // The heat-conduction node tables and the T0 link (VORAXHeatNodeTables.cpp).
  void sgHeatCondBoundNodeSpacingSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void sgHeatCondBoundNodeSpacingSetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
  void sgHeatCondBoundNodeSpacingDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect,
                                          TGridDrawState State);
  void edHeatCondBoundNodeNChange(TObject* Sender);
  void edHeatCondBoundNodeNExit(TObject* Sender);
  void sgHeatCondBoundInitialCondSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void sgHeatCondBoundInitialCondSetEditText(TObject* Sender, int ACol, int ARow, const std::string& Value);
  void sgHeatCondBoundInitialCondDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect,
                                          TGridDrawState State);
  void edInitialHeatCondBoundNodeNChange(TObject* Sender);
  void edInitialHeatCondBoundNodeNExit(TObject* Sender);
  // A node table entered applies the rule of a selected cell to its current
  // cell, which no selection has reached yet when the dialog is new.
  void HeatNodeTableEnter(TObject* Sender);
  void adeRefTempExit(TObject* Sender);
  void sgHeatCondBoundInitialCondExit(TObject* Sender);

  // The values the expression functions give the export template
  // (VORAXGetters.cpp). A period outside the table raises an error naming it.
  bool GetAutots(std::int32_t Period) override;
  double GetDeltim(std::int32_t Period) override;
  double GetDptas(std::int32_t Period) override;
  double GetDttas(std::int32_t Period) override;
  double GetDctas(std::int32_t Period) override;
  double GetDtimmn(std::int32_t Period) override;
  double GetDtimmx(std::int32_t Period) override;
  double GetTimchg(std::int32_t Period) override;
  std::int32_t GetMaxSolverTimes() override;
  std::int32_t GetPrislm(std::int32_t Period) override;
  std::int32_t GetPrikd(std::int32_t Period) override;
  std::int32_t GetPriptc(std::int32_t Period) override;
  std::int32_t GetPridv(std::int32_t Period) override;
  std::int32_t GetPrivel(std::int32_t Period) override;
  std::int32_t GetPrigfb(std::int32_t Period) override;
  std::int32_t GetPribcf(std::int32_t Period) override;
  std::int32_t GetPriwel(std::int32_t Period) override;
  std::int32_t GetIprptc(std::int32_t Period) override;
  bool GetChkptd(std::int32_t Period) override;
  std::int32_t GetPricpd(std::int32_t Period) override;
  bool GetSavldo(std::int32_t Period) override;
  bool GetCntmap(std::int32_t Period) override;
  bool GetVecmap(std::int32_t Period) override;
  std::int32_t GetPrimap(std::int32_t Period) override;
  double GetUnitTop(std::int32_t Unit) override;
  double GetUnitBottom(std::int32_t Unit) override;
  double GetCellTop(std::int32_t NodeLayer) override;
  double GetCellBottom(std::int32_t NodeLayer) override;
  double GetZ(std::int32_t NodeLayer) override;
  double GetHeatNodeLoc(std::int32_t Node) override;
  double GetInitHeatNodeLoc(std::int32_t Node) override;
  double GetInitHeatNodeTemp(std::int32_t Node) override;
  double GetWellCompletion(std::int32_t ElementLayer) override;
  double GetWellSkinFactor(std::int32_t ElementLayer) override;
  double GetWellTime(std::int32_t Time) override;
  double GetWellFlow(std::int32_t Time) override;
  double GetWellSurfPres(std::int32_t Time) override;
  double GetWellDatumPres(std::int32_t Time) override;
  double GetWellTemperature(std::int32_t Time) override;
  double GetWellMassFrac(std::int32_t Time) override;
  std::int32_t GetWellTimeCount() override;
  std::int32_t GetWellElementCount() override;

 private:
  // The period columns from First on: each end is its start plus its
  // duration, and the next period starts where it ends.
  void ChainSolverPeriods(int First);
  void CopySolverColumn(int From, int To, int FirstRow);
  void HeatNodeSelectCell(TStringGrid& Grid, int ACol, int ARow);
  void HeatNodeSetEditText(TStringGrid& Grid, TStringGrid& Other, int ACol, int ARow,
                           const std::string& Value);
  void HeatNodeCountChange(TEdit& Count, TStringGrid& Grid, TStringGrid& Other, int FilledCols,
                           const std::string& Saved);
  void HeatNodeCountExit(TEdit& Count, TStringGrid& Grid, std::string& Saved);
  // Set while a button moves the current period, so that no cell toggles.
  bool moving_solver_col_ = false;

 public:

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  [[noreturn]] static void MissingControl(std::string_view name);
  void CreateControls();
  void BindEvents(TComponent& component, const ControlSpec& spec);
  void BindCellEvents(TComponent& component, const ControlSpec& spec);
  void SetHalfHeights();
  // The topic of the active tab, with the anchor of control when it has one
  // there; a tab without a page gives the fallback page and the message.
  void ShowTabHelp(std::string_view control);
  // The browse buttons' file dialog, with its filter put back afterwards.
  bool BrowseForProgram(TEdit& path, bool propose_missing);
  // The run form's edit of that name takes the text of the dialog's.
  void MirrorText(std::string_view edit, std::string_view run_edit);
  void BeepAndCut(TCustomEdit& edit, size_t length);
  void RefuseEmpty(TCustomEdit& edit, std::string_view message);

  TCustomForm* run_form_ = nullptr;
};

// The template lines kept in StrSet1 (the grid layer's point export), one
// string each, leading tabs included.
std::span<const std::string_view> VORAXNodeExportLines();

}  // namespace vorax_gui

#endif
