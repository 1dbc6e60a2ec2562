/*
 * Keeps a growing list of time and value pairs and fills it from a text file, token by token.
 */
#include "plugin/host/TimeDataUnit.h"

#include "plugin/host/DataTextFile.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

constexpr int kHeaderLines = 2;

}  // namespace

TTimeData& TTimeDataList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return *items_[static_cast<std::size_t>(Index)];
}

void TTimeDataList::Add(double Time, double Value) {
  // Each pair has its own allocation, so a reference from Items stays valid when later pairs are
  // added.
  items_.push_back(std::make_unique<TTimeData>(TTimeData{Time, Value}));
}

void TTimeDataList::ReadFile(const std::string& FileName) {
  TDataTextFile file(FileName);
  for (int i = 0; i < kHeaderLines && !file.Eof(); ++i) file.SkipLine();
  for (;;) {
    const std::optional<std::string> time = file.ReadToken();
    if (!time) return;
    // The point is the decimal sign whatever the locale. Tokens "0 5 10" after the header give the
    // pair (0, 5), and 10 is dropped. Pairs added before a bad token stay in the list.
    const double t = StrToFloat(*time, '.');
    const std::optional<std::string> value = file.ReadToken();
    if (!value) return;
    Add(t, StrToFloat(*value, '.'));
  }
}

}  // namespace vorax_gui
