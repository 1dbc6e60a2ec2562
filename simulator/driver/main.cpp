// The simulator program on the process's terminal.
#include <csignal>
#include <cstdlib>
#include <iostream>

#if defined(_OPENMP)
#include <omp.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "simulator/driver/driver.h"

int main() {
  std::ios::sync_with_stdio(true);
  // A file-size limit makes a write fail instead of ending the process, so
  // that the fault is reported and the files written so far are closed.
  std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
  // Grid-sized storage mapped on its own, so that it goes back to the system
  // when released. glibc would otherwise raise its threshold to the size of
  // the first large block freed and put later ones in the heap, where the
  // set-up's freed scratch stays resident beside the arrays of the run.
  mallopt(M_MMAP_THRESHOLD, 3 << 20);
#endif
#if defined(_OPENMP)
  // Unless told otherwise, the solver kernels take only the cores the load of
  // the machine leaves free: threads that wait for a busy core at every
  // barrier make a run many times slower than one thread. The results are
  // the same on any number of threads.
  if (std::getenv("OMP_DYNAMIC") == nullptr) omp_set_dynamic(1);
#endif
  return vorax::program(std::cin, std::cout);
}
