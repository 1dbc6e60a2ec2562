// Temporal data: free (time, value) pairs, read from a text file of two
// header lines and then numbers, a time and its value after another.
#ifndef VORAX_PLUGIN_HOST_TIMEDATAUNIT_H
#define VORAX_PLUGIN_HOST_TIMEDATAUNIT_H

#include <memory>
#include <string>
#include <vector>

namespace vorax_gui {

struct TTimeData {
  double Time = 0;
  double Value = 0;
};

class TTimeDataList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // 0-based; EListError outside the list.
  TTimeData& Items(int Index) const;
  void Add(double Time, double Value);

  // Appends the file's pairs in file order; a time without its value at the
  // end is dropped. A token that is no number raises EConvertError.
  void ReadFile(const std::string& FileName);

 private:
  std::vector<std::unique_ptr<TTimeData>> items_;
};

}  // namespace vorax_gui

#endif
