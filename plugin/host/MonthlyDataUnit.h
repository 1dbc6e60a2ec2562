// Monthly data: twelve values per calendar year, read from a text file of
// two header lines and one record (year and twelve values) per line.
#ifndef VORAX_PLUGIN_HOST_MONTHLYDATAUNIT_H
#define VORAX_PLUGIN_HOST_MONTHLYDATAUNIT_H

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorax_gui {

// Days of Month (0 January .. 11 December) in Year of the Gregorian
// calendar; ERangeError "Invalid Month" outside 0..11.
int DaysInMonth(std::int32_t Year, int Month);

class TAnnualData {
 public:
  std::int32_t Year() const { return year_; }
  // ERangeError "Invalid Year. All years must be 1582 or larger" before 1582.
  void SetYear(std::int32_t Year);
  // ERangeError "Invalid Month" outside 0..11.
  double GetValue(int Month) const;
  void SetValue(int Month, double Value);
  int DaysInMonth(int Month) const;
  int DaysInYear() const;

  std::array<double, 12> MonthValues{};

 private:
  std::int32_t year_ = 0;
};

class TAnnualDataList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // 0-based; EListError outside the list.
  TAnnualData& Items(int Index) const;
  TAnnualData& Add();
  void Clear() { items_.clear(); }

  // Appends the records of the file. A year 0 is passed over; a file that
  // ends within a record leaves its other months 0. A token that is no
  // year or no value is told in a message box ("Error reading year on line
  // 4") and raises EConvertError; a year before 1582 raises ERangeError.
  void ReadFile(const std::string& FileName);

 private:
  std::vector<std::unique_ptr<TAnnualData>> items_;
};

}  // namespace vorax_gui

#endif
