#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// Placeholder of a later stage; no time plane reaches it yet.
void sumcal(State&) {}

}  // namespace talven
