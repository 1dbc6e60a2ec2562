// The observation grid: a grid in "VORAX Node Grid" whose cells are centred
// on the lines of the element grid "VORAX Grid", so that values evaluated in
// it belong to the simulator's nodes.
#ifndef VORAX_PLUGIN_HOST_OBSERVATIONGRIDCOMMAND_H
#define VORAX_PLUGIN_HOST_OBSERVATIONGRIDCOMMAND_H

#include <string>
#include <vector>

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// The import text of the node grid for an element grid at Angle (radians)
// with the origin (X0, Y0) in its own axes: the row and column counts one
// higher, the angle in degrees, the origin rotated into map coordinates, and
// the element grid's row heights and column widths.
std::string NodeGridText(double Angle, double X0, double Y0, const std::vector<double>& RowHeights,
                         const std::vector<double>& ColumnWidths);

// Whether a line of the node grid at A lies where the element grid's line
// at B does, to the relative tolerance of the host's positions.
bool SameGridLine(double A, double B);

// Builds the node grid and checks that the host made it grid-centred; a
// node grid that does not fit is cleared again. False, after an error box,
// when anything failed.
bool CreateObservationGrid(ANE_HANDLE Host);

}  // namespace vorax_gui

#endif
