#include "plugin/host/RealListUnit.h"

#include <new>

#include "plugin/platform/dialogs.h"
#include "plugin/platform/exceptions.h"

namespace vorax_gui {
namespace {

constexpr char kListIndexError[] = "List index out of bounds (%d)";
constexpr char k3DRealBoundsError[] = "X, Y, or Z is out of bounds in a T3DRealList";
constexpr char k3DIntegerBoundsError[] = "X, Y, or Z is out of bounds in a T3DIntegerList";

bool outside(int index, int count) { return index < 0 || index >= count; }

bool outside(int x, int y, int z, int nx, int ny, int nz) {
  return outside(x, nx) || outside(y, ny) || outside(z, nz);
}

std::size_t position(int x, int y, int z, int nx, int ny) {
  return static_cast<std::size_t>(x + (y + static_cast<std::int64_t>(z) * ny) * nx);
}

// Positions are counted in 64 bits: three 32-bit dimensions overflow an int.
std::size_t value_count(std::int64_t nx, std::int64_t ny, std::int64_t nz) {
  std::int64_t count = 0;
  if (__builtin_mul_overflow(nx, ny, &count) || __builtin_mul_overflow(count, nz, &count)) {
    throw std::bad_alloc();
  }
  return static_cast<std::size_t>(count);
}

}  // namespace

void RaiseListError(const std::string& Message, std::int64_t Data) {
  std::string text = Message;
  if (const auto at = text.find("%d"); at != std::string::npos) {
    text.replace(at, 2, std::to_string(Data));
  }
  throw EListError(text);
}

void TRealList::Error(const std::string& Message, std::int64_t Data) const {
  RaiseListError(Message, Data);
}

double TRealList::Items(int Index) const {
  if (outside(Index, Count())) Error(kListIndexError, Index);
  return items_[static_cast<std::size_t>(Index)];
}

void TIntegerList::Error(const std::string& Message, std::int64_t Data) const {
  RaiseListError(Message, Data);
}

std::int32_t TIntegerList::Items(int Index) const {
  if (outside(Index, Count())) Error(kListIndexError, Index);
  return items_[static_cast<std::size_t>(Index)];
}

T3DRealList::T3DRealList(int NX, int NY, int NZ) : nx_(NX), ny_(NY), nz_(NZ) {
  if (NX < 0 || NY < 0 || NZ < 0) Error(k3DRealBoundsError, 0);
  values_.assign(value_count(NX, NY, NZ), 0.0);
}

void T3DRealList::Error(const std::string& Message, std::int64_t Data) const {
  RaiseListError(Message, Data);
}

std::size_t T3DRealList::Position(int X, int Y, int Z) const { return position(X, Y, Z, nx_, ny_); }

void T3DRealList::SetValue(int X, int Y, int Z, double Value) {
  if (outside(X, Y, Z, nx_, ny_, nz_)) Error(k3DRealBoundsError, 0);
  double& stored = values_[Position(X, Y, Z)];
  if (stored != Value) stored = Value;
}

double T3DRealList::GetValue(int X, int Y, int Z) const {
  if (outside(X, Y, Z, nx_, ny_, nz_)) {
    if (X >= nx_) ShowMessage("X");
    if (Y >= ny_) ShowMessage("Y");
    if (Z >= nz_) ShowMessage("Z");
    Error(k3DRealBoundsError, 0);
  }
  return values_[Position(X, Y, Z)];
}

T3DIntegerList::T3DIntegerList(int NX, int NY, int NZ) : nx_(NX), ny_(NY), nz_(NZ) {
  if (NX < 0 || NY < 0 || NZ < 0) Error(k3DIntegerBoundsError, 0);
  values_.assign(value_count(NX, NY, NZ), 0);
}

void T3DIntegerList::Error(const std::string& Message, std::int64_t Data) const {
  RaiseListError(Message, Data);
}

std::size_t T3DIntegerList::Position(int X, int Y, int Z) const { return position(X, Y, Z, nx_, ny_); }

void T3DIntegerList::SetValue(int X, int Y, int Z, std::int32_t Value) {
  if (outside(X, Y, Z, nx_, ny_, nz_)) Error(k3DIntegerBoundsError, 0);
  values_[Position(X, Y, Z)] = Value;
}

std::int32_t T3DIntegerList::GetValue(int X, int Y, int Z) const {
  if (outside(X, Y, Z, nx_, ny_, nz_)) Error(k3DIntegerBoundsError, 0);
  return values_[Position(X, Y, Z)];
}

}  // namespace vorax_gui
