// Reads the map files of a run of tests/cases/unconfined_flow through the
// post-processing form and checks them against the run's own listing: the
// pressure data sets in order, no free-surface data set, and every pressure
// and head that "O.p.run1" prints equal to the map's value within half a
// unit of the last digit of each.
//
//   check_post_maps <run folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/host/PostProcessingUnit.h"
#include "plugin/platform/platform.h"
#include "plugin/platform/ui_driver.h"

namespace vorax_gui {
namespace {

int failures = 0;

void fail(const std::string& what) {
  if (++failures <= 20) std::cerr << what << "\n";
}

// Answers the open dialog with one path and prints every box.
class FileDriver : public NullDriver {
 public:
  std::string path;
  std::optional<std::string> CommonDialog(const CommonDialogRequest&) override { return path; }
  TModalResult MessageBox(TMsgDlgType, std::string_view, std::string_view text,
                          TMsgDlgButtons buttons) override {
    fail("message box: " + std::string(text));
    return UnansweredResult(buttons);
  }
};

struct MapFile {
  std::vector<std::string> names;
  Owned<TfrmPostProcessingForm> form;
};

MapFile read_map(FileDriver& driver, const std::string& path) {
  MapFile map{{}, Owned<TfrmPostProcessingForm>(Create<TfrmPostProcessingForm>(nullptr))};
  driver.path = path;
  map.form->ReadMapFile(nullptr);
  map.names = map.form->rgDataSet->Items().Lines();
  return map;
}

// The step number of a data-set name "Time Step No.   100 Time ...", 0 for the initial one.
int step_of(const std::string& name) {
  int step = 0;
  return std::sscanf(name.c_str(), "Time Step No. %d", &step) == 1 ? step : 0;
}

// Half a unit of the last digit of a listing field: "1.9613E+04", "-609.4", "9807.", "10.000".
double listing_half_unit(const std::string& field) {
  const std::size_t e = field.find('E');
  const std::string mantissa = field.substr(0, e);
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(field.substr(e + 1));
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// Half a unit of the last digit the map file printed (1PG14.6: six significant
// digits in fixed form, seven in exponent form).
double map_half_unit(double v) {
  if (v == 0) return 0.5e-5;
  const double a = std::fabs(v);
  const int decade = static_cast<int>(std::floor(std::log10(a)));
  const bool fixed = a >= 0.1 && a < 1e6;
  return 0.5 * std::pow(10.0, decade - (fixed ? 5 : 6));
}

struct Checked {
  int values = 0;
  std::map<std::pair<int, std::string>, int> sections;  // (step, kind) -> values
};

// Compares the J = 1 slices of the pressure and head listings with the map data sets.
void check_listing(const std::string& path, const MapFile& pmap, const MapFile& pmap2, Checked& checked) {
  std::ifstream in(path);
  if (!in) {
    fail("cannot read " + path);
    return;
  }
  auto data_set = [](const MapFile& map, int step, const std::string& label) -> const T3DRealList* {
    for (std::size_t d = 0; d < map.names.size(); ++d) {
      const std::string& name = map.names[d];
      if (step_of(name) == step && name.size() >= label.size() &&
          name.compare(name.size() - label.size(), label.size(), label) == 0)
        return &map.form->GridStorage->GetDataSet(static_cast<int>(d));
    }
    return nullptr;
  };
  std::string line, kind;
  int step = 0;
  const T3DRealList* values = nullptr;
  std::vector<int> columns;
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), " *** Output at End of Time Step No. %d", &step) == 1) {
      values = nullptr;
      continue;
    }
    // Headings stand 30 columns in.
    if (line.size() > 30 && line.find_first_not_of(' ') == 30) {
      values = nullptr;
      columns.clear();
      if (line.find("Pressure   (Pa)") != std::string::npos) {
        kind = "pressure";
        values = data_set(pmap, step, "Pressures");
      } else if (line.find("Fluid Head") != std::string::npos) {
        kind = "head";
        values = data_set(pmap2, step, "Head (local density)");
      } else {
        kind.clear();
      }
    }
    if (kind.empty() || step == 0) continue;
    if (values == nullptr) {
      fail("no map data set of step " + std::to_string(step) + " for the " + kind);
      kind.clear();
      continue;
    }
    std::istringstream words(line);
    std::vector<int> numbers;
    int n;
    while (words >> n) numbers.push_back(n);
    if (!numbers.empty() && words.eof() && line.compare(0, 3, "   ") == 0) {
      columns = numbers;  // the column numbers of a block
      continue;
    }
    if (line.size() <= 3 || line[2] == ' ' || columns.empty()) continue;
    const int k = std::stoi(line.substr(0, 3));
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::size_t at = 3 + 12 * c;
      if (at >= line.size()) break;
      std::string field = line.substr(at, 12);
      const std::size_t first = field.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      field = field.substr(first, field.find_last_not_of(' ') - first + 1);
      const double listed = std::stod(field);
      const double mapped = values->GetValue(columns[c] - 1, 0, k - 1);
      const double tolerance = listing_half_unit(field) + map_half_unit(mapped);
      if (std::fabs(listed - mapped) > tolerance)
        fail("step " + std::to_string(step) + " " + kind + " (" + std::to_string(columns[c]) + ", 1, " +
             std::to_string(k) + "): listed " + field + ", map " + std::to_string(mapped));
      ++checked.values;
      ++checked.sections[{step, kind}];
    }
  }
}

}  // namespace
}  // namespace vorax_gui

int main(int argc, char** argv) {
  using namespace vorax_gui;
  if (argc != 2) {
    std::cerr << "usage: check_post_maps <run folder>\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  FileDriver driver;
  Platform platform;
  platform.SetDriver(&driver);
  ScopedPlatform scope(platform);
  try {
    const MapFile pmap = read_map(driver, folder + "Pmap.run1");
    const MapFile pmap2 = read_map(driver, folder + "Pmap2.run1");
    std::vector<std::string> want = {"Initial Conditions;  Time     0.00     (d) Pressures"};
    for (int step = 100; step <= 400; step += 100)
      want.push_back("Time Step No.   " + std::to_string(step) + " Time   " + std::to_string(step) +
                     ".000     (d) Pressures");
    if (pmap.names != want) {
      fail("the pressure data sets of Pmap.run1 are not the five expected:");
      for (const auto& name : pmap.names) fail("  " + name);
    }
    for (const auto& name : pmap2.names)
      if (name.find("Free surface") != std::string::npos) fail("a free-surface data set: " + name);
    if (pmap2.names.size() != 9) fail("Pmap2.run1 holds " + std::to_string(pmap2.names.size()) + " data sets, not 9");
    Checked checked;
    check_listing(folder + "O.p.run1", pmap, pmap2, checked);
    for (int step = 100; step <= 400; step += 100)
      for (const char* kind : {"pressure", "head"})
        if (checked.sections[{step, kind}] == 0)
          fail("no " + std::string(kind) + " of step " + std::to_string(step) + " in O.p.run1");
    std::cout << checked.values << " listed values checked against the map files\n";
  } catch (const std::exception& e) {
    fail(std::string("error: ") + e.what());
  }
  if (failures > 0) std::cerr << failures << " fault(s)\n";
  return failures == 0 ? 0 : 1;
}
