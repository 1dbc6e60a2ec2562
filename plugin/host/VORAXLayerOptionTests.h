// The option tests the layer tables use, so that a table row reads like its
// condition: [](const O& o) { return heat(o) && on(o, cbSpecPres); }.
#ifndef VORAX_PLUGIN_HOST_VORAXLAYEROPTIONTESTS_H
#define VORAX_PLUGIN_HOST_VORAXLAYEROPTIONTESTS_H

#include "plugin/host/LayerSetOptions.h"

namespace vorax_gui::layer_options {

using O = TLayerSetOptions;
using enum TLayerSetOptions::Box;

inline bool on(const O& o, O::Box box) { return o.Checked(box); }
inline bool heat(const O& o) { return o.Checked(cbHeat); }
inline bool solute(const O& o) { return o.Checked(cbSolute); }
// Unscaled and scaled mass fractions.
inline bool mf(const O& o) { return o.ItemIndex(O::Choice::rgMassFrac) == 0; }
inline bool smf(const O& o) { return o.ItemIndex(O::Choice::rgMassFrac) == 1; }

}  // namespace vorax_gui::layer_options

#endif
