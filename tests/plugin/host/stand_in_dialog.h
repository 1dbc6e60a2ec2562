// A project dialog for tests of the callbacks: every getter records its call
// and answers from the test's tables, or raises what the test asks for.
#ifndef VORAX_TESTS_PLUGIN_HOST_STAND_IN_DIALOG_H
#define VORAX_TESTS_PLUGIN_HOST_STAND_IN_DIALOG_H

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plugin/host/ProjectDialog.h"

namespace vorax_gui {

class StandInDialog : public ProjectDialog {
 public:
  struct Call {
    std::string getter;
    std::int32_t argument;  // -999 for getters without one
    friend bool operator==(const Call&, const Call&) = default;
  };
  std::vector<Call> calls;
  // Answers by getter name; a missing name answers 0 or false.
  std::map<std::string, double> reals;
  std::map<std::string, std::int32_t> integers;
  std::map<std::string, bool> flags;
  // Runs before every answer; may raise.
  std::function<void()> fail;
  // Columns 1 and 2 of the initial heat-conduction table, from row 1.
  std::vector<std::pair<double, double>> initial_heat_nodes;

#define VORAX_REAL(name) \
  double name(std::int32_t a) override { return answer(reals, #name, a); }
#define VORAX_INTEGER(name) \
  std::int32_t name(std::int32_t a) override { return answer(integers, #name, a); }
#define VORAX_FLAG(name) \
  bool name(std::int32_t a) override { return answer(flags, #name, a); }
#define VORAX_COUNT(name) \
  std::int32_t name() override { return answer(integers, #name, -999); }

  VORAX_FLAG(GetAutots)
  VORAX_REAL(GetDeltim)
  VORAX_REAL(GetDptas)
  VORAX_REAL(GetDttas)
  VORAX_REAL(GetDctas)
  VORAX_REAL(GetDtimmn)
  VORAX_REAL(GetDtimmx)
  VORAX_REAL(GetTimchg)
  VORAX_COUNT(GetMaxSolverTimes)
  VORAX_INTEGER(GetPrislm)
  VORAX_INTEGER(GetPrikd)
  VORAX_INTEGER(GetPriptc)
  VORAX_INTEGER(GetPridv)
  VORAX_INTEGER(GetPrivel)
  VORAX_INTEGER(GetPrigfb)
  VORAX_INTEGER(GetPribcf)
  VORAX_INTEGER(GetPriwel)
  VORAX_INTEGER(GetIprptc)
  VORAX_FLAG(GetChkptd)
  VORAX_INTEGER(GetPricpd)
  VORAX_FLAG(GetSavldo)
  VORAX_FLAG(GetCntmap)
  VORAX_FLAG(GetVecmap)
  VORAX_INTEGER(GetPrimap)
  VORAX_REAL(GetUnitTop)
  VORAX_REAL(GetUnitBottom)
  VORAX_REAL(GetCellTop)
  VORAX_REAL(GetCellBottom)
  VORAX_REAL(GetZ)
  VORAX_REAL(GetHeatNodeLoc)
  VORAX_REAL(GetWellCompletion)
  VORAX_REAL(GetWellSkinFactor)
  VORAX_REAL(GetWellTime)
  VORAX_REAL(GetWellFlow)
  VORAX_REAL(GetWellSurfPres)
  VORAX_REAL(GetWellDatumPres)
  VORAX_REAL(GetWellTemperature)
  VORAX_REAL(GetWellMassFrac)
  VORAX_COUNT(GetWellTimeCount)
  VORAX_COUNT(GetWellElementCount)

#undef VORAX_REAL
#undef VORAX_INTEGER
#undef VORAX_FLAG
#undef VORAX_COUNT

  // Rows held to the table, as the dialog holds them.
  double GetInitHeatNodeLoc(std::int32_t Node) override {
    record("GetInitHeatNodeLoc", Node);
    return initial_heat_nodes.at(row(Node)).first;
  }
  double GetInitHeatNodeTemp(std::int32_t Node) override {
    record("GetInitHeatNodeTemp", Node);
    return initial_heat_nodes.at(row(Node)).second;
  }

 private:
  void record(const char* getter, std::int32_t argument) {
    calls.push_back({getter, argument});
    if (fail) fail();
  }
  template <class T>
  T answer(const std::map<std::string, T>& table, const char* getter, std::int32_t argument) {
    record(getter, argument);
    const auto found = table.find(getter);
    return found == table.end() ? T{} : found->second;
  }
  std::size_t row(std::int32_t node) const {
    const auto last = static_cast<std::int32_t>(initial_heat_nodes.size());
    return static_cast<std::size_t>(std::max(1, std::min(node, last)) - 1);
  }
};

}  // namespace vorax_gui

#endif
