// The post-processor's file units, by the numbers its stages know them by.
#pragma once

namespace talven {

enum class Unit : int {
  Input = 10,    // the zone input file, read once into the scratch copy
  Rde = 11,      // "Rde." read echo
  Bcnfr = 13,    // "Bcnfr." boundary-node flow-rate file of the run (unformatted)
  Scratch = 15,  // comment-free copy of the zone input file (held in memory)
  Bczf = 16,     // "O.bczf." zone-flow listing
};

}  // namespace talven
