// The post-processor program: sums the boundary-node flow rates of a
// simulation run by zones.
#include <iostream>

#include "postprocessor/talven.h"

int main() {
  std::ios::sync_with_stdio(true);
  return talven::program(std::cin, std::cout);
}
