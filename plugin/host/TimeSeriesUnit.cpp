/*
 * Plots the values at the observation points over time, one line series per point, and lets the
 * user restyle, print, copy or save the chart. Choosing a data type frees the old series and
 * builds new ones from the data sets of frmPostProcessingForm, whose names supply both the type
 * and the time. The format page is a working copy of the chart's settings: btnCancelClick loads it
 * from the chart, btnApplyClick writes it back, and FormatChanged records that edits are pending.
 * Series i of the chart, row i + 1 of dgSeriesNames and SeriesColors[i] belong together, so a
 * change of the series has to reload the page.
 */
#include "plugin/host/TimeSeriesUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "plugin/host/FormParts.h"
#include "plugin/host/PostProcessingUnit.h"
#include "plugin/host/ShowHelpUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/services.h"

namespace vorax_gui {

namespace {

// Descriptions and patterns alternate, parted by bars. SaveDialog1 serves both text and pictures,
// so each save puts its own filter in place first.
constexpr char kTextFilter[] = "Text files (*.txt)|*.txt|All files (*.*)|*.*";
// Pictures of the chart are SVG, whichever picture kind the menu names.
constexpr char kPictureFilter[] = "SVG pictures (*.svg)|*.svg|All files (*.*)|*.*";
constexpr char kFormatQuestion[] = "Do you wish to accept your changes in chart format?";
constexpr char kHelpPage[] = "timeseries.htm";

// Titles by column number. The grid gets as many columns as there are entries here, and the
// kSeriesColumn to kHorizSizeColumn indexes have to agree with this order.
constexpr std::array<const char*, 5> kColumnTitles = {"Series", "Color", "Symbol", "Vert. Size",
                                                      "Horiz. Size"};
// Widths in pixels, parallel to kColumnTitles. They add up to 596, which fits the grid's width of
// 609.
constexpr std::array<int, 5> kColumnWidths = {359, 34, 80, 56, 67};
// The position of a name is the numeric value of its TSeriesPointerStyle: btnCancelClick indexes
// this list by the style and btnApplyClick casts the index found back to a style. Reordering the
// names alone would change which symbol a choice sets.
constexpr std::array<const char*, kPointerStyleCount> kSymbolNames = {
    "Rectangle", "Circle", "Triangle", "DownTriangle", "Cross", "Diagonal Cross", "Star", "Diamond", "Small Dot"};

// The grid styles in the order of the lists' entries.
constexpr std::array<const char*, 7> kGridStyleNames = {"clear", "dash", "dash dot", "dash dot dot",
                                                        "dot", "inside frame", "solid"};
// Parallel to kGridStyleNames: entry 1 of a list, "dash", stands for psDash. Both arrays must be
// changed together, since only the index passes between the combo box and the chart.
constexpr std::array<TPenStyle, 7> kGridStyles = {TPenStyle::psClear,      TPenStyle::psDash,
                                                  TPenStyle::psDashDot,    TPenStyle::psDashDotDot,
                                                  TPenStyle::psDot,        TPenStyle::psInsideFrame,
                                                  TPenStyle::psSolid};
// Parallel to kLegendPositions below; the index in the combo box is the link between a name and
// its alignment.
constexpr std::array<const char*, 4> kLegendPositionNames = {"Right", "Bottom", "Left", "Top"};
constexpr std::array<TLegendAlignment, 4> kLegendPositions = {
    TLegendAlignment::laRight, TLegendAlignment::laBottom, TLegendAlignment::laLeft, TLegendAlignment::laTop};

// The colour cycle of the series, red, green, blue.
constexpr std::array<TColor, 17> kColorCycle = {
    RGB(0, 255, 255), RGB(0, 0, 0),     RGB(0, 0, 255),     RGB(128, 128, 128), RGB(255, 0, 255),
    RGB(128, 128, 128), RGB(0, 128, 0), RGB(0, 255, 0),     RGB(192, 192, 192), RGB(128, 0, 0),
    RGB(0, 0, 128),   RGB(128, 128, 0), RGB(128, 0, 128),   RGB(255, 0, 0),     RGB(192, 192, 192),
    RGB(0, 128, 128), RGB(255, 255, 0)};

// The page is owned by the form and joins the page control through SetPageControl; nothing in this
// unit deletes it. The order of the calls is the order in which the pages are added.
TTabSheet* AddPage(TForm* form, TPageControl* pages, const char* name, const char* caption) {
  auto* page = new TTabSheet(form);
  page->SetName(name);
  page->SetPageControl(pages);
  page->SetCaption(caption);
  return page;
}

// Owner and parent differ on purpose: the form owns the item, while the parent decides in which
// submenu it appears. That lets the items under Clipboard and File be made the same way as the top
// ones.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* name, const char* caption) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->Caption = caption;
  parent->Add(item);
  return item;
}

// The width is measured from the caption in the label's own font, so the caption must be set
// through here for the bounds to fit it; the height is fixed at 13.
TLabel* AddLabel(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int left,
                 int top) {
  auto* label = AddControl<TLabel>(owner, parent, name);
  label->SetCaption(caption);
  label->SetBounds(left, top, TextWidth(label->Font(), caption), 13);
  return label;
}

// Position of the first equal entry, or -1 if there is none. As an ItemIndex, -1 means no
// selection, and btnApplyClick skips a negative index, so a chart setting that is not in the list
// survives a load followed by an apply.
template <std::size_t N, class T>
int IndexIn(const std::array<T, N>& values, T value) {
  const auto at = std::find(values.begin(), values.end(), value);
  return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}

}  // namespace

// Builds the controls in code, page by page, and connects the events at the end. The cycles and
// the grid's title row are not filled here but in FormCreate, through OnCreate.
TfrmTimeSeries::TfrmTimeSeries(TComponent* owner) : TForm(owner) {
  SetName("frmTimeSeries");
  SetCaption("Time Series Plots");
  Position = TPosition::poScreenCenter;
  SetClientWidth(625);
  SetClientHeight(435);

  // The button bar is docked to the bottom edge, and PageControl1 takes the client area that it
  // leaves.
  Panel1 = AddControl<TPanel>(this, this, "Panel1");
  Panel1->SetCaption("");
  Panel1->SetHeight(41);
  Panel1->SetAlign(TAlign::alBottom);
  btnPrintSetup = AddControl<TButton>(this, Panel1, "btnPrintSetup");
  btnPrintSetup->SetCaption("Printer Setup");
  btnPrintSetup->SetBounds(8, 8, 89, 25);
  btnPrint = AddControl<TButton>(this, Panel1, "btnPrint");
  btnPrint->SetCaption("Print Chart");
  btnPrint->SetBounds(104, 8, 89, 25);
  btnSave = AddControl<TButton>(this, Panel1, "btnSave");
  btnSave->SetCaption("Save");
  btnSave->SetBounds(200, 8, 89, 25);
  btnHelp = AddControl<TBitBtn>(this, Panel1, "btnHelp");
  btnHelp->SetKind(TBitBtnKind::bkHelp);
  btnHelp->SetBounds(440, 8, 81, 25);
  BitBtn1 = AddControl<TBitBtn>(this, Panel1, "BitBtn1");
  BitBtn1->SetKind(TBitBtnKind::bkClose);
  BitBtn1->SetBounds(536, 8, 81, 25);

  PageControl1 = AddControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(TAlign::alClient);
  tabSeries = AddPage(this, PageControl1, "tabSeries", "Series");
  tabPlots = AddPage(this, PageControl1, "tabPlots", "Plots");
  tabFormat = AddPage(this, PageControl1, "tabFormat", "Format Plot");

  ScrollBox1 = AddControl<TScrollBox>(this, tabSeries, "ScrollBox1");
  ScrollBox1->SetHeight(150);
  ScrollBox1->SetAlign(TAlign::alTop);
  rgDataTypes = AddControl<TRadioGroup>(this, ScrollBox1, "rgDataTypes");
  rgDataTypes->SetCaption("Type of data to plot");
  rgDataTypes->SetBounds(0, 0, 590, 15);
  Label1 = AddControl<TLabel>(this, tabSeries, "Label1");
  Label1->SetCaption("Observation points to plot");
  Label1->SetAlign(TAlign::alTop);
  clbDataSets = AddControl<TCheckListBox>(this, tabSeries, "clbDataSets");
  clbDataSets->SetAlign(TAlign::alClient);

  // One popup menu with two branches: the items numbered 1 copy to the clipboard, those numbered 2
  // write a file. It is attached to the chart further down.
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Clipboard1 = AddItem(this, PopupMenu1->Items(), "Clipboard1", "Clipboard");
  EnhancedWindowsMetafile1 = AddItem(this, Clipboard1, "EnhancedWindowsMetafile1", "Enhanced Windows Metafile");
  WindowsMetafile1 = AddItem(this, Clipboard1, "WindowsMetafile1", "Windows Metafile");
  Bitmap1 = AddItem(this, Clipboard1, "Bitmap1", "Bitmap");
  DataasText1 = AddItem(this, Clipboard1, "DataasText1", "Data as Text");
  File1 = AddItem(this, PopupMenu1->Items(), "File1", "File");
  EnhancedWindowsMetafile2 = AddItem(this, File1, "EnhancedWindowsMetafile2", "Enhanced Windows Metafile");
  WindowsMetafile2 = AddItem(this, File1, "WindowsMetafile2", "Windows Metafile");
  Bitmap2 = AddItem(this, File1, "Bitmap2", "Bitmap");
  DataasText2 = AddItem(this, File1, "DataasText2", "Data as Text");

  Chart1 = AddControl<TChart>(this, tabPlots, "Chart1");
  Chart1->SetAlign(TAlign::alClient);
  Chart1->View3D = false;
  Chart1->Title.Text.Add("VORAX Time Series Plots");
  Chart1->Title.Font = TFont{"Arial", 13, clBlack, 0};
  Chart1->BottomAxis.Title = "Time";
  Chart1->Legend.Visible = true;
  Chart1->SetPopupMenu(PopupMenu1);
  // A series without points, there until a data type is first chosen. rgDataTypesClick frees it
  // along with the chart's other series and then clears this pointer.
  Series1 = new TLineSeries(this);
  Series1->SetName("Series1");
  Series1->Title = "Series1";
  Series1->SetParentChart(Chart1);

  lblTitle = AddLabel(this, tabFormat, "lblTitle", "Chart Title", 8, 4);
  memoTitle = AddControl<TMemo>(this, tabFormat, "memoTitle");
  memoTitle->SetBounds(8, 20, 297, 49);
  memoTitle->WordWrap = false;
  btnTitleFont = AddControl<TButton>(this, tabFormat, "btnTitleFont");
  btnTitleFont->SetCaption("Title Font");
  btnTitleFont->SetBounds(312, 20, 97, 25);
  btnLegendFont = AddControl<TButton>(this, tabFormat, "btnLegendFont");
  btnLegendFont->SetCaption("Legend Font");
  btnLegendFont->SetBounds(312, 48, 97, 25);
  lblLeftTitle = AddLabel(this, tabFormat, "lblLeftTitle", "Left Title", 8, 76);
  edLeftTitle = AddControl<TEdit>(this, tabFormat, "edLeftTitle");
  edLeftTitle->SetBounds(8, 92, 193, 21);
  lblBotTitle = AddLabel(this, tabFormat, "lblBotTitle", "Bottom Title", 208, 76);
  edBotTitle = AddControl<TEdit>(this, tabFormat, "edBotTitle");
  edBotTitle->SetBounds(208, 92, 193, 21);
  btnLeftTitleFont = AddControl<TButton>(this, tabFormat, "btnLeftTitleFont");
  btnLeftTitleFont->SetCaption("Left Title Font");
  btnLeftTitleFont->SetBounds(8, 120, 97, 25);
  btnBotTitleFont = AddControl<TButton>(this, tabFormat, "btnBotTitleFont");
  btnBotTitleFont->SetCaption("Bottom Title Font");
  btnBotTitleFont->SetBounds(112, 120, 97, 25);
  btnLeftAxisFont = AddControl<TButton>(this, tabFormat, "btnLeftAxisFont");
  btnLeftAxisFont->SetCaption("Left Axis Font");
  btnLeftAxisFont->SetBounds(216, 120, 97, 25);
  btnBottomAxisFont = AddControl<TButton>(this, tabFormat, "btnBottomAxisFont");
  btnBottomAxisFont->SetCaption("Bottom Axis Font");
  btnBottomAxisFont->SetBounds(320, 120, 97, 25);

  // One row of the table below: where to store the entry and its label, and the names and caption
  // to give them. The double pointers let the loop assign the form's fields themselves.
  struct Margin {
    TArgusDataEntry** entry;
    TLabel** label;
    const char* name;
    const char* label_name;
    const char* caption;
  };
  const Margin margins[] = {
      {&adeLeftMargin, &lblLeftMargin, "adeLeftMargin", "lblLeftMargin", "Left Page Margin (pixels)"},
      {&adeRightMargin, &lblRightMargin, "adeRightMargin", "lblRightMargin", "Right Page Margin (pixels)"},
      {&adeTopMargin, &lblTopMargin, "adeTopMargin", "lblTopMargin", "Top Page Margin (pixels)"},
      {&adeBottomMargin, &lblBottomMargin, "adeBottomMargin", "lblBottomMargin", "Bottom Page Margin (pixels)"}};
  // The rows start at 152 and are 24 apart: 152, 176, 200, 224. The last entry is 21 high and ends
  // at 245, just above the series label at 250; a fifth row would run into the grid.
  int margin_top = 152;
  for (const Margin& m : margins) {
    *m.entry = AddControl<TArgusDataEntry>(this, tabFormat, m.name);
    (*m.entry)->SetBounds(8, margin_top, 65, 21);
    // The text first: an integer entry would beep at its empty text.
    (*m.entry)->SetText("0");
    (*m.entry)->SetDataType(TDataType::dtInteger);
    (*m.entry)->SetMin(0);
    (*m.entry)->SetCheckMin(true);
    *m.label = AddLabel(this, tabFormat, m.label_name, m.caption, 80, margin_top + 4);
    margin_top += 24;
  }

  lblLeftGridStyle = AddLabel(this, tabFormat, "lblLeftGridStyle", "Horizontal Grid Line Style", 424, 4);
  comboLeftGridStyle = AddControl<TComboBox>(this, tabFormat, "comboLeftGridStyle");
  comboLeftGridStyle->SetBounds(424, 20, 145, 21);
  lblBottomGridStyle = AddLabel(this, tabFormat, "lblBottomGridStyle", "Vertical Grid Line Style", 424, 48);
  comboBottomGridStyle = AddControl<TComboBox>(this, tabFormat, "comboBottomGridStyle");
  comboBottomGridStyle->SetBounds(424, 64, 145, 21);
  // Both lists get the same entries in the same order, because one kGridStyles array translates
  // the index of either. As drop-down lists they take no free text.
  for (TComboBox* combo : {comboLeftGridStyle, comboBottomGridStyle}) {
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    for (const char* name : kGridStyleNames) combo->Items().Add(name);
  }
  cbLegend = AddControl<TCheckBox>(this, tabFormat, "cbLegend");
  cbLegend->SetCaption("Show Legend");
  cbLegend->SetBounds(424, 96, 97, 17);
  lblLegendPosition = AddLabel(this, tabFormat, "lblLegendPosition", "Legend Position", 424, 120);
  comboLegendPosition = AddControl<TComboBox>(this, tabFormat, "comboLegendPosition");
  comboLegendPosition->SetBounds(424, 136, 145, 21);
  comboLegendPosition->SetStyle(TComboBoxStyle::csDropDownList);
  for (const char* name : kLegendPositionNames) comboLegendPosition->Items().Add(name);

  lblSeriesInformation = AddLabel(this, tabFormat, "lblSeriesInformation", "Series Information", 8, 250);
  dgSeriesNames = AddControl<TDataGrid>(this, tabFormat, "dgSeriesNames");
  dgSeriesNames->SetBounds(8, 266, 609, 84);
  // The title row and one row below it, the least this form ever asks for. The loops that follow
  // add or delete columns until there are exactly five, whatever number a new grid starts with.
  dgSeriesNames->SetRowCount(2);
  while (dgSeriesNames->Columns().Count() < static_cast<int>(kColumnTitles.size())) dgSeriesNames->Columns().Add();
  while (dgSeriesNames->Columns().Count() > static_cast<int>(kColumnTitles.size()))
    dgSeriesNames->Columns().Delete(dgSeriesNames->Columns().Count() - 1);
  // The series name in the first column is editable like the other cells, so no column may stay
  // fixed; only the title row does.
  dgSeriesNames->SetFixedCols(0);
  // The first column scrolls in as the fixed one goes.
  dgSeriesNames->SetLeftCol(0);
  dgSeriesNames->SetFixedRows(1);
  dgSeriesNames->SetDefaultRowHeight(20);
  dgSeriesNames->SetOptions(dgSeriesNames->Options() | goColSizing | goEditing);
  // With default drawing off, dgSeriesNamesDrawCell has to paint the text of the cells as well as
  // the colour patches.
  dgSeriesNames->DefaultDrawing = false;
  for (int c = 0; c < static_cast<int>(kColumnWidths.size()); ++c)
    dgSeriesNames->SetColWidths(c, kColumnWidths[static_cast<std::size_t>(c)]);
  // The button in the colour cell raises OnEditButtonClick, which opens the colour dialog; the
  // cell itself holds no text.
  dgSeriesNames->Columns()[kColorColumn]->SetButtonStyle(TColumnButtonStyle::cbsEllipsis);
  TColumn* symbols = dgSeriesNames->Columns()[kSymbolColumn];
  for (const char* name : kSymbolNames) symbols->PickList().Add(name);
  // Keeps the entry to the names in the pick list, since btnApplyClick turns the text back into a
  // style by looking it up there.
  symbols->SetLimitToList(true);
  dgSeriesNames->Columns()[kVertSizeColumn]->SetFormat(TColumnFormat::cfNumber);
  dgSeriesNames->Columns()[kHorizSizeColumn]->SetFormat(TColumnFormat::cfNumber);

  btnApply = AddControl<TButton>(this, tabFormat, "btnApply");
  btnApply->SetCaption("Apply");
  btnApply->SetBounds(440, 216, 81, 25);
  btnCancel = AddControl<TButton>(this, tabFormat, "btnCancel");
  btnCancel->SetCaption("Cancel");
  btnCancel->SetBounds(536, 216, 81, 25);

  // The dialogs are made once and reused. Callers set the filter, font or colour before each
  // Execute, as the last use may have left other values behind.
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->Options = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  PrinterSetupDialog1 = new TPrinterSetupDialog(this);
  PrinterSetupDialog1->SetName("PrinterSetupDialog1");
  FontDialog1 = new TFontDialog(this);
  FontDialog1->SetName("FontDialog1");
  ColorDialog1 = new TColorDialog(this);
  ColorDialog1->SetName("ColorDialog1");

  for (TWinControl* control : std::initializer_list<TWinControl*>{
           btnPrintSetup, btnPrint, btnSave, btnHelp, BitBtn1, rgDataTypes, clbDataSets, memoTitle,
           btnTitleFont, btnLegendFont, edLeftTitle, edBotTitle, btnLeftTitleFont, btnBotTitleFont,
           btnLeftAxisFont, btnBottomAxisFont, adeLeftMargin, adeRightMargin, adeTopMargin,
           adeBottomMargin, comboLeftGridStyle, comboBottomGridStyle, cbLegend, comboLegendPosition,
           dgSeriesNames, btnApply, btnCancel})
    control->TabStop = true;

  // The handlers are connected only after the controls have been filled, so the settings made
  // above cannot reach them and mark the format as changed.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  rgDataTypes->OnClick = [this](TObject* Sender) { rgDataTypesClick(Sender); };
  btnSave->OnClick = [this](TObject* Sender) { btnSaveClick(Sender); };
  // The menu item for saving text shares the handler of the Save button, so both write the same
  // file contents.
  DataasText2->OnClick = [this](TObject* Sender) { btnSaveClick(Sender); };
  DataasText1->OnClick = [this](TObject* Sender) { DataasText1Click(Sender); };
  EnhancedWindowsMetafile1->OnClick = [this](TObject* Sender) { EnhancedWindowsMetafile1Click(Sender); };
  WindowsMetafile1->OnClick = [this](TObject* Sender) { WindowsMetafile1Click(Sender); };
  Bitmap1->OnClick = [this](TObject* Sender) { Bitmap1Click(Sender); };
  EnhancedWindowsMetafile2->OnClick = [this](TObject* Sender) { EnhancedWindowsMetafile2Click(Sender); };
  WindowsMetafile2->OnClick = [this](TObject* Sender) { WindowsMetafile2Click(Sender); };
  Bitmap2->OnClick = [this](TObject* Sender) { Bitmap2Click(Sender); };
  btnPrint->OnClick = [this](TObject* Sender) { btnPrintClick(Sender); };
  btnPrintSetup->OnClick = [this](TObject* Sender) { btnPrintSetupClick(Sender); };
  btnApply->OnClick = [this](TObject* Sender) { btnApplyClick(Sender); };
  btnCancel->OnClick = [this](TObject* Sender) { btnCancelClick(Sender); };
  btnTitleFont->OnClick = [this](TObject* Sender) { btnTitleFontClick(Sender); };
  btnLegendFont->OnClick = [this](TObject* Sender) { btnLegendFontClick(Sender); };
  btnLeftTitleFont->OnClick = [this](TObject* Sender) { btnLeftTitleFontClick(Sender); };
  btnBotTitleFont->OnClick = [this](TObject* Sender) { btnBotTitleFontClick(Sender); };
  btnLeftAxisFont->OnClick = [this](TObject* Sender) { btnLeftAxisFontClick(Sender); };
  btnBottomAxisFont->OnClick = [this](TObject* Sender) { btnBottomAxisFontClick(Sender); };
  // One handler for the controls that need no more than a mark that an edit is pending; the values
  // are read when Apply is pressed.
  const TNotifyEvent changed = [this](TObject* Sender) { FormatControlChanged(Sender); };
  // The margin entries can stand in this list with the combo boxes because all of them are taken
  // as TCustomComboBox, which has the OnChange used here.
  for (TCustomComboBox* combo : std::initializer_list<TCustomComboBox*>{
           comboLeftGridStyle, comboBottomGridStyle, comboLegendPosition, adeLeftMargin, adeRightMargin,
           adeTopMargin, adeBottomMargin})
    combo->OnChange = changed;
  edLeftTitle->OnChange = changed;
  edBotTitle->OnChange = changed;
  cbLegend->OnClick = changed;
  // The cell and its new text are ignored: the grid keeps the text, and btnApplyClick reads it
  // from there.
  dgSeriesNames->OnSetEditText = [this](TObject* Sender, int, int, const std::string&) {
    FormatControlChanged(Sender);
  };
  dgSeriesNames->OnDrawCell = [this](TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State) {
    dgSeriesNamesDrawCell(Sender, ACol, ARow, Rect, State);
  };
  dgSeriesNames->OnEditButtonClick = [this](TObject* Sender) { dgSeriesNamesEditButtonClick(Sender); };
  PageControl1->OnChange = [this](TObject* Sender) { PageControl1Change(Sender); };
  btnHelp->OnClick = [this](TObject* Sender) { btnHelpClick(Sender); };
}

TfrmTimeSeries::~TfrmTimeSeries() = default;

// Fills what rgDataTypesClick depends on. It must have run before a data type is chosen, because
// the colour and symbol cycles are indexed modulo their size, which must not be zero.
void TfrmTimeSeries::FormCreate(TObject*) {
  for (int c = 0; c < static_cast<int>(kColumnTitles.size()); ++c)
    dgSeriesNames->SetCells(c, 0, kColumnTitles[static_cast<std::size_t>(c)]);
  PageControl1->SetActivePage(tabPlots);
  // Emptied first, so a second run starts afresh instead of appending to the lists. Positions is
  // left empty, and as long as it is, choosing a type yields no series.
  Positions.clear();
  ColorCycle.clear();
  PointerStyles.clear();
  SeriesColors.clear();
  for (const TColor color : kColorCycle) {
    ColorCycle.push_back(std::make_unique<TColorObject>());
    ColorCycle.back()->Color = color;
  }
  // Covers the style values from 0 to kPointerStyleCount - 1 in numeric order, the same range that
  // btnApplyClick accepts.
  for (int k = 0; k < kPointerStyleCount; ++k) {
    PointerStyles.push_back(std::make_unique<TPointerStyle>());
    PointerStyles.back()->Style = static_cast<TSeriesPointerStyle>(k);
  }
}

// Zero when the other form or its storage does not exist, so loops over the data sets simply do
// not run.
int TfrmTimeSeries::DataSetCount() const {
  const TfrmPostProcessingForm* source = frmPostProcessingForm;
  return source != nullptr && source->GridStorage ? source->GridStorage->Count() : 0;
}

// The reference points into the item list of the other form: use it at once, or copy it if that
// list may change. Without that form there is no name to return, and an error is raised, unlike in
// DataSetCount.
const std::string& TfrmTimeSeries::DataSetName(int Index) const {
  if (frmPostProcessingForm == nullptr) throw EListError::IndexOutOfBounds(Index);
  // The names as read: the stored ones have lost their brackets to FixName.
  return frmPostProcessingForm->rgDataSet->Items()[Index];
}

// The type counts as present wherever it stands in the name, and upper and lower case matter. A
// type whose text is part of another type's text would therefore match the sets of both.
bool TfrmTimeSeries::DataSetHasType(const std::string& DataType, int Index) const {
  return DataSetName(Index).find(DataType) != std::string::npos;
}

// Reads the time out of the data set's name. "Time Step No. 5 Time 1500.00 (d)" is cut at the
// bracket, the last "time" is found at position 16, and the text from 20 on, trimmed, is
// "1500.00". What is left must be a number in the form LocaleStrToFloat reads.
double TfrmTimeSeries::DataSetTime(int Index) const {
  const std::string& name = DataSetName(Index);
  // Step planes name the time after a step number ("Time Step No. 5 Time
  // 1500.00 (d)"), the initial conditions after one "Time" alone.
  const std::string head = name.substr(0, name.find('('));
  // The search runs on a lower-case copy, but the position is used in the original text, which
  // works as long as both have the same length. Searching from the end passes over the "Time" of
  // "Time Step"; the 4 below is the length of the word.
  const std::size_t last = LowerCase(head).rfind("time");
  const std::string text = last == std::string::npos ? head : head.substr(last + 4);
  return LocaleStrToFloat(Trim(text));
}

// Rebuilds the chart for the chosen type. Settings of single series, such as titles and colours,
// start anew, while the chart title, legend and grid styles are kept.
void TfrmTimeSeries::rgDataTypesClick(TObject*) {
  const int choice = rgDataTypes->ItemIndex();
  // An ItemIndex of -1 means that nothing is chosen; the chart then stays as it is.
  if (choice < 0 || choice >= rgDataTypes->Items().Count()) return;
  Chart1->FreeAllSeries();
  // The pointer may refer to a series that was just freed, so it must not outlive this step.
  Series1 = nullptr;
  const std::string type = rgDataTypes->Items()[choice];
  Chart1->LeftAxis.Title = type;
  const int sets = DataSetCount();
  // Positions and the entries of clbDataSets run in parallel: index k is the same observation
  // point in both, so they must be filled in the same order.
  for (std::size_t k = 0; k < Positions.size(); ++k) {
    const int point = static_cast<int>(k);
    auto* series = new TLineSeries(this);
    series->Title = clbDataSets->Items()[point];
    // A point that is not checked still gets its series and values, but an inactive one. The
    // numbering of series and points thus stays the same, and the text output contains it too.
    series->Active = clbDataSets->Checked(point);
    // Colours and symbols repeat independently. With 17 colours, point 17 has the colour of point
    // 0 again, while its symbol follows from the remainder by the number of styles.
    series->SeriesColor = ColorCycle[k % ColorCycle.size()]->Color;
    series->Pointer.Visible = true;
    series->Pointer.HorizSize = 3;
    series->Pointer.VertSize = 3;
    series->Pointer.Style = PointerStyles[k % PointerStyles.size()]->Style;
    series->SetParentChart(Chart1);
    // The grid cell in which the point lies; its value is taken from each matching data set.
    const TGridPosition& at = *Positions[k];
    // The index i addresses both the name in rgDataSet and the values in GridStorage, so the two
    // lists must have the same order. Points are added in that order, without sorting by time
    // here.
    for (int i = 0; i < sets; ++i)
      if (DataSetHasType(type, i))
        series->AddXY(DataSetTime(i),
                      frmPostProcessingForm->GridStorage->GetDataSet(i).GetValue(at.Column, at.Row, at.Layer));
  }
  // Loads the format page from the new series. Without it the grid rows and SeriesColors would
  // still describe the freed ones; format edits not yet applied are dropped.
  btnCancelClick(this);
}

// Writes a tab-separated table: two title lines, then one line per time. The first title line has
// the names of the observation points, the second the series titles, which can differ once the
// user has renamed a series and applied it.
void TfrmTimeSeries::GetDataText(TStringList& Lines) const {
  std::string header = "Time";
  for (int k = 0; k < clbDataSets->Items().Count(); ++k) header += "\t" + clbDataSets->Items()[k];
  Lines.Add(header);
  header = "Time";
  for (int j = 0; j < Chart1->SeriesCount(); ++j) header += "\t" + Chart1->Series(j)->Title;
  Lines.Add(header);
  // Without a series there is no source for the times, so the text ends after the title lines.
  if (Chart1->SeriesCount() == 0) return;
  // The times and the number of lines come from the first series. This holds for the others
  // because rgDataTypesClick fills them all from the same data sets in the same order.
  const TLineSeries& first = *Chart1->Series(0);
  for (int i = 0; i < first.Count(); ++i) {
    std::string line = FloatToStr(first.XValue(i));
    for (int j = 0; j < Chart1->SeriesCount(); ++j) {
      const TLineSeries& series = *Chart1->Series(j);
      // The tab is written even if a series has no value here, so later columns keep their place.
      // With 3 points in the first series and 2 in the second, the third line ends in an empty
      // column.
      line += "\t";
      if (i < series.Count()) line += FloatToStr(series.YValue(i));
    }
    Lines.Add(line);
  }
}

void TfrmTimeSeries::btnSaveClick(TObject*) {
  SaveDialog1->Filter = kTextFilter;
  SaveDialog1->DefaultExt = "txt";
  // On cancel nothing is collected or written.
  if (!SaveDialog1->Execute()) return;
  TStringList lines;
  GetDataText(lines);
  lines.SaveToFile(SaveDialog1->FileName);
}

void TfrmTimeSeries::DataasText1Click(TObject*) {
  TStringList lines;
  GetDataText(lines);
  TClipboard(platform()).SetAsText(lines.Text());
}

// The single way to the clipboard for all three picture items of the menu; each copies the same
// picture of the chart.
void TfrmTimeSeries::CopyChart() { TClipboard(platform()).SetPicture(Chart1->Picture()); }

// The counterpart of CopyChart for files: the three picture items under File all write the chart
// as SVG.
void TfrmTimeSeries::SaveChart() {
  SaveDialog1->Filter = kPictureFilter;
  SaveDialog1->DefaultExt = "svg";
  if (!SaveDialog1->Execute()) return;
  const std::string& path = SaveDialog1->FileName;
  // Binary mode writes the SVG text byte for byte, without translating line ends; an existing file
  // is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + path + "\"");
  out << Chart1->SvgText();
  // Closing flushes the buffer, so a write that fails only then, on a full disk for instance, is
  // still caught by the test that follows.
  out.close();
  if (!out) throw EFCreateError("Cannot write file \"" + path + "\"");
}

void TfrmTimeSeries::EnhancedWindowsMetafile1Click(TObject*) { CopyChart(); }
void TfrmTimeSeries::WindowsMetafile1Click(TObject*) { CopyChart(); }
void TfrmTimeSeries::Bitmap1Click(TObject*) { CopyChart(); }
void TfrmTimeSeries::EnhancedWindowsMetafile2Click(TObject*) { SaveChart(); }
void TfrmTimeSeries::WindowsMetafile2Click(TObject*) { SaveChart(); }
void TfrmTimeSeries::Bitmap2Click(TObject*) { SaveChart(); }

// Prints the chart as large as the margins allow, in its screen proportions. The picture handed to
// the printer covers the whole page, and the chart is placed inside it by a rectangle.
void TfrmTimeSeries::btnPrintClick(TObject*) {
  if (!PrintDialog1->Execute()) return;
  const int W = Chart1->Width(), H = Chart1->Height();
  // The sizes are divisors below, and a chart without area has nothing to print.
  if (W <= 0 || H <= 0) return;
  TPrinter& printer = platform().printer();
  const int page_w = printer.PageWidth, page_h = printer.PageHeight;
  // The smaller of the two ratios, so that the chart fits both ways. On a page of 1001 by 601 with
  // zero margins, a chart of 500 by 400 gives 2.0 and 1.5; with 1.5 the rectangle is 750 by 600.
  // The margins are in pixels of the printer's page, not of the screen.
  const double scale =
      std::min(static_cast<double>(page_w - PrintLeftMargin - PrintRightMargin - 1) / W,
               static_cast<double>(page_h - PrintTopMargin - PrintBottomMargin - 1) / H);
  const TRect rect = Rect(PrintLeftMargin, PrintTopMargin,
                          static_cast<int>(std::lround(PrintLeftMargin + W * scale)),
                          static_cast<int>(std::lround(PrintTopMargin + H * scale)));
  printer.BeginDoc();
  try {
    // Drawn at 0, 0 because the margins are already part of the rectangle; adding them here would
    // count them twice.
    printer.Canvas().Draw(0, 0, TPicture{page_w, page_h, "svg", Chart1->PageSvgText(page_w, page_h, rect)});
  } catch (...) {
    // An open document must be ended one way or the other: on an error it is aborted, and the
    // error goes on to the caller.
    printer.Abort();
    throw;
  }
  printer.EndDoc();
  Chart1->Repaint();
}

void TfrmTimeSeries::btnPrintSetupClick(TObject*) { PrinterSetupDialog1->Execute(); }

// Copies the format page to the chart. The sizes and margins must hold integer text, as they go
// through StrToInt.
void TfrmTimeSeries::btnApplyClick(TObject*) {
  Chart1->Title.Text.Assign(memoTitle->Lines());
  // The memo's own font is the chosen title font, so the user sees the title as it will appear.
  Chart1->Title.Font = memoTitle->Font();
  Chart1->Legend.Visible = cbLegend->Checked();
  // With nothing selected the index is -1 and the chart keeps its alignment; the grid styles below
  // are handled the same way.
  if (const int p = comboLegendPosition->ItemIndex(); p >= 0 && p < static_cast<int>(kLegendPositions.size()))
    Chart1->Legend.Alignment = kLegendPositions[static_cast<std::size_t>(p)];
  if (const int s = comboLeftGridStyle->ItemIndex(); s >= 0 && s < static_cast<int>(kGridStyles.size()))
    Chart1->LeftAxis.Grid.Style = kGridStyles[static_cast<std::size_t>(s)];
  if (const int s = comboBottomGridStyle->ItemIndex(); s >= 0 && s < static_cast<int>(kGridStyles.size()))
    Chart1->BottomAxis.Grid.Style = kGridStyles[static_cast<std::size_t>(s)];
  const TStringList& symbols = dgSeriesNames->Columns()[kSymbolColumn]->PickList();
  // Row 0 holds the column titles, so series 0 is read from row 1. The second condition stops at
  // the last grid row if the chart should have more series than the grid has rows.
  for (int i = 0; i < Chart1->SeriesCount() && i + 1 < dgSeriesNames->RowCount(); ++i) {
    TLineSeries& series = *Chart1->Series(i);
    const int row = i + 1;
    series.Title = dgSeriesNames->Cells(kSeriesColumn, row);
    // The colour comes from SeriesColors and not from the grid, whose colour cells are empty.
    if (static_cast<std::size_t>(i) < SeriesColors.size()) series.SeriesColor = SeriesColors[static_cast<std::size_t>(i)]->Color;
    // A text that is not in the pick list gives -1 and leaves the symbol unchanged; "Circle" gives
    // 1, which is cast to the style of that value.
    if (const int symbol = symbols.IndexOf(dgSeriesNames->Cells(kSymbolColumn, row));
        symbol >= 0 && symbol < kPointerStyleCount)
      series.Pointer.Style = static_cast<TSeriesPointerStyle>(symbol);
    series.Pointer.VertSize = StrToInt(dgSeriesNames->Cells(kVertSizeColumn, row));
    series.Pointer.HorizSize = StrToInt(dgSeriesNames->Cells(kHorizSizeColumn, row));
  }
  Chart1->BottomAxis.Title = edBotTitle->Text();
  Chart1->BottomAxis.TitleFont = edBotTitle->Font();
  Chart1->LeftAxis.Title = edLeftTitle->Text();
  Chart1->LeftAxis.TitleFont = edLeftTitle->Font();
  // Axis labels have no edit field to show their font, so the buttons that open the font dialog
  // carry it as their own font. The legend font is kept likewise on btnLegendFont.
  Chart1->BottomAxis.LabelsFont = btnBottomAxisFont->Font();
  Chart1->LeftAxis.LabelsFont = btnLeftAxisFont->Font();
  // The margins belong to the form, not to the chart: they have no effect on the screen and are
  // used by btnPrintClick.
  PrintLeftMargin = StrToInt(adeLeftMargin->Text());
  PrintRightMargin = StrToInt(adeRightMargin->Text());
  PrintTopMargin = StrToInt(adeTopMargin->Text());
  PrintBottomMargin = StrToInt(adeBottomMargin->Text());
  Chart1->Legend.Font = btnLegendFont->Font();
  // The page and the chart agree again, so leaving the page no longer asks.
  FormatChanged = false;
  Chart1->Invalidate();
}

// Loads the format page from the chart, which discards pending edits. It also serves as the
// general reload, called after the series have been rebuilt.
void TfrmTimeSeries::btnCancelClick(TObject*) {
  memoTitle->Lines().Assign(Chart1->Title.Text);
  memoTitle->SetFont(Chart1->Title.Font);
  cbLegend->SetChecked(Chart1->Legend.Visible);
  // The reverse of the lookup in btnApplyClick; an alignment or style missing from the lists shows
  // as no selection.
  comboLegendPosition->SetItemIndex(IndexIn(kLegendPositions, Chart1->Legend.Alignment));
  comboLeftGridStyle->SetItemIndex(IndexIn(kGridStyles, Chart1->LeftAxis.Grid.Style));
  comboBottomGridStyle->SetItemIndex(IndexIn(kGridStyles, Chart1->BottomAxis.Grid.Style));
  const int count = Chart1->SeriesCount();
  // The title row stays a title row: a grid keeps one row below it.
  dgSeriesNames->SetRowCount(std::max(2, count + 1));
  // The grid keeps a row below the titles even without series, so the old contents of that row
  // have to be blanked.
  if (count == 0)
    for (int c = 0; c < dgSeriesNames->ColCount(); ++c) dgSeriesNames->SetCells(c, 1, "");
  edBotTitle->SetText(Chart1->BottomAxis.Title);
  edBotTitle->SetFont(Chart1->BottomAxis.TitleFont);
  edLeftTitle->SetText(Chart1->LeftAxis.Title);
  edLeftTitle->SetFont(Chart1->LeftAxis.TitleFont);
  btnBottomAxisFont->SetFont(Chart1->BottomAxis.LabelsFont);
  btnLeftAxisFont->SetFont(Chart1->LeftAxis.LabelsFont);
  adeLeftMargin->SetText(IntToStr(PrintLeftMargin));
  adeRightMargin->SetText(IntToStr(PrintRightMargin));
  adeTopMargin->SetText(IntToStr(PrintTopMargin));
  adeBottomMargin->SetText(IntToStr(PrintBottomMargin));
  // The pending colours are made anew from the chart, one per series, so that index i fits series
  // i again.
  SeriesColors.clear();
  for (int i = 0; i < count; ++i) {
    const TLineSeries& series = *Chart1->Series(i);
    SeriesColors.push_back(std::make_unique<TColorObject>());
    SeriesColors.back()->Color = series.SeriesColor;
    const int row = i + 1;
    dgSeriesNames->SetCells(kSeriesColumn, row, series.Title);
    // Left empty because the drawing code shows the colour by filling the cell.
    dgSeriesNames->SetCells(kColorColumn, row, "");
    // The style's numeric value is the index, so it must lie within kSymbolNames.
    dgSeriesNames->SetCells(kSymbolColumn, row, kSymbolNames[static_cast<std::size_t>(series.Pointer.Style)]);
    dgSeriesNames->SetCells(kVertSizeColumn, row, IntToStr(series.Pointer.VertSize));
    dgSeriesNames->SetCells(kHorizSizeColumn, row, IntToStr(series.Pointer.HorizSize));
  }
  btnLegendFont->SetFont(Chart1->Legend.Font);
  // Cleared after the controls have been set, so that change events raised by the setters above do
  // not leave the page marked as edited.
  FormatChanged = false;
  dgSeriesNames->Invalidate();
}

// Changes only the memo's font; the chart title takes it over in btnApplyClick. Cancelling the
// dialog leaves the font and the mark as they were.
void TfrmTimeSeries::btnTitleFontClick(TObject*) {
  FontDialog1->Font = memoTitle->Font();
  if (!FontDialog1->Execute()) return;
  memoTitle->SetFont(FontDialog1->Font);
  FormatChanged = true;
}

// The dialog starts from the pending font on the button, so repeated changes before Apply build on
// each other.
void TfrmTimeSeries::btnLegendFontClick(TObject*) {
  FontDialog1->Font = btnLegendFont->Font();
  if (!FontDialog1->Execute()) return;
  btnLegendFont->SetFont(FontDialog1->Font);
  FormatChanged = true;
}

void TfrmTimeSeries::btnLeftTitleFontClick(TObject*) {
  FontDialog1->Font = edLeftTitle->Font();
  if (FontDialog1->Execute()) edLeftTitle->SetFont(FontDialog1->Font);
}

void TfrmTimeSeries::btnBotTitleFontClick(TObject*) {
  FontDialog1->Font = edBotTitle->Font();
  if (FontDialog1->Execute()) edBotTitle->SetFont(FontDialog1->Font);
}

void TfrmTimeSeries::btnLeftAxisFontClick(TObject*) {
  FontDialog1->Font = btnLeftAxisFont->Font();
  if (!FontDialog1->Execute()) return;
  btnLeftAxisFont->SetFont(FontDialog1->Font);
  FormatChanged = true;
}

void TfrmTimeSeries::btnBottomAxisFontClick(TObject*) {
  FontDialog1->Font = btnBottomAxisFont->Font();
  if (!FontDialog1->Execute()) return;
  btnBottomAxisFont->SetFont(FontDialog1->Font);
  FormatChanged = true;
}

void TfrmTimeSeries::FormatControlChanged(TObject*) { FormatChanged = true; }

// Asks about pending edits when the user changes the page. Only Yes applies them; No and Cancel
// both reload the page from the chart and so discard them.
void TfrmTimeSeries::PageControl1Change(TObject*) {
  if (!FormatChanged) return;
  if (MessageDlg(platform(), kFormatQuestion, TMsgDlgType::mtConfirmation, mbYesNoCancel) == mrYes)
    btnApplyClick(this);
  else
    btnCancelClick(this);
}

// Paints one cell. Text cells get a window background; the title row and the colour column share
// the other branch, which fills the cell and draws a line along its right and bottom edges.
void TfrmTimeSeries::dgSeriesNamesDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  // Ignores a call that arrives while a cell is still being painted, so drawing cannot call itself
  // again through the canvas or the grid.
  if (drawing_) return;
  drawing_ = true;
  TCanvas& canvas = dgSeriesNames->Canvas();
  // Brush and pen colours are put back at the end, because the canvas is the grid's and is used
  // for other cells as well.
  const TColor brush = canvas.Brush.Color, pen = canvas.Pen.Color;
  if (ARow > 0 && ACol != kColorColumn) {
    canvas.Brush.Color = clWindow;
    canvas.TextRect(Rect, Rect.Left + 2, Rect.Top + 2, dgSeriesNames->Cells(ACol, ARow));
  } else {
    // Row 3 shows SeriesColors[2]. For the title row the subtraction wraps to a huge number, so
    // ARow == 0 must be tested before the index is used; a row without a stored colour falls back
    // to the window colour.
    const std::size_t series = static_cast<std::size_t>(ARow - 1);
    canvas.Brush.Color = ARow == 0 ? clBtnFace : series < SeriesColors.size() ? SeriesColors[series]->Color : clWindow;
    canvas.FillRect(Rect);
    canvas.Font.Color = clBlack;
    canvas.TextOut(Rect.Left, Rect.Top, dgSeriesNames->Cells(ACol, ARow));
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(Rect.Right - 1, Rect.Top);
    canvas.LineTo(Rect.Right - 1, Rect.Bottom - 1);
    canvas.LineTo(Rect.Left - 1, Rect.Bottom - 1);
  }
  canvas.Brush.Color = brush;
  canvas.Pen.Color = pen;
  drawing_ = false;
}

// Sets the pending colour of the selected row. The chart itself keeps its colour until
// btnApplyClick.
void TfrmTimeSeries::dgSeriesNamesEditButtonClick(TObject*) {
  const int row = dgSeriesNames->Row();
  // Row 0 is the title row, and the blank row shown without series has no entry in the chart. Past
  // this test, row - 1 is a valid index for both the chart and SeriesColors.
  if (row < 1 || row > Chart1->SeriesCount() || static_cast<std::size_t>(row) > SeriesColors.size()) return;
  ColorDialog1->Color = Chart1->Series(row - 1)->SeriesColor;
  if (!ColorDialog1->Execute()) return;
  SeriesColors[static_cast<std::size_t>(row - 1)]->Color = ColorDialog1->Color;
  FormatChanged = true;
  // The colour is not cell text, so setting it does not touch the grid; the repaint has to be
  // requested for the new patch to show.
  dgSeriesNames->Invalidate();
}

void TfrmTimeSeries::btnHelpClick(TObject*) { ShowHelpPage(kHelpPage); }

}  // namespace vorax_gui
