// read_model: a model text read through group 2 and its check, for tests that start from input.
#include "tests/simulator/support/read_model.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "simulator/driver/driver.h"
#include "simulator/init/init.h"
#include "simulator/model/unit.h"

namespace vorax::test {

std::unique_ptr<TestSim> read_through_group_two(const std::string& input) {
  auto t = std::make_unique<TestSim>();
  Sim& s = t->s;
  s.io.open_memory(Unit::Input, "case.dat", input);
  s.io.open_memory(Unit::Rde, "Rde.case");
  s.io.open_memory(Unit::Clog, "Clog.case");
  s.io.open_memory(Unit::Out, "Out.case");
  read1(s);
  init1(s);
  error1(s);
  read2(s);
  error2(s);
  return t;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vorax::test
