// Checks what the time-series command saved in a run folder of
// tests/cases/unconfined_flow: the data text "ts.txt" holds, for the one
// observation point at node (COLUMN, ROW, LAYER) (0-based), a line per
// pressure plane of "Pmap.run1" with its time and the node's pressure as
// the map file prints them, and the picture "ts.svg" one polyline of as
// many vertices. The map file is read here on its own, not through the
// plug-in.
//
//   check_time_series <run folder> COLUMN ROW LAYER
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/plugin/platform/support/xml_reader.h"

namespace {

// Decides the exit code: 0 with no failure, 1 with at least one. A wrong argument count returns 2
// before anything is read.
int failures = 0;

// Records and prints but does not stop, so one run can report several faults.
void fail(const std::string& what) {
  ++failures;
  std::cerr << what << "\n";
}

// Opened as binary so that CR LF pairs reach the line-end check in main unchanged. A file that
// cannot be opened is recorded as a failure and reads as empty text.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at LF and drops one CR before it. A closing line end adds no empty last line:
// "a\r\nb\r\n" gives two lines, which the count of CR LF pairs in main relies on.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

struct Plane {
  double time;
  double value;
};

// The pressure planes: a time line, the label, then NX NY NZ values.
std::vector<Plane> pressures(const std::string& path, int node) {
  const std::vector<std::string> lines = lines_of(read(path));
  // The grid's counts stand on the fourth line; at() throws if the file has fewer.
  std::istringstream counts(lines.at(3));
  long nx = 0, ny = 0, nz = 0;
  counts >> nx >> ny >> nz;
  const long count = nx * ny * nz;
  std::vector<Plane> planes;
  for (std::size_t i = 4; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t bracket = line.find('(');
    // Searches backwards from the bracket, because a heading can hold the word twice: in "Time
    // Step No.   100 Time   100.000     (d)" the second one precedes the time.
    const std::size_t time = line.rfind("Time", bracket);
    if (bracket == std::string::npos || time == std::string::npos) continue;
    if (lines[i + 1].find("Pressures") == std::string::npos) continue;
    std::vector<double> values;
    // A plane's values may spread over many lines. Whole lines are taken, until at least NX * NY *
    // NZ values are there.
    for (std::size_t j = i + 2; j < lines.size() && static_cast<long>(values.size()) < count; ++j) {
      std::istringstream in(lines[j]);
      std::string token;
      while (in >> token) values.push_back(std::strtod(token.c_str(), nullptr));
    }
    // Also catches a node number past the end of the grid, which would index outside the values.
    if (static_cast<long>(values.size()) < count || node >= count) {
      fail("a short pressure plane at line " + std::to_string(i + 1));
      break;
    }
    // The text between "Time" and the bracket, such as "   100.000     "; strtod skips the leading
    // blanks and stops at the trailing ones.
    planes.push_back({std::strtod(line.substr(time + 4, bracket - time - 4).c_str(), nullptr),
                      values[static_cast<std::size_t>(node)]});
  }
  return planes;
}

// Relative to the map's value b above 1 and absolute below: 2e-8 for 20000, 1e-12 for 0.
bool same(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: check_time_series <run folder> COLUMN ROW LAYER\n";
    return 2;
  }
  const std::string folder = argv[1];
  const int column = std::atoi(argv[2]), row = std::atoi(argv[3]), layer = std::atoi(argv[4]);
  std::istringstream head(lines_of(read(folder + "/Pmap.run1")).at(3));
  int nx = 0, ny = 0;
  head >> nx >> ny;
  // The column runs fastest, then the row, then the layer. With nx = 3 and ny = 2, node (1, 1, 2)
  // is 1 + 3 * (1 + 2 * 2) = 16.
  const std::vector<Plane> planes = pressures(folder + "/Pmap.run1", column + nx * (row + ny * layer));

  const std::string text = read(folder + "/ts.txt");
  const std::vector<std::string> lines = lines_of(text);
  std::size_t crlf = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
  // A line ending in a bare LF adds a line but no pair, so the counts differ. The size test makes
  // empty text fail, where both counts are 0, and keeps substr within range.
  if (crlf != lines.size() || text.size() < 2 || text.substr(text.size() - 2) != "\r\n")
    fail("ts.txt: not every line ends with CR LF");
  // The elevation is fixed at 6, so the arguments must name a node whose title shows that
  // elevation.
  const std::string title = "Column: " + std::to_string(column) + "; Row: " + std::to_string(row) +
                            "; Elevation: 6";
  if (lines.size() != planes.size() + 2) fail("ts.txt has " + std::to_string(lines.size()) + " lines");
  for (std::size_t i = 0; i < 2 && i < lines.size(); ++i)
    if (lines[i] != "Time\t" + title) fail("ts.txt header " + std::to_string(i + 1) + ": " + lines[i]);
  // Stops at the shorter of the two, as a wrong number of lines is already reported above.
  for (std::size_t p = 0; p < planes.size() && p + 2 < lines.size(); ++p) {
    const std::string& line = lines[p + 2];
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) {
      fail("ts.txt line " + std::to_string(p + 3) + " is not two fields: " + line);
      continue;
    }
    const double time = std::strtod(line.substr(0, tab).c_str(), nullptr);
    const double value = std::strtod(line.substr(tab + 1).c_str(), nullptr);
    if (!same(time, planes[p].time) || !same(value, planes[p].value)) {
      std::ostringstream why;
      // 17 significant digits tell any two doubles apart, so even a tiny difference shows in the
      // message.
      why.precision(17);
      why << "ts.txt line " << p + 3 << ": " << line << " instead of " << planes[p].time << "\t" << planes[p].value;
      fail(why.str());
    }
  }

  try {
    const auto svg = vorax_gui::testxml::parse(read(folder + "/ts.svg"));
    const auto* series = svg.by_id("series");
    // Without a "series" element this is an empty list of the same type, so the case is reported
    // as 0 polylines.
    const auto lines_drawn = series != nullptr ? series->all("polyline") : decltype(svg.all("")){};
    if (lines_drawn.size() != 1) {
      fail("ts.svg has " + std::to_string(lines_drawn.size()) + " polylines");
    } else if (vorax_gui::testxml::points(lines_drawn[0]->attribute("points")).size() != planes.size()) {
      fail("ts.svg: the polyline has not " + std::to_string(planes.size()) + " vertices");
    }
  } catch (const std::exception& e) {
    fail(std::string("ts.svg: ") + e.what());
  }
  if (failures == 0)
    std::cout << planes.size() << " planes of node (" << column << ", " << row << ", " << layer << ") in ts.txt and ts.svg\n";
  return failures == 0 ? 0 : 1;
}
