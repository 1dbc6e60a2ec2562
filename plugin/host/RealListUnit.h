// Growable lists of reals and integers and fixed 3-D arrays with bounds
// checks: the containers of the map-file reader, the data layers, the charts
// and the time series.
#ifndef VORAX_PLUGIN_HOST_REALLISTUNIT_H
#define VORAX_PLUGIN_HOST_REALLISTUNIT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorax_gui {

// The list error of a pointer list: EListError with Message, where a "%d" in
// Message is replaced by Data.
[[noreturn]] void RaiseListError(const std::string& Message, std::int64_t Data);

class TRealList {
 public:
  [[noreturn]] virtual void Error(const std::string& Message, std::int64_t Data) const;
  virtual ~TRealList() = default;

  void Add(double Value) { items_.push_back(Value); }
  // Outside 0..Count-1: EListError "List index out of bounds (Index)".
  double Items(int Index) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<double> items_;
};

class TIntegerList {
 public:
  [[noreturn]] virtual void Error(const std::string& Message, std::int64_t Data) const;
  virtual ~TIntegerList() = default;

  void Add(std::int32_t Value) { items_.push_back(Value); }
  // The first entry; an empty list raises the list index error.
  std::int32_t First() const { return Items(0); }
  std::int32_t Items(int Index) const;
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::int32_t> items_;
};

// NX x NY x NZ values, all 0 at the start; (X, Y, Z) lies at X + (Y + Z NY) NX.
// A negative dimension raises the list error of the class.
class T3DRealList {
 public:
  T3DRealList(int NX, int NY, int NZ);
  [[noreturn]] virtual void Error(const std::string& Message, std::int64_t Data) const;
  virtual ~T3DRealList() = default;

  int NX() const { return nx_; }
  int NY() const { return ny_; }
  int NZ() const { return nz_; }
  // NX NY NZ values; (X, Y, Z) is value number Position(X, Y, Z) of them.
  std::size_t Count() const { return values_.size(); }
  std::size_t Position(int X, int Y, int Z) const;

  // Any index below 0 or at or above its dimension raises "X, Y, or Z is out of
  // bounds in a T3DRealList"; GetValue first names each index that is too
  // large in a message box of its own ("X", "Y", "Z").
  void SetValue(int X, int Y, int Z, double Value);
  double GetValue(int X, int Y, int Z) const;

 private:
  int nx_, ny_, nz_;
  std::vector<double> values_;
};

class T3DIntegerList {
 public:
  T3DIntegerList(int NX, int NY, int NZ);
  [[noreturn]] virtual void Error(const std::string& Message, std::int64_t Data) const;
  virtual ~T3DIntegerList() = default;

  int NX() const { return nx_; }
  int NY() const { return ny_; }
  int NZ() const { return nz_; }
  std::size_t Count() const { return values_.size(); }
  std::size_t Position(int X, int Y, int Z) const;

  // Any index below 0 or at or above its dimension raises "X, Y, or Z is out
  // of bounds in a T3DIntegerList".
  void SetValue(int X, int Y, int Z, std::int32_t Value);
  std::int32_t GetValue(int X, int Y, int Z) const;

 private:
  int nx_, ny_, nz_;
  std::vector<std::int32_t> values_;
};

}  // namespace vorax_gui

#endif
