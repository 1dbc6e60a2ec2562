/*
 * Builds the post-processing dialog in code, parses map files into 3D lists and turns the user's
 * choice into host layers. PostProcessCommand drives it: it binds the model's project, runs the
 * form modally and, after OK, passes the form to MakeLayers. ReadFile fills the cell codes,
 * coordinates and GridStorage, and enters each stored data set in both the preview and the check
 * list, so an index in either list is also its index in GridStorage. IsActiveNode, a plain
 * function handed to the layer code, reaches the cell codes through frmPostProcessingForm. Without
 * cell codes MakeLayers does nothing, so a file has to be read first.
 */
#include "plugin/host/PostProcessingUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <utility>
#include <vector>

#include "plugin/host/ChartLayerUnit.h"
#include "plugin/host/DialogControls.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/PostProcessLayers.h"
#include "plugin/host/ShowHelpUnit.h"
#include "plugin/host/UtilityFunctions.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

TfrmPostProcessingForm* frmPostProcessingForm = nullptr;

namespace {

constexpr char kOpenFilter[] =
    "Pressure, Temp., Mass Frac. (PMap.*)|PMap.*|Potentiometric Head, Density (PMap2.*)|PMap2.*|"
    "X-, Y-, Z-Velocities (VMap.*)|VMap.*|All Files (*.*)|*.*";
constexpr char kSaveFilter[] = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
constexpr char kInvalidDimensions[] = "Invalid grid dimensions in map file";
constexpr char kEndsInsideCodes[] = "Map file ends inside the cell codes";
constexpr char kEndsInsideCoordinates[] = "Map file ends inside the node coordinates";
// Ends in a blank because the time line or the data set's name is appended to it.
constexpr char kEndsInsideDataSet[] = "Map file ends inside data set ";
constexpr char kFreeSurfaceLabel[] = "Free surface";
constexpr char kObsElevItem[] = "Obs. Elev.";
// Index of the "Obs. Elev." item in rgPlotDirection. It holds because the constructor adds Column,
// Row and Layer as 0 to 2 and FormCreate appends this item after them; another item in between
// would shift it.
constexpr int kObsElevIndex = 3;
// The chart kind of each plot type: 3D surface, colour diagram, contour
// diagram, cross section.
constexpr std::array<int, 4> kChartKinds = {kChart3D, kChartColorMap, kChartContours,
                                            kChartCrossSection};

// Creates a control of the form. The pointer handed back is for access: the form's destructor
// deletes no control itself but leaves that to the owner passed to the constructor.
template <class T>
T* AddControl(TComponent* owner, TWinControl* parent, const char* name) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

TTabSheet* AddPage(TForm* form, TPageControl* pages, const char* name, const char* caption) {
  auto* page = new TTabSheet(form);
  page->SetName(name);
  page->SetPageControl(pages);
  page->SetCaption(caption);
  return page;
}

// A number of the map file: "." is its decimal mark whatever the user's.
double MapNumber(const std::string& Text) { return StrToFloat(Text, '.'); }

}  // namespace

// Swaps the mark before the conversion, since the text may be written with a "." while the user's
// settings expect another sign. With "," as the user's mark, "1.5" becomes "1,5"; a text without
// "." goes to the conversion as it is.
double LocaleStrToFloat(std::string_view Text) {
  std::string text(Text);
  const char mark = LocaleDecimalSeparator();
  if (mark != '.')
    if (const auto at = text.find('.'); at != std::string::npos) text[at] = mark;
  return StrToFloat(text);
}

// The open map file, read as a text file is: whole lines, or numbers in free
// form across line ends.
class TfrmPostProcessingForm::MapFile {
 public:
  explicit MapFile(const std::string& path) {
    // Binary mode keeps carriage returns in the text, so ReadLine has to strip them itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + path + "\"");
    std::ostringstream s;
    s << in.rdbuf();
    // Only a real read error counts here. An empty file sets the fail bit of s, not the bad bit of
    // in, and passes as an empty text.
    if (in.bad()) throw EFOpenError("Cannot read file \"" + path + "\"");
    text_ = s.str();
  }

  bool Eof() const { return at_ >= text_.size(); }

  // The rest of the current line, without its line end.
  std::string ReadLine() {
    // A last line without a line feed ends at the end of the text: find gives npos, which min cuts
    // down to the size. The same cut two steps later keeps at_ from passing the end, so substr
    // cannot throw on a further call.
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    std::string line = text_.substr(at_, end - at_);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at_ = std::min(end + 1, text_.size());
    return line;
  }

  // The next run of non-blank characters; empty at the end of the file.
  std::string ReadToken() {
    // Line ends count as blanks, which is what lets counts, codes and coordinates wrap across
    // lines freely. The position stops right behind the token, so a ReadLine that follows returns
    // the rest of that same line, often empty.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (at_ < text_.size() && blank(text_[at_])) ++at_;
    const std::size_t start = at_;
    while (at_ < text_.size() && !blank(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  // The part of a line ReadMapValue has not taken yet.
  std::string pending;

 private:
  std::string text_;
  // Offset of the next unread character, from 0 up to the size of text_, where Eof becomes true.
  std::size_t at_ = 0;
};

TfrmPostProcessingForm::TfrmPostProcessingForm(TComponent* owner) : TForm(owner) {
  SetName("frmPostProcessingForm");
  SetCaption("Post-Processing");
  Position = TPosition::poScreenCenter;
  SetClientWidth(584);
  SetClientHeight(430);

  Panel2 = AddControl<TPanel>(this, this, "Panel2");
  Panel2->SetCaption("");
  Panel2->SetHeight(105);
  Panel2->SetAlign(TAlign::alBottom);
  Panel1 = AddControl<TPanel>(this, this, "Panel1");
  Panel1->SetCaption("");
  Panel1->SetAlign(TAlign::alClient);

  PageControl1 = AddControl<TPageControl>(this, Panel1, "PageControl1");
  PageControl1->SetAlign(TAlign::alClient);
  tabDataChoice = AddPage(this, PageControl1, "tabDataChoice", "Data Set Choice");
  tabBoundary = AddPage(this, PageControl1, "tabBoundary", "Boundary Conditions");
  tabGrid = AddPage(this, PageControl1, "tabGrid", "Grid Configuration");
  tabData = AddPage(this, PageControl1, "tabData", "Data");
  // Pages without content stay hidden: btnReadDataClick reveals the boundary and grid pages,
  // rgDataSetClick the data page.
  for (TTabSheet* hidden : {tabBoundary, tabGrid, tabData}) hidden->SetTabVisible(false);

  ScrollBox1 = AddControl<TScrollBox>(this, tabDataChoice, "ScrollBox1");
  ScrollBox1->SetAlign(TAlign::alTop);
  rgDataSet = AddControl<TRadioGroup>(this, ScrollBox1, "rgDataSet");
  rgDataSet->SetCaption("Preview Data Set");
  rgDataSet->SetBounds(0, 0, 550, 15);
  Label1 = AddControl<TLabel>(this, tabDataChoice, "Label1");
  Label1->SetCaption("Plot Data Sets in Argus ONE");
  Label1->SetAlign(TAlign::alTop);
  clbDataSet = AddControl<TCheckListBox>(this, tabDataChoice, "clbDataSet");
  clbDataSet->SetAlign(TAlign::alClient);

  sg3dBoundary = AddControl<TQVNStringGrid3d>(this, tabBoundary, "sg3dBoundary");
  sg3dData = AddControl<TQVNStringGrid3d>(this, tabData, "sg3dData");
  for (TQVNStringGrid3d* grid : {sg3dBoundary, sg3dData}) {
    grid->SetAlign(TAlign::alClient);
    // Column 0 and row 0 hold the labels LabelGrids writes, so values go to cell (i + 1, j + 1).
    grid->SetFixedCol(1);
    grid->SetFixedRow(1);
  }
  sgGrid = AddControl<TStringGrid>(this, tabGrid, "sgGrid");
  sgGrid->SetAlign(TAlign::alClient);
  sgGrid->SetColCount(4);

  btnReadData = AddControl<TButton>(this, Panel2, "btnReadData");
  btnReadData->SetCaption("Read Data");
  btnReadData->SetBounds(8, 8, 89, 25);
  btnSave = AddControl<TButton>(this, Panel2, "btnSave");
  btnSave->SetCaption("Save");
  btnSave->SetBounds(8, 40, 89, 25);
  btnSave->SetEnabled(false);
  rgPlotDirection = AddControl<TRadioGroup>(this, Panel2, "rgPlotDirection");
  rgPlotDirection->SetCaption("Plot along");
  rgPlotDirection->SetBounds(104, 4, 97, 97);
  // The order matters: rgPlotDirectionClick and MakeLayers decide by item index, 0 for Column, 1
  // for Row, 2 for Layer.
  for (const char* item : {"Column", "Row", "Layer"}) rgPlotDirection->Items().Add(item);
  rgPlotDirection->SetItemIndex(2);
  lblWhich = AddControl<TLabel>(this, Panel2, "lblWhich");
  lblWhich->SetCaption(" Which Layer");
  lblWhich->SetBounds(208, 8, 80, 13);
  adeWhich = AddControl<TArgusDataEntry>(this, Panel2, "adeWhich");
  adeWhich->SetBounds(208, 24, 80, 21);
  adeWhich->TabStop = true;
  // The text first: an integer entry would beep at its empty text.
  adeWhich->SetText("1");
  adeWhich->SetDataType(TDataType::dtInteger);
  adeWhich->SetMin(1);
  // A placeholder until rgPlotDirectionClick sets the limit to the node count of the chosen
  // direction.
  adeWhich->SetMax(1);
  adeWhich->SetCheckMin(true);
  adeWhich->SetCheckMax(true);
  rgPlotType = AddControl<TRadioGroup>(this, Panel2, "rgPlotType");
  rgPlotType->SetCaption("Plot Type");
  rgPlotType->SetBounds(296, 4, 121, 97);
  // The order has to match kChartKinds, which MakeLayers indexes with the chosen item.
  for (const char* item : {"3D Surface", "Color Diagram", "Contour Diagram", "Cross Section"})
    rgPlotType->Items().Add(item);
  rgPlotType->SetItemIndex(2);
  btnOK = AddControl<TBitBtn>(this, Panel2, "btnOK");
  btnOK->SetKind(TBitBtnKind::bkOK);
  btnOK->SetBounds(496, 8, 81, 25);
  BitBtn2 = AddControl<TBitBtn>(this, Panel2, "BitBtn2");
  BitBtn2->SetKind(TBitBtnKind::bkCancel);
  BitBtn2->SetBounds(496, 40, 81, 25);
  BitBtn1 = AddControl<TBitBtn>(this, Panel2, "BitBtn1");
  BitBtn1->SetKind(TBitBtnKind::bkHelp);
  BitBtn1->SetBounds(496, 72, 81, 25);
  for (TWinControl* control : std::initializer_list<TWinControl*>{
           btnReadData, btnSave, rgPlotDirection, rgPlotType, btnOK, BitBtn2, BitBtn1, clbDataSet})
    control->TabStop = true;

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->Filter = kOpenFilter;
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->DefaultExt = "txt";
  SaveDialog1->Filter = kSaveFilter;

  // The handlers are attached last, so nothing set above, such as an item index, can run one
  // before the controls exist. The lists they work on come later still, in FormCreate.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
  OnResize = [this](TObject* Sender) { FormResize(Sender); };
  btnReadData->OnClick = [this](TObject* Sender) { btnReadDataClick(Sender); };
  btnSave->OnClick = [this](TObject* Sender) { btnSaveClick(Sender); };
  rgDataSet->OnClick = [this](TObject* Sender) { rgDataSetClick(Sender); };
  PageControl1->OnChange = [this](TObject* Sender) { PageControl1Change(Sender); };
  rgPlotDirection->OnClick = [this](TObject* Sender) { rgPlotDirectionClick(Sender); };
  btnOK->OnClick = [this](TObject* Sender) { btnOKClick(Sender); };
  BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
  adeWhich->OnExceededBounds = [this](TObject* Sender) { adeWhichExceededBounds(Sender); };
}

TfrmPostProcessingForm::~TfrmPostProcessingForm() = default;

// Brings the form to its state before any file: default counts, no cell codes, empty storage and
// lists. BoundaryCodes being null is the sign, tested by ReadMapFile, MakeLayers and IsActiveNode,
// that no counts have been accepted yet.
void TfrmPostProcessingForm::FormCreate(TObject*) {
  NX = 256;
  NY = 16384;
  NZ = 256;
  BoundaryCodes.reset();
  GridStorage = std::make_unique<T3DGridStorage>();
  PageControl1->SetActivePage(tabDataChoice);
  XCoordinates = std::make_unique<TRealList>();
  YCoordinates = std::make_unique<TRealList>();
  ZCoordinates = std::make_unique<TRealList>();
  SelectedDataSets = std::make_unique<TIntegerList>();
  KeepCoordinates = true;
  // The extra direction is offered only when the bound project has observation elevations chosen.
  // PostProcessCommand binds the project before it creates the form, so PIEData is already that of
  // the model.
  TPIE_Data* project = Plugin().PIEData;
  if (project != nullptr && ObservationElevationChosen(project->VORAXForm()))
    rgPlotDirection->Items().Add(kObsElevItem);
  FormResize(this);
}

void TfrmPostProcessingForm::FormDestroy(TObject*) {
  BoundaryCodes.reset();
  XCoordinates.reset();
  YCoordinates.reset();
  ZCoordinates.reset();
  SelectedDataSets.reset();
  GridStorage.reset();
}

void TfrmPostProcessingForm::btnReadDataClick(TObject* Sender) {
  OpenDialog1->FileName.clear();
  ReadMapFile(Sender);
  tabBoundary->SetTabVisible(true);
  tabGrid->SetTabVisible(true);
}

// The order of the locals matters. They are destroyed in reverse: first the file's text, then
// Finish brings the grids and the slice limit up to date, and last the cursor is restored. Finish
// runs on a normal end and on an exception alike, including one from opening the file.
void TfrmPostProcessingForm::ReadMapFile(TObject*) {
  if (!OpenDialog1->Execute()) return;
  TCursorGuard hourglass(platform());
  // What was read stays, also when a fault ends the reading early.
  struct Finish {
    TfrmPostProcessingForm& form;
    ~Finish() {
      // This destructor may run while an exception is already under way; a second one leaving it
      // would end the process.
      try {
        // Without counts of a file the grids keep their size: the counts
        // before any file would ask for a billion cells.
        if (form.BoundaryCodes) form.SizeGrids();
        // Renews the upper limit of adeWhich, which otherwise would still be that of the counts
        // before this file.
        form.rgPlotDirectionClick(form.rgPlotDirection);
      } catch (...) {
        // The reading's own fault is the one to report.
      }
    }
  } finish{*this};
  MapFile file(OpenDialog1->FileName);
  ReadFile(file);
}

// Reads the file in its fixed order: three heading lines, five counts, cell codes, X, Y and Z
// coordinates, then blocks of values up to the end. Any exception leaves at once, while data sets
// already added stay in the storage and in both lists.
void TfrmPostProcessingForm::ReadFile(MapFile& File) {
  for (int i = 0; i < 3 && !File.Eof(); ++i) File.ReadLine();

  std::int64_t counts[5] = {0, 0, 0, 0, 0};
  // The counts are NX, NY, NZ, NX*NY and NX*NY*NZ. The last two are redundant and serve as a
  // check: 10 5 3 50 150 is accepted, 10 5 3 50 140 is refused.
  for (std::int64_t& count : counts) {
    std::int32_t value = 0;
    if (!TryStrToInt(File.ReadToken(), value)) throw Exception(kInvalidDimensions);
    count = value;
  }
  const std::int64_t nxyz = counts[0] * counts[1] * counts[2];
  if (counts[0] < 1 || counts[1] < 1 || counts[2] < 1 || counts[0] * counts[1] != counts[3] ||
      nxyz != counts[4] || nxyz > INT32_MAX)
    throw Exception(kInvalidDimensions);
  // Data sets of other dimensions cannot join those read before.
  GridStorage->CheckDimensions(static_cast<int>(counts[0]), static_cast<int>(counts[1]),
                               static_cast<int>(counts[2]));
  // Set only after the checks above, so a file refused by them leaves the form's counts and codes
  // as they were.
  NX = static_cast<int>(counts[0]);
  NY = static_cast<int>(counts[1]);
  NZ = static_cast<int>(counts[2]);
  // Every accepted file replaces the codes; those of the last one read decide which nodes are
  // active.
  BoundaryCodes = std::make_unique<T3DIntegerList>(NX, NY, NZ);
  SizeGrids();

  // The codes are stored with the column running fastest, then the row, then the layer, the same
  // order as the values of a data set.
  for (int k = 0; k < NZ; ++k) {
    TStringGrid* page = sg3dBoundary->GetGrid(k);
    for (int j = 0; j < NY; ++j) {
      for (int i = 0; i < NX; ++i) {
        const std::string token = File.ReadToken();
        if (token.empty()) throw Exception(kEndsInsideCodes);
        const std::int32_t code = StrToInt(token);
        page->SetCells(i + 1, j + 1, IntToStr(code));
        BoundaryCodes->SetValue(i, j, k, code);
      }
    }
  }

  // Kept only when complete, so that a later file cannot add to a short list.
  std::vector<double> coordinates[3];
  const int counts_xyz[3] = {NX, NY, NZ};
  for (int axis = 0; axis < 3; ++axis) {
    for (int n = 0; n < counts_xyz[axis]; ++n) {
      const std::string token = File.ReadToken();
      if (token.empty()) throw Exception(kEndsInsideCoordinates);
      coordinates[axis].push_back(MapNumber(token));
    }
  }
  // The lists are filled from the first file whose coordinates were read completely, and the flag
  // drops only afterwards. Later files pass the same dimension check but add nothing here, so the
  // lists keep exactly NX, NY and NZ entries.
  if (KeepCoordinates) {
    TRealList* lists[3] = {XCoordinates.get(), YCoordinates.get(), ZCoordinates.get()};
    for (int axis = 0; axis < 3; ++axis) {
      for (std::size_t n = 0; n < coordinates[axis].size(); ++n) {
        lists[axis]->Add(coordinates[axis][n]);
        sgGrid->SetCells(axis + 1, static_cast<int>(n) + 1, FloatToStr(coordinates[axis][n]));
      }
    }
    KeepCoordinates = false;
  }

  // Kept across blocks: a block without a time line of its own takes the last one read into its
  // name.
  std::string time_line;
  while (!File.Eof()) {
    // After the coordinates this first read returns just the rest of their last line, usually
    // empty, so one empty line is passed over before the label is taken.
    std::string label = Trim(File.ReadLine());
    if (label.empty()) {
      if (File.Eof()) break;
      label = Trim(File.ReadLine());
    }
    // The word may stand anywhere in the line and in any case. Such a line is followed by the
    // label of the values.
    if (LowerCase(label).find("time") != std::string::npos) {
      time_line = label;
      if (File.Eof()) {
        MessageDlg(kEndsInsideDataSet + time_line, TMsgDlgType::mtWarning, mbOK);
        break;
      }
      label = Trim(File.ReadLine());
    }
    // A free-surface block has one value per column and row, not one per node: with 10 x 5 x 3
    // nodes it is 50 values against 150. They are read only to get past them; no data set is made.
    const bool free_surface = label.find(kFreeSurfaceLabel) != std::string::npos;
    const std::int64_t count = free_surface ? static_cast<std::int64_t>(NX) * NY
                                            : static_cast<std::int64_t>(NX) * NY * NZ;
    const std::string name = time_line + " " + label;
    std::unique_ptr<T3DRealList> data_set;
    if (!free_surface) data_set = std::make_unique<T3DRealList>(NX, NY, NZ);
    bool complete = true;
    for (std::int64_t n = 0; n < count && complete; ++n) {
      // ReadMapValue takes a whole line at a time, so the file can be at its end while values of
      // the last line still wait in pending. Only when both are used up is the block short.
      complete = !File.Eof() || !File.pending.empty();
      if (!complete) break;
      const double value = ReadMapValue(File);
      if (data_set) {
        // Splits the running number into node indexes, column fastest. With NX = 10 and NY = 5,
        // value 67 belongs to i = 7, j = 6 % 5 = 1 and k = 67 / 50 = 1.
        const auto i = static_cast<int>(n % NX);
        const auto j = static_cast<int>((n / NX) % NY);
        const auto k = static_cast<int>(n / (static_cast<std::int64_t>(NX) * NY));
        data_set->SetValue(i, j, k, value);
      }
    }
    if (free_surface) {
      if (!complete) break;
      continue;
    }
    // The unfinished data set is dropped with its pointer, so only complete sets reach the
    // storage.
    if (!complete) {
      MessageDlg(kEndsInsideDataSet + name, TMsgDlgType::mtWarning, mbOK);
      break;
    }
    // The storage comes first, then both lists, always together: their item indexes are used
    // directly as data set indexes.
    GridStorage->AddDataSet(std::move(data_set), name);
    rgDataSet->Items().Add(name);
    clbDataSet->Items().Add(name);
    // Grows the group by 15 per item so that the scroll box around it can scroll: three data sets
    // give a height of 60.
    rgDataSet->SetHeight(15 * rgDataSet->Items().Count() + 15);
  }
}

// Takes one number from pending and refills it with the next line when it is empty. Trimming the
// remainder makes a run of spaces count as one separator, so pending is either empty or starts
// with a number's text.
double TfrmPostProcessingForm::ReadMapValue(MapFile& File) {
  if (File.pending.empty()) File.pending = Trim(File.ReadLine());
  std::string token;
  if (const auto blank = File.pending.find(' '); blank != std::string::npos) {
    token = File.pending.substr(0, blank);
    File.pending = Trim(File.pending.substr(blank + 1));
  } else {
    token = std::move(File.pending);
    File.pending.clear();
  }
  // A three-digit exponent comes without its "E": 1.234567-100.
  for (std::size_t at = token.size(); at-- > 1;) {
    if (token[at] != '+' && token[at] != '-') continue;
    if (token[at - 1] != 'E' && token[at - 1] != 'e') token.insert(at, "E");
    break;
  }
  return MapNumber(token);
}

void TfrmPostProcessingForm::SizeGrids() {
  for (TQVNStringGrid3d* grid : {sg3dBoundary, sg3dData}) {
    grid->SetGridColCount(NX + 1);
    grid->SetGridRowCount(NY + 1);
    grid->SetGridCount(NZ);
  }
  // X, Y and Z share one grid side by side, so the longest axis sets the rows, plus one for the
  // heading. For 10 x 5 x 3 nodes that is 11 rows.
  sgGrid->SetRowCount(std::max({NX, NY, NZ}) + 1);
  LabelGrids();
}

// Writes only headings and page captions, never values, so it can run again after each resizing.
void TfrmPostProcessingForm::LabelGrids() {
  for (TQVNStringGrid3d* grids : {sg3dBoundary, sg3dData}) {
    for (int k = 1; k <= grids->GetGridCount(); ++k) {
      grids->Pages(k - 1)->SetCaption("Layer " + IntToStr(k));
      TStringGrid* grid = grids->GetGrid(k - 1);
      for (int c = 1; c < grid->ColCount(); ++c) grid->SetCells(c, 0, "Col " + IntToStr(c));
      for (int r = 1; r < grid->RowCount(); ++r) grid->SetCells(0, r, "Row " + IntToStr(r));
    }
  }
  sgGrid->SetCells(1, 0, "X");
  sgGrid->SetCells(2, 0, "Y");
  sgGrid->SetCells(3, 0, "Z");
}

void TfrmPostProcessingForm::rgDataSetClick(TObject*) {
  const int index = rgDataSet->ItemIndex();
  // With no item chosen the index is -1, which is no data set.
  if (index < 0) return;
  TCursorGuard hourglass(platform());
  const T3DRealList& data_set = GridStorage->GetDataSet(index);
  for (TQVNStringGrid3d* grid : {sg3dData, sg3dBoundary}) {
    grid->SetGridColCount(NX + 1);
    grid->SetGridRowCount(NY + 1);
    grid->SetGridCount(NZ);
  }
  for (int k = 0; k < NZ; ++k) {
    TStringGrid* page = sg3dData->GetGrid(k);
    for (int j = 0; j < NY; ++j)
      for (int i = 0; i < NX; ++i) page->SetCells(i + 1, j + 1, FloatToStr(data_set.GetValue(i, j, k)));
  }
  tabData->SetTabVisible(true);
  if (sg3dData->PageCount() > 0) sg3dData->SetActivePageIndex(0);
}

void TfrmPostProcessingForm::PageControl1Change(TObject*) {
  TTabSheet* page = PageControl1->ActivePage();
  // Saving needs a page with a grid and at least one data set read; the data page also needs a
  // previewed set, as its grid is filled only by rgDataSetClick.
  btnSave->SetEnabled(!(page == tabDataChoice || rgDataSet->Items().Count() == 0 ||
                        (page == tabData && rgDataSet->ItemIndex() < 0)));
  if (page == tabDataChoice) btnSave->SetCaption("Save");
  else if (page == tabBoundary) btnSave->SetCaption("Save Boundary Conditions");
  else if (page == tabGrid) btnSave->SetCaption("Save Grid Configuration");
  else if (page == tabData) btnSave->SetCaption("Save Data");
}

void TfrmPostProcessingForm::FormResize(TObject*) {
  ScrollBox1->SetHeight(static_cast<int>(std::lround(tabDataChoice->ClientHeight() / 2.0)));
  // Leaves 10 units of the scroll box's width free beside the group.
  rgDataSet->SetWidth(ScrollBox1->ClientWidth() - 10);
}

void TfrmPostProcessingForm::rgPlotDirectionClick(TObject*) {
  // Enabled first for every direction, because the observation elevation case may have disabled
  // both controls on an earlier click.
  adeWhich->SetEnabled(true);
  lblWhich->SetEnabled(true);
  switch (rgPlotDirection->ItemIndex()) {
    case 0:
      adeWhich->SetMax(NX);
      lblWhich->SetCaption("Which Column");
      break;
    case 1:
      adeWhich->SetMax(NY);
      lblWhich->SetCaption("Which Row");
      break;
    case 2:
      adeWhich->SetMax(NZ);
      lblWhich->SetCaption("Which Layer");
      break;
    case kObsElevIndex:
      // The observation elevation gives a single slice, so there is no number to choose;
      // MakeLayers ignores the entry in this case.
      adeWhich->SetEnabled(false);
      lblWhich->SetEnabled(false);
      break;
    default: break;
  }
}

// Finds the grid that btnSaveClick writes. The result is null on the data choice page, which has
// no grid, and when a 3D grid has no valid active page.
TStringGrid* TfrmPostProcessingForm::VisibleGrid() const {
  TTabSheet* page = PageControl1->ActivePage();
  auto active = [](TQVNStringGrid3d* grids) -> TStringGrid* {
    const int index = grids->ActivePageIndex();
    return index >= 0 && index < grids->GetGridCount() ? grids->GetGrid(index) : nullptr;
  };
  if (page == tabBoundary) return active(sg3dBoundary);
  if (page == tabData) return active(sg3dData);
  if (page == tabGrid) return sgGrid;
  return nullptr;
}

void TfrmPostProcessingForm::btnSaveClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  const TStringGrid* grid = VisibleGrid();
  if (grid == nullptr) return;
  TStringList lines;
  // Starts at row 0 and column 0, so the headings are saved along with the values, separated by
  // tabs.
  for (int r = 0; r < grid->RowCount(); ++r) {
    std::string line;
    for (int c = 0; c < grid->ColCount(); ++c) line += (c > 0 ? "\t" : "") + grid->Cells(c, r);
    lines.Add(std::move(line));
  }
  lines.SaveToFile(SaveDialog1->FileName);
}

void TfrmPostProcessingForm::btnOKClick(TObject*) {
  // Stores the checked indexes in ascending order. MakeLayers uses them after ShowModal has
  // returned, while the form still exists.
  for (int i = 0; i < clbDataSet->Items().Count(); ++i)
    if (clbDataSet->Checked(i)) SelectedDataSets->Add(i);
}

void TfrmPostProcessingForm::BitBtn1Click(TObject*) { ShowHelpPage("postproc.htm"); }

void TfrmPostProcessingForm::adeWhichExceededBounds(TObject*) {
  if (adeWhich->CanFocus()) adeWhich->SetFocus();
}

// Passed to CreateDataLayer as its node filter. Without a form or codes no node is active; the
// value itself plays no part, only the cell code does.
bool IsActiveNode(int X, int Y, int Z, double) {
  const TfrmPostProcessingForm* form = frmPostProcessingForm;
  if (form == nullptr || !form->BoundaryCodes) return false;
  return form->BoundaryCodes->GetValue(X, Y, Z) != -1;
}

namespace {

void ShowCommandError(const std::string& text) noexcept {
  try {
    MessageDlg(text, TMsgDlgType::mtError, mbOK);
  } catch (...) {
    // The host gets control back even when no box can be shown.
  }
}

// The data and chart layers of what the user chose in the form.
void MakeLayers(ANE_HANDLE Host, TfrmPostProcessingForm& form) {
  if (!form.BoundaryCodes) return;
  const int item = form.rgPlotDirection->ItemIndex();
  // Translates the item index into the storage's direction number: Column 0 becomes 2, Row stays
  // 1, Layer and Obs. Elev. become 0.
  const int direction = item == 0 ? 2 : item == 1 ? 1 : 0;
  if (item == kObsElevIndex) {
    // The slice is built from the old storage before the assignment releases it. It has a single
    // level, hence the new Z list with the one entry 0, and slice stays 0 below.
    form.GridStorage = BuildObservationElevationSlice(*form.GridStorage, *form.BoundaryCodes);
    form.ZCoordinates = std::make_unique<TRealList>();
    form.ZCoordinates->Add(0);
  }
  if (!form.GridStorage) return;
  T3DGridStorage& storage = *form.GridStorage;
  std::string suffix = " " + form.rgPlotDirection->Items().Get(item);
  if (item != kObsElevIndex) suffix += " " + form.adeWhich->Text();
  // Appends the choice to every name, for example " Layer 3", or " Obs. Elev." without a number.
  // It has to happen before the layers are made, since the chart layer is given these names.
  for (int d = 0; d < storage.Count(); ++d) storage.SetName(d, storage.GetName(d) + suffix);
  int slice = 0;
  // The entry counts from 1, slices from 0. Column or row 3 gives slice 2; a layer is subtracted
  // from NZ instead, so with NZ = 5 layer 1 gives 4 and layer 5 gives 0.
  if (item == 2) slice = form.NZ - StrToInt(form.adeWhich->Text());
  else if (item == 0 || item == 1) slice = StrToInt(form.adeWhich->Text()) - 1;

  std::string layer_name(TVORAXPostProcessDataLayer::Class.LayerName());
  const TDataLayerResult layer = storage.CreateDataLayer(
      *form.SelectedDataSets, direction, layer_name, *form.XCoordinates, *form.YCoordinates,
      *form.ZCoordinates, "VORAX Grid", TVORAXPostProcessDataLayer::Class, Host, IsActiveNode, slice);
  // A chart layer draws on the data layer, so none is made when the host added no data layer.
  if (layer.LayerHandle == 0) return;
  const int type = form.rgPlotType->ItemIndex();
  if (type < 0 || type >= static_cast<int>(kChartKinds.size())) throw Exception("No plot type is chosen.");
  CreateChartLayer(Host, storage.GetNames(), *form.SelectedDataSets, layer.MaxY, layer.MaxX,
                   layer.MinY, layer.MinX, TVORAXPostProcessChartLayer::Class, layer_name,
                   kChartKinds[static_cast<std::size_t>(type)]);
}

}  // namespace

void PostProcessCommand(ANE_HANDLE Host, void*, ANE_HANDLE) {
  PluginState& state = Plugin();
  // A command is already running, perhaps with its dialog open; a second one would overwrite
  // frmPostProcessingForm and the bound project.
  if (state.PIEBusy) return;
  state.PIEBusy = true;
  try {
    BindProjectOfModel(Host);
    Owned<TfrmPostProcessingForm> form(Create<TfrmPostProcessingForm>(nullptr));
    frmPostProcessingForm = form.get();
    // Declared after form and therefore destroyed before it, so the global pointer is cleared
    // while the form still exists.
    struct Forget {
      ~Forget() { frmPostProcessingForm = nullptr; }
    } forget;
    // The layers are made while form is alive and the global pointer set, because IsActiveNode
    // needs both.
    if (form->ShowModal() == mrOk) MakeLayers(Host, *form);
  } catch (const std::bad_alloc&) {
    ShowCommandError("Out of memory");
  } catch (const std::exception& e) {
    ShowCommandError("Error in Postprocessing PIE. (" + ExceptionMessage(e) +
                     ") Is the PIE installed correctly?");
  } catch (...) {
    ShowCommandError("Error in Postprocessing PIE. (Unknown error) Is the PIE installed correctly?");
  }
  state.PIEBusy = false;
}

}  // namespace vorax_gui
