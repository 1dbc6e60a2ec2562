// Checks the numbers of a verification case in the files its runs wrote,
// or the balance summaries of any case's runs:
//
//   check_case <kind> <run directory>
//   check_case balance <run directory> <case directory>
//
// Exit status 0 when every check holds; 1 with one line per failed check on
// standard error; 2 when a file is missing or not in its layout. The
// analytic answers and the tolerances of each kind are below; values are
// read as printed, so a tolerance is never finer than the printed digits.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayoutFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string> read_lines(const fs::path& p) {
  std::ifstream in(p);
  if (!in) throw LayoutFault("cannot read " + p.string());
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A printed real, also in the form a three-digit exponent takes in an E or
// G field: the sign of the exponent follows the mantissa without the letter
// (1.234567-100). The letter is put back before converting, so that the
// value is the one of the printed digits, rounded once.
std::optional<double> real_of(std::string token) {
  if (token.empty()) return std::nullopt;
  const auto sign = token.find_last_of("+-");
  if (sign != std::string::npos && sign > 0 && std::toupper(static_cast<unsigned char>(token[sign - 1])) != 'E')
    token = token.substr(0, sign) + 'E' + token.substr(sign);
  char* end = nullptr;
  const double v = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0') return std::nullopt;
  return v;
}

std::vector<std::string> tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> t;
  for (std::string w; in >> w;) t.push_back(w);
  return t;
}

// The numbers of a line, in order; words, dots and unit texts are passed over.
std::vector<std::string> number_tokens(const std::string& line) {
  std::vector<std::string> v;
  for (const std::string& w : tokens(line))
    if (real_of(w)) v.push_back(w);
  return v;
}

std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  for (const std::string& w : number_tokens(line)) v.push_back(*real_of(w));
  return v;
}

// A printed value and half a unit of its last printed digit, the most by
// which the printing may have moved it.
struct Printed {
  double value = 0, half = 0;
};

Printed printed(const std::string& token) {
  std::size_t end = token.find_first_of("Ee");
  if (end == std::string::npos) {
    const auto sign = token.find_last_of("+-");
    end = sign != std::string::npos && sign > 0 ? sign : token.size();
  }
  const auto dot = token.find('.');
  const int decimals = dot == std::string::npos || dot > end ? 0 : static_cast<int>(end - dot - 1);
  std::size_t e = end;
  if (e < token.size() && (token[e] == 'E' || token[e] == 'e')) ++e;
  const int exponent = e < token.size() ? std::atoi(token.c_str() + e) : 0;
  return {*real_of(token), 0.5 * std::pow(10.0, exponent - decimals)};
}

// The per-step sections of a listing, after their heading
// "*** Output at End of Time Step No. n ***".
struct Section {
  int step = 0;
  std::vector<std::string> lines;
};

std::vector<Section> step_sections(const std::vector<std::string>& lines) {
  const std::string mark = "*** Output at End of Time Step No.";
  std::vector<Section> out;
  for (const std::string& l : lines) {
    const auto at = l.find(mark);
    if (at != std::string::npos) {
      Section s;
      s.step = std::atoi(l.substr(at + mark.size()).c_str());
      out.push_back(s);
    } else if (!out.empty()) {
      out.back().lines.push_back(l);
    }
  }
  return out;
}

// The index of the first line from `from` whose text begins with the caption.
std::size_t find_caption(const Section& s, const std::string& caption, std::size_t from = 0) {
  for (std::size_t i = from; i < s.lines.size(); ++i)
    if (starts_with(trimmed(s.lines[i]), caption)) return i;
  throw LayoutFault("step " + std::to_string(s.step) + ": no line \"" + caption + "\"");
}

double number_at(const Section& s, std::size_t line, std::size_t n) {
  const std::vector<double> v = numbers(s.lines[line]);
  if (v.size() <= n) throw LayoutFault("step " + std::to_string(s.step) + ": too few numbers in \"" + s.lines[line] + "\"");
  return v[n];
}

// The first layer of an array listing after its title: blocks of a line of
// column indices followed by rows "j value value ...". Values by (i, j).
std::map<std::pair<int, int>, double> first_layer(const Section& s, const std::string& title) {
  std::size_t i = 0;
  while (i < s.lines.size() && s.lines[i].find(title) == std::string::npos) ++i;
  while (i < s.lines.size() && s.lines[i].find("K =") == std::string::npos) ++i;
  if (i == s.lines.size()) throw LayoutFault("step " + std::to_string(s.step) + ": no layer of \"" + title + "\"");
  std::map<std::pair<int, int>, double> v;
  std::vector<int> columns;
  for (++i; i < s.lines.size(); ++i) {
    const std::string& l = s.lines[i];
    if (l.find("K =") != std::string::npos || l.find("***") != std::string::npos) break;
    const std::vector<std::string> t = tokens(l);
    if (t.empty()) continue;
    // A line of column indices holds integers only; a row's values have decimals.
    const bool all_integers = std::all_of(t.begin(), t.end(), [](const std::string& w) {
      return std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    });
    if (all_integers) {
      columns.clear();
      for (const std::string& w : t) columns.push_back(std::atoi(w.c_str()));
      continue;
    }
    if (columns.empty() || t.size() != columns.size() + 1) break;
    const int j = std::atoi(t[0].c_str());
    for (std::size_t c = 0; c < columns.size(); ++c) {
      auto x = real_of(t[c + 1]);
      if (!x) throw LayoutFault("step " + std::to_string(s.step) + ": bad value " + t[c + 1]);
      v[{columns[c], j}] = *x;
    }
  }
  return v;
}

// One data set of a map file: its time label, its name and its values.
struct MapSet {
  std::string time, name;
  std::vector<double> values;
};

struct MapFile {
  int nx = 0, ny = 0, nz = 0;
  std::vector<double> x, y, z;
  std::vector<MapSet> sets;
};

// Three preamble lines (two titles, the flags), the counts, the cell codes,
// the coordinates, then sets until the end: a set is its label line, after a
// time line when one comes first, and its values in free form across lines.
// A set's values end with its last line, so a value left over is a fault.
MapFile read_map(const fs::path& p) {
  const std::vector<std::string> lines = read_lines(p);
  MapFile m;
  std::size_t li = 3;
  std::vector<std::string> pending;
  auto next_token = [&]() -> std::string {
    while (pending.empty()) {
      if (li >= lines.size()) throw LayoutFault(p.string() + ": ends early");
      pending = tokens(lines[li++]);
      std::reverse(pending.begin(), pending.end());
    }
    std::string t = pending.back();
    pending.pop_back();
    return t;
  };
  auto next_real = [&]() {
    const std::string t = next_token();
    auto v = real_of(t);
    if (!v) throw LayoutFault(p.string() + ": not a number: " + t);
    return *v;
  };
  m.nx = static_cast<int>(next_real());
  m.ny = static_cast<int>(next_real());
  m.nz = static_cast<int>(next_real());
  next_real();
  next_real();
  const int nxyz = m.nx * m.ny * m.nz;
  for (int n = 0; n < nxyz; ++n) next_real();
  for (int n = 0; n < m.nx; ++n) m.x.push_back(next_real());
  for (int n = 0; n < m.ny; ++n) m.y.push_back(next_real());
  for (int n = 0; n < m.nz; ++n) m.z.push_back(next_real());
  if (!pending.empty()) throw LayoutFault(p.string() + ": more coordinates than nodes");
  std::string time;
  while (li < lines.size()) {
    std::string l = lines[li++];
    if (trimmed(l).empty()) continue;
    std::string lower = l;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("time") != std::string::npos) {
      time = trimmed(l);
      if (li >= lines.size()) break;
      l = lines[li++];
    }
    MapSet set{time, trimmed(l), {}};
    const int count = set.name.rfind("Free surface", 0) == 0 ? m.nx * m.ny : nxyz;
    for (int n = 0; n < count; ++n) set.values.push_back(next_real());
    if (!pending.empty())
      throw LayoutFault(p.string() + ": set \"" + set.time + " " + set.name + "\" has more than " +
                        std::to_string(count) + " values");
    m.sets.push_back(set);
  }
  return m;
}

// The step number of a set's time line " Time Step No. n Time t (unit)";
// 0 for the initial-conditions plane.
int map_step(const MapSet& set) {
  const std::string mark = "Time Step No.";
  const auto at = set.time.find(mark);
  return at == std::string::npos ? 0 : std::atoi(set.time.substr(at + mark.size()).c_str());
}

// The last set of that name.
const MapSet& last_set(const MapFile& m, const std::string& name, const fs::path& p) {
  for (auto it = m.sets.rbegin(); it != m.sets.rend(); ++it)
    if (it->name == name) return *it;
  throw LayoutFault(p.string() + ": no set \"" + name + "\"");
}

struct Checks {
  int failed = 0;
  void expect(bool ok, const std::string& what) {
    if (ok) return;
    ++failed;
    std::cerr << what << "\n";
  }
};

std::string str(double v) {
  std::ostringstream o;
  o.precision(10);
  o << v;
  return o.str();
}

// The amounts of the step block of a quantity ("Fluid", "Solute"): inflow,
// outflow, change in the region and residual.
struct StepAmounts {
  double in = 0, out = 0, change = 0, residual = 0;
};

StepAmounts step_amounts(const Section& s, const std::string& quantity) {
  const std::size_t at = find_caption(s, quantity + " inflow");
  StepAmounts a;
  a.in = number_at(s, at, 1);
  a.out = number_at(s, find_caption(s, quantity + " outflow", at), 1);
  const std::string change = quantity == "Fluid" ? "Change in fluid in region" : "Change in solute in region";
  a.change = number_at(s, find_caption(s, change, at), 1);
  a.residual = number_at(s, find_caption(s, "Residual imbalance", at), 1);
  return a;
}

// Leakage to a constant exterior potential with a = 1: the change of fluid
// in the region of each step is proportional to the difference at its
// start, so consecutive changes stand in the ratio of the discrete factor,
// 1/2 fully implicit, 1/3 centred from the third step on (the first step
// of the period has no rate at its start). Seven printed digits.
int check_leakage(const fs::path& dir, double theta) {
  Checks c;
  const std::vector<Section> steps = step_sections(read_lines(dir / "O.bal.run1"));
  c.expect(steps.size() == 10, "leakage: " + std::to_string(steps.size()) + " balance sections, 10 expected");
  const double factor = theta == 1 ? 0.5 : 1.0 / 3;
  const std::size_t first = theta == 1 ? 1 : 2;
  for (std::size_t n = first; n < steps.size(); ++n) {
    const double before = step_amounts(steps[n - 1], "Fluid").change;
    const double now = step_amounts(steps[n], "Fluid").change;
    c.expect(std::abs(now - factor * before) <= 1e-6 * std::abs(before),
             "leakage step " + std::to_string(steps[n].step) + ": change " + str(now) + " after " + str(before) +
                 ", factor " + str(factor));
  }
  return c.failed;
}

// Decay of a uniform mass fraction, lambda dt = 0.1 centred in time: the
// solute in the region shrinks by 0.95 / 1.05 per step, and the step
// balance closes.
int check_decay(const fs::path& dir) {
  Checks c;
  const std::vector<Section> steps = step_sections(read_lines(dir / "O.bal.run1"));
  c.expect(steps.size() == 10, "decay: " + std::to_string(steps.size()) + " balance sections, 10 expected");
  double before = 0;
  for (const Section& s : steps) {
    const std::size_t cum = find_caption(s, "Cumulative Summary");
    const double now = number_at(s, find_caption(s, "Solute in region", cum), 0);
    if (before > 0)
      c.expect(std::abs(now - before * 0.95 / 1.05) <= 1e-6 * before,
               "decay step " + std::to_string(s.step) + ": " + str(now) + " after " + str(before));
    const StepAmounts a = step_amounts(s, "Solute");
    c.expect(std::abs(a.residual) <= 1e-8 * std::abs(a.change),
             "decay step " + std::to_string(s.step) + ": residual " + str(a.residual));
    before = now;
  }
  return c.failed;
}

double ogata_banks(double x, double t, double v, double d) {
  const double w = 2 * std::sqrt(d * t);
  return 0.5 * (std::erfc((x - v * t) / w) + std::exp(v * x / d) * std::erfc((x + v * t) / w));
}

// Mass fractions of the last listing at 5e6 s along the first row against
// Ogata-Banks (v = D = 1e-5), within 0.01; every step's solute residual at
// most 1e-8 of the largest of change, inflow and outflow.
int check_advection_dispersion(const fs::path& dir) {
  Checks c;
  const std::vector<Section> listing = step_sections(read_lines(dir / "O.c.run1"));
  if (listing.empty()) throw LayoutFault("O.c.run1: no step listing");
  const auto layer = first_layer(listing.back(), "Fraction");
  c.expect(listing.back().step == 250, "advection-dispersion: last listing at step " + std::to_string(listing.back().step));
  for (int i = 1; i <= 201; ++i) {
    const auto it = layer.find({i, 1});
    if (it == layer.end()) throw LayoutFault("O.c.run1: no value at i = " + std::to_string(i));
    const double want = ogata_banks(0.5 * (i - 1), 5e6, 1e-5, 1e-5);
    c.expect(std::abs(it->second - want) <= 0.01,
             "advection-dispersion at x = " + str(0.5 * (i - 1)) + ": " + str(it->second) + ", Ogata-Banks " + str(want));
  }
  const std::vector<Section> balances = step_sections(read_lines(dir / "O.bal.run1"));
  c.expect(!balances.empty(), "advection-dispersion: no balance sections");
  for (const Section& s : balances) {
    const StepAmounts a = step_amounts(s, "Solute");
    const double scale = std::max({std::abs(a.change), a.in, a.out});
    c.expect(std::abs(a.residual) <= 1e-8 * scale,
             "advection-dispersion step " + std::to_string(s.step) + ": solute residual " + str(a.residual) + " of " + str(scale));
  }
  return c.failed;
}

// Temperatures of the last listing at 1e7 s against 20 + 10 erfc(x / 2
// sqrt(kappa t)), kappa the bulk conductivity over the bulk heat capacity.
int check_heat_conduction(const fs::path& dir) {
  Checks c;
  const std::vector<Section> listing = step_sections(read_lines(dir / "O.t.run1"));
  if (listing.empty()) throw LayoutFault("O.t.run1: no step listing");
  c.expect(listing.back().step == 100, "heat conduction: last listing at step " + std::to_string(listing.back().step));
  const auto layer = first_layer(listing.back(), "Temperature");
  const double kappa = (0.2 * 0.6 + 0.8 * 2.5) / (0.2 * 1000 * 4182 + 0.8 * 2e6);
  for (int i = 1; i <= 101; ++i) {
    const auto it = layer.find({i, 1});
    if (it == layer.end()) throw LayoutFault("O.t.run1: no value at i = " + std::to_string(i));
    const double x = 0.5 * (i - 1);
    const double want = 20 + 10 * std::erfc(x / (2 * std::sqrt(kappa * 1e7)));
    c.expect(std::abs(it->second - want) <= 0.05, "heat conduction at x = " + str(x) + ": " + str(it->second) + ", " + str(want));
  }
  return c.failed;
}

// Every step: the largest pressure change at most 1e-6 Pa, no fluid in or out.
int check_stillness(const fs::path& dir) {
  Checks c;
  const std::vector<Section> listing = step_sections(read_lines(dir / "O.p.run1"));
  c.expect(listing.size() == 10, "stillness: " + std::to_string(listing.size()) + " pressure listings, 10 expected");
  for (const Section& s : listing) {
    const double dp = number_at(s, find_caption(s, "Maximum change in pressure"), 0);
    c.expect(std::abs(dp) <= 1e-6, "stillness step " + std::to_string(s.step) + ": pressure change " + str(dp));
  }
  for (const Section& s : step_sections(read_lines(dir / "O.bal.run1"))) {
    const StepAmounts a = step_amounts(s, "Fluid");
    c.expect(a.in == 0 && a.out == 0, "stillness step " + std::to_string(s.step) + ": inflow " + str(a.in) + ", outflow " + str(a.out));
  }
  return c.failed;
}

// The last map-file mass fractions of methods 3 and 5 against method 1:
// 1e-6 relative, or 2e-7 where a value is too small to show that.
int check_solvers(const fs::path& dir) {
  Checks c;
  const fs::path p1 = dir / "Pmap.run1";
  const MapFile m1 = read_map(p1);
  const MapSet& direct = last_set(m1, "Mass Fractions", p1);
  c.expect(map_step(direct) == 250, "solvers: last plane \"" + direct.time + "\"");
  for (const char* id : {"run3", "run5"}) {
    const fs::path p = dir / ("Pmap." + std::string(id));
    const MapFile m = read_map(p);
    const MapSet& cg = last_set(m, "Mass Fractions", p);
    c.expect(cg.time == direct.time, std::string(id) + ": last plane \"" + cg.time + "\", direct \"" + direct.time + "\"");
    c.expect(cg.values.size() == direct.values.size(), std::string(id) + ": another number of cells");
    for (std::size_t n = 0; n < direct.values.size() && n < cg.values.size(); ++n) {
      const double d = direct.values[n];
      c.expect(std::abs(cg.values[n] - d) <= std::max(1e-6 * std::abs(d), 2e-7),
               std::string(id) + " cell " + std::to_string(n + 1) + ": " + str(cg.values[n]) + ", direct " + str(d));
    }
  }
  return c.failed;
}

// The water table of each interior column from the last map planes (the
// head of its free-surface cell) against Dupuit's h^2 linear in x between
// 10 m and 6 m, within 0.1 m; the last step's inflow equal to its outflow.
int check_unconfined(const fs::path& dir) {
  Checks c;
  const fs::path p2 = dir / "Pmap2.run1";
  const MapFile m = read_map(p2);
  const MapSet& index = last_set(m, "Free surface index array", p2);
  const MapSet& head = last_set(m, "Head (local density)", p2);
  const double length = m.x.back() - m.x.front();
  for (int i = 2; i < m.nx; ++i) {
    const int node = static_cast<int>(index.values[i - 1]);
    if (node < 1) {
      c.expect(false, "unconfined: column " + std::to_string(i) + " is dry");
      continue;
    }
    const double x = m.x[i - 1] - m.x.front();
    const double want = std::sqrt(100 - (100 - 36) * x / length);
    const double h = head.values[node - 1];
    c.expect(std::abs(h - want) <= 0.1, "unconfined at x = " + str(x) + ": water table " + str(h) + ", Dupuit " + str(want));
  }
  const std::vector<Section> balances = step_sections(read_lines(dir / "O.bal.run1"));
  if (balances.empty()) throw LayoutFault("O.bal.run1: no balance sections");
  const StepAmounts a = step_amounts(balances.back(), "Fluid");
  c.expect(a.in > 0 && std::abs(a.in - a.out) <= 1e-4 * a.in, "unconfined: inflow " + str(a.in) + ", outflow " + str(a.out));
  return c.failed;
}

// The restarted run (run2, from the dump of run1 at step 125) prints the
// same balance sections and map planes as run1 for the steps after the dump.
int check_restart(const fs::path& dir) {
  Checks c;
  auto after_dump = [](const std::vector<Section>& all) {
    std::map<int, std::vector<std::string>> v;
    for (const Section& s : all)
      if (s.step > 125) v[s.step] = s.lines;
    return v;
  };
  const auto whole = after_dump(step_sections(read_lines(dir / "O.bal.run1")));
  const auto restarted = after_dump(step_sections(read_lines(dir / "O.bal.run2")));
  c.expect(!whole.empty(), "restart: no balance sections after the dump");
  c.expect(whole.size() == restarted.size(),
           "restart: " + std::to_string(restarted.size()) + " sections after the dump, " + std::to_string(whole.size()) +
               " in the whole run");
  for (const auto& [step, lines] : whole) {
    const auto it = restarted.find(step);
    c.expect(it != restarted.end() && it->second == lines, "restart: balance of step " + std::to_string(step) + " differs");
  }
  // Map sets of the steps after the dump, by time label and name.
  const MapFile m1 = read_map(dir / "Pmap.run1");
  const MapFile m2 = read_map(dir / "Pmap.run2");
  std::map<std::pair<std::string, std::string>, const std::vector<double>*> later;
  for (const MapSet& s : m1.sets)
    if (map_step(s) > 125) later[{s.time, s.name}] = &s.values;
  std::size_t compared = 0;
  for (const MapSet& s : m2.sets) {
    if (map_step(s) == 0) continue;
    const auto it = later.find({s.time, s.name});
    c.expect(it != later.end() && *it->second == s.values, "restart: map set \"" + s.time + " " + s.name + "\" differs");
    ++compared;
  }
  c.expect(compared == later.size(),
           "restart: " + std::to_string(compared) + " map sets after the dump, " + std::to_string(later.size()) +
               " in the whole run");
  return c.failed;
}

// The Theis well function W(u) = E1(u) for 0 < u < 1, by its series.
double theis_w(double u) {
  double sum = -0.5772156649015329 - std::log(u);
  double term = 1;
  for (int n = 1; n < 60; ++n) {
    term *= -u / n;
    sum -= term / n;
  }
  return sum;
}

// The time of a set's time line, after its last "Time".
double map_time(const MapSet& set) {
  const auto at = set.time.rfind("Time");
  const std::vector<double> v = at == std::string::npos ? std::vector<double>{} : numbers(set.time.substr(at + 4));
  if (v.empty()) throw LayoutFault("no time in \"" + set.time + "\"");
  return v.front();
}

// The initial values of one quantity of a map file ("Pressures",
// "Temperatures") and those of its time planes, by step.
struct MapPlanes {
  const MapSet* initial = nullptr;
  std::map<int, const MapSet*> by_step;
};

MapPlanes map_planes(const MapFile& m, const fs::path& p, const std::string& name = "Pressures") {
  MapPlanes out;
  for (const MapSet& set : m.sets) {
    if (set.name != name) continue;
    if (map_step(set) == 0)
      out.initial = &set;
    else
      out.by_step[map_step(set)] = &set;
  }
  if (!out.initial || out.by_step.empty()) throw LayoutFault(p.string() + ": no initial " + name + " or no time planes");
  return out;
}

// Production of 1e-3 m^3/s from a confined aquifer 10 m thick (k 1e-12 m^2,
// porosity 0.2, matrix compressibility 1e-9 1/Pa, fluid 4.4e-10 1/Pa, mu
// 1e-3 Pa s): the drawdown of the map-file pressures against the initial
// plane, the mean of the two node layers, linear in ln r between the nodes
// around r, within 2 % of Q mu / (4 pi k b) W(r^2 S mu / (4 k t)) at 50 m
// and 200 m at 1e6 s and at 20 m at 2e5 s.
int check_rz_theis(const fs::path& dir) {
  constexpr double kRate = 1e-3, kPermeability = 1e-12, kThickness = 10, kViscosity = 1e-3;
  constexpr double kStorage = 1e-9 + 0.2 * 4.4e-10;
  auto theis = [&](double r, double t) {
    const double u = r * r * kStorage * kViscosity / (4 * kPermeability * t);
    return kRate * kViscosity / (4 * M_PI * kPermeability * kThickness) * theis_w(u);
  };
  Checks c;
  // The oracle itself: about 5.45 m of water at 50 m after 1e6 s.
  c.expect(std::abs(theis(50, 1e6) / (1000 * 9.80665) - 5.45) <= 0.01, "rz_theis: Theis gives " + str(theis(50, 1e6)));

  const fs::path p = dir / "Pmap.run1";
  const MapFile m = read_map(p);
  if (m.ny != 1 || m.nz != 2 || m.nx < 3) throw LayoutFault(p.string() + ": not the grid of the case");
  const MapPlanes by_step = map_planes(m, p);
  const MapSet* initial = by_step.initial;
  std::map<double, const MapSet*> planes;
  for (const auto& [step, set] : by_step.by_step) planes[map_time(*set)] = set;
  auto drawdown = [&](const MapSet& at, double r) {
    int i = 1;  // nodes i and i + 1 (from 1) around r
    while (i < m.nx - 1 && m.x[i] < r) ++i;
    const double w = std::log(r / m.x[i - 1]) / std::log(m.x[i] / m.x[i - 1]);
    double sum = 0;
    for (int k = 1; k <= 2; ++k) {
      const int n = (k - 1) * m.nx + i - 1;  // index of node (i, 1, k)
      sum += (1 - w) * (initial->values[n] - at.values[n]) + w * (initial->values[n + 1] - at.values[n + 1]);
    }
    return sum / 2;
  };
  const struct {
    double r, t;
  } points[] = {{50, 1e6}, {200, 1e6}, {20, 2e5}};
  for (const auto& pt : points) {
    const auto it = planes.find(pt.t);
    if (it == planes.end()) {
      c.expect(false, "rz_theis: no pressures at t = " + str(pt.t));
      continue;
    }
    const double got = drawdown(*it->second, pt.r);
    const double want = theis(pt.r, pt.t);
    c.expect(std::abs(got / want - 1) <= 0.02,
             "rz_theis at r = " + str(pt.r) + ", t = " + str(pt.t) + ": drawdown " + str(got) + " Pa, Theis " + str(want));
  }
  return c.failed;
}

// The first well's lines of one step of the well summary: its fluid rate
// (positive injecting), cumulative production and injection, the pressure
// of its top completion cell and its layer flows, from layer 1 up.
struct WellStep {
  int step = 0;
  Printed rate, produced, injected, cell_pressure;
  std::vector<Printed> layers;
};

// The numbers of the first line below the ruler after the caption.
std::vector<std::string> first_row(const Section& s, const std::string& caption) {
  const std::size_t ruler = find_caption(s, "---", find_caption(s, caption));
  if (ruler + 1 >= s.lines.size()) throw LayoutFault("step " + std::to_string(s.step) + ": nothing below \"" + caption + "\"");
  const std::vector<std::string> t = number_tokens(s.lines[ruler + 1]);
  if (t.size() < 2 || t[0] != "1")
    throw LayoutFault("step " + std::to_string(s.step) + ": no line of well 1 below \"" + caption + "\"");
  return t;
}

// Well 1's rates per layer of the table under the caption, from layer 1 up:
// rows "k rate" from the top layer down, then a blank line.
std::vector<Printed> layer_rates(const Section& s, const std::string& caption) {
  std::vector<Printed> layers;
  for (std::size_t i = find_caption(s, "---", find_caption(s, caption)) + 1;
       i < s.lines.size() && !trimmed(s.lines[i]).empty(); ++i) {
    const std::vector<std::string> t = number_tokens(s.lines[i]);
    if (t.size() != 2) throw LayoutFault("step " + std::to_string(s.step) + ": layer line \"" + s.lines[i] + "\"");
    layers.insert(layers.begin(), printed(t[1]));
  }
  return layers;
}

std::vector<WellStep> well_steps(const fs::path& p) {
  std::vector<WellStep> out;
  for (const Section& s : step_sections(read_lines(p))) {
    WellStep w;
    w.step = s.step;
    w.rate = printed(first_row(s, "Flow Rates (positive is injection)")[1]);
    const std::vector<std::string> cumulative = first_row(s, "Cumulative Production");
    if (cumulative.size() != 3) throw LayoutFault(p.string() + ": step " + std::to_string(s.step) + ": cumulative line");
    w.produced = printed(cumulative[1]);
    w.injected = printed(cumulative[2]);
    w.cell_pressure = printed(first_row(s, "The following parameters are averages")[1]);
    w.layers = layer_rates(s, "Current Fluid Production(-)/Injection(+) Rates");
    out.push_back(w);
  }
  return out;
}

// Injection (run1) and production (run2) of the same 1e-3 m^3/s: the rate
// has the sign of the run and its size, the top completion cell moves away
// from its initial pressure that way, and in the last map plane every node
// does too, less with every node outwards, the production's drawdown
// mirroring the injection's rise within 1 %. Pressures are printed to 7
// digits, so 1e-6 of the pressure is the noise of a change.
int check_rz_signs(const fs::path& dir) {
  Checks c;
  std::vector<double> change[2];
  for (int run = 0; run < 2; ++run) {
    const std::string id = "run" + std::to_string(run + 1);
    const double sign = run == 0 ? 1 : -1;
    const std::string what = "rz_signs " + std::string(run == 0 ? "injection" : "production");
    const fs::path pm = dir / ("Pmap." + id);
    const MapFile m = read_map(pm);
    if (m.ny != 1 || m.nz != 2 || m.nx < 3) throw LayoutFault(pm.string() + ": not the grid of the case");
    const MapPlanes planes = map_planes(m, pm);
    const MapSet& last = *planes.by_step.rbegin()->second;
    c.expect(planes.by_step.rbegin()->first == 10, what + ": last plane \"" + last.time + "\"");
    const std::vector<double>& p0 = planes.initial->values;
    const double top0 = p0[m.nx];  // node (1, 1, 2)

    const std::vector<WellStep> wells = well_steps(dir / ("O.wel." + id));
    c.expect(wells.size() == 10, what + ": " + std::to_string(wells.size()) + " well summaries, 10 expected");
    for (const WellStep& w : wells) {
      const std::string at = what + " step " + std::to_string(w.step);
      // 1e-3 m^3/s of water near 1000 kg/m^3.
      c.expect(sign * w.rate.value > 0 && std::abs(std::abs(w.rate.value) - 1) <= 0.01, at + ": rate " + str(w.rate.value));
      c.expect(sign * (w.cell_pressure.value - top0) > w.cell_pressure.half,
               at + ": top completion cell at " + str(w.cell_pressure.value) + " Pa from " + str(top0));
      c.expect(run == 0 ? w.produced.value == 0 && w.injected.value > 0 : w.injected.value == 0 && w.produced.value > 0,
               at + ": produced " + str(w.produced.value) + ", injected " + str(w.injected.value));
    }

    for (std::size_t n = 0; n < p0.size(); ++n) change[run].push_back(last.values[n] - p0[n]);
    for (int k = 0; k < 2; ++k) {
      for (int i = 0; i < m.nx; ++i) {
        const std::size_t n = static_cast<std::size_t>(k * m.nx + i);
        const double noise = 1e-6 * std::abs(p0[n]);
        const double d = sign * change[run][n];
        c.expect(i == 0 ? d > 1e3 * noise : d >= -noise,
                 what + " node " + std::to_string(i + 1) + ", layer " + std::to_string(k + 1) + ": change " + str(change[run][n]));
        if (i > 0)
          c.expect(d <= sign * change[run][n - 1] + noise,
                   what + " node " + std::to_string(i + 1) + ", layer " + std::to_string(k + 1) + ": change " +
                       str(change[run][n]) + " beyond " + str(change[run][n - 1]) + " nearer the well");
      }
    }
  }
  const double largest = std::abs(change[0][0]);
  for (std::size_t n = 0; n < change[0].size(); ++n)
    c.expect(std::abs(change[0][n] + change[1][n]) <= 0.01 * largest,
             "rz_signs node " + std::to_string(n + 1) + ": rise " + str(change[0][n]) + ", fall " + str(change[1][n]));
  return c.failed;
}

// Production from a well completed in layers that only the bore joins (no
// vertical permeability), the layers alike but for their thickness, which
// gives each its share of the rate. Every step: the printed layer flows add
// up to the printed rate (the layer flows have 3 digits, the rate 4: the sum
// is held to the rounding of the printed digits, not to 1e-10) and stand in
// the ratio of the shares within 1 %; the balance's well amount is the rate
// over the step, the region's fluid changes by it with a residual of at
// most 1e-4 of it, step by step and since the start, and the cumulative
// well line is the well's cumulative production. Each layer takes just its
// share through the bore, so in each map plane all layers show the same
// drawdown at every radius, within 1e-3 of the drawdown at the well.
int check_rz_layers(const fs::path& dir, const std::vector<double>& shares) {
  Checks c;
  const int nz = static_cast<int>(shares.size());
  const std::vector<WellStep> wells = well_steps(dir / "O.wel.run1");
  const std::vector<Section> balances = step_sections(read_lines(dir / "O.bal.run1"));
  c.expect(wells.size() == 10 && balances.size() == 10,
           "rz_layers: " + std::to_string(wells.size()) + " well summaries and " + std::to_string(balances.size()) +
               " balances, 10 expected");
  double time = 0, well_sum = 0, well_sum_half = 0;
  for (std::size_t n = 0; n < wells.size() && n < balances.size(); ++n) {
    const WellStep& w = wells[n];
    const Section& b = balances[n];
    const std::string at = "rz_layers step " + std::to_string(w.step);
    if (b.step != w.step) throw LayoutFault(at + ": balance of step " + std::to_string(b.step));
    if (static_cast<int>(w.layers.size()) != nz) throw LayoutFault(at + ": " + std::to_string(w.layers.size()) + " layer flows");
    const double q = w.rate.value;
    c.expect(q < 0, at + ": rate " + str(q));
    double sum = 0, sum_half = w.rate.half;
    for (int k = 0; k < nz; ++k) {
      const Printed& l = w.layers[static_cast<std::size_t>(k)];
      sum += l.value;
      sum_half += l.half;
      c.expect(l.value * q > 0, at + ": layer " + std::to_string(k + 1) + " flow " + str(l.value));
      for (int j = 0; j < k; ++j) {
        const double ratio = (l.value / shares[static_cast<std::size_t>(k)]) /
                             (w.layers[static_cast<std::size_t>(j)].value / shares[static_cast<std::size_t>(j)]);
        c.expect(std::abs(ratio - 1) <= 0.01,
                 at + ": layers " + std::to_string(k + 1) + " and " + std::to_string(j + 1) + " off their shares by " + str(ratio));
      }
    }
    c.expect(std::abs(sum - q) <= sum_half + 1e-10 * std::abs(q), at + ": layer flows add up to " + str(sum) + ", rate " + str(q));

    const double now = number_at(b, find_caption(b, "Time"), 0);
    const double dt = now - time;
    time = now;
    const StepAmounts a = step_amounts(b, "Fluid");
    const Printed well = printed(number_tokens(b.lines[find_caption(b, "Step total well fluid net inflow")]).back());
    c.expect(std::abs(well.value - q * dt) <= w.rate.half * dt + well.half,
             at + ": well net inflow " + str(well.value) + ", rate over the step " + str(q * dt));
    c.expect(std::abs(a.change - well.value) <= 1e-4 * std::abs(well.value) && std::abs(a.residual) <= 1e-4 * std::abs(well.value),
             at + ": change in region " + str(a.change) + ", well " + str(well.value) + ", residual " + str(a.residual));
    well_sum += well.value;
    well_sum_half += well.half;

    const std::size_t cum = find_caption(b, "Cumulative Summary");
    const double change = number_at(b, find_caption(b, "Change in fluid in region", cum), 0);
    const double residual = number_at(b, find_caption(b, "Residual imbalance", cum), 0);
    const Printed total = printed(number_tokens(b.lines[find_caption(b, "Cumulative well fluid net inflow", cum)]).back());
    c.expect(std::abs(total.value - (w.injected.value - w.produced.value)) <= total.half + w.injected.half + w.produced.half,
             at + ": cumulative well net inflow " + str(total.value) + ", well summary " +
                 str(w.injected.value - w.produced.value));
    c.expect(std::abs(total.value - well_sum) <= total.half + well_sum_half,
             at + ": cumulative well net inflow " + str(total.value) + ", sum of the steps " + str(well_sum));
    c.expect(std::abs(change - total.value) <= 1e-4 * std::abs(total.value) && std::abs(residual) <= 1e-4 * std::abs(total.value),
             at + ": cumulative change in region " + str(change) + ", well " + str(total.value) + ", residual " + str(residual));
  }

  const fs::path pm = dir / "Pmap.run1";
  const MapFile m = read_map(pm);
  if (m.ny != 1 || m.nz != nz || m.nx < 3) throw LayoutFault(pm.string() + ": not the grid of the case");
  const MapPlanes planes = map_planes(m, pm);
  const std::vector<double>& p0 = planes.initial->values;
  for (const auto& [step, plane] : planes.by_step) {
    auto drawdown = [&](int i, int k) {
      const std::size_t n = static_cast<std::size_t>((k - 1) * m.nx + i - 1);
      return p0[n] - plane->values[n];
    };
    const double well = drawdown(1, 1);
    c.expect(well > 0, "rz_layers plane of step " + std::to_string(step) + ": drawdown at the well " + str(well));
    for (int i = 1; i <= m.nx; ++i)
      for (int k = 2; k <= nz; ++k)
        c.expect(std::abs(drawdown(i, k) - drawdown(i, 1)) <= 1e-3 * well,
                 "rz_layers plane of step " + std::to_string(step) + ", node " + std::to_string(i) + ": drawdown " +
                     str(drawdown(i, k)) + " in layer " + std::to_string(k) + ", " + str(drawdown(i, 1)) + " in layer 1");
  }
  return c.failed;
}

// Water at 60 C of mass fraction 0.01 injected for ten steps, then the well
// shut in by a rate of 0 for ten more, on the axis of an r-z grid (run1, the
// rate shared by mobility) and in the middle of a Cartesian one (run2). The
// well's fluid, heat and solute rates are positive while it injects and
// exactly 0, in every layer too, once it is shut in; the cells of the well
// column (node 1 of each layer, the middle node of the 9 x 9 planes) cool
// from step to step after the shut-in, to the last printed digit; and no
// node is ever warmer or saltier than the injected water.
int check_well_shut_in(const fs::path& dir) {
  constexpr double kInjected = 60, kInjectedFraction = 0.01;
  constexpr int kSteps = 20, kShutAt = 11;
  Checks c;
  for (const std::string id : {"run1", "run2"}) {
    const std::string what = "well_shut_in " + id;
    std::vector<Section> sections = step_sections(read_lines(dir / ("O.wel." + id)));
    c.expect(sections.size() == kSteps, what + ": " + std::to_string(sections.size()) + " well summaries, 20 expected");
    for (const Section& s : sections) {
      const std::string at = what + " step " + std::to_string(s.step);
      const std::vector<std::string> row = first_row(s, "Flow Rates (positive is injection)");
      if (row.size() != 4) throw LayoutFault(at + ": no fluid, heat and solute rates");
      const bool shut = s.step >= kShutAt;
      for (std::size_t n = 1; n < 4; ++n) {
        const double rate = printed(row[n]).value;
        c.expect(shut ? rate == 0 : rate > 0, at + ": well rate " + row[n] + (shut ? ", shut in" : ", injecting"));
      }
      if (!shut) continue;
      for (const char* q : {"Heat", "Solute"})
        for (const Printed& l : layer_rates(s, std::string("Current ") + q + " Production(-)/Injection(+) Rates"))
          c.expect(l.value == 0, at + ": " + q + " rate " + str(l.value) + " in a layer of the shut-in well");
    }

    const fs::path pm = dir / ("Pmap." + id);
    const MapFile m = read_map(pm);
    const bool radial = m.ny == 1;
    if (m.nz != 2 || (!radial && (m.nx != 9 || m.ny != 9))) throw LayoutFault(pm.string() + ": not the grid of the case");
    const std::size_t nxy = static_cast<std::size_t>(m.nx * m.ny);
    const std::size_t column = radial ? 0 : nxy / 2;
    const MapPlanes temperatures = map_planes(m, pm, "Temperatures");
    const MapPlanes fractions = map_planes(m, pm, "Mass Fractions");
    c.expect(temperatures.by_step.size() == kSteps && fractions.by_step.size() == kSteps,
             what + ": " + std::to_string(temperatures.by_step.size()) + " map planes, 20 expected");
    for (const auto& [step, plane] : temperatures.by_step) {
      const std::string at = what + " plane of step " + std::to_string(step);
      // Map temperatures have two decimals, mass fractions seven digits.
      for (std::size_t n = 0; n < plane->values.size(); ++n)
        c.expect(plane->values[n] <= kInjected + 0.005, at + ": node " + std::to_string(n + 1) + " at " +
                                                             str(plane->values[n]) + " C");
      for (const double f : fractions.by_step.at(step)->values)
        c.expect(f <= kInjectedFraction * (1 + 5e-7), at + ": mass fraction " + str(f));
      if (step < kShutAt) continue;
      const MapSet& before = *temperatures.by_step.at(step - 1);
      for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t n = column + k * nxy;
        c.expect(plane->values[n] <= before.values[n] + 0.005,
                 at + ": the well cell of layer " + std::to_string(k + 1) + " warms from " + str(before.values[n]) +
                     " to " + str(plane->values[n]) + " C");
      }
    }
    const MapSet& shut = *temperatures.by_step.at(kShutAt - 1);
    const MapSet& last = *temperatures.by_step.at(kSteps);
    for (std::size_t k = 0; k < 2; ++k) {
      const std::size_t n = column + k * nxy;
      c.expect(last.values[n] < shut.values[n] && shut.values[n] > temperatures.initial->values[n],
               what + ": the well cell of layer " + std::to_string(k + 1) + " from " + str(temperatures.initial->values[n]) +
                   " to " + str(shut.values[n]) + " C while injecting and " + str(last.values[n]) + " C at the end");
    }
  }
  return c.failed;
}

// Hot water into the axis well of rz_hot_injection (run1 fully implicit,
// run2 centred, run3 centred at a limited datum pressure): in every step the
// well brings fluid with the enthalpy of water at 60 deg C and about 1 MPa
// (2.5204e5 J/kg by the tables), and, the fluid being incompressible and
// the rock rigid, the held outer column takes the same fluid away, with the
// enthalpy of the 20 deg C water there (8.503e4 J/kg), within 0.1 %. The
// rate is 1e-4 m^3/s of water, 2000 kg a step (the first centred step has
// only its new-level half), in run3 less once the datum holds at its limit.
// While run3's rate falls to the limit (steps 2 and 3) its enthalpy is not
// checked: a held well takes its fluid at the new rate in full, but its heat
// with the level-n share of the earlier rate. (The balances themselves are
// checked for every case.)
int check_rz_hot_injection(const fs::path& dir) {
  Checks c;
  constexpr double kStep = 1e-4 * 1000 * 2e4;
  for (const char* id : {"run1", "run2", "run3"}) {
    const std::string run = id;
    const std::vector<Section> steps = step_sections(read_lines(dir / ("O.bal." + run)));
    c.expect(steps.size() == 10, run + ": " + std::to_string(steps.size()) + " balances, 10 expected");
    for (const Section& s : steps) {
      const std::string at = run + " step " + std::to_string(s.step);
      auto amount = [&](std::size_t line) { return printed(number_tokens(s.lines[line]).back()).value; };
      const double well = amount(find_caption(s, "Step total well fluid net inflow"));
      const double well_heat = amount(find_caption(s, "Step total well heat net inflow"));
      const double held = amount(find_caption(s, "Step total specified pressure b.c. fluid net inflow"));
      const double held_heat = amount(find_caption(s, "Step total specified or associated temperature b.c.") + 1);
      c.expect(well > 0, at + ": well fluid " + str(well));
      if (run != "run3" || s.step == 1 || s.step >= 4)
        c.expect(std::abs(well_heat / well / 2.5204e5 - 1) <= 1e-3, at + ": well enthalpy " + str(well_heat / well));
      c.expect(std::abs(held + well) <= 1e-6 * well, at + ": outer column " + str(held) + ", well " + str(well));
      c.expect(std::abs(held_heat / held / 8.503e4 - 1) <= 1e-3, at + ": outer enthalpy " + str(held_heat / held));
      const double full = s.step == 1 && run != "run1" ? kStep / 2 : kStep;
      if (run == "run3" && s.step >= 3)
        c.expect(well < 0.95 * full, at + ": well fluid " + str(well) + " at the limit");
      else if (run != "run3")
        c.expect(std::abs(well - full) <= 1e-6 * full, at + ": well fluid " + str(well) + ", " + str(full) + " expected");
    }
  }
  return c.failed;
}

// The balance of one quantity ("Fluid", "Heat", "Solute") over a step or
// over the run as printed in a balance summary: amounts, and the printed
// fractional imbalance.
struct PrintedBalance {
  Printed in, out, change, decayed, residual;
  std::string fraction;
};

// The block of the quantity after the line at `from`: the step block gives a
// rate and an amount per line, the cumulative block the amount only.
std::optional<PrintedBalance> printed_balance(const Section& s, const std::string& quantity, std::size_t from,
                                              std::size_t to, bool cumulative) {
  std::size_t at = from;
  while (at < to && !starts_with(trimmed(s.lines[at]), quantity + " inflow")) ++at;
  if (at == to) return std::nullopt;
  auto amount = [&](std::size_t line) {
    const std::vector<std::string> v = number_tokens(s.lines[line]);
    const std::size_t n = cumulative ? 0 : 1;
    if (v.size() <= n) throw LayoutFault("step " + std::to_string(s.step) + ": no amount in \"" + s.lines[line] + "\"");
    return printed(v[n]);
  };
  std::string lower = quantity;
  lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
  PrintedBalance b;
  b.in = amount(at);
  b.out = amount(find_caption(s, quantity + " outflow", at));
  b.change = amount(find_caption(s, "Change in " + lower + " in region", at));
  const std::size_t residual = find_caption(s, "Residual imbalance", at);
  b.residual = amount(residual);
  for (std::size_t i = at; i < residual; ++i)
    if (starts_with(trimmed(s.lines[i]), "Solute amount decayed")) {
      // An amount without a rate, in the step block too.
      const std::vector<std::string> v = number_tokens(s.lines[i]);
      if (!v.empty()) b.decayed = printed(v.back());
    }
  const std::size_t fraction = find_caption(s, "Fractional imbalance", residual);
  const std::vector<std::string> words = tokens(s.lines[fraction]);
  b.fraction = words.empty() ? "" : words.back();
  return b;
}

// A line "quantity step-bound cumulative-bound [run ...]" of a case's
// balance_bounds file; comment lines, which give the reasons, begin with #.
struct BalanceBound {
  std::string quantity;
  double step = 1e-9, cumulative = 1e-9;
  std::vector<std::string> runs;  // every run when empty
};

std::vector<BalanceBound> balance_bounds(const fs::path& file) {
  std::vector<BalanceBound> v;
  if (!fs::exists(file)) return v;
  for (const std::string& l : read_lines(file)) {
    const std::vector<std::string> w = tokens(l);
    if (w.empty() || w[0][0] == '#') continue;
    if (w.size() < 3 || !real_of(w[1]) || !real_of(w[2])) throw LayoutFault(file.string() + ": bad line \"" + l + "\"");
    v.push_back({w[0], *real_of(w[1]), *real_of(w[2]), {w.begin() + 3, w.end()}});
  }
  return v;
}

// Every balance summary the runs of a case wrote: in every step and since
// the start, for fluid, heat and solute, the residual is the change in the
// region less the net inflow (plus the decayed solute) to the printed digits,
// its fraction of the largest of the change, the inflow and the outflow is
// within the case's bound (1e-9 unless its balance_bounds file gives
// another, with the reason), or, where nothing came in or went out, its
// fraction of the amount in the region is (a bound of 1e-9 is taken as
// 1e-12 there, the rounding of the amount); and the printed fraction is that
// fraction (0 when nothing moved and nothing changed), not a field of
// asterisks.
int check_balances(const fs::path& dir, const fs::path& case_dir) {
  Checks c;
  const std::vector<BalanceBound> bounds = balance_bounds(case_dir / "balance_bounds");
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("O.bal.", 0) == 0) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    const std::string run = f.filename().string().substr(6);
    for (const Section& s : step_sections(read_lines(f))) {
      const std::size_t cum = find_caption(s, "Cumulative Summary");
      for (const std::string q : {"Fluid", "Heat", "Solute"}) {
        std::string lower = q;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        BalanceBound bound{lower, 1e-9, 1e-9, {}};
        for (const BalanceBound& b : bounds)
          if (b.quantity == lower && (b.runs.empty() || std::find(b.runs.begin(), b.runs.end(), run) != b.runs.end()))
            bound = b;
        for (const bool cumulative : {false, true}) {
          const auto b = printed_balance(s, q, cumulative ? cum : 0, cumulative ? s.lines.size() : cum, cumulative);
          if (!b) continue;
          const std::string at = f.filename().string() + " step " + std::to_string(s.step) + " " + lower +
                                 (cumulative ? " since the start" : "");
          const double net = b->change.value - b->in.value + b->out.value + b->decayed.value;
          const double digits = b->change.half + b->in.half + b->out.half + b->decayed.half + b->residual.half;
          c.expect(std::abs(b->residual.value - net) <= digits + 1e-12 * std::abs(b->in.value),
                   at + ": residual " + str(b->residual.value) + ", change less net inflow " + str(net));
          const double scale = std::max({std::abs(b->change.value), b->in.value, b->out.value});
          const double fraction = scale > 0 ? b->residual.value / scale : 0;
          const double limit = cumulative ? bound.cumulative : bound.step;
          if (b->in.value == 0 && b->out.value == 0) {
            // Nothing came in or went out: the fraction shows any change,
            // rounding too, as the whole; the residual is measured against
            // the amount in the region instead.
            const double amount = std::abs(printed(number_tokens(s.lines[find_caption(s, q + " in region", cum)])[0]).value);
            c.expect(std::abs(b->residual.value) <= (limit > 1e-9 ? limit : 1e-12) * amount,
                     at + ": residual " + str(b->residual.value) + " without flows, in region " + str(amount));
          } else {
            c.expect(std::abs(fraction) <= limit, at + ": fractional residual " + str(fraction) + " beyond " + str(limit));
          }
          const auto shown = real_of(b->fraction);
          c.expect(shown && std::abs(*shown - fraction) <= 5.0001e-5,
                   at + ": fraction printed \"" + b->fraction + "\", " + str(fraction) + " computed");
        }
      }
    }
  }
  return c.failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "balance") {
    try {
      const int failed = check_balances(argv[2], argv[3]);
      if (failed > 0) std::cerr << "balance: " << failed << " checks failed\n";
      return failed > 0 ? 1 : 0;
    } catch (const LayoutFault& e) {
      std::cerr << "balance: " << e.what() << "\n";
      return 2;
    }
  }
  if (argc != 3) {
    std::cerr << "usage: check_case <kind> <run directory>\n"
                 "       check_case balance <run directory> <case directory>\n";
    return 2;
  }
  const std::string kind = argv[1];
  const fs::path dir = argv[2];
  const std::map<std::string, std::function<int()>> kinds{
      {"leakage_theta1", [&] { return check_leakage(dir, 1); }},
      {"leakage_theta_half", [&] { return check_leakage(dir, 0.5); }},
      {"decay", [&] { return check_decay(dir); }},
      {"advection_dispersion", [&] { return check_advection_dispersion(dir); }},
      {"heat_conduction", [&] { return check_heat_conduction(dir); }},
      {"hydrostatic_stillness", [&] { return check_stillness(dir); }},
      {"solver_equivalence", [&] { return check_solvers(dir); }},
      {"unconfined_flow", [&] { return check_unconfined(dir); }},
      {"restart_equivalence", [&] { return check_restart(dir); }},
      {"rz_theis", [&] { return check_rz_theis(dir); }},
      {"rz_theis_half", [&] { return check_rz_theis(dir); }},
      {"rz_signs", [&] { return check_rz_signs(dir); }},
      {"rz_two_layers", [&] { return check_rz_layers(dir, {0.5, 0.5}); }},
      {"rz_three_layers", [&] { return check_rz_layers(dir, {0.25, 0.5, 0.25}); }},
      {"well_shut_in", [&] { return check_well_shut_in(dir); }},
      {"rz_hot_injection", [&] { return check_rz_hot_injection(dir); }},
  };
  const auto it = kinds.find(kind);
  if (it == kinds.end()) {
    std::cerr << "check_case: no checks of kind " << kind << "\n";
    return 2;
  }
  try {
    const int failed = it->second();
    if (failed > 0) std::cerr << kind << ": " << failed << " checks failed\n";
    return failed > 0 ? 1 : 0;
  } catch (const LayoutFault& e) {
    std::cerr << kind << ": " << e.what() << "\n";
    return 2;
  }
}
