// Whether the host is recent enough for a feature: a few template lines and
// lock options exist only from a given host version on.
#ifndef VORAX_PLUGIN_HOST_CHECKVERSIONFUNCTION_H
#define VORAX_PLUGIN_HOST_CHECKVERSIONFUNCTION_H

#include "plugin/platform/ane_abi.h"

namespace vorax_gui {

// True when the host is at least version Major.Minor SubMinor with the letter
// Letter (either case, A to Z): 4, 2, 0, 'd' asks for 4.20d. Asks the host at
// every call.
bool CheckHostVersion(ANE_HANDLE Host, int Major, int Minor, int SubMinor, char Letter);

}  // namespace vorax_gui

#endif
