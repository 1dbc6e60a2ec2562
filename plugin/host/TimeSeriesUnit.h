// The time-series form: one line series per observation point of the values
// of one data type of the data sets the post-processing form read, over
// their times, with the chart's format, printing, pictures and the plotted
// numbers as text.
#ifndef VORAX_PLUGIN_HOST_TIMESERIESUNIT_H
#define VORAX_PLUGIN_HOST_TIMESERIESUNIT_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/dialog/ArgusDataEntry.h"
#include "plugin/dialog/DataGrid.h"
#include "plugin/platform/charts.h"
#include "plugin/platform/comctrls.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/forms.h"
#include "plugin/platform/menus.h"
#include "plugin/platform/stdctrls.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

// The cell of one observation point in the data sets' indices.
class TGridPosition {
 public:
  std::int32_t Layer = 0;
  std::int32_t Row = 0;
  std::int32_t Column = 0;
};

class TColorObject {
 public:
  TColor Color = clBlack;
};

class TPointerStyle {
 public:
  TSeriesPointerStyle Style = TSeriesPointerStyle::psRectangle;
};

// The columns of dgSeriesNames.
inline constexpr int kSeriesColumn = 0;
inline constexpr int kColorColumn = 1;
inline constexpr int kSymbolColumn = 2;
inline constexpr int kVertSizeColumn = 3;
inline constexpr int kHorizSizeColumn = 4;

class TfrmTimeSeries : public TForm {
 public:
  explicit TfrmTimeSeries(TComponent* owner);
  ~TfrmTimeSeries() override;
  std::string_view ClassName() const override { return "TfrmTimeSeries"; }

  std::vector<std::unique_ptr<TGridPosition>> Positions;
  std::vector<std::unique_ptr<TColorObject>> ColorCycle;
  std::vector<std::unique_ptr<TPointerStyle>> PointerStyles;
  std::vector<std::unique_ptr<TColorObject>> SeriesColors;
  int PrintLeftMargin = 0;
  int PrintRightMargin = 0;
  int PrintTopMargin = 0;
  int PrintBottomMargin = 0;
  bool FormatChanged = false;

  // Data sets are those of frmPostProcessingForm (none without it), named
  // by the items of its rgDataSet.
  int DataSetCount() const;
  // Whether the name of data set Index holds DataType (case counts).
  bool DataSetHasType(const std::string& DataType, int Index) const;
  // The time in the name of data set Index: the text between the last
  // "time" (any case) before the first "(" and that "(", trimmed.
  double DataSetTime(int Index) const;
  // Two header lines, then per point of the first series its time and every
  // series' value there, tab-separated; lines end with CR LF.
  void GetDataText(TStringList& Lines) const;

  void FormCreate(TObject* Sender);
  void rgDataTypesClick(TObject* Sender);
  void btnSaveClick(TObject* Sender);
  void DataasText1Click(TObject* Sender);
  void EnhancedWindowsMetafile1Click(TObject* Sender);
  void WindowsMetafile1Click(TObject* Sender);
  void Bitmap1Click(TObject* Sender);
  void EnhancedWindowsMetafile2Click(TObject* Sender);
  void WindowsMetafile2Click(TObject* Sender);
  void Bitmap2Click(TObject* Sender);
  void btnPrintClick(TObject* Sender);
  void btnPrintSetupClick(TObject* Sender);
  void btnApplyClick(TObject* Sender);
  void btnCancelClick(TObject* Sender);
  void btnTitleFontClick(TObject* Sender);
  void btnLegendFontClick(TObject* Sender);
  void btnLeftTitleFontClick(TObject* Sender);
  void btnBotTitleFontClick(TObject* Sender);
  void btnLeftAxisFontClick(TObject* Sender);
  void btnBottomAxisFontClick(TObject* Sender);
  // Every change of the format tab but the title's text.
  void FormatControlChanged(TObject* Sender);
  void PageControl1Change(TObject* Sender);
  void dgSeriesNamesDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void dgSeriesNamesEditButtonClick(TObject* Sender);
  void btnHelpClick(TObject* Sender);

  TPanel* Panel1;
  TButton* btnPrintSetup;
  TButton* btnPrint;
  TButton* btnSave;
  TBitBtn* btnHelp;
  TBitBtn* BitBtn1;
  TPageControl* PageControl1;
  TTabSheet* tabSeries;
  TTabSheet* tabPlots;
  TTabSheet* tabFormat;
  TScrollBox* ScrollBox1;
  TRadioGroup* rgDataTypes;
  TLabel* Label1;
  TCheckListBox* clbDataSets;
  TChart* Chart1;
  TLineSeries* Series1;
  TLabel* lblTitle;
  TMemo* memoTitle;
  TButton* btnTitleFont;
  TButton* btnLegendFont;
  TLabel* lblLeftTitle;
  TEdit* edLeftTitle;
  TLabel* lblBotTitle;
  TEdit* edBotTitle;
  TButton* btnLeftTitleFont;
  TButton* btnBotTitleFont;
  TButton* btnLeftAxisFont;
  TButton* btnBottomAxisFont;
  TLabel* lblLeftMargin;
  TArgusDataEntry* adeLeftMargin;
  TLabel* lblRightMargin;
  TArgusDataEntry* adeRightMargin;
  TLabel* lblTopMargin;
  TArgusDataEntry* adeTopMargin;
  TLabel* lblBottomMargin;
  TArgusDataEntry* adeBottomMargin;
  TLabel* lblLeftGridStyle;
  TComboBox* comboLeftGridStyle;
  TLabel* lblBottomGridStyle;
  TComboBox* comboBottomGridStyle;
  TCheckBox* cbLegend;
  TLabel* lblLegendPosition;
  TComboBox* comboLegendPosition;
  TLabel* lblSeriesInformation;
  TDataGrid* dgSeriesNames;
  TButton* btnApply;
  TButton* btnCancel;
  TPopupMenu* PopupMenu1;
  TMenuItem* Clipboard1;
  TMenuItem* EnhancedWindowsMetafile1;
  TMenuItem* WindowsMetafile1;
  TMenuItem* Bitmap1;
  TMenuItem* DataasText1;
  TMenuItem* File1;
  TMenuItem* EnhancedWindowsMetafile2;
  TMenuItem* WindowsMetafile2;
  TMenuItem* Bitmap2;
  TMenuItem* DataasText2;
  TSaveDialog* SaveDialog1;
  TPrintDialog* PrintDialog1;
  TPrinterSetupDialog* PrinterSetupDialog1;
  TFontDialog* FontDialog1;
  TColorDialog* ColorDialog1;

 private:
  const std::string& DataSetName(int Index) const;
  void CopyChart();
  void SaveChart();
  bool drawing_ = false;
};

}  // namespace vorax_gui

#endif
