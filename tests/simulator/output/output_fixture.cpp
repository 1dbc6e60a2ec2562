/*
 * Opens the simulator's units for output tests and reads back what was written to them. One table
 * drives both ways of opening: each row gives a unit, its name prefix and whether it holds binary
 * records, so a memory run and a disk run cover the same units under the same base names. Text
 * read back from memory goes through the line splitter, which lets expected output be written
 * without trailing blanks.
 */
#include "tests/simulator/output/output_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vorax::test {

Lines lines_of(const std::string& text) {
  Lines out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    // On a blank line find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased and an empty string is kept.
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

const std::vector<UnitFile>& unit_files() {
  static const std::vector<UnitFile> files = {
      {Unit::Scratch, "", false}, {Unit::Out, "Out.", false},      {Unit::Plot, "Plot.", false},
      {Unit::Rst, "Rst.", true},  {Unit::Rde, "Rde.", false},      {Unit::Op, "O.p.", false},
      {Unit::Oc, "O.c.", false},  {Unit::Ovel, "O.vel.", false},   {Unit::Owel, "O.wel.", false},
      {Unit::Obal, "O.bal.", false}, {Unit::Okd, "O.kd.", false},  {Unit::Obcf, "O.bcf.", false},
      {Unit::Clog, "Clog.", false},  {Unit::Ot, "O.t.", false},    {Unit::Od, "O.d.", false},
      {Unit::Ovs, "O.vs.", false},   {Unit::Pmap, "Pmap.", false}, {Unit::Pmap2, "Pmap2.", false},
      {Unit::Vmap, "Vmap.", false},  {Unit::Bcnfr, "Bcnfr.", true}, {Unit::Pzon, "Pzon.", false},
  };
  return files;
}

void open_memory_units(Sim& s) {
  for (const UnitFile& f : unit_files()) {
    if (f.binary)
      s.io.open_memory_binary(f.unit, file_name(f));
    else
      s.io.open_memory(f.unit, file_name(f));
  }
}

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "vorax_output_XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so the path is taken from templ only after the
  // call.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("no temporary directory");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string file_name(const UnitFile& f) { return f.unit == Unit::Scratch ? "scratch" : std::string(f.prefix) + "t"; }

void open_disk_units(Sim& s, const std::filesystem::path& dir) {
  for (const UnitFile& f : unit_files()) {
    const std::string name = (dir / file_name(f)).string();
    if (f.binary)
      s.io.open_binary(f.unit, name, Status::Replace, Access::ReadWrite);
    else
      s.io.open_text_out(f.unit, name, Status::Replace);
  }
}

std::string read_file(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as stored, which matters for the record files. A file that cannot
  // be opened reads as an empty string.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Lines memory_lines(Sim& s, Unit u) { return lines_of(s.io.memory_text(u)); }

void allocate_end_of_run_arrays(Sim& s) {
  // The extents come from the grid counts, so these must be set before the call. On a 3x2x2 grid n
  // is 12 and nh is 6, which gives ipenv 8 entries.
  const int4 n = s.mcg.nxyz;
  const int4 nh = s.mcg.nxyzh;
  auto& mcp = s.mcp;
  auto& mcg = s.mcg;
  for (Array1<real8>* a : {&mcp.tx,   &mcp.ty,   &mcp.tz,   &mcg.arx,  &mcg.ary,  &mcg.arz,  &s.mg2.qfbcv,
                           &mcp.pv,   &mcp.pmcv, &mcp.pmhv, &mcp.pmchv, &mcp.pvk, &mcp.tfx,  &mcp.tfy,
                           &mcp.tfz,  &mcp.thx,  &mcp.thy,  &mcp.thz,  &mcp.thxy, &mcp.thxz, &mcp.thyx,
                           &mcp.thyz, &mcp.thzx, &mcp.thzy, &mcp.tsx,  &mcp.tsy,  &mcp.tsz,  &mcp.tsxy,
                           &mcp.tsxz, &mcp.tsyx, &mcp.tsyz, &mcp.tszx, &mcp.tszy, &s.mg2.hwt})
    a->allocate(n);
  s.mcb.isd.allocate(n);
  auto& mcs = s.mcs;
  mcs.cin.allocate(6, n);
  for (Array1<int4>* a : {&mcs.ind, &mcs.mrno, &mcs.mord}) a->allocate(n);
  mcs.ci.allocate(6, n);
  mcs.cir.allocate(19, nh);
  mcs.cirh.allocate(10, nh);
  mcs.cirl.allocate(10, nh);
  mcs.ip1.allocate(nh);
  mcs.ip1r.allocate(nh);
  mcs.ipenv.allocate(nh + 2);
  for (Array1<real8>* a : {&s.mcs2.diagra, &s.mcs2.envlra, &s.mcs2.envura}) a->allocate(nh);
}

}  // namespace vorax::test
