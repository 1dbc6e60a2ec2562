// The menu command "VORAX Time Series...": the observation points of the
// host layer "Observation Points" as cells of the grid, through the
// block-list functions of another host plug-in, and the values of a map
// file at those cells plotted over time in the time-series form.
#ifndef VORAX_PLUGIN_HOST_TIMESERIESCOMMAND_H
#define VORAX_PLUGIN_HOST_TIMESERIESCOMMAND_H

#include <cstdint>
#include <exception>
#include <string>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// Expression evaluated at Layer as an integer (0 when the host cannot
// evaluate it) or a Boolean (true when not 0).
std::int32_t EvaluateIntegerAtLayer(const std::string& Expression, ANE_HANDLE Host, ANE_HANDLE Layer);
bool EvaluateBooleanAtLayer(const std::string& Expression, ANE_HANDLE Host, ANE_HANDLE Layer);

// What the command shows of an error raised at Step: the message in double
// quotation marks, a blank, the error's kind and the step.
std::string TimeSeriesErrorText(const std::exception& Error, int Step);

}  // namespace vorax_gui

#endif
