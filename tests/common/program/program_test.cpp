// The shell both programs run in: every way a run can stop, its terminal lines,
// its exit status, and the units closed on every path.
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/program/program.h"

namespace vorax {
namespace {

// One row of the table: `run` is the body handed to run_program, and the other members are what
// must be observable once it has ended, however it ended.
struct Ending {
  const char* name;
  std::function<int()> run;
  int status;
  std::string terminal;  // what the terminal shows
  std::vector<std::string> reported;  // what the read-fault report was handed
};

// The read fault is built once and captured by copy, and its own what() is the expected report.
// The row therefore checks that the message arrives unchanged without fixing its wording here.
std::vector<Ending> endings() {
  const ReadFault read_fault(ReadFault::Kind::BadValue, "in.dat", 4, "Record 1.1", "an integer", "x");
  return {
      {"normal end", [] { return 0; }, 0, "", {}},
      {"run error", [] { return kStatusRunError; }, 1, "", {}},
      {"program stop", []() -> int { throw ProgramStop(0, {" Execution terminated", "second"}); }, 0,
       " Execution terminated\nsecond\n", {}},
      {"program stop without lines", []() -> int { throw ProgramStop(3); }, 3, "", {}},
      {"read fault", [read_fault]() -> int { throw read_fault; }, 2, "", {read_fault.what()}},
      {"record fault", []() -> int { throw RecordFault("Damaged record 3 of chk.x"); }, 2, "",
       {"Damaged record 3 of chk.x"}},
      {"memory exhausted", []() -> int { throw std::bad_alloc(); }, 3, " Out of memory; execution stopped\n", {}},
      {"any other fault", []() -> int { throw std::runtime_error("Cannot open file x"); }, 3,
       " Cannot open file x\n", {}},
  };
}

TEST(RunProgram, EveryEndingGivesItsLinesAndStatusAndClosesTheUnits) {
  for (const Ending& e : endings()) {
    SCOPED_TRACE(e.name);
    std::istringstream in;
    std::ostringstream out;
    Terminal term(in, out);
    // The streams, terminal and units are made anew for each row, so output or an open unit left
    // by one ending cannot satisfy the next.
    Units io;
    io.open_memory(7, "log");
    std::vector<std::string> reported;
    const int status = run_program(io, term, [&] {
      // Unit 7 is written to before the ending is triggered, so it is in use when a throw leaves
      // the body.
      io.out(7) << "written";
      return e.run();
    }, [&](const std::string& message) { reported.push_back(message); });
    EXPECT_EQ(status, e.status);
    EXPECT_EQ(out.str(), e.terminal);
    EXPECT_FALSE(io.is_open(7));
    EXPECT_EQ(reported, e.reported);
  }
}

// The stop that read_answer throws for a terminal holding `input`.
ProgramStop stop_of(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  Terminal term(in, out);
  try {
    read_answer(term, "Input file?");
  } catch (const ProgramStop& stop) {
    return stop;
  }
  // ADD_FAILURE records the failure but does not leave the function, so a value must still be
  // returned.
  ADD_FAILURE() << "no stop for " << input;
  return ProgramStop(-1);
}

TEST(ReadAnswer, ReturnsTheReplyAndStopsOnAQuitOrTheEndOfTheInput) {
  std::istringstream in("model.dat\n");
  std::ostringstream out;
  Terminal term(in, out);
  EXPECT_EQ(read_answer(term, "Input file?"), "model.dat");
  for (const char* quit : {"q\n", "Quit\n"}) {
    const ProgramStop stop = stop_of(quit);
    EXPECT_EQ(stop.status(), kStatusNormal);
    EXPECT_EQ(stop.lines(), std::vector<std::string>{" Execution terminated"});
  }
  // The end of the input is told apart from a typed quit by its status: kStatusRunError here,
  // kStatusNormal above.
  EXPECT_EQ(stop_of("").status(), kStatusRunError);
}

}  // namespace
}  // namespace vorax
