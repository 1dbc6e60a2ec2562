// What the output tests share: a tiny state with every unit of the simulator
// open, in memory or as files of a fresh temporary directory.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "simulator/model/unit.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax::test {

using Lines = std::vector<std::string>;

// The lines of a text, each without its trailing blanks.
Lines lines_of(const std::string& text);

// Every unit the simulator opens, with the file-name prefix it has.
struct UnitFile {
  Unit unit;
  const char* prefix;  // "" for the scratch copy of the input
  bool binary;
};
const std::vector<UnitFile>& unit_files();

// Opens every unit in memory.
void open_memory_units(Sim& s);

// A fresh directory, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Opens every unit as a file prefix + "t" in `dir` (the scratch copy as "scratch").
void open_disk_units(Sim& s, const std::filesystem::path& dir);
std::string file_name(const UnitFile& f);
std::string read_file(const std::filesystem::path& p);

// The text written so far on a memory unit, as lines.
Lines memory_lines(Sim& s, Unit u);

// Allocates every module array that the closing stage releases in a new run
// without wells or boundary cells, direct solver: what such a run holds at its end.
void allocate_end_of_run_arrays(Sim& s);

}  // namespace vorax::test
