// The menu commands "Import Monthly Data" and "Import Temporal Data": the
// contours the user copied from a boundary layer get the period values of a
// data file and go back to that layer.
#ifndef VORAX_PLUGIN_HOST_IMPORTUNIT_H
#define VORAX_PLUGIN_HOST_IMPORTUNIT_H

#include <string>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

class TAnnualDataList;
class TContour;
class TTimeDataList;
class TfrmImport;

// Days in the model's time unit ("seconds" ... "years"; any other counts days).
double DaysToTimeUnits(const std::string& TimeUnits, int DaysInYear);

// The period values of one contour of the layer LayerHandle from the
// monthly records (twelve periods a record, each starting where the month
// does, counted from the first record's January) or from the pairs: the
// chosen data set's value, "$N/A" for the ticked data sets, the start time;
// "Time" of the periods after the file's up to MaxTimes becomes "$N/A".
// Raises an error for a name the layer has no parameter of, after the
// message "Error" for a data set.
void FillMonthly(TContour& Contour, ANE_HANDLE Host, ANE_HANDLE LayerHandle, const TfrmImport& Form,
                 const TAnnualDataList& Data, const std::string& TimeUnits, int MaxTimes);
void FillTemporal(TContour& Contour, ANE_HANDLE Host, ANE_HANDLE LayerHandle,
                  const TfrmImport& Form, const TTimeDataList& Data, int MaxTimes);

}  // namespace vorax_gui

#endif
