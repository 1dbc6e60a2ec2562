#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// Placeholder of a later stage; no time plane reaches it yet.
void init3(State&) {}

}  // namespace talven
