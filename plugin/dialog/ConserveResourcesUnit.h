// Called by the project dialog whenever it is resized; this desktop holds no
// scarce window resources, so there is nothing to give back.
#ifndef VORAX_PLUGIN_DIALOG_CONSERVERESOURCESUNIT_H
#define VORAX_PLUGIN_DIALOG_CONSERVERESOURCESUNIT_H

namespace vorax_gui {

class TPageControl;

void ConserveResources(TPageControl* PageControl);

}  // namespace vorax_gui

#endif
