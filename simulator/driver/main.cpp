// The simulator program on the process's terminal.
#include <csignal>
#include <iostream>

#include "simulator/driver/driver.h"

int main() {
  std::ios::sync_with_stdio(true);
  // A file-size limit makes a write fail instead of ending the process, so
  // that the fault is reported and the files written so far are closed.
  std::signal(SIGXFSZ, SIG_IGN);
  return vorax::program(std::cin, std::cout);
}
