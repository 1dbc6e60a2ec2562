// Checks a talven zone-flow listing against the boundary-condition flow
// listing of the vorax run it summed: every rate line of every zone, plane by
// plane, must equal the sum of the zone's cells in the matching printout of
// "O.bcf.", to the digits both listings print.
//
//   check_zone_sums <O.bcf. file> <O.bczf. file> <zone boxes>
//
// The zone boxes file has one line per zone: zone, type, i1, i2, j1, j2, k1,
// k2 (node index ranges); lines starting with '#' are comments.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Stripping trailing blanks and carriage returns matters to both listing parsers: a line that
// starts with 25 blanks and is longer than 25 is then known to hold text, and a blank line comes
// out empty.
Lines read_lines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Lines lines;
  std::string l;
  while (std::getline(in, l)) {
    while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// A string shorter than head compares unequal instead of throwing, so short lines need no length
// test first.
bool starts_with(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A printed number and half a unit of its last printed digit.
struct Printed {
  double value = 0;
  double half_unit = 0;
};

// The half unit follows from the decimals and the exponent: "1.2345E-03" has 4 decimals and
// exponent -3, giving 0.5 * 10^-7 = 5e-8, while "12.50" gives 0.005. Empty or non-numeric text
// makes std::stod throw, which main turns into exit status 2.
Printed printed(const std::string& text) {
  const std::string t = trimmed(text);
  Printed p;
  p.value = std::stod(t);
  const auto point = t.find('.');
  const auto e = t.find_first_of("Ee");
  int decimals = 0;
  if (point != std::string::npos)
    decimals = static_cast<int>((e == std::string::npos ? t.size() : e) - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(t.substr(e + 1));
  p.half_unit = 0.5 * std::pow(10.0, exponent - decimals);
  return p;
}

struct Node {
  int i, j, k;
  // Orders by k, then j, then i. The map needs a strict order, and two nodes are one key when the
  // three indices agree.
  bool operator<(const Node& o) const {
    if (k != o.k) return k < o.k;
    if (j != o.j) return j < o.j;
    return i < o.i;
  }
};

// One step of O.bcf.: values by section title, printout caption and node.
using Printout = std::map<Node, Printed>;
struct Step {
  int number = 0;
  Printed time;
  std::map<std::string, std::map<std::string, Printout>> sections;
};

// Runs as a state machine: header lines set the step, title, caption, k and columns, and a data
// row is filed under whatever is in force when it comes. The order of the tests matters, since a
// line is taken by the first one that matches and several are told apart by indentation alone.
std::vector<Step> read_flow_listing(const Lines& lines) {
  std::vector<Step> steps;
  std::string title, caption;
  int k = 0;
  std::vector<int> columns;
  bool profiles = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (l.find("*** Output at End of Time Step No.") != std::string::npos) {
      steps.push_back({});
      steps.back().number = std::stoi(l.substr(l.find("No.") + 3));
      // With the caption empty, rows are skipped until the new step has named a printout, so
      // nothing is filed under a heading of the step before.
      title.clear(), caption.clear(), profiles = false;
      continue;
    }
    // Drops what precedes the first step header; the code below relies on steps.back() existing.
    if (steps.empty()) continue;
    if (starts_with(l, "     Time ....")) {
      const auto close = l.rfind('(');
      // The time is cut by position, from character 65 up to the last parenthesis. A line shorter
      // than 65 characters makes substr throw.
      steps.back().time = printed(l.substr(65, close - 65));
      continue;
    }
    // Must come before the title and caption tests, which could take this note for a heading
    // because of its indent and parenthesis.
    if (l.find("(positive is into the region)") != std::string::npos) continue;
    if (l.find("K =") != std::string::npos) {
      k = std::stoi(l.substr(l.find("K =") + 3));
      continue;
    }
    // The temperature profiles close a step's listing and hold no rates.
    if (l.find("Heat Conduction B.C. Temperature Profiles") != std::string::npos) profiles = true;
    // Stays in force until the next step header resets the flag.
    if (profiles) continue;
    // Text behind 25 or more blanks is a section title. It clears the caption, so rows count again
    // only after a caption of the new section.
    if (starts_with(l, std::string(25, ' ')) && l.size() > 25) {
      title = trimmed(l);
      caption.clear();
      continue;
    }
    // Text starting exactly at character 20 (from 0) is a caption if it has a parenthesis; without
    // one the line is dropped and the earlier caption stays.
    if (starts_with(l, std::string(20, ' ')) && l.size() > 20 && l[20] != ' ') {
      if (l.find('(') != std::string::npos) caption = trimmed(l);
      continue;
    }
    // Recognizes the line of column numbers by a digit ending at character 11, the end of the
    // first 12-wide cell less its offset. A block that starts at column 11 has its digits at
    // characters 10 and 11; the test for a point keeps out rows of values.
    if (starts_with(l, "           1") || (l.size() >= 12 && starts_with(l, "          ") && l[11] != ' ' &&
                                          l.find('.') == std::string::npos)) {
      columns.clear();
      std::istringstream in(l);
      int c;
      while (in >> c) columns.push_back(c);
      continue;
    }
    // A row begins with j in three characters. The caption test keeps text before the first
    // printout from reaching std::stoi.
    if (l.size() >= 3 && l[0] == ' ' && l[2] != ' ' && !caption.empty()) {
      const int j = std::stoi(l.substr(0, 3));
      for (std::size_t c = 0; c < columns.size(); ++c) {
        // Cells are 12 wide after the 3 characters of j, so the second one (c = 1) covers
        // characters 15 to 26. Its i comes from the column line, not from c, because wide grids
        // are printed in blocks.
        const std::size_t at = 3 + 12 * c;
        if (at >= l.size()) break;
        const std::string cell = trimmed(l.substr(at, 12));
        // A blank cell is left out of the map rather than stored as zero, which lets main tell "no
        // cell" from a zero rate.
        if (cell.empty()) continue;
        steps.back().sections[title][caption][{columns[c], j, k}] = printed(cell);
      }
    }
  }
  return steps;
}

// One plane of O.bczf.: the rate lines of every zone, by label.
struct Plane {
  Printed time;
  std::map<int, std::vector<std::pair<std::string, Printed>>> rates;
};

// Works like read_flow_listing, with a time line opening a plane and a zone line choosing where
// the following rates go. Rates are kept in a vector, in the order printed.
std::vector<Plane> read_zone_listing(const Lines& lines) {
  std::vector<Plane> planes;
  int zone = 0;
  bool in_rates = false;
  for (const std::string& l : lines) {
    if (starts_with(l, "          Time ....")) {
      planes.push_back({});
      const auto close = l.rfind('(');
      planes.back().time = printed(l.substr(75, close - 75));
      zone = 0, in_rates = false;
      continue;
    }
    if (planes.empty()) continue;
    if (starts_with(l, " Zone no.")) {
      zone = std::stoi(l.substr(9, 3));
      // Naming the zone creates an empty entry, which main reports the same way as a zone that is
      // absent.
      if (l.find("; No values available") != std::string::npos) planes.back().rates[zone];
      continue;
    }
    if (l.find("Current Time Value") != std::string::npos) {
      // Lines starting with " Total" count only between this heading and the cumulative summary,
      // so cumulative amounts are not compared with rates.
      in_rates = true;
      continue;
    }
    if (l.find("Cumulative Summary") != std::string::npos) {
      in_rates = false;
      continue;
    }
    if (in_rates && starts_with(l, " Total")) {
      // The label runs from character 1 to the dot leader: in " Total fluid flow ..." the " .." is
      // found at 17, so 16 characters are kept. The result must match a key of sources() exactly.
      const std::string label = trimmed(l.substr(1, l.find(" ..") - 1));
      planes.back().rates[zone].push_back({label, printed(l.substr(61, 14))});
    }
  }
  return planes;
}

struct Box {
  int type, i1, i2, j1, j2, k1, k2;
};

// Needs eight integers on a line and ignores what follows them. If a zone number occurs twice, the
// later line wins.
std::map<int, Box> read_boxes(const Lines& lines) {
  std::map<int, Box> boxes;
  for (const std::string& l : lines) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream in(l);
    int z;
    Box b;
    if (!(in >> z >> b.type >> b.i1 >> b.i2 >> b.j1 >> b.j2 >> b.k1 >> b.k2))
      throw std::runtime_error("bad zone box line: " + l);
    boxes[z] = b;
  }
  return boxes;
}

// The section of O.bcf. a zone type sums, and the printouts each rate line
// of O.bczf. adds up (the printouts of a section split its cells by their codes).
struct Source {
  const char* title;
  std::map<std::string, std::vector<std::string>> printouts;  // by label: caption starts
};

// Keyed by the type in the zone boxes file. Captions are matched from their start, blanks and
// parenthesis included, so "Fluid   (" does not match "Fluid Mass   (", and "Heat   (" does not
// cover "Associated Heat   (", which is why type 1 lists both.
const std::map<int, Source>& sources() {
  static const std::map<int, Source> s = {
      {1,
       {"Specified Pressure, Temperature, or Mass Fraction B.C. Flow Rates",
        {{"Total fluid flow", {"Fluid   ("}},
         {"Total specified temperature cell heat flow", {"Heat   (", "Associated Heat   ("}},
         {"Total associated advective heat flow", {"Heat   (", "Associated Heat   ("}},
         {"Total specified concentration cell solute flow", {"Solute   (", "Associated Solute   ("}},
         {"Total associated advective solute flow", {"Solute   (", "Associated Solute   ("}}}}},
      {2,
       {"Specified Flux B.C. Flow Rates",
        {{"Total fluid flow", {"Fluid Mass   ("}},
         {"Total associated advective heat flow", {"Associated Advective Heat   ("}},
         {"Total heat flow", {"Associated Advective Heat   ("}},
         {"Total associated advective solute flow", {"Associated Advective Solute   ("}},
         {"Total solute flow", {"Associated Advective Solute   ("}}}}},
      {3,
       {"Aquifer or River Leakage Flow Rates",
        {{"Total fluid flow", {"Fluid   ("}},
         {"Total associated advective heat flow", {"Associated Advective Heat   ("}},
         {"Total associated advective solute flow", {"Associated Advective Solute   ("}}}}},
      {7,
       {"Evapotranspiration Flow Rates",
        {{"Total fluid flow", {"Fluid   ("}},
         {"Total associated advective heat flow", {"Associated Advective Heat   ("}},
         {"Total associated advective solute flow", {"Associated Advective Solute   ("}}}}},
      {4,
       {"Aquifer Influence Function Flow Rates",
        {{"Total fluid flow", {"Fluid   ("}},
         {"Total associated advective heat flow", {"Associated Advective Heat   ("}},
         {"Total associated advective solute flow", {"Associated Advective Solute   ("}}}}},
      {5, {"Heat Conduction B.C. Heat Flow Rates", {{"Total heat flow", {"Heat   ("}}}}},
  };
  return s;
}

bool within(const Printed& a, const Printed& b, double extra) {
  return std::fabs(a.value - b.value) <= a.half_unit + b.half_unit + extra;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: check_zone_sums <O.bcf. file> <O.bczf. file> <zone boxes>\n";
    return 2;
  }
  // Exit status 2 stands for input that cannot be read or parsed, 1 for listings that disagree, 0
  // for agreement.
  try {
    const std::vector<Step> steps = read_flow_listing(read_lines(argv[1]));
    const std::vector<Plane> planes = read_zone_listing(read_lines(argv[2]));
    const std::map<int, Box> boxes = read_boxes(read_lines(argv[3]));
    int failures = 0, checked = 0;
    // Counts and carries on, so one run reports the mismatches of many zones.
    const auto fail = [&](const std::string& what) {
      std::cerr << what << "\n";
      ++failures;
    };
    if (steps.empty()) fail("no step in the flow listing");
    if (planes.size() != steps.size())
      fail(std::to_string(planes.size()) + " planes in the zone listing, " + std::to_string(steps.size()) +
           " steps in the flow listing");
    // Planes and steps are paired by position; the time comparison then shows whether a pair
    // belongs together. With unequal counts the common part is still compared.
    for (std::size_t p = 0; p < planes.size() && p < steps.size(); ++p) {
      const Step& step = steps[p];
      const Plane& plane = planes[p];
      const std::string where = "step " + std::to_string(step.number);
      if (!within(plane.time, step.time, 0)) fail(where + ": the zone listing's time differs");
      // The boxes file decides which zones are compared; a zone found only in the listing is
      // passed over.
      for (const auto& [zone, box] : boxes) {
        const auto rates = plane.rates.find(zone);
        const std::string z = where + ", zone " + std::to_string(zone);
        if (rates == plane.rates.end() || rates->second.empty()) {
          fail(z + ": no rate lines");
          continue;
        }
        // A type that is not in the table makes at() throw and ends the run with status 2.
        const Source& src = sources().at(box.type);
        // Some titles go on with the time they refer to.
        auto section = step.sections.begin();
        while (section != step.sections.end() && !starts_with(section->first, src.title)) ++section;
        for (const auto& [label, total] : rates->second) {
          const auto sum_of = src.printouts.find(label);
          if (sum_of == src.printouts.end()) {
            fail(z + ": no printout known for \"" + label + "\"");
            continue;
          }
          Printed sum;
          int cells = 0;
          if (section != step.sections.end()) {
            for (const auto& [caption, values] : section->second) {
              bool counts = false;
              for (const std::string& c : sum_of->second) counts = counts || starts_with(caption, c);
              if (!counts) continue;
              for (const auto& [node, v] : values) {
                // Both ends of a range belong to the zone: i1 = 2, i2 = 3 takes two columns.
                if (node.i < box.i1 || node.i > box.i2 || node.j < box.j1 || node.j > box.j2 || node.k < box.k1 ||
                    node.k > box.k2)
                  continue;
                sum.value += v.value;
                // Rounding errors add up in the worst case, so 10 cells with half unit 0.005 allow
                // 0.05.
                sum.half_unit += v.half_unit;
                ++cells;
              }
            }
          }
          ++checked;
          // An empty sum is a failure even if the printed total is zero; a nonzero total then also
          // fails the comparison below.
          if (cells == 0) fail(z + ", " + label + ": no cell of the flow listing");
          // The relative term allows for floating-point round-off in the summing, which the
          // printed digits do not cover.
          if (!within(total, sum, 1e-12 * std::fabs(sum.value))) {
            char text[200];
            std::snprintf(text, sizeof text, ": %.6E in the zone listing, %.6E (+-%.1E) from %d cells", total.value,
                          sum.value, sum.half_unit + total.half_unit, cells);
            fail(z + ", " + label + text);
          }
        }
      }
    }
    if (failures > 0) return 1;
    std::cout << checked << " zone rates of " << planes.size() << " planes agree with the flow listing\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
}
