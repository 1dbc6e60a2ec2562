/*
 * Reads yearly records of twelve monthly values from a text file and answers calendar questions
 * about them. ReadFile skips the headers, then takes the rest as a stream of tokens, a year
 * followed by its months, and appends one TAnnualData for each nonzero year. Months count from 0
 * for January throughout, and a month outside 0 to 11 raises ERangeError.
 */
#include "plugin/host/MonthlyDataUnit.h"

#include "plugin/host/DataTextFile.h"
#include "plugin/platform/conversions.h"
#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

constexpr int kMonths = 12;
constexpr std::int32_t kFirstGregorianYear = 1582;
constexpr int kHeaderLines = 2;

void CheckMonth(int Month) {
  if (Month < 0 || Month >= kMonths) throw ERangeError("Invalid Month");
}

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool LeapYear(std::int32_t Year) {
  return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

}  // namespace

int DaysInMonth(std::int32_t Year, int Month) {
  CheckMonth(Month);
  switch (Month) {
    // Case 1 is February; 3, 5, 8 and 10 are April, June, September and November.
    case 1: return LeapYear(Year) ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10: return 30;
    default: return 31;
  }
}

void TAnnualData::SetYear(std::int32_t Year) {
  if (Year < kFirstGregorianYear)
    throw ERangeError("Invalid Year. All years must be 1582 or larger");
  year_ = Year;
}

double TAnnualData::GetValue(int Month) const {
  CheckMonth(Month);
  return MonthValues[static_cast<std::size_t>(Month)];
}

void TAnnualData::SetValue(int Month, double Value) {
  CheckMonth(Month);
  MonthValues[static_cast<std::size_t>(Month)] = Value;
}

int TAnnualData::DaysInMonth(int Month) const { return vorax_gui::DaysInMonth(year_, Month); }

// February alone tells the length of the year.
int TAnnualData::DaysInYear() const { return DaysInMonth(1) == 28 ? 365 : 366; }

TAnnualData& TAnnualDataList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError::IndexOutOfBounds(Index);
  return *items_[static_cast<std::size_t>(Index)];
}

TAnnualData& TAnnualDataList::Add() {
  // Records are held by pointer, so references handed out stay valid while the list grows.
  items_.push_back(std::make_unique<TAnnualData>());
  return *items_.back();
}

// Adds to the records already present. When an error is raised, those read before it stay in the
// list.
void TAnnualDataList::ReadFile(const std::string& FileName) {
  TDataTextFile file(FileName);
  // Messages count one record per line after the headers read.
  int line = 0;
  for (int i = 0; i < kHeaderLines && !file.Eof(); ++i) {
    file.SkipLine();
    ++line;
  }
  for (;;) {
    const std::optional<std::string> year_token = file.ReadToken();
    if (!year_token) return;
    ++line;
    std::int32_t year = 0;
    if (!TryStrToInt(*year_token, year)) {
      ShowMessage("Error reading year on line " + IntToStr(line));
      throw EConvertError("'" + *year_token + "' is not a valid integer value");
    }
    // A zero year adds no record, and the next token is read as a year.
    if (year == 0) continue;
    auto added = std::make_unique<TAnnualData>();
    // Set before the record joins the list, so a year below 1582 raises its error without leaving
    // a record behind.
    added->SetYear(year);
    items_.push_back(std::move(added));
    TAnnualData& record = *items_.back();
    for (int month = 0; month < kMonths; ++month) {
      const std::optional<std::string> token = file.ReadToken();
      // A file ending within a year keeps that record with the months read so far.
      if (!token) return;
      double value = 0;
      // The decimal separator is a point, whatever the user's locale.
      if (!TryStrToFloat(*token, '.', value)) {
        ShowMessage("Error reading monthly data for the year " + IntToStr(year) +
                    " for month number " + IntToStr(month + 1));
        throw EConvertError("'" + *token + "' is not a valid floating point value");
      }
      record.SetValue(month, value);
    }
  }
}

}  // namespace vorax_gui
