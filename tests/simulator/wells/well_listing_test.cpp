// The well file of whole runs on the Cartesian grid of the Theis case: the
// well summaries at their print times against the model's rates, the plot
// records against the summaries, the cumulative amounts against the global
// balance, and the riser rows of the well-rate iteration against the riser
// profiles they close.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulator/driver/driver.h"
#include "simulator/model/sim.h"
#include "simulator/output/output.h"
#include "tests/common/io/temp_dir.h"
#include "tests/simulator/support/tiny_sim.h"

namespace vorax {
namespace {

const std::filesystem::path kCases{VORAX_CASES_DIR};
constexpr char kPeriods[] = "C -- periods --\n";
constexpr char kOneWell[] = "1 200. 200. 0. 10. 0.2 10\nC 2.13.2 WCF, 2.13.3 WSF\n1.\n1.\nEND\n";
constexpr char kStepHead[] = "*** Output at End of Time Step No.";
// Where the cumulative injection of a well and of all wells begins.
constexpr std::size_t kInjectionColumn = 65;

using Lines = std::vector<std::string>;

Lines lines_of(const std::string& text) {
  Lines out;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos) to = text.size();
    std::string l = text.substr(from, to - from);
    l.erase(l.find_last_not_of(' ') + 1);
    out.push_back(l);
    from = to + 1;
  }
  return out;
}

// A number in columns [from, from + width) of a line, 1-based as the layouts count.
real8 field(const std::string& line, std::size_t from, std::size_t width) {
  EXPECT_GE(line.size(), from - 1) << line;
  if (line.size() < from - 1) return std::nan("");
  return std::stod(line.substr(from - 1, width));
}

bool starts(const std::string& line, const std::string& head) { return line.compare(0, head.size(), head) == 0; }

// Equal to the digits printed: a relative difference within half a unit of
// the last of `digits` significant digits.
void expect_printed(real8 printed, real8 value, int digits, const std::string& what) {
  const real8 tol = 0.5 * std::pow(10.0, 1 - digits) * std::abs(value) * 1.0000001;
  EXPECT_NEAR(printed, value, tol) << what;
}

struct Files {
  int status = -1;
  std::string owel, plot, obal, clog;
};

Files run_input(const std::string& input, const std::function<void(const Sim&)>& watch) {
  testing::TempDir dir;
  testing::write_file(dir.path() / "case.dat", input);
  test::TestSim t(testing::read_file(kCases / "theis_well" / "answers"));
  Stages st = default_stages();
  st.write5 = [&watch](Sim& s) {
    if (!s.mcc.errexe) watch(s);
    write5(s);
  };
  Files f;
  f.status = run(t.s, st);
  f.owel = testing::read_file(dir.path() / "O.wel.run1");
  f.plot = testing::read_file(dir.path() / "Plot.run1");
  f.obal = testing::read_file(dir.path() / "O.bal.run1");
  f.clog = testing::read_file(dir.path() / "Clog.run1");
  return f;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The Theis case with its wells replaced and one period of fixed steps of
// 25000 s to `end`, the well summary and the global balance every
// `every` steps.
std::string theis_with(const std::string& count, const std::string& wells, const std::string& records, int end,
                       int every) {
  std::string input = testing::read_file(kCases / "theis_well" / "input" / "case.dat");
  input = replaced(input, "0 0 0 0 0 0 1\n", count);
  input = replaced(input, kOneWell, wells);
  input = replaced(input, "C 2.23.5 PLTTEM\nF\n", "C 2.23.5 PLTTEM\nT\n");
  input.resize(input.find(kPeriods) + sizeof kPeriods - 1);
  char text[1024];
  std::snprintf(text, sizeof text,
                "C 3.1 THRU\nF\nC 3.2.1 RDWTD\nT\nC 3.2.2 IWEL, QWV, PWSURS, PWKT, TWSRKT, CWKT\n%sEND\n"
                "C 3.8.1 RDCALC\nT\nC 3.8.2 AUTOTS\nF\nC 3.8.3A DELTIM\n25000.\nC 3.8.4 TIMCHG\n%d.\n"
                "C 3.9.1 PRISLM, PRIKD, PRIPTC, PRIDV, PRIVEL, PRIGFB, PRIBCF, PRIWEL\n0. 0. 0. 0. 0. %d. 0. %d.\n"
                "C 3.9.3 CHKPTD, PRICPD, SAVLDO\nF 0. F\nC 3.10.1 CNTMAP, VECMAP, PRIMAP\nF F 0.\nC 3.99 THRU\nT\n",
                records.c_str(), end, every, every);
  return input + text;
}

// The lines of the summaries, one entry per summary, by its step number.
std::map<int, Lines> summaries(const std::string& owel) {
  std::map<int, Lines> out;
  Lines* at = nullptr;
  for (const std::string& l : lines_of(owel)) {
    const std::size_t head = l.find(kStepHead);
    if (head != std::string::npos) at = &out[std::stoi(l.substr(head + sizeof kStepHead - 1))];
    if (at) at->push_back(l);
  }
  return out;
}

// The line `offset` lines after the first that begins with `head`.
std::string after(const Lines& lines, const std::string& head, int offset) {
  const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return starts(l, head); });
  EXPECT_NE(at, lines.end()) << head;
  if (at == lines.end() || lines.end() - at <= offset) return {};
  return at[offset];
}

struct StepRates {
  real8 time = 0;
  std::vector<real8> qwm;
};

// Two wells, a producer and an injector at specified rates: at each of the
// three print times the summary's rates are the model's, each plot record
// repeats the time and datum pressure of its summary, and the cumulative
// amounts add up the rates of every step and close the global balance.
TEST(WellListing, SummariesAndPlotRecordsOfATwoWellRun) {
  const std::string wells = std::string("1 200. 200. 0. 10. 0.2 10\nC 2.13.2 WCF, 2.13.3 WSF\n1.\n1.\n") +
                            "2 300. 200. 0. 10. 0.2 10\n1.\n1.\nEND\n";
  const std::string input =
      theis_with("0 0 0 0 0 0 2\n", wells, "1 -1.E-3 0. 0. 15. 0.\n2 5.E-4 0. 0. 15. 0.\n", 225000, 3);
  std::map<int, StepRates> steps;
  const Files f = run_input(input, [&](const Sim& s) {
    steps[s.mcv.itime] = {s.mcv.time, {s.mcw.qwm(1), s.mcw.qwm(2)}};
  });
  EXPECT_EQ(f.status, kStatusNormal);
  ASSERT_EQ(steps.size(), 9u);

  const std::map<int, Lines> sums = summaries(f.owel);
  std::vector<int> printed;
  for (const auto& [n, lines] : sums) printed.push_back(n);
  ASSERT_EQ(printed, (std::vector<int>{3, 6, 9}));

  // The plot records after the two initial ones, in the order of the summaries.
  const Lines plot = lines_of(f.plot);
  const auto head = std::find_if(plot.begin(), plot.end(), [](const std::string& l) { return l.find("den_wd") != std::string::npos; });
  ASSERT_NE(head, plot.end());
  const Lines records(head + 3, plot.end());
  ASSERT_EQ(records.size(), 6u);

  real8 produced = 0, injected = 0;
  std::size_t r = 0;
  for (const auto& [n, lines] : sums) {
    for (int step = n - 2; step <= n; ++step) {
      produced -= steps[step].qwm[0] * 25000;
      injected += steps[step].qwm[1] * 25000;
    }
    const std::string at = "step " + std::to_string(n);
    const real8 time = field(after(lines, "     Time ....", 0), 66, 13);
    expect_printed(time, steps[n].time, 6, at);
    const std::string rates = "  No.               (kg/s)";
    for (int w = 1; w <= 2; ++w) {
      const std::string rate = after(lines, rates, 1 + w);
      EXPECT_EQ(field(rate, 1, 4), w) << rate;
      expect_printed(field(rate, 20, 12), steps[n].qwm[w - 1], 4, at + " rate " + rate);
    }
    // Production totals are positive.
    expect_printed(field(after(lines, " Total - Production", 0), 20, 12), -steps[n].qwm[0], 4, at);
    expect_printed(field(after(lines, "       - Injection", 0), 20, 12), steps[n].qwm[1], 4, at);

    const std::string cumulative = "  No.                 (kg)";
    const std::string c1 = after(lines, cumulative, 2);
    const std::string c2 = after(lines, cumulative, 3);
    expect_printed(field(c1, 20, 12), produced, 4, at + " " + c1);
    EXPECT_EQ(field(c1, kInjectionColumn, 12), 0) << c1;
    EXPECT_EQ(field(c2, 20, 12), 0) << c2;
    expect_printed(field(c2, kInjectionColumn, 12), injected, 4, at + " " + c2);
    expect_printed(field(after(lines, cumulative, 5), 20, 12), produced, 4, at + " total production");
    expect_printed(field(after(lines, cumulative, 6), kInjectionColumn, 12), injected, 4, at + " total injection");

    for (int w = 1; w <= 2; ++w) {
      const std::string bore = after(lines, "                (Pa)", 1 + w);
      const std::string& rec = records[r++];
      EXPECT_EQ(field(rec, 9, 5), w) << rec;
      expect_printed(field(rec, 14, 12), time, 5, at + " " + rec);
      // The datum pressure: 5 digits in the record, 5 in the line.
      expect_printed(field(rec, 26, 12), field(bore, 33, 12), 5, at + " " + rec + " / " + bore);
      expect_printed(field(rec, 14 + 12 * 6, 12), 1000, 2, rec);  // the density of the top cell
    }
  }

  // The balance's cumulative well net inflow and its cumulative inflow and
  // outflow (wells are the only boundary) against the well totals, as printed.
  const std::map<int, Lines> balances = summaries(f.obal);
  ASSERT_EQ(balances.size(), 3u);
  for (const auto& [n, lines] : balances) {
    const Lines& wel = sums.at(n);
    const std::string cumulative = "  No.                 (kg)";
    const real8 p = field(after(wel, cumulative, 5), 20, 12);
    const real8 i = field(after(wel, cumulative, 6), kInjectionColumn, 12);
    const auto balance = [&](const std::string& caption) {
      const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return starts(l, caption); });
      EXPECT_NE(it, lines.end()) << caption;
      return it == lines.end() ? std::nan("") : field(*it, 62, 14);
    };
    expect_printed(balance(" Cumulative well fluid net inflow"), i - p, 4, "net inflow at step " + std::to_string(n));
    const auto cum = std::find(lines.begin(), lines.end(), "               Cumulative Summary");
    ASSERT_NE(cum, lines.end());
    const Lines run(cum, lines.end());
    const auto in_run = [&](const std::string& caption) {
      const auto it = std::find_if(run.begin(), run.end(), [&](const std::string& l) { return starts(l, caption); });
      EXPECT_NE(it, run.end()) << caption;
      return it == run.end() ? std::nan("") : field(*it, 62, 14);
    };
    expect_printed(in_run(" Fluid inflow"), i, 4, "inflow");
    expect_printed(in_run(" Fluid outflow"), p, 4, "outflow");
  }
}

// The profile of one riser integration as the well file shows it.
struct Profile {
  int well = 0;
  real8 inlet = 0;  // pressure, Pa
  real8 rate = 0;   // kg/s
  std::vector<real8> z, p;
  std::size_t last = 0;  // index of its last line
};

// A row of the well-rate iteration and the head above it.
struct IterationRow {
  std::string head;
  int well = 0, pass = 0, riser = 0;
  real8 rate = 0, inlet = 0, outlet = 0;
  const Profile* profile = nullptr;  // the integration it closes
};

constexpr char kRiserTitle[] = "Integration of Pressure and Temperature in Well Riser  -- Well No.";
constexpr char kIterationHead[] = "     well iteration iteration";

real8 last_number(const std::string& line) { return std::stod(line.substr(line.find_last_of(' ') + 1)); }

void read_listing(const Lines& lines, std::vector<Profile>& profiles, std::vector<IterationRow>& rows) {
  profiles.reserve(lines.size());
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    if (l.find(kRiserTitle) != std::string::npos) {
      ASSERT_LT(n + 10, lines.size());
      Profile pr;
      pr.well = std::stoi(l.substr(l.find(kRiserTitle) + sizeof kRiserTitle - 1));
      pr.inlet = last_number(lines[n + 2]);
      pr.rate = last_number(lines[n + 4]);
      n += 10;  // the column heads and their ruler
      for (; n < lines.size() && lines[n].size() > 40 && lines[n].compare(0, 15, std::string(15, ' ')) == 0; ++n) {
        pr.z.push_back(field(lines[n], 16, 10));
        pr.p.push_back(field(lines[n], 26, 15));
      }
      pr.last = n - 1;
      profiles.push_back(pr);
      --n;
    } else if (starts(l, kIterationHead)) {
      ASSERT_LT(n + 4, lines.size());
      const std::string& r = lines[n + 4];
      IterationRow row;
      row.head = l;
      row.well = static_cast<int>(field(r, 4, 5));
      row.pass = static_cast<int>(field(r, 9, 6));
      row.riser = static_cast<int>(field(r, 15, 10));
      row.rate = field(r, 25, 15);
      row.inlet = field(r, 40, 13);
      row.outlet = field(r, 65, 15);
      if (!profiles.empty() && profiles.back().last + 2 == n) row.profile = &profiles.back();
      rows.push_back(row);
    }
  }
}

// A well at a well-head pressure and a rate-limited one, both producing up
// a riser of 50 m: each row of the well-rate iteration follows the profile
// of its riser integration, from the datum pressure at the inlet to the
// pressure at the outlet; the iteration of the first well ends at its
// well-head pressure; the second well's rows come under their own head.
TEST(WellListing, RiserIterationRowsCloseTheirProfiles) {
  const std::string wells = std::string("1 200. 200. 0. 10. 0.2 40\nC 2.13.2 WCF, 2.13.3 WSF\n1.\n1.\n") +
                            "C 2.13.4 WRISL, WRID, WRRUF, WRANGL\n50. 0.1 1.E-4 0.\n" +
                            "2 300. 200. 0. 10. 0.2 50\n1.\n1.\n50. 0.1 1.E-4 0.\nEND\n" +
                            "C 2.13.7 MXITQW, TOLDPW, TOLFPW, TOLQW, DAMWRC, DZMIN, EPSWR\n20 10. 0.001 0.1 2. 0. 1.E-5\n";
  constexpr real8 kHead = 3e5;
  const std::string input =
      theis_with("0 0 0 0 0 0 2\n", wells, "1 0. 3.E5 0. 15. 0.\n2 -5.E-4 1.E5 0. 15. 0.\n", 75000, 1);
  std::map<int, std::vector<real8>> heads;  // by step, each well's well-head pressure
  const Files f = run_input(input, [&](const Sim& s) { heads[s.mcv.itime] = {s.mcw.pwsur(1), s.mcw.pwsur(2)}; });
  EXPECT_EQ(f.status, kStatusNormal);
  ASSERT_EQ(heads.size(), 3u);

  // The summaries of every step show the well-head pressures of the risers.
  const std::map<int, Lines> sums = summaries(f.owel);
  ASSERT_EQ(sums.size(), 3u);
  for (const auto& [n, lines] : sums) {
    for (int w = 1; w <= 2; ++w) {
      const std::string bore = after(lines, "                (Pa)", 1 + w);
      expect_printed(field(bore, 53, 12), heads.at(n)[w - 1], 4, "step " + std::to_string(n) + " " + bore);
    }
  }

  std::vector<Profile> profiles;
  std::vector<IterationRow> rows;
  read_listing(lines_of(f.owel), profiles, rows);
  ASSERT_FALSE(rows.empty());
  std::map<int, int> per_well;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const IterationRow& r = rows[n];
    const std::string at = "row " + std::to_string(n) + " of well " + std::to_string(r.well);
    ++per_well[r.well];
    ASSERT_NE(r.profile, nullptr) << at;
    const Profile& pr = *r.profile;
    EXPECT_EQ(pr.well, r.well) << at;
    expect_printed(pr.inlet, r.inlet, 3, at + " inlet");
    expect_printed(pr.rate, r.rate, 2, at + " rate");
    EXPECT_GT(r.rate, 0) << at << ": production is positive";
    ASSERT_GE(pr.z.size(), 2u) << at;
    EXPECT_EQ(pr.z.front(), 0) << at;
    EXPECT_EQ(pr.z.back(), 50) << at;
    expect_printed(pr.p.front(), r.inlet, 3, at + " first profile row");
    expect_printed(pr.p.back(), r.outlet, 3, at + " last profile row");
    // Up 50 m of water: the outlet lies about rho g L below the inlet.
    EXPECT_NEAR(r.inlet - r.outlet, 1000 * 9.80665 * 50, 0.02 * 1000 * 9.80665 * 50) << at;
    EXPECT_EQ(starts(r.head, "     well iteration iteration mass flow"), r.well == 2) << r.head;

    // Within one well computation the riser count goes up by one; the last
    // row of the well at a well-head pressure meets that pressure.
    const bool next_same = n + 1 < rows.size() && rows[n + 1].well == r.well && rows[n + 1].riser != 1;
    if (next_same) {
      EXPECT_EQ(rows[n + 1].riser, r.riser + 1) << at;
    } else if (r.well == 1) {
      EXPECT_NEAR(r.outlet, kHead, std::max(10.0, 1e-3 * kHead) + 2) << at;
    }
  }
  EXPECT_GE(per_well[1], 3);
  EXPECT_GE(per_well[2], 3);
  const std::size_t first_of_step =
      std::count_if(rows.begin(), rows.end(), [](const IterationRow& r) { return r.well == 1 && r.riser == 1; });
  EXPECT_EQ(first_of_step, 3u) << "one well computation a step";

  // The calculation log has the same rows, under the first head only.
  std::vector<Profile> log_profiles;
  std::vector<IterationRow> log_rows;
  read_listing(lines_of(f.clog), log_profiles, log_rows);
  ASSERT_EQ(log_rows.size(), rows.size());
  for (std::size_t n = 0; n < rows.size(); ++n) {
    EXPECT_EQ(log_rows[n].head, rows[0].head) << n;
    EXPECT_EQ(log_rows[n].outlet, rows[n].outlet) << n;
  }
}

// The Theis case as it stands: no summary in its first period, whose well
// interval is 0, then every 100 steps and at the last step, a change time.
TEST(WellListing, TheisCaseSummariesAtTheirSteps) {
  std::map<int, real8> rates;
  const Files f = run_input(testing::read_file(kCases / "theis_well" / "input" / "case.dat"),
                            [&](const Sim& s) { rates[s.mcv.itime] = s.mcw.qwm(1); });
  EXPECT_EQ(f.status, kStatusNormal);
  const std::map<int, Lines> sums = summaries(f.owel);
  std::vector<int> printed;
  for (const auto& [n, lines] : sums) {
    printed.push_back(n);
    expect_printed(field(after(lines, "  No.               (kg/s)", 2), 20, 12), rates[n], 4, std::to_string(n));
  }
  EXPECT_EQ(printed, (std::vector<int>{100, 200, 201}));
  EXPECT_EQ(f.plot.find("den_wd"), std::string::npos) << "no plot records without the plot option";
}

}  // namespace
}  // namespace vorax
