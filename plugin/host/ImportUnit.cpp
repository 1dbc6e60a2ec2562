/*
 * Fills the time-dependent parameters of contours copied to the clipboard with values from a data
 * file and imports the result into the selected layer. Both menu commands run through
 * RunImportCommand and differ only in how the file is read and how periods get their start times.
 * Import settles the user's choices, the contours, the file and the number of periods before it
 * changes a contour, and the layer itself is written by its last call alone, so leaving earlier
 * keeps the layer as it was. Periods count from 1, and start times beyond the data are cleared.
 */
#include "plugin/host/ImportUnit.h"

#include <string_view>

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/DialogControls.h"
#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/MonthlyDataImportUnit.h"
#include "plugin/host/MonthlyDataUnit.h"
#include "plugin/host/ParseContourUnit.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/TimeDataUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {
namespace {

constexpr char kNotAvailable[] = "$N/A";
constexpr char kTimeName[] = "Time";
constexpr char kMissingParameter[] = "Error";
constexpr char kNoDataSet[] = "No Data set selected.";
constexpr char kNoContours[] = "Unable to read contours from clipboard";
constexpr char kImproperMonthlyFile[] = "Improperly formatted Monthly data file";
constexpr int kMonths = 12;

enum class TImportKind { Monthly, Temporal };

// The period values of one contour, each found by the host's index of its
// parameter in the layer.
class PeriodValues {
 public:
  // Keeps references to the contour and the form, so an object must not outlive either; the fill
  // functions make one per contour.
  PeriodValues(TContour& Contour, ANE_HANDLE Host, ANE_HANDLE LayerHandle, const TfrmImport& Form)
      : contour_(Contour), host_(Host), layer_(LayerHandle), form_(Form) {}

  // The ticked data sets become "$N/A", the chosen one Value, the start Time.
  void Set(int Period, double Value, double Time) {
    // The resets come first, so that a data set which is both ticked and chosen ends up with its
    // value and not with "$N/A".
    for (int i = 0; i < form_.clbReset->Items().Count(); ++i)
      if (form_.clbReset->Checked(i)) Put(form_.clbReset->Items().Get(i), Period, kNotAvailable, true);
    // Needs a chosen item; Import returns before this point when the index is below 0.
    Put(form_.rgItems->Items().Get(form_.rgItems->ItemIndex()), Period, FloatToStr(Value), true);
    Put(kTimeName, Period, FloatToStr(Time), false);
  }

  // Both ends are included. When the data fill all periods, as with 12 of 12, the call is for 13
  // to 12 and does nothing.
  void ClearTimes(int First, int Last) {
    for (int p = First; p <= Last; ++p) Put(kTimeName, p, kNotAvailable, false);
  }

 private:
  // An index below 0 cannot be set: the contour's list raises its index error.
  void Put(const std::string& Name, int Period, const std::string& Text, bool TellMissing) {
    // The period number is appended to the name, so period 3 of the start time is looked up as
    // "Time3".
    const int index = ane::layer_get_parameter_by_name(host_, layer_, Name + IntToStr(Period));
    if (index < 0 && TellMissing) ShowMessage(kMissingParameter);
    contour_.SetValue(index, Text);
  }

  TContour& contour_;
  ANE_HANDLE host_;
  ANE_HANDLE layer_;
  const TfrmImport& form_;
};

// The destructor lowers the flag on every way out, exceptions included. It does not restore an
// earlier state, so a scope must be opened only when the flag is down.
struct BusyScope {
  BusyScope() { Plugin().PIEBusy = true; }
  ~BusyScope() { Plugin().PIEBusy = false; }
};

std::string TooFewPeriods(int Needed) {
  return "The current number of time periods in the model is too small. Open \"PIEs|Edit Project "
         "Info...\", change to the \"Time\" tab and increase the number of time periods to at least " +
         IntToStr(Needed) + ".";
}

void Import(ANE_HANDLE Host, ANE_HANDLE LayerHandle, TImportKind Kind) {
  TPIE_Data& project = BindProjectOfModel(Host);
  TVORAXForm* dialog = project.Dialog();
  if (dialog == nullptr) throw Exception("The project has no dialog.");
  const TLayerStructure& structure = Plugin().DialogServices.LayerStructure(*dialog);

  Owned<TfrmImport> form(Create<TfrmImport>(nullptr));
  if (!FillImportChoices(*form, Host, LayerHandle, structure)) return;
  if (form->ShowModal() != mrOk) return;
  if (form->rgItems->ItemIndex() < 0) {
    ShowMessage(kNoDataSet);
    return;
  }
  TContourList contours;
  contours.ReadFromClipboard();
  if (contours.Count() == 0) {
    ShowMessage(kNoContours);
    return;
  }

  // A reference into the form's dialog, valid because the form lives until Import returns.
  const std::string& file = form->dlgOpenImport->FileName;
  TAnnualDataList months;
  TTimeDataList pairs;
  int periods = 0;
  if (Kind == TImportKind::Monthly) {
    try {
      months.ReadFile(file);
    } catch (...) {
      // Names the file as the cause and then passes the exception on, which ends the import;
      // RunImportCommand adds its general message.
      ShowMessage(kImproperMonthlyFile);
      throw;
    }
    // Each record is one year of monthly values, so 3 records need 36 periods.
    periods = kMonths * months.Count();
  } else {
    pairs.ReadFile(file);
    periods = pairs.Count();
  }
  const int max_times = MaxTimePeriods(project.VORAXForm());
  // Too few periods stop the import, while spare ones are fine: 36 periods of data in a model with
  // 40 leave 37 to 40 to be cleared.
  if (max_times < periods) {
    ShowMessage(TooFewPeriods(periods));
    return;
  }

  const std::string time_units = TimeUnitsText(project.VORAXForm());
  for (int c = 0; c < contours.Count(); ++c) {
    if (Kind == TImportKind::Monthly)
      FillMonthly(contours.Items(c), Host, LayerHandle, *form, months, time_units, max_times);
    else FillTemporal(contours.Items(c), Host, LayerHandle, *form, pairs, max_times);
  }
  // Called once, after the loop, so the host gets all contours in one import.
  ane::import_text_to_layer_by_handle(Host, LayerHandle, contours.GetText());
}

void RunImportCommand(ANE_HANDLE Host, ANE_HANDLE LayerHandle, TImportKind Kind) noexcept {
  // A command that arrives while another holds the flag is dropped without a message. The test
  // must precede BusyScope, whose destructor would otherwise lower the running command's flag.
  if (Plugin().PIEBusy) return;
  BusyScope busy;
  try {
    Import(Host, LayerHandle, Kind);
  } catch (...) {
    try {
      ShowMessage(Kind == TImportKind::Monthly ? "Internal error in Monthly Data PIE"
                                               : "Internal error in Temporal Data PIE");
    } catch (...) {
      // The host gets control back even when no box can be shown.
    }
  }
}

}  // namespace

// The length of one day in the given unit, so 30 days in hours are 30 * 24 = 720. Any text not
// listed, the empty one included, counts as days and gives 1.
double DaysToTimeUnits(const std::string& TimeUnits, int DaysInYear) {
  if (TimeUnits == "seconds") return 86400;
  if (TimeUnits == "minutes") return 1440;
  if (TimeUnits == "hours") return 24;
  // The 1.0 forces a floating-point division; with integers the result would be 0 for every year.
  if (TimeUnits == "years") return 1.0 / DaysInYear;
  return 1;
}

void FillMonthly(TContour& Contour, ANE_HANDLE Host, ANE_HANDLE LayerHandle, const TfrmImport& Form,
                 const TAnnualDataList& Data, const std::string& TimeUnits, int MaxTimes) {
  PeriodValues values(Contour, Host, LayerHandle, Form);
  int p = 0;
  double t = 0;
  for (int r = 0; r < Data.Count(); ++r) {
    const TAnnualData& record = Data.Items(r);
    // Taken anew for each record, because with years as the unit the factor depends on the length
    // of that year.
    const double per_day = DaysToTimeUnits(TimeUnits, record.DaysInYear());
    for (int m = 0; m < kMonths; ++m) {
      // The start time is written before the month's length is added. If the first month has 31
      // days and the unit is days, periods 1 and 2 start at 0 and 31. Time runs on across records
      // and is not reset at a new year.
      values.Set(++p, record.GetValue(m), t);
      t += record.DaysInMonth(m) * per_day;
    }
  }
  values.ClearTimes(p + 1, MaxTimes);
}

void FillTemporal(TContour& Contour, ANE_HANDLE Host, ANE_HANDLE LayerHandle,
                  const TfrmImport& Form, const TTimeDataList& Data, int MaxTimes) {
  PeriodValues values(Contour, Host, LayerHandle, Form);
  // Item k belongs to period k + 1. Its time is used as it stands in the file, without conversion
  // to the model's time unit.
  for (int k = 0; k < Data.Count(); ++k) values.Set(k + 1, Data.Items(k).Value, Data.Items(k).Time);
  values.ClearTimes(Data.Count() + 1, MaxTimes);
}

void ImportMonthlyCommand(ANE_HANDLE Host, void*, ANE_HANDLE LayerHandle) {
  RunImportCommand(Host, LayerHandle, TImportKind::Monthly);
}

void ImportTemporalCommand(ANE_HANDLE Host, void*, ANE_HANDLE LayerHandle) {
  RunImportCommand(Host, LayerHandle, TImportKind::Temporal);
}

}  // namespace vorax_gui
