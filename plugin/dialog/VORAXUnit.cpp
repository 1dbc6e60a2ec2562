/*
 * Builds the project dialog from the control table, ties its events to member functions by name,
 * fills the grids for a new project, and handles browsing, text limits, resizing and help. The
 * constructor creates and binds the controls first and attaches the form's own events afterwards;
 * FormCreate then fills the grids, with the row labels last because they depend on the cell
 * values. Controls are looked up by name at run time, so the strings here must agree with the
 * names in the table. Changes to the program paths and the pause box are copied to the run form
 * for as long as one is set.
 */
#include "plugin/dialog/VORAXUnit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "plugin/dialog/ASLink.h"
#include "plugin/dialog/ConserveResourcesUnit.h"
#include "plugin/dialog/Strset.h"
#include "plugin/dialog/VORAXHelp.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/form_script.h"
#include "plugin/platform/host_calls.h"
#include "plugin/platform/paths.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {
namespace {

constexpr int kClientWidth = 606;
constexpr int kClientHeight = 426;
// The simulator reads 80 characters of a title line and at most 14 of the run id.
constexpr size_t kMaxTitleLength = 79;
constexpr size_t kMaxExtensionLength = 14;
constexpr std::string_view kProgramFilter =
    "Executable files (*.exe, *.bat)|*.exe;*.bat|All Files (*.*)|*.*";

// One entry is one template line, with tabs for the nesting. The line that sets Distance is
// written as two adjacent literals that join into one entry; a comma between them would break the
// expression over two lines.
constexpr std::string_view kNodeExportLines[] = {
    "# ",
    "# You can use this template to export a series of points at",
    "# each of the node locations.",
    "# ",
    "Define Variable: RowIndex [Real]",
    "Define Variable: ColumnIndex [Real]",
    "Define Variable: NodeX [Real]",
    "Define Variable: NodeY [Real]",
    "Define Variable: Distance [Real]",
    "Define Variable: Angle [Real]",
    "Redirect output to: $BaseName$",
    "\tLoop for: Variable RowIndex from: 0 to: NumRows() step: 1",
    "\t\tLoop for: Variable ColumnIndex from: 0 to: NumColumns() step: 1",
    "\t\t\tStart a new line",
    "\t\t\t\tExport expression: 1 [G0]",
    "\t\t\tEnd line",
    "\t\t\tStart a new line",
    "\t\t\t\tIf: (GridAngle()=0)",
    "\t\t\t\t\tExport expression: NthColumnPos(ColumnIndex); [G0]",
    "\t\t\t\t\tExport expression: NthRowPos(RowIndex) [G0]",
    "\t\t\t\tElse",
    "\t\t\t\t\tSet Variable: Distance:= Sqrt(NthColumnPos(ColumnIndex)*NthColumnPos(ColumnIndex)"
    "+NthRowPos(RowIndex)*NthRowPos(RowIndex))",
    "\t\t\t\t\tSet Variable: Angle:= ATan2(NthColumnPos(ColumnIndex), NthRowPos(RowIndex))",
    "\t\t\t\t\tSet Variable: Angle:= Angle - GridAngle()",
    "\t\t\t\t\tSet Variable: NodeY:= Cos(Angle) * Distance",
    "\t\t\t\t\tSet Variable: NodeX:= Sin(Angle) * Distance",
    "\t\t\t\t\tExport expression: NodeX; [G0]",
    "\t\t\t\t\tExport expression: NodeY; [G0]",
    "\t\t\t\tEnd if",
    "\t\t\tEnd line",
    "\t\tEnd loop",
    "\tEnd loop",
    "End file",
    "",
};

// The period table's rows: the label in column 0 and period 1 of a new dialog.
struct SolverRow {
  std::string_view label;
  std::string_view first_period;
};
// The position in this array is the row number in sgSolver, so inserting or moving an entry shifts
// the row constants below and those in VORAXTables.h.
constexpr SolverRow kSolverRows[] = {
    {"Start Time (TIMCHG) (t)", "0"},
    {"Duration (t)", "0"},
    {"End of Period (TIMCHG) (t)", "0"},
    {"Automatic time step (AUTOTS)", "Yes"},
    {"Time step length (DELTIM) (t)", "1"},
    {"Max change in pres. (DPTAS) (F/L^2)", "5000"},
    {"Max change in temp. (DTTAS) (T)", "5"},
    {"Max change in mass frac. (DCTAS)", "0.25"},
    {"Min time step (DTIMMN) (t)", "10000"},
    {"Max time step (DTIMMX) (t)", "10000000"},
    {"Solution Method Printout Interval (PRISLM)", "1"},
    {"Conductance/Dispersion Printout Interval (PRIKD)", "0"},
    {"Pres/Temp/Mass Frac Printout Interval (PRIPTC)", "0"},
    {"Density/Viscosity Printout Interval (PRIDV)", "0"},
    {"Velocity Printout Interval (PRIVEL)", "0"},
    {"Flow-,Heat, and Solute-Balance Printout Interval (PRIGFB)", "0"},
    {"Boundary Flow Printout Interval (PRIBCF)", "0"},
    {"Well Printout Interval (PRIWEL)", "0"},
    {"Print Pressure (IPRPTC n1)", "No"},
    {"Print Temperature (IPRPTC n2)", "No"},
    {"Print Mass Fraction (IPRPTC n3)", "No"},
    {"Print Checkpoint Dumps (CHKPTD)", "No"},
    {"Checkpoint Dump Printout Interval (PRICPD)", "0"},
    {"Save Only Last Checkpoint Dump (SAVLDO)", "No"},
    {"Print Contour Map Data (CNTMAP)", "Yes"},
    {"Print Velocity Vector Map Data (VECMAP)", "Yes"},
    {"Map Printout Interval (PRIMAP)", "0"},
};
// Indexes into kSolverRows. Row 4 applies to periods whose automatic time step is "No", rows 5 to
// 9 to those where it is "Yes".
constexpr int kAutotsRow = 3;
constexpr int kDeltimRow = 4;
constexpr int kFirstAutomaticRow = 5;
constexpr int kLastAutomaticRow = 9;
// Shown in place of a row's label when no period uses that row.
constexpr std::string_view kNotUsed = "Not used";

constexpr std::string_view kGeologyHeadings[] = {"Element Layer Number", "Element Layer Name", "Top Elevation",
                                                 "Bottom Elevation"};
constexpr std::string_view kWellTimeHeadings[] = {"Time", "Flow Rate", "Land Surface Pressure",
                                                  "Datum Pressure", "Fluid Temperature", "Scaled Mass Fraction"};
// FormCreate loops over kWellTimeHeadings and reads this array with the same column index, so it
// needs a value for each heading.
constexpr std::string_view kWellTimeFirstRow[] = {"0", "0", "0", "0", "20", "0"};
constexpr std::string_view kWellCompletionHeadings[] = {"Element Layer Number", "Element Layer Name",
                                                        "Well Completion", "Well Skin Factor"};
constexpr int kCreatedNodeCount = 3;
constexpr std::string_view kCreatedNodeTemperature = "20";

// Layout of controls that the table does not align: stacked downwards (or
// across) inside their parent, in creation order.
constexpr int kMargin = 8;
constexpr int kGap = 4;

// A height given in the table wins; zero or less means the usual height of the kind.
int KindHeight(const ControlSpec& spec) {
  if (spec.height > 0) return spec.height;
  switch (spec.kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox: return 21;
    case ControlKind::Entry: return 22;
    case ControlKind::CheckBox:
    case ControlKind::Link: return 17;
    case ControlKind::RadioGroup: {
      // Items are separated by line breaks, so three items contain two of them, the count ends at
      // 3 and the height is 20 + 18 * 3 = 74. An empty list is measured as one item.
      int items = 1;
      for (char c : spec.items) items += c == '\n';
      return 20 + 18 * items;
    }
    case ControlKind::StringGrid: return 120;
    case ControlKind::Button:
    case ControlKind::BitBtn: return 25;
    case ControlKind::StatusBar: return 19;
    case ControlKind::Splitter: return 3;
    default: return 21;
  }
}

int KindWidth(const ControlSpec& spec, const TWinControl& parent) {
  if (spec.width > 0) return spec.width;
  if (spec.kind == ControlKind::Button || spec.kind == ControlKind::BitBtn) return 75;
  // Other kinds fill the parent's client width less a margin on both sides, so 600 gives 584. A
  // parent narrower than the two margins gives 0 and not a negative width.
  return std::max(0, parent.ClientWidth() - 2 * kMargin);
}

// Empty text gives no items at all, but an empty piece between or after line breaks is kept as an
// empty item, so the item indexes follow the text exactly.
std::vector<std::string> SplitItems(std::string_view items) {
  std::vector<std::string> result;
  if (items.empty()) return result;
  size_t start = 0;
  while (true) {
    const size_t end = items.find('\n', start);
    // For the last item end is npos, and the length npos - start is at least what remains, so
    // substr takes the rest of the text.
    result.emplace_back(items.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return result;
}

// Reads widths separated by one or more spaces: "150  64" gives 150 and 64. A piece that is not a
// number makes StrToInt throw, which ends the creation of the dialog.
std::vector<int> ParseWidths(std::string_view widths) {
  std::vector<int> result;
  size_t i = 0;
  while (i < widths.size()) {
    while (i < widths.size() && widths[i] == ' ') ++i;
    size_t j = i;
    while (j < widths.size() && widths[j] != ' ') ++j;
    // j equals i only after trailing spaces, when no number is left to read.
    if (j > i) result.push_back(StrToInt(widths.substr(i, j - i)));
    i = j;
  }
  return result;
}

}  // namespace

std::span<const std::string_view> VORAXNodeExportLines() { return kNodeExportLines; }

std::span<const TVORAXForm::HandlerSpec> TVORAXForm::Handlers() {
  // The names must match the event fields of the control table letter for letter. BindEvents
  // throws for a name that has no row here, so a new handler needs its row before the table can
  // use it.
  static constexpr HandlerSpec kHandlers[] = {
      {"FormResize", &TVORAXForm::FormResize},
      {"edTitleLinesChange", &TVORAXForm::edTitleLinesChange},
      {"edExtensionChange", &TVORAXForm::edExtensionChange},
      {"edExtensionExit", &TVORAXForm::edExtensionExit},
      {"edInputExit", &TVORAXForm::edInputExit},
      {"btnBrowseVORAXClick", &TVORAXForm::btnBrowseVORAXClick},
      {"btnBrowseTALVENClick", &TVORAXForm::btnBrowseTALVENClick},
      {"edPathChange", &TVORAXForm::edPathChange},
      {"edTALVENPathChange", &TVORAXForm::edTALVENPathChange},
      {"cbPauseDosClick", &TVORAXForm::cbPauseDosClick},
      {"cbRestartClick", &TVORAXForm::cbRestartClick},
      {"cbTiltCoordClick", &TVORAXForm::cbTiltCoordClick},
      {"rgAngleChoiceClick", &TVORAXForm::rgAngleChoiceClick},
      {"adeThetExit", &TVORAXForm::adeThetExit},
      {"rgCoordClick", &TVORAXForm::rgCoordClick},
      {"cbSoluteClick", &TVORAXForm::cbSoluteClick},
      {"rgViscMethClick", &TVORAXForm::rgViscMethClick},
      {"cbHeatClick", &TVORAXForm::cbHeatClick},
      {"cbFreeSurfClick", &TVORAXForm::cbFreeSurfClick},
      {"cbSpecInitPresClick", &TVORAXForm::cbSpecInitPresClick},
      {"cbInitWatTableClick", &TVORAXForm::cbInitWatTableClick},
      {"cbSpecPresClick", &TVORAXForm::cbSpecPresClick},
      {"cbSpecFlowClick", &TVORAXForm::cbSpecFlowClick},
      {"cbLeakageClick", &TVORAXForm::cbLeakageClick},
      {"cbRiverClick", &TVORAXForm::cbRiverClick},
      {"cbETClick", &TVORAXForm::cbETClick},
      {"cbAqInflClick", &TVORAXForm::cbAqInflClick},
      {"rgAqInflChoiceClick", &TVORAXForm::rgAqInflChoiceClick},
      {"comboAquiferInflZoneWChange", &TVORAXForm::comboAquiferInflZoneWChange},
      {"cbHeatCondClick", &TVORAXForm::cbHeatCondClick},
      {"cbWellsClick", &TVORAXForm::cbWellsClick},
      {"cbWellRiserClick", &TVORAXForm::cbWellRiserClick},
      {"rgSolutionMethodClick", &TVORAXForm::rgSolutionMethodClick},
      {"cbPrInitClick", &TVORAXForm::cbPrInitClick},
      {"rgMassFracClick", &TVORAXForm::rgMassFracClick},
      {"cbSpecPresInterpClick", &TVORAXForm::cbSpecPresInterpClick},
      {"cbSpecFlowInterpClick", &TVORAXForm::cbSpecFlowInterpClick},
      {"cbUseTALVENClick", &TVORAXForm::cbUseTALVENClick},
      {"cbTALVENParameterClick", &TVORAXForm::cbTALVENParameterClick},
      {"cbObsElevClick", &TVORAXForm::cbObsElevClick},
      {"cbInterpSpecPresClick", &TVORAXForm::cbInterpSpecPresClick},
      {"cbInterpTempSpecPresClick", &TVORAXForm::cbInterpTempSpecPresClick},
      {"cbInterpMassSpecPressClick", &TVORAXForm::cbInterpMassSpecPressClick},
      {"cbInterpScMassFracSpecPresClick", &TVORAXForm::cbInterpScMassFracSpecPresClick},
      {"cbSpecTempInterpClick", &TVORAXForm::cbSpecTempInterpClick},
      {"cbSpecMassInterpClick", &TVORAXForm::cbSpecMassInterpClick},
      {"cbFluidFluxInterpClick", &TVORAXForm::cbFluidFluxInterpClick},
      {"cbFluxDensityInterpClick", &TVORAXForm::cbFluxDensityInterpClick},
      {"cbFluxTempInterpClick", &TVORAXForm::cbFluxTempInterpClick},
      {"cbFluxMassFracInterpClick", &TVORAXForm::cbFluxMassFracInterpClick},
      {"cbFluxScMassFracInterpClick", &TVORAXForm::cbFluxScMassFracInterpClick},
      {"cbInitPresInterpClick", &TVORAXForm::cbInitPresInterpClick},
      {"cbWatTableInitialInterpClick", &TVORAXForm::cbWatTableInitialInterpClick},
      {"rgUnitsClick", &TVORAXForm::rgUnitsClick},
      {"BitBtnOKClick", &TVORAXForm::BitBtnOKClick},
      {"ASLinkQuorlenClick", &TVORAXForm::ASLinkQuorlenClick},
      {"ASLinkHaldenClick", &TVORAXForm::ASLinkHaldenClick},
      {"bitbtnHelpClick", &TVORAXForm::bitbtnHelpClick},
      {"Help1Click", &TVORAXForm::Help1Click},
      {"btnSaveDefaultClick", &TVORAXForm::btnSaveDefaultClick},
      {"btnLoadClick", &TVORAXForm::btnLoadClick},
      {"sgSolverExit", &TVORAXForm::sgSolverExit},
      {"edMaxTimesEnter", &TVORAXForm::edMaxTimesEnter},
      {"edMaxTimesExit", &TVORAXForm::edMaxTimesExit},
      {"btnAddTimeClick", &TVORAXForm::btnAddTimeClick},
      {"btnDelTimeClick", &TVORAXForm::btnDelTimeClick},
      {"btnInsertTimeClick", &TVORAXForm::btnInsertTimeClick},
      {"sgGeologyExit", &TVORAXForm::sgGeologyExit},
      {"btnAddLayerClick", &TVORAXForm::btnAddLayerClick},
      {"btnInsertLayerClick", &TVORAXForm::btnInsertLayerClick},
      {"btnDeleteLayerClick", &TVORAXForm::btnDeleteLayerClick},
      {"edNumLayersChange", &TVORAXForm::edNumLayersChange},
      {"edHeatCondBoundNodeNChange", &TVORAXForm::edHeatCondBoundNodeNChange},
      {"edHeatCondBoundNodeNExit", &TVORAXForm::edHeatCondBoundNodeNExit},
      {"edInitialHeatCondBoundNodeNChange", &TVORAXForm::edInitialHeatCondBoundNodeNChange},
      {"edInitialHeatCondBoundNodeNExit", &TVORAXForm::edInitialHeatCondBoundNodeNExit},
      {"HeatNodeTableEnter", &TVORAXForm::HeatNodeTableEnter},
      {"adeRefTempExit", &TVORAXForm::adeRefTempExit},
      {"sgHeatCondBoundInitialCondExit", &TVORAXForm::sgHeatCondBoundInitialCondExit},
  };
  return kHandlers;
}

TVORAXForm::TVORAXForm(TComponent* owner) : TForm(owner) {
  SetName("VORAXForm");
  SetCaption("VORAX 2.0");
  Position = TPosition::poScreenCenter;
  Scaled = false;
  ShowHint = true;
  SetClientWidth(kClientWidth);
  SetClientHeight(kClientHeight);
  const TScreen& screen = platform().screen();
  // Centred by hand from the outer size, after the client size has been set. FormCreate records
  // the resulting top and height for later showings.
  SetBounds((screen.Width - Width()) / 2, (screen.Height - Height()) / 2, Width(), Height());
  // Until something else is assigned, a help request is only noted with the platform driver.
  ShowHelpPage = [this](const std::string& topic) { platform().driver().Note("help " + topic); };

  CreateControls();

  // Attached after the controls exist: FormResize and FormShow look controls up by name and would
  // fail on a form that is still being built.
  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnResize = [this](TObject* sender) { FormResize(sender); };
  OnMouseMove = [this](TObject* sender, TShiftState, int, int) { FormMouseMove(sender); };
  OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
}

// Withdraws the free notification, so that a run form which outlives this dialog does not notify a
// destroyed object.
TVORAXForm::~TVORAXForm() { SetRunForm(nullptr); }

// Does not return. CreateControls relies on that, as it uses the pointer it has just tested right
// after the call.
void TVORAXForm::MissingControl(std::string_view name) {
  throw Exception("The project dialog has no component " + std::string(name));
}

// Makes one pass over the control table. A parent is looked up among the components made so far,
// so its row must come before those of its children, and the order of the rows is also the
// stacking order. Adding a row in the middle of a group moves the later controls of that group.
void TVORAXForm::CreateControls() {
  std::map<const TWinControl*, int> next;  // where the next stacked child goes
  auto place = [&](TControl& control, const ControlSpec& spec, TWinControl& parent) {
    if (spec.align != TAlign::alNone) {
      // An aligned control still needs a size of its own for the side that the alignment leaves
      // free, such as the height of a control aligned to the top. Memos and page controls keep the
      // size they were created with.
      if (spec.kind != ControlKind::Memo && spec.kind != ControlKind::PageControl)
        control.SetBounds(control.Left(), control.Top(), KindWidth(spec, parent), KindHeight(spec));
      control.SetAlign(spec.align);
      return;
    }
    const ControlSpec* parent_spec = FindVORAXControl(parent.Name());
    const bool across = parent_spec && parent_spec->across;
    // The first child of a parent starts at the margin; later children find the position where the
    // one before left off. It is a reference, so the additions below advance the stored value.
    int& at = next.try_emplace(&parent, kMargin).first->second;
    // Labels keep the size they already have, and links their width; the other sizes come from the
    // table or from the defaults of the kind.
    const int height = spec.kind == ControlKind::Label ? control.Height() : KindHeight(spec);
    const int width = spec.kind == ControlKind::Label || spec.kind == ControlKind::Link
                          ? control.Width()
                          : KindWidth(spec, parent);
    if (across) {
      control.SetBounds(at, kMargin, width, height);
      at += width + kGap;
    } else {
      // Two edits of height 21 land at 8 and at 8 + 21 + 4 = 33.
      control.SetBounds(kMargin, at, width, height);
      at += height + kGap;
    }
  };

  for (const ControlSpec& spec : VORAXControlTable()) {
    // A row without a parent belongs to the form itself.
    TComponent* up = spec.parent.empty() ? this : FindComponent(spec.parent);
    if (!up) MissingControl(spec.parent);
    // Null when the parent is not a windowed control. That is the case for a menu item, whose
    // branch works from up instead.
    auto* parent = dynamic_cast<TWinControl*>(up);

    // The extra label is made and placed ahead of its control, so it takes the slot above it, or
    // to its left in a parent that lays out across.
    if (MakesLabel(spec)) {
      auto* label = Create<TLabel>(this);
      label->SetName(LabelNameFor(spec.name));
      label->SetParent(parent);
      label->SetCaption(std::string(spec.caption));
      label->SetEnabled(spec.enabled);
      label->SetVisible(spec.visible);
      // The label gets a spec of its own, so the alignment and size meant for the control are not
      // applied to it.
      ControlSpec label_spec{.name = label->Name(), .kind = ControlKind::Label};
      place(*label, label_spec, *parent);
    }

    TComponent* component = nullptr;
    TControl* control = nullptr;
    switch (spec.kind) {
      case ControlKind::PageControl: {
        auto* pages = Create<TPageControl>(this);
        pages->MultiLine = true;
        component = control = pages;
        break;
      }
      // A sheet is attached through its page control and not through the shared steps after the
      // switch, so this branch sets the name and caption itself and goes on to the next row.
      case ControlKind::TabSheet: {
        auto* sheet = Create<TTabSheet>(this);
        sheet->SetName(std::string(spec.name));
        sheet->SetPageControl(dynamic_cast<TPageControl*>(parent));
        sheet->SetCaption(std::string(spec.caption));
        // For a sheet the table's visible flag governs the tab. FormShow reads it back to choose
        // the first page.
        sheet->SetTabVisible(spec.visible);
        // Sizes the new sheet at once, because the rows that follow take their widths from its
        // client area.
        if (TPageControl* pages = sheet->PageControl()) pages->Realign();
        continue;
      }
      case ControlKind::Panel: {
        auto* panel = Create<TPanel>(this);
        panel->BevelOuter = TBevelCut::bvNone;
        component = control = panel;
        break;
      }
      case ControlKind::GroupBox: component = control = Create<TGroupBox>(this); break;
      case ControlKind::Label: component = control = Create<TLabel>(this); break;
      case ControlKind::Edit: {
        auto* edit = Create<TEdit>(this);
        edit->SetText(std::string(spec.text));
        component = control = edit;
        break;
      }
      case ControlKind::Entry: {
        auto* entry = Create<TArgusDataEntry>(this);
        if (spec.max_length > 0) entry->SetMaxLength(spec.max_length);
        // The default before the type, which would refuse the empty text with
        // a beep, and again after it, which gives a real the user's decimal
        // mark; all before the bounds, which check it as soon as they are on.
        entry->SetText(std::string(spec.text));
        entry->SetDataType(spec.data_type);
        entry->SetText(std::string(spec.text));
        // Both limits are stored before either check is turned on, so a check does not start while
        // the other limit is still unset. A row may give only one limit, and then only that side
        // is checked.
        if (spec.max) entry->SetMax(*spec.max);
        if (spec.min) entry->SetMin(*spec.min);
        if (spec.min) entry->SetCheckMin(true);
        if (spec.max) entry->SetCheckMax(true);
        component = control = entry;
        break;
      }
      case ControlKind::CheckBox: {
        auto* box = Create<TCheckBox>(this);
        // A check box uses the index field as its state: 1 is checked, any other value is not.
        box->SetChecked(spec.index == 1);
        component = control = box;
        break;
      }
      case ControlKind::RadioGroup: {
        auto* group = Create<TRadioGroup>(this);
        for (std::string& item : SplitItems(spec.items)) group->Items().Add(std::move(item));
        // The index selects among the items, so it can only be set once they have been added. The
        // same order holds for the combo box.
        group->SetItemIndex(spec.index);
        component = control = group;
        break;
      }
      case ControlKind::ComboBox: {
        auto* combo = Create<TComboBox>(this);
        combo->SetStyle(TComboBoxStyle::csDropDownList);
        for (std::string& item : SplitItems(spec.items)) combo->Items().Add(std::move(item));
        combo->SetItemIndex(spec.index);
        component = control = combo;
        break;
      }
      case ControlKind::StringGrid: {
        auto* grid = Create<TStringGrid>(this);
        // The counts come before the fixed columns and rows, since a grid expects fewer fixed ones
        // than it has in total.
        grid->SetColCount(spec.cols);
        grid->SetRowCount(spec.rows);
        grid->SetFixedCols(spec.fixed_cols);
        grid->SetFixedRows(spec.fixed_rows);
        // The table's options are added to the grid's defaults; a row cannot take a default option
        // away.
        grid->SetOptions(grid->Options() | spec.grid_options);
        const std::vector<int> widths = ParseWidths(spec.col_widths);
        if (!widths.empty()) {
          // The last width also serves as the default for columns without one: "150 64" makes
          // column 0 150 wide and the others 64, including period columns added later. The default
          // goes first because setting it resets the individual widths.
          grid->SetDefaultColWidth(widths.back());
          for (size_t col = 0; col < widths.size(); ++col) grid->SetColWidths(static_cast<int>(col), widths[col]);
        }
        component = control = grid;
        break;
      }
      case ControlKind::Memo: {
        auto* memo = Create<TMemo>(this);
        memo->ScrollBars = TScrollStyle::ssVertical;
        memo->SetText(std::string(spec.text));
        component = control = memo;
        break;
      }
      case ControlKind::Button: component = control = Create<TButton>(this); break;
      case ControlKind::BitBtn: {
        auto* button = Create<TBitBtn>(this);
        button->SetKind(spec.button_kind);
        component = control = button;
        break;
      }
      case ControlKind::Link: component = control = Create<TASLink>(this); break;
      case ControlKind::StatusBar: {
        auto* bar = Create<TStatusBar>(this);
        bar->SimplePanel = true;
        component = control = bar;
        break;
      }
      case ControlKind::Splitter: component = control = Create<TSplitter>(this); break;
      // Menus, dialogs and the string set fill in component alone. control stays null for them,
      // and the steps for parent, caption and position are skipped.
      case ControlKind::PopupMenu: component = Create<TPopupMenu>(this); break;
      case ControlKind::MenuItem: {
        auto* item = Create<TMenuItem>(this);
        item->Caption = std::string(spec.caption);
        // Menu items hang directly under a menu; a parent of another kind is reported as missing.
        auto* menu = dynamic_cast<TMenu*>(up);
        if (!menu) MissingControl(spec.parent);
        menu->Items()->Add(item);
        component = item;
        break;
      }
      case ControlKind::OpenDialog:
      case ControlKind::SaveDialog: {
        TOpenDialog* dialog = spec.kind == ControlKind::OpenDialog ? Create<TOpenDialog>(this)
                                                                   : Create<TSaveDialog>(this);
        // The two file dialogs start out set up for defaults files, with the filter taken from the
        // text field. BrowseForProgram changes both properties for a while and puts them back.
        dialog->DefaultExt = "val";
        dialog->Filter = std::string(spec.text);
        component = dialog;
        break;
      }
      case ControlKind::StrSet: {
        auto* set = Create<TStrSet>(this);
        for (std::string_view line : kNodeExportLines) set->Strings().Add(std::string(line));
        component = set;
        break;
      }
    }
    // The name is given before the next row is handled, because FindComponent needs it to find
    // this component as a parent.
    component->SetName(std::string(spec.name));
    if (control) {
      control->SetParent(parent);
      if (!spec.caption.empty() && !MakesLabel(spec)) control->SetCaption(std::string(spec.caption));
      // A control that is given a name may take it as its caption, which a panel would paint
      // across its face. The caption is therefore cleared after the naming, along with one from
      // the table.
      if (spec.kind == ControlKind::Panel) control->SetCaption("");
      control->Hint = std::string(spec.hint);
      control->SetEnabled(spec.enabled);
      control->SetVisible(spec.visible);
      place(*control, spec, *parent);
    }
  }

  // Handlers last, so that setting up the controls runs none of them.
  for (const ControlSpec& spec : VORAXControlTable()) BindEvents(Control<TComponent>(spec.name), spec);
  // One popup menu serves the whole form. Help1Click asks it for the control it was opened on, so
  // no handler per control is needed.
  auto& popup = Control<TPopupMenu>("PopupMenu1");
  for (TControl* control : ControlTree(this))
    if (control != this) control->SetPopupMenu(&popup);
}

// Turns the handler names of a table row into closures on this form. A name that is looked up and
// not found throws, so a misspelling stops the construction of the dialog instead of leaving a
// control that does nothing.
void TVORAXForm::BindEvents(TComponent& component, const ControlSpec& spec) {
  auto handler = [&](std::string_view name) -> TNotifyEvent {
    // The member pointer is copied into the closure, which lives on in the component long after
    // this function has returned.
    for (const HandlerSpec& known : Handlers())
      if (known.name == name) return [this, h = known.handler](TObject* sender) { (this->*h)(sender); };
    throw Exception("The project dialog has no handler " + std::string(name));
  };
  auto* control = dynamic_cast<TControl*>(&component);
  auto* windowed = dynamic_cast<TWinControl*>(&component);
  if (!spec.on_click.empty()) {
    // A menu item is not a TControl, so it has a branch of its own.
    if (auto* item = dynamic_cast<TMenuItem*>(&component)) item->OnClick = handler(spec.on_click);
    else if (control) control->OnClick = handler(spec.on_click);
  }
  if (!spec.on_change.empty()) {
    // Three class families have a change event of their own. An entry field is a combo box by
    // class and is bound in the second branch.
    if (auto* edit = dynamic_cast<TCustomEdit*>(&component)) edit->OnChange = handler(spec.on_change);
    else if (auto* combo = dynamic_cast<TCustomComboBox*>(&component)) combo->OnChange = handler(spec.on_change);
    else if (auto* pages = dynamic_cast<TPageControl*>(&component)) pages->OnChange = handler(spec.on_change);
  }
  if (windowed && !spec.on_enter.empty()) windowed->OnEnter = handler(spec.on_enter);
  if (windowed && !spec.on_exit.empty()) windowed->OnExit = handler(spec.on_exit);
  BindCellEvents(component, spec);
}

// Does the same for events that carry a cell or a mouse position. A name that exists but belongs
// to another kind of event yields a null pointer, and the event is left unbound without an error;
// a name with no row at all throws.
void TVORAXForm::BindCellEvents(TComponent& component, const ControlSpec& spec) {
  auto known = [&](std::string_view name) -> const CellHandlerSpec& {
    for (const CellHandlerSpec& h : CellHandlers())
      if (h.name == name) return h;
    throw Exception("The project dialog has no handler " + std::string(name));
  };
  // Bound before the test for a grid, as a mouse move can belong to other controls too.
  if (!spec.on_mouse_move.empty()) {
    auto* control = dynamic_cast<TControl*>(&component);
    const MouseMoveHandler h = known(spec.on_mouse_move).mouse_move;
    if (control && h)
      control->OnMouseMove = [this, h](TObject* s, TShiftState shift, int x, int y) { (this->*h)(s, shift, x, y); };
  }
  auto* grid = dynamic_cast<TCustomGrid*>(&component);
  if (!grid) return;
  if (!spec.on_select_cell.empty())
    if (const SelectCellHandler h = known(spec.on_select_cell).select_cell)
      grid->OnSelectCell = [this, h](TObject* s, int col, int row, bool& can) { (this->*h)(s, col, row, can); };
  if (!spec.on_set_edit_text.empty())
    if (const SetEditTextHandler h = known(spec.on_set_edit_text).set_edit_text)
      grid->OnSetEditText = [this, h](TObject* s, int col, int row, const std::string& v) {
        (this->*h)(s, col, row, v);
      };
  if (!spec.on_draw_cell.empty())
    if (const DrawCellHandler h = known(spec.on_draw_cell).draw_cell)
      grid->OnDrawCell = [this, h](TObject* s, int col, int row, TRect rect, TGridDrawState state) {
        (this->*h)(s, col, row, rect, state);
      };
}

void TVORAXForm::FormCreate(TObject* /*Sender*/) {
  // FormShow goes back to this height and top each time the dialog is shown.
  CreatedHeight = Height();
  CreatedTop = Top();

  // The period table: period 1, and as many periods as edMaxTimes says.
  auto& solver = Control<TStringGrid>("sgSolver");
  const std::string& max_times = Control<TEdit>("edMaxTimes").Text();
  // Column 0 holds the labels, so one period needs two columns. The text of edMaxTimes has to be a
  // whole number here, or StrToInt throws.
  solver.SetColCount(StrToInt(max_times) + 1);
  SavedMaxTimesText = max_times;
  for (int row = 0; row < static_cast<int>(std::size(kSolverRows)); ++row)
    solver.SetCells(1, row, std::string(kSolverRows[row].first_period));

  Control<TComboBox>("comboPrPres").SetItemIndex(0);
  Control<TComboBox>("comboPrTemp").SetItemIndex(0);
  Control<TComboBox>("comboPrMassFr").SetItemIndex(0);
  Control<TComboBox>("comboPrOrientation").SetItemIndex(0);
  Control<TComboBox>("comboRenumDir").SetItemIndex(0);
  // This list starts on its second item, the others on their first.
  Control<TComboBox>("comboIORDER").SetItemIndex(1);
  Control<TComboBox>("comboAquiferInflZoneW").SetItemIndex(0);
  solver.SetCol(1);

  auto& version = Control<TLabel>("lblVersion");
  // The version is appended to the caption already there, so a second run on the same form would
  // show it twice.
  version.SetCaption(version.Caption() + " " + Control<TEdit>("EdVersion").Text());

  // Heat-conduction nodes: three at depths 0, 1, 2, the initial profile at 20.
  auto& spacing = Control<TStringGrid>("sgHeatCondBoundNodeSpacing");
  auto& initial = Control<TStringGrid>("sgHeatCondBoundInitialCond");
  spacing.SetCells(1, 0, "Nodal Locations (ZHCBC) (L)");
  initial.SetCells(1, 0, "Nodal Locations (ZTHC) (L)");
  initial.SetCells(2, 0, "Initial Temperature (TVZHC) (T)");
  // Row 0 holds the headings, so three nodes need four rows. The rows are made before the loop
  // writes into them.
  spacing.SetRowCount(kCreatedNodeCount + 1);
  initial.SetRowCount(kCreatedNodeCount + 1);
  for (int node = 1; node <= kCreatedNodeCount; ++node) {
    const std::string label = "Node " + IntToStr(node);
    const std::string location = IntToStr(node - 1);
    spacing.SetCells(0, node, label);
    spacing.SetCells(1, node, location);
    initial.SetCells(0, node, label);
    initial.SetCells(1, node, location);
    initial.SetCells(2, node, std::string(kCreatedNodeTemperature));
  }
  // The saved texts agree with the row counts just set, which include the heading row while these
  // do not.
  SavedNodeCountText = IntToStr(kCreatedNodeCount);
  SavedInitNodeCountText = IntToStr(kCreatedNodeCount);
  HeatGridCellText = "0";

  // One element layer from 1 down to 0.
  auto& geology = Control<TStringGrid>("sgGeology");
  geology.SetCells(1, 1, "Element Layer1");
  geology.SetCells(2, 1, "1");
  geology.SetCells(3, 1, "0");
  SavedLayerCountText = Control<TEdit>("edNumLayers").Text();

  // The well: one completion row, one time row.
  auto& completion = Control<TStringGrid>("sgWellCompletion");
  auto& well_time = Control<TStringGrid>("sgWellTime");
  for (int col = 0; col < static_cast<int>(std::size(kWellCompletionHeadings)); ++col)
    completion.SetCells(col, 0, std::string(kWellCompletionHeadings[col]));
  completion.SetCells(2, 1, "0");
  completion.SetCells(3, 1, "0");
  for (int col = 0; col < static_cast<int>(std::size(kWellTimeHeadings)); ++col) {
    well_time.SetCells(col, 0, std::string(kWellTimeHeadings[col]));
    well_time.SetCells(col, 1, std::string(kWellTimeFirstRow[col]));
  }

  // Labels last: which rows say "Not used" depends on the periods.
  SetGridLabels();
  SetHalfHeights();
}

// Rewrites headings and row numbers and leaves the values alone. It also moves the geology
// selection to the first layer and records the text of that layer's name cell.
void TVORAXForm::SetGridLabels() {
  auto& solver = Control<TStringGrid>("sgSolver");
  for (int row = 0; row < static_cast<int>(std::size(kSolverRows)); ++row)
    solver.SetCells(0, row, std::string(kSolverRows[row].label));
  // Has to follow the loop above, which writes the full label into each row and would wipe out
  // "Not used".
  SetSolverRowLabels();

  auto& geology = Control<TStringGrid>("sgGeology");
  for (int col = 0; col < static_cast<int>(std::size(kGeologyHeadings)); ++col)
    geology.SetCells(col, 0, std::string(kGeologyHeadings[col]));
  for (int row = 1; row < geology.RowCount(); ++row) geology.SetCells(0, row, IntToStr(row));
  GeologyCellText = geology.Cells(1, 1);
  // With only the heading row left there is no layer to select.
  if (geology.RowCount() > 1) geology.SetRow(1);
}

// A row counts as used when at least one period needs it. With "Yes" in period 1 and "No" in
// period 2 all labels show; with "Yes" alone row 4 reads "Not used" and rows 5 to 9 keep their
// names. Any text but these two exact words counts for neither side.
void TVORAXForm::SetSolverRowLabels() {
  auto& solver = Control<TStringGrid>("sgSolver");
  bool some_fixed = false, some_automatic = false;
  for (int col = 1; col < solver.ColCount(); ++col) {
    const std::string autots = solver.Cells(col, kAutotsRow);
    some_fixed = some_fixed || autots == "No";
    some_automatic = some_automatic || autots == "Yes";
  }
  auto label = [&](int row, bool used) {
    // Writes the cell in both cases, so a row that comes back into use gets its own label again.
    solver.SetCells(0, row, std::string(used ? kSolverRows[row].label : kNotUsed));
  };
  label(kDeltimRow, some_fixed);
  for (int row = kFirstAutomaticRow; row <= kLastAutomaticRow; ++row) label(row, some_automatic);
}

void TVORAXForm::SetHalfHeights() {
  // lrint rounds to the nearest whole number and, in the default rounding mode, a half to the even
  // one: 301 gives 150 and 303 gives 152.
  auto half = [](int height) { return static_cast<int>(std::lrint(height / 2.0)); };
  auto& initial_panel = Control<TPanel>("pnlInitialHeatCondBoundNodeN");
  initial_panel.SetHeight(half(Control<TTabSheet>("tabHeat").Height()));
  auto& well_time = Control<TStringGrid>("sgWellTime");
  well_time.SetHeight(half(Control<TTabSheet>("tabWells").Height()));
}

void TVORAXForm::FormShow(TObject* /*Sender*/) {
  // Left and width stay as the user left them; only top and height return to the values from
  // FormCreate.
  SetBounds(Left(), CreatedTop, Width(), CreatedHeight);
  Control<TStringGrid>("sgSolver").SetTopRow(1);
  auto& pages = Control<TPageControl>("PageControl1");
  auto& problem = Control<TTabSheet>("tabProblem");
  // A hidden tab cannot be the opening page, so tabProject takes over when tabProblem is not
  // shown.
  pages.SetActivePage(problem.TabVisible() ? &problem : &Control<TTabSheet>("tabProject"));
}

void TVORAXForm::FormResize(TObject* /*Sender*/) {
  // Makes sure the form has its window before the layout work below.
  HandleNeeded();
  // The tabs take their new size first: the halves follow them.
  Realign();
  ConserveResources(&Control<TPageControl>("PageControl1"));
  SetHalfHeights();
}

void TVORAXForm::FormMouseMove(TObject* /*Sender*/) {
  // Lets the host repaint its windows while the dialog is open.
  if (CurrentModelHandle != 0) ane::process_events(CurrentModelHandle);
}

void TVORAXForm::FormDestroy(TObject* /*Sender*/) { LayerStructure.reset(); }

// Called from change handlers, and setting the text may raise the change event again. The second
// run finds the text at the limit and returns at the first test, so there is one beep and no
// endless loop. An extension of 16 characters keeps its first 14.
void TVORAXForm::BeepAndCut(TCustomEdit& edit, size_t length) {
  if (edit.Text().size() <= length) return;
  Beep(platform());
  edit.SetText(edit.Text().substr(0, length));
}

void TVORAXForm::edTitleLinesChange(TObject* Sender) {
  // The handler is not tied to a control by name, so it works on whichever edit sent the event.
  if (auto* edit = dynamic_cast<TCustomEdit*>(Sender)) BeepAndCut(*edit, kMaxTitleLength);
}

void TVORAXForm::edExtensionChange(TObject* /*Sender*/) {
  BeepAndCut(Control<TEdit>("edExtension"), kMaxExtensionLength);
}

void TVORAXForm::RefuseEmpty(TCustomEdit& edit, std::string_view message) {
  // Trimming first makes a text of spaces count as empty. The trimmed text is also what stays in
  // the field when it is accepted.
  edit.SetText(Trim(edit.Text()));
  if (!edit.Text().empty()) return;
  Beep(platform());
  ShowMessage(platform(), message);
  // Brings the user back to the field that was being left, after the message has been closed.
  edit.SetFocus();
}

void TVORAXForm::edExtensionExit(TObject* /*Sender*/) {
  RefuseEmpty(Control<TEdit>("edExtension"), "Please enter an extension for output files");
}

void TVORAXForm::edInputExit(TObject* /*Sender*/) {
  RefuseEmpty(Control<TEdit>("edInput"), "Please enter a name for the VORAX input file.");
}

// Returns false and leaves the edit untouched when the user cancels. With propose_missing the
// dialog offers the current text as it stands; otherwise it takes the first that exists of the
// file, the folder of that name, or the folder that would contain the file.
bool TVORAXForm::BrowseForProgram(TEdit& path, bool propose_missing) {
  auto& dialog = Control<TOpenDialog>("OpenDialog1");
  // The defaults files' filter and extension come back on every way out; a
  // program chosen here keeps its name as it is (no ".val" added to it).
  struct Restore {
    TOpenDialog& dialog;
    std::string filter, default_ext;
    ~Restore() {
      dialog.Filter = filter;
      dialog.DefaultExt = default_ext;
    }
  } restore{dialog, dialog.Filter, dialog.DefaultExt};
  dialog.Filter = std::string(kProgramFilter);
  dialog.DefaultExt.clear();
  const std::string& text = path.Text();
  if (propose_missing) {
    dialog.FileName = text;
  } else {
    // The dialog is shared, so a name from an earlier use must not show up as the proposal.
    dialog.FileName.clear();
    if (FileExists(text)) dialog.FileName = text;
    else if (DirectoryExists(text)) dialog.InitialDir = text;
    else if (DirectoryExists(ExtractFileDir(text))) dialog.InitialDir = ExtractFileDir(text);
  }
  if (!dialog.Execute()) return false;
  path.SetText(dialog.FileName);
  return true;
}

void TVORAXForm::btnBrowseVORAXClick(TObject* /*Sender*/) { BrowseForProgram(Control<TEdit>("edPath"), false); }

void TVORAXForm::btnBrowseTALVENClick(TObject* /*Sender*/) {
  // Unlike the other browse button, this one proposes the current text even when there is no such
  // file.
  BrowseForProgram(Control<TEdit>("edTALVENPath"), true);
}

// The run form is not owned here, only watched: the free notification moves from the old form to
// the new one, and Notification clears the pointer when the watched form goes away. Null ends the
// link. Setting the same form again changes nothing.
void TVORAXForm::SetRunForm(TCustomForm* run_form) {
  if (run_form == run_form_) return;
  if (run_form_) RemoveFreeNotification(run_form_);
  run_form_ = run_form;
  if (run_form_) FreeNotification(run_form_);
}

void TVORAXForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // Removals of other components arrive here too, so the pointer is cleared only for the run form
  // itself.
  if (operation == TOperation::opRemove && component == run_form_) run_form_ = nullptr;
}

// Copies one way, from this dialog to the run form. Without a run form, or when it has no edit of
// that name, nothing happens; the edit in this dialog, however, must exist.
void TVORAXForm::MirrorText(std::string_view edit, std::string_view run_edit) {
  if (!run_form_) return;
  if (auto* target = dynamic_cast<TCustomEdit*>(FindComponentDeep(*run_form_, run_edit)))
    target->SetText(Control<TEdit>(edit).Text());
}

// This edit has a different name on the run form, which is why MirrorText takes two names; the
// TALVEN path goes by the same name on both.
void TVORAXForm::edPathChange(TObject* /*Sender*/) { MirrorText("edPath", "edRunPath"); }

void TVORAXForm::edTALVENPathChange(TObject* /*Sender*/) { MirrorText("edTALVENPath", "edTALVENPath"); }

// The counterpart of MirrorText for a check box, with the same silence when the run form or its
// box is absent.
void TVORAXForm::cbPauseDosClick(TObject* /*Sender*/) {
  if (!run_form_) return;
  if (auto* pause = dynamic_cast<TCheckBox*>(FindComponentDeep(*run_form_, "cbPauseDos")))
    pause->SetChecked(Control<TCheckBox>("cbPauseDos").Checked());
}

// The links open themselves.
void TVORAXForm::ASLinkQuorlenClick(TObject* /*Sender*/) {}
void TVORAXForm::ASLinkHaldenClick(TObject* /*Sender*/) {}

// Finds the help page from the active tab and adds the control's anchor if there is one: page "A"
// with anchor "B" becomes "A#B". A tab without a page gets the fallback page together with an
// error message.
void TVORAXForm::ShowTabHelp(std::string_view control) {
  const TTabSheet* tab = Control<TPageControl>("PageControl1").ActivePage();
  // Without an active page the name is empty and goes through the same lookup as any other.
  const std::string tab_name = tab ? tab->Name() : std::string();
  const std::optional<std::string_view> page = HelpPageOfTab(tab_name);
  if (!page) {
    ShowHelpPage(std::string(kFallbackHelpPage));
    ShowMessage(platform(), kHelpErrorMessage);
    return;
  }
  std::string topic(*page);
  if (const std::optional<std::string_view> anchor = HelpAnchorOf(tab_name, control))
    topic += "#" + std::string(*anchor);
  ShowHelpPage(topic);
}

// No control is named, so the help is asked for the tab as a whole.
void TVORAXForm::bitbtnHelpClick(TObject* /*Sender*/) { ShowTabHelp({}); }

void TVORAXForm::Help1Click(TObject* /*Sender*/) {
  const TComponent* component = Control<TPopupMenu>("PopupMenu1").PopupComponent();
  // The menu may have no component to report, in which case the empty name is looked up.
  const std::string name = component ? component->Name() : std::string();
  // Button topics are tried first because they do not depend on the active tab; any other control
  // falls through to the help of the tab it is shown on.
  if (const std::optional<std::string_view> topic = HelpTopicOfButton(name)) {
    ShowHelpPage(std::string(*topic));
    return;
  }
  ShowTabHelp(name);
}

}  // namespace vorax_gui
