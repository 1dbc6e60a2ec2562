// openf: the zone input file, the flow-rate file and the two output files, asked for and opened.
#include <string>
#include <string_view>

#include "common/format/format.h"
#include "common/io/stop.h"
#include "postprocessor/f_units.h"
#include "postprocessor/state.h"
#include "postprocessor/talven.h"

namespace talven {

namespace {
constexpr std::string_view kPromptInputFile = "Enter name of input data file";
constexpr std::string_view kPromptRunId = "Enter i.d. of VRX boundary node flow rate file";
constexpr std::string_view kPromptOutputId = "Enter i.d. for output files";
constexpr std::string_view kPromptOutputIdLength = " (up to 14 characters)";
constexpr std::string_view kNameTooLong = "Input filename too long, >20 characters";
constexpr std::string_view kDoesNotExist = " DOES NOT EXIST";
constexpr std::string_view kIdTruncated = "Filenames will be truncated to 20 characters";
const vorax::Format kFmtMissing{"(2A)"};

constexpr std::string_view kBcnfrPrefix = "Bcnfr.";
constexpr std::string_view kListingPrefix = "O.bczf.";
constexpr std::string_view kEchoPrefix = "Rde.";

// Significant characters of an input file name.
constexpr std::size_t kNameLength = 20;
// Characters of an i.d. that go into file names.
constexpr std::size_t kIdLength = 14;

// Whether the reply holds anything but blanks after its first n characters.
bool beyond(std::string_view reply, std::size_t n) {
  return reply.size() > n && reply.find_first_not_of(' ', n) != std::string_view::npos;
}

std::string trim_right(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return std::string(t);
}

// The file-name buffer: 30 characters, blank-padded.
std::string padded_name(std::string_view name) { return std::string(vorax::Text<30>{name}.view()); }

// The first 14 characters of the answer, without trailing blanks; leading
// blanks stay.
std::string id_of(const vorax::Text<21>& name) { return trim_right(name.view().substr(0, kIdLength)); }
}  // namespace

void openf(State& s) {
  auto& mcch = s.mcch;
  s.scratch = vorax::LineCursor{};

  for (;;) {
    const std::string reply = read_answer(s.term, kPromptInputFile);
    mcch.name = reply;
    // Anything after column 20, not only a 21st character, makes the name too long.
    if (beyond(reply, kNameLength)) throw vorax::ProgramStop(kStatusRunError, {vorax::list_line(kNameTooLong)});
    const std::string name = trim_right(mcch.name.view());
    if (s.io.exists(name)) {
      s.io.open_text_in(Unit::Input, name);
      break;
    }
    write(s.term.out(), kFmtMissing, padded_name(name), kDoesNotExist);
  }

  for (;;) {
    mcch.name = read_answer(s.term, kPromptRunId);
    const std::string name = std::string(kBcnfrPrefix) + id_of(mcch.name);
    if (s.io.exists(name)) {
      s.io.open_binary(Unit::Bcnfr, name, vorax::Status::Old, vorax::Access::Read);
      break;
    }
    write(s.term.out(), kFmtMissing, padded_name(name), kDoesNotExist);
  }

  const std::string reply = read_answer(s.term, std::string(kPromptOutputId) + std::string(kPromptOutputIdLength));
  mcch.name = reply;
  if (beyond(reply, kIdLength)) s.term.list(kIdTruncated);
  const std::string id = id_of(mcch.name);
  s.io.open_text_out(Unit::Bczf, std::string(kListingPrefix) + id, vorax::Status::Replace);
  s.io.open_text_out(Unit::Rde, std::string(kEchoPrefix) + id, vorax::Status::Replace);
}

}  // namespace talven
