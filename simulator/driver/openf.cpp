// openf: the prompts for the input file and the output i.d., and the run's files opened.
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "common/io/stop.h"
#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/model/unit.h"

namespace vorax {

namespace {
constexpr std::string_view kPromptInputFile = "Enter name of input data file";
constexpr std::string_view kPromptOutputId = "Enter i.d. for output files (up to 14 characters)";
constexpr std::string_view kNameTooLong = "Input filename too long, >20 characters";
constexpr std::string_view kDoesNotExist = " Does Not Exist";
constexpr std::string_view kIdTruncated = "Output filenames will be truncated to 20 characters";

// Significant characters of an input file name.
constexpr std::size_t kNameLength = 20;
// Characters of the identifier that go into the output file names.
constexpr std::size_t kIdLength = 14;

enum class Kind { Text, Checkpoint, Binary };
struct OutputFile {
  Unit unit;
  std::string_view prefix;
  Kind kind;
};

// In the order they are opened.
constexpr OutputFile kOutputFiles[] = {
    {Unit::Out, "Out.", Kind::Text},      {Unit::Plot, "Plot.", Kind::Text},
    {Unit::Rst, "Rst.", Kind::Checkpoint}, {Unit::Rde, "Rde.", Kind::Text},
    {Unit::Op, "O.p.", Kind::Text},       {Unit::Oc, "O.c.", Kind::Text},
    {Unit::Ovel, "O.vel.", Kind::Text},   {Unit::Owel, "O.wel.", Kind::Text},
    {Unit::Obal, "O.bal.", Kind::Text},   {Unit::Okd, "O.kd.", Kind::Text},
    {Unit::Obcf, "O.bcf.", Kind::Text},   {Unit::Clog, "Clog.", Kind::Text},
    {Unit::Ot, "O.t.", Kind::Text},       {Unit::Od, "O.d.", Kind::Text},
    {Unit::Ovs, "O.vs.", Kind::Text},     {Unit::Pmap, "Pmap.", Kind::Text},
    {Unit::Pmap2, "Pmap2.", Kind::Text},  {Unit::Vmap, "Vmap.", Kind::Text},
    {Unit::Bcnfr, "Bcnfr.", Kind::Binary}, {Unit::Pzon, "Pzon.", Kind::Text},
};

// Whether the reply holds anything but blanks after its first n characters.
bool beyond(std::string_view reply, std::size_t n) {
  return reply.size() > n && reply.find_first_not_of(' ', n) != std::string_view::npos;
}

std::string_view trim_right(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}
}  // namespace

void openf(Sim& s) {
  auto& mcch = s.mcch;
  s.scratch = LineCursor{};

  for (;;) {
    const std::string reply = read_answer(s.term, kPromptInputFile);
    mcch.name = reply;
    // Anything after column 20, not only a 21st character, makes the name too long.
    if (beyond(reply, kNameLength)) throw ProgramStop(kStatusRunError, {list_line(kNameTooLong)});
    const Text<30> file_name{mcch.name.view()};
    const std::string name{file_name.trimmed()};
    if (s.io.exists(name)) {
      s.io.open_text_in(Unit::Input, name);
      break;
    }
    s.term.line(std::string(file_name.view()) + std::string(kDoesNotExist));
  }

  const std::string reply = read_answer(s.term, kPromptOutputId);
  mcch.name = reply;
  if (beyond(reply, kIdLength)) s.term.list(kIdTruncated);
  const std::string_view id = trim_right(mcch.name.view().substr(0, kIdLength));

  for (const OutputFile& f : kOutputFiles) {
    const std::string name = std::string(f.prefix) + std::string(id);
    switch (f.kind) {
      // Every listing starts empty: a run that stops early leaves none of an
      // earlier run's results under its identifier to be read as its own.
      case Kind::Text:
        s.io.open_text_out(f.unit, name, Status::Replace);
        break;
      case Kind::Checkpoint:
        // Not emptied here: a restart from a checkpoint of the same name reads it
        // before this run's first dump starts the file anew.
        s.io.open_binary(f.unit, name, Status::Unknown, Access::ReadWrite);
        break;
      case Kind::Binary:
        s.io.open_binary(f.unit, name, Status::Replace, Access::Write);
        break;
    }
  }
}

}  // namespace vorax
