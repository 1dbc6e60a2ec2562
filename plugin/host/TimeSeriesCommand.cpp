/*
 * Runs the time-series command: it reads the data sets through the post-processing form, finds the
 * grid cells and node layers of the observation points, and shows a form that offers them for
 * plotting. The host locates the cells through its block-list functions, which are initialised,
 * given the points layer, queried and at last freed, in that order. The command and its gathering
 * stage share one step number, whose last value appears in the error box. A busy flag in the
 * plug-in's state keeps a second run out until the forms are freed.
 */
#include "plugin/host/TimeSeriesCommand.h"

#include <algorithm>
#include <new>

#include "plugin/host/EntryCallbacks.h"
#include "plugin/host/ParseContourUnit.h"
#include "plugin/host/PluginState.h"
#include "plugin/host/PostProcessingUnit.h"
#include "plugin/host/RealListUnit.h"
#include "plugin/host/ThreeDGriddedDataStorageUnit.h"
#include "plugin/host/TimeSeriesUnit.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"
#include "plugin/platform/host_calls.h"

namespace vorax_gui {

namespace {

constexpr char kGridLayer[] = "VORAX Grid";
constexpr char kPointsLayer[] = "Observation Points";
constexpr char kElevationParameter[] = "Observation Elevation";
constexpr char kNoValue[] = "$N/A";

void ShowError(const std::string& text) { MessageDlg(text, TMsgDlgType::mtError, mbOK); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The work of the command after the form and the lists are made; false
// when a stage failed and nothing is to be plotted.
class Gathering {
 public:
  // The step, form and boundaries are held by reference and must outlive this object. Through step
  // the command's error handler learns how far Run got.
  Gathering(ANE_HANDLE host, ANE_HANDLE grid, int& step, TfrmTimeSeries& form, const TRealList& boundaries)
      : host_(host), grid_(grid), step_(step), form_(form), boundaries_(boundaries) {}

  bool Run() {
    // Step numbers mark places in the code and need not rise: 391 and 392 below come between 40
    // and 45.
    step_ = 32;
    const bool initialised =
        EvaluateBooleanAtLayer("BL_InitializeGridInformation(" + Quoted(kGridLayer) + ",1)", host_, grid_);
    step_ = 38;
    if (!initialised) {
      ShowError(std::string(kGridLayer) + " failed to initialize.");
      return false;
    }

    step_ = 39;
    const std::string first = std::string(kPointsLayer) + "." + kElevationParameter + "1";
    // The formula gives 2 when the host's answer is not a number, which keeps "cannot tell" apart
    // from empty (1). Only 1 ends the command; after 2 it warns and goes on.
    const std::int32_t empty = EvaluateIntegerAtLayer(
        "If(IsNumber(IsLayerEmpty(" + first + ")), IsLayerEmpty(" + first + "), 2)", host_, grid_);
    step_ = 40;
    if (empty == 1) {
      step_ = 391;
      ShowError(std::string("No contours on ") + kPointsLayer + " layer");
      return false;
    }
    if (empty == 2) {
      step_ = 392;
      MessageDlg("Unable to evaluate \"IsLayerEmpty()\". ", TMsgDlgType::mtWarning, mbOK);
    }

    step_ = 45;
    const bool added = EvaluateBooleanAtLayer("BL_AddVertexLayer(" + Quoted(kPointsLayer) + ")", host_, grid_);
    step_ = 52;
    if (!added) {
      ShowError(std::string("Error evaluating ") + kPointsLayer + " layer");
      return false;
    }

    step_ = 53;
    const ANE_HANDLE points = ane::layer_get_handle_by_name(host_, kPointsLayer);
    contours_.ReadFromLayer(host_, points);

    step_ = 58;
    // Parameters are numbered from 1 without gaps: the first missing number ends the search, so
    // with 1, 2 and 4 present only 1 and 2 are used.
    for (int k = 1;; ++k) {
      const std::int32_t index =
          ane::layer_get_parameter_by_name(host_, points, kElevationParameter + IntToStr(k));
      if (index < 0) break;
      parameters_.Add(index);
    }

    step_ = 66;
    const std::int32_t last_list = EvaluateIntegerAtLayer("BL_GetCountOfCellLists() - 1", host_, grid_);
    step_ = 67;
    // Cell list f is matched with contour f by index alone, so both must come from the points
    // layer in the same order. A count of 0 makes the last index -1 and the loop is skipped.
    for (std::int32_t f = 0; f <= last_list; ++f) {
      step_ = 68;
      TContour& contour = contours_.Items(f);
      step_ = 70;
      const std::string list = IntToStr(f);
      const std::int32_t last_cell = EvaluateIntegerAtLayer("BL_GetCountOfACellList(" + list + ") - 1", host_, grid_);
      for (std::int32_t c = 0; c <= last_cell; ++c) {
        step_ = 72;
        const std::string cell = list + "," + IntToStr(c);
        // The host counts columns and rows from 1, the positions from 0: the host's column 5 is
        // stored, and shown in the list, as 4.
        const std::int32_t column = EvaluateIntegerAtLayer("BL_GetCellColumn(" + cell + ") - 1", host_, grid_);
        step_ = 74;
        const std::int32_t row = EvaluateIntegerAtLayer("BL_GetCellRow(" + cell + ") - 1", host_, grid_);
        step_ = 76;
        // One cell can give several positions, one for each elevation parameter that has a value
        // on the contour.
        for (int p = 0; p < parameters_.Count(); ++p) {
          step_ = 77;
          const std::string elevation = contour.GetValue(parameters_.Items(p));
          step_ = 80;
          // A parameter without a value is no observation; it is left out before the conversion,
          // which needs a number.
          if (elevation == kNoValue) continue;
          const int layer = NodeLayerOfElevation(boundaries_, LocaleStrToFloat(elevation));
          step_ = 85;
          auto position = std::make_unique<TGridPosition>();
          position->Column = column;
          position->Row = row;
          position->Layer = layer;
          // The position and its list entry are added together, so entry i of the check list
          // describes Positions[i].
          form_.Positions.push_back(std::move(position));
          form_.clbDataSets->Items().Add("Column: " + IntToStr(column) + "; Row: " + IntToStr(row) +
                                         "; Elevation: " + elevation);
          step_ = 89;
        }
        step_ = 90;
      }
      step_ = 91;
    }
    return true;
  }

 private:
  ANE_HANDLE host_, grid_;
  int& step_;
  TfrmTimeSeries& form_;
  const TRealList& boundaries_;
  TContourList contours_;
  TIntegerList parameters_;
};

}  // namespace

// A failed evaluation cannot be told from a real 0 in the result. Where the difference matters,
// the expression itself must yield another number, as the test for an empty layer does with 2.
std::int32_t EvaluateIntegerAtLayer(const std::string& Expression, ANE_HANDLE Host, ANE_HANDLE Layer) {
  return ane::evaluate_integer_at_layer(Host, Layer, Expression).value_or(0);
}

bool EvaluateBooleanAtLayer(const std::string& Expression, ANE_HANDLE Host, ANE_HANDLE Layer) {
  return ane::evaluate_boolean_at_layer(Host, Layer, Expression).value_or(false);
}

// The first matching class sets the wording, and other exceptions keep the general one. A
// conversion error with message m at step 80 gives "m" in quotes, then Conversion Error. Step: 80.
// For lack of memory the message itself is replaced too.
std::string TimeSeriesErrorText(const std::exception& Error, int Step) {
  std::string kind = "Error in Postprocessing PIE. Step: ";
  std::string message = ExceptionMessage(Error);
  if (dynamic_cast<const std::bad_alloc*>(&Error) != nullptr) {
    kind = "Out of memory. Step: ";
    message = "Out of memory";
  } else if (dynamic_cast<const EOutOfResources*>(&Error) != nullptr) {
    kind = "Out of resources. Step: ";
  } else if (dynamic_cast<const EAccessViolation*>(&Error) != nullptr) {
    kind = "Access Violation. Step: ";
  } else if (dynamic_cast<const EFOpenError*>(&Error) != nullptr ||
             dynamic_cast<const EFCreateError*>(&Error) != nullptr) {
    kind = "Error opening file. Step: ";
  } else if (dynamic_cast<const EConvertError*>(&Error) != nullptr) {
    kind = "Conversion Error. Step: ";
  } else if (dynamic_cast<const EOverflow*>(&Error) != nullptr) {
    kind = "Math Error: overflow. Step: ";
  } else if (dynamic_cast<const EUnderflow*>(&Error) != nullptr) {
    kind = "Math Error: underflow. Step: ";
  } else if (dynamic_cast<const EZeroDivide*>(&Error) != nullptr) {
    kind = "Math Error: divide by zero. Step: ";
  } else if (dynamic_cast<const EListError*>(&Error) != nullptr) {
    kind = "String List Error. Step: ";
  }
  return "\"" + message + "\" " + kind + IntToStr(Step);
}

void TimeSeriesCommand(ANE_HANDLE Host, void*, ANE_HANDLE) {
  PluginState& state = Plugin();
  // A call that arrives while a command is running, for instance while its form is open, returns
  // without a message.
  if (state.PIEBusy) return;
  state.PIEBusy = true;
  int step = 4;
  // Freed in this order at the end: the time-series form reads the other.
  Owned<TfrmPostProcessingForm> post;
  Owned<TfrmTimeSeries> form;
  try {
    step = 5;
    BindProjectOfModel(Host);
    step = 6;
    post.reset(Create<TfrmPostProcessingForm>(nullptr));
    frmPostProcessingForm = post.get();
    step = 9;
    // The button's handler is called directly to load the data; the names it leaves in rgDataSet
    // decide whether there is anything to plot.
    post->btnReadDataClick(post.get());
    step = 10;
    const TStringList& names = post->rgDataSet->Items();
    if (names.Count() > 0) {
      step = 11;
      form.reset(Create<TfrmTimeSeries>(nullptr));
      TRealList boundaries;
      step = 16;
      TStringList& types = form->rgDataTypes->Items();
      for (int i = 0; i < names.Count(); ++i) {
        step = 17;
        const std::string& name = names[i];
        step = 18;
        // The type is what follows the first ")", trimmed: "(3) Head" gives "Head". A name without
        // a bracket counts whole. Types that repeat are listed once.
        const std::size_t bracket = name.find(')');
        const std::string type = Trim(bracket == std::string::npos ? name : name.substr(bracket + 1));
        step = 19;
        if (std::find(types.begin(), types.end(), type) == types.end()) {
          step = 20;
          types.Add(type);
          step = 21;
        }
        step = 22;
      }
      step = 23;
      // The height allows 15 for each type and 15 more, so four types give 75.
      form->rgDataTypes->SetHeight(15 * types.Count() + 15);
      form->rgDataTypes->SetItemIndex(0);
      step = 25;
      GetNodeLayerBoundaries(boundaries);
      step = 26;

      step = 27;
      const ANE_HANDLE grid = ane::layer_get_handle_by_name(Host, kGridLayer);
      bool usable = false;
      if (grid != 0) {
        step = 29;
        const std::int32_t rows = EvaluateIntegerAtLayer("NumRows()", Host, grid);
        const std::int32_t columns = EvaluateIntegerAtLayer("NumColumns()", Host, grid);
        usable = rows >= 1 && columns > 0;
      }
      step = 31;
      if (!usable) ShowError(std::string("No grid on ") + kGridLayer + " layer.");
      // Without the grid layer there is nothing to evaluate the block-list
      // functions at, nor anything of them to free.
      if (grid != 0) {
        // The destructor frees the lists on every way out of this block, after the form closes as
        // well as after a failed stage or an exception. It must not throw: an exception leaving a
        // destructor ends the program.
        struct FreeBlockLists {
          ANE_HANDLE host, grid;
          ~FreeBlockLists() {
            try {
              if (!EvaluateBooleanAtLayer("BL_FreeAllBlockLists()", host, grid))
                ShowError("Error freeing blocklists.");
            } catch (...) {
              // The error that ends the command is the one to show.
            }
          }
        } free_block_lists{Host, grid};
        bool gathered = false;
        if (usable) gathered = Gathering(Host, grid, step, *form, boundaries).Run();
        if (gathered) {
          step = 92;
          // Positions start out checked, and this is done before the data type handler runs, so
          // that the handler finds them so.
          for (int i = 0; i < form->clbDataSets->Items().Count(); ++i) form->clbDataSets->SetChecked(i, true);
          step = 93;
          form->rgDataTypesClick(form.get());
          step = 94;
          form->ShowModal();
          step = 99;
        }
      }
    }
    step = 100;
  } catch (const std::exception& e) {
    // Showing the box may itself fail. An exception leaving from here would skip the clean-up
    // below and leave the busy flag set.
    try {
      ShowError(TimeSeriesErrorText(e, step));
    } catch (...) {
    }
  } catch (...) {
    try {
      ShowError("\"Unknown error\" Error in Postprocessing PIE. Step: " + IntToStr(step));
    } catch (...) {
    }
  }
  // The forms are freed here, not at the end of the scope, so that they are gone before the flag
  // admits another command. The global pointer is cleared before its form is freed.
  try {
    form.reset();
    frmPostProcessingForm = nullptr;
    post.reset();
  } catch (...) {
  }
  state.PIEBusy = false;
}

}  // namespace vorax_gui
