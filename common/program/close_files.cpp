// Closing every unit at the end of a program, whatever stopped it.
#include <exception>

#include "common/program/program.h"

namespace vorax {

void close_files(Units& io, Terminal& term) {
  try {
    io.close_all();
  } catch (const std::exception& e) {
    term.list(e.what());
  }
}

}  // namespace vorax
