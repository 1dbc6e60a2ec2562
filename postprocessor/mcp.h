// Parameters. The post-processor converts nothing: every value stays in the
// output units of the run that wrote the flow-rate file.
#pragma once

namespace talven {

struct Mcp {};

}  // namespace talven
