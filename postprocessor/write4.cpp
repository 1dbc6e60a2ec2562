#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

// Placeholder of a later stage; no time plane reaches it yet.
void write4(State&) {}

}  // namespace talven
