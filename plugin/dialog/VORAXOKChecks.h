// The checks of the project dialog's OK: each warns about values the
// simulator would reject; none keeps the dialog open.
#ifndef VORAX_PLUGIN_DIALOG_VORAXOKCHECKS_H
#define VORAX_PLUGIN_DIALOG_VORAXOKCHECKS_H

#include <string>
#include <string_view>

namespace vorax_gui {

inline constexpr std::string_view kMaxMassFractionWarning =
    "Error: on the Fluid Properties tab, W1 is less than or equal to  W0.  You will need to fix this "
    "before you run VORAX.";
inline constexpr std::string_view kHeatBoundLocationsWarning = "Your heat conduction boundary locations are invalid";
inline constexpr std::string_view kInitialHeatBoundLocationsWarning =
    "Your initial heat conduction boundary locations are invalid";
inline constexpr std::string_view kElevationsWarning = "Your top and bottom elevations are invalid";

// One node location of a heat-conduction table: the cell's text and its value.
struct THeatBoundLocation {
  std::string Text;
  double Value = 0;
};

// -1, 0 or 1 as Left's value is below, equal to or above Right's.
int CompareHeatBoundLocations(const THeatBoundLocation& Left, const THeatBoundLocation& Right);

}  // namespace vorax_gui

#endif
