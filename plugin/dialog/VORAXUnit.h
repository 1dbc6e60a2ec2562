// The project dialog: one modal form with a tab per group of simulator input
// records, holding every option of a project. Its controls come from the
// table of VORAXControls.h, in the order the stored project text keeps; its
// handlers are member functions known by name (Handlers), which the table's
// rows name for their events.
#ifndef VORAX_PLUGIN_DIALOG_VORAXUNIT_H
#define VORAX_PLUGIN_DIALOG_VORAXUNIT_H

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/LayerSetUpdates.h"
#include "plugin/dialog/VORAXControls.h"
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

class TVORAXForm : public TForm {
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

  // The host's handle of the model of the callback being served.
  ANE_HANDLE CurrentModelHandle = 0;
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

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  [[noreturn]] static void MissingControl(std::string_view name);
  void CreateControls();
  void BindEvents(TComponent& component, const ControlSpec& spec);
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
