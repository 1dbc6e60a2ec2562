#include "simulator/driver/driver.h"

namespace vorax {

// Placeholder until the restart loader is built: restores nothing.
void rstart(Sim&, std::string_view) {}

}  // namespace vorax
