#include "plugin/dialog/ConserveResourcesUnit.h"

namespace vorax_gui {

void ConserveResources(TPageControl* /*PageControl*/) {}

}  // namespace vorax_gui
