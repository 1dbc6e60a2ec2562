// What the commands outside the project dialog read of its controls, found by
// their names on the dialog of the project bound last.
#ifndef VORAX_PLUGIN_HOST_DIALOGCONTROLS_H
#define VORAX_PLUGIN_HOST_DIALOGCONTROLS_H

#include <cstdint>
#include <string>

#include "plugin/host/ProjectDialog.h"

namespace vorax_gui {

// The dialog of the bound project; Exception "No VORAX project in this
// model." when none is bound.
ProjectDialog& BoundDialog();

// The number of element layers: the text of edNumLayers as an integer
// (EConvertError when it is none, Exception when the dialog has no such edit).
std::int32_t ElementLayerCount(ProjectDialog& Dialog);

// The maximum number of time periods for any object: the text of edMaxTimes
// as an integer (EConvertError when it is none, Exception when the dialog has
// no such edit).
std::int32_t MaxTimePeriods(ProjectDialog& Dialog);

// The time unit chosen in rgTimeUnits ("seconds" ... "years"); empty for a
// dialog without it or without a choice.
std::string TimeUnitsText(ProjectDialog& Dialog);

// Whether cbObsElev is ticked; false for a dialog without it.
bool ObservationElevationChosen(ProjectDialog& Dialog);

}  // namespace vorax_gui

#endif
