// Allocatable arrays with explicit lower bounds and column-major storage
// (first index fastest), the shape of every module array of both programs.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <memory>
#include <type_traits>

namespace vorax {

// One dimension's bounds, inclusive at both ends; an empty range has hi = lo - 1.
struct Bounds {
  std::int32_t lo = 1;
  std::int32_t hi = 0;
  Bounds() = default;
  Bounds(std::int32_t hi_) : lo(1), hi(hi_) {}  // NOLINT: (n) means (1:n)
  Bounds(std::int32_t lo_, std::int32_t hi_) : lo(lo_), hi(hi_) {}
  std::int64_t extent() const { return hi >= lo ? std::int64_t(hi) - lo + 1 : 0; }
};

#if defined(VORAX_CHECK_BOUNDS)
[[noreturn]] inline void array_bounds_fault(int dim, std::int64_t idx, const Bounds& b) {
  throw std::out_of_range("array index " + std::to_string(idx) + " outside (" + std::to_string(b.lo) +
                          ":" + std::to_string(b.hi) + ") in dimension " + std::to_string(dim + 1));
}
#endif

// Offset of element ix of an array with these bounds, strides and offset
// (the strides' sum at the lower bounds). The first index has stride 1.
template <int R>
std::size_t array_index(const std::int64_t (&ix)[R], [[maybe_unused]] bool allocated,
                        [[maybe_unused]] const std::array<Bounds, R>& bounds,
                        const std::array<std::int64_t, R>& stride, std::int64_t offset) {
  std::int64_t off = ix[0];
  for (int d = 0; d < R; ++d) {
#if defined(VORAX_CHECK_BOUNDS)
    if (!allocated || ix[d] < bounds[d].lo || ix[d] > bounds[d].hi) array_bounds_fault(d, ix[d], bounds[d]);
#endif
    if (d > 0) off += ix[d] * stride[d];
  }
  return static_cast<std::size_t>(off - offset);
}

// An array's elements by their indices, as the array gives them, for hot
// loops: the array's accessor reads its members through the array after
// every call the compiler cannot see into, while a view held in a local keeps
// them at hand. Valid while the array keeps its allocation; bounds checked
// as the array's in the checked build.
template <class T, int R>
class ArrayView {
 public:
  ArrayView() = default;
  ArrayView(T* data, bool allocated, const std::array<Bounds, R>& bounds, const std::array<std::int64_t, R>& stride,
            std::int64_t offset)
      : data_(data), bounds_(bounds), stride_(stride), offset_(offset), allocated_(allocated) {}
  template <class U>
    requires(std::is_same_v<const U, T> && !std::is_same_v<U, T>)
  ArrayView(const ArrayView<U, R>& o)  // NOLINT: read-only view of a writable one
      : data_(o.data_), bounds_(o.bounds_), stride_(o.stride_), offset_(o.offset_), allocated_(o.allocated_) {}

  template <class... I>
    requires(sizeof...(I) == R)
  T& operator()(I... idx) const {
    const std::int64_t ix[R] = {static_cast<std::int64_t>(idx)...};
    return data_[array_index<R>(ix, allocated_, bounds_, stride_, offset_)];
  }

 private:
  template <class, int>
  friend class ArrayView;
  T* data_ = nullptr;
  std::array<Bounds, R> bounds_{};
  std::array<std::int64_t, R> stride_{};
  std::int64_t offset_ = 0;
  bool allocated_ = false;
};

// Storage of an Array. Plain values take zeroed storage from calloc, whose
// large blocks come as fresh pages from the system: a page the run never
// writes then costs no memory (a solver's unused search directions, arrays
// only some options fill).
template <class T>
struct ArrayStorage {
  static constexpr bool kPlain = std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>;

  struct Free {
    void operator()(T* p) const {
      if constexpr (kPlain)
        std::free(p);
      else
        delete[] p;
    }
  };
  using Pointer = std::unique_ptr<T[], Free>;

  static Pointer make(std::size_t n, const T& fill) {
    if constexpr (kPlain) {
      const std::size_t count = n > 0 ? n : 1;
      T* p = nullptr;
      if (zero_bits(fill)) {
        p = static_cast<T*>(std::calloc(count, sizeof(T)));
      } else if (count <= SIZE_MAX / sizeof(T)) {
        p = static_cast<T*>(std::malloc(count * sizeof(T)));
        if (p != nullptr) std::fill_n(p, n, fill);
      }
      if (p == nullptr) throw std::bad_alloc();
      return Pointer(p);
    } else {
      Pointer p(new T[n]);
      std::fill_n(p.get(), n, fill);
      return p;
    }
  }

 private:
  static bool zero_bits(const T& v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    for (unsigned char c : b)
      if (c != 0) return false;
    return true;
  }
};

template <class T, int R>
class Array {
  static_assert(R >= 1 && R <= 7);

 public:
  using value_type = T;

  Array() = default;
  Array(Array&&) noexcept = default;
  Array& operator=(Array&&) noexcept = default;
  Array(const Array& o) { *this = o; }
  Array& operator=(const Array& o) {
    if (this == &o) return *this;
    if (!o.allocated_) {
      deallocate();
      return *this;
    }
    allocate_bounds(o.bounds_);
    std::copy_n(o.data_.get(), o.size_, data_.get());
    return *this;
  }

  // Replaces any earlier contents; every element set to `fill`.
  void allocate_bounds(const std::array<Bounds, R>& b, const T& fill = T{}) {
    std::int64_t n = 1;
    for (int d = 0; d < R; ++d) n *= b[d].extent();
    // Plain storage, not std::vector, so that Array<bool> holds real bools.
    data_ = ArrayStorage<T>::make(static_cast<std::size_t>(n), fill);
    size_ = static_cast<std::size_t>(n);
    bounds_ = b;
    std::int64_t stride = 1;
    offset_ = 0;
    for (int d = 0; d < R; ++d) {
      stride_[d] = stride;
      offset_ += stride * b[d].lo;
      stride *= b[d].extent();
    }
    allocated_ = true;
  }
  void allocate(Bounds b1, const T& fill = T{})
    requires(R == 1)
  {
    allocate_bounds(std::array<Bounds, R>{b1}, fill);
  }
  void allocate(Bounds b1, Bounds b2, const T& fill = T{})
    requires(R == 2)
  {
    allocate_bounds(std::array<Bounds, R>{b1, b2}, fill);
  }
  void allocate(Bounds b1, Bounds b2, Bounds b3, const T& fill = T{})
    requires(R == 3)
  {
    allocate_bounds(std::array<Bounds, R>{b1, b2, b3}, fill);
  }
  void allocate(Bounds b1, Bounds b2, Bounds b3, Bounds b4, const T& fill = T{})
    requires(R == 4)
  {
    allocate_bounds(std::array<Bounds, R>{b1, b2, b3, b4}, fill);
  }

  void deallocate() {
    data_.reset();
    size_ = 0;
    allocated_ = false;
    bounds_ = {};
  }

  bool allocated() const { return allocated_; }
  std::int64_t size() const { return static_cast<std::int64_t>(size_); }
  std::int32_t lbound(int dim = 1) const { return bounds_[dim - 1].lo; }
  std::int32_t ubound(int dim = 1) const { return bounds_[dim - 1].hi; }
  std::int64_t extent(int dim = 1) const { return bounds_[dim - 1].extent(); }
  const std::array<Bounds, R>& bounds() const { return bounds_; }

  template <class... I>
    requires(sizeof...(I) == R)
  T& operator()(I... idx) {
    return data_[index(idx...)];
  }
  template <class... I>
    requires(sizeof...(I) == R)
  const T& operator()(I... idx) const {
    return data_[index(idx...)];
  }

  void fill(const T& v) { std::fill_n(data_.get(), size_, v); }

  ArrayView<T, R> view() { return {data_.get(), allocated_, bounds_, stride_, offset_}; }
  ArrayView<const T, R> view() const { return {data_.get(), allocated_, bounds_, stride_, offset_}; }

  // Storage order, first index fastest: what a binary record holds.
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::span<T> flat() { return {data_.get(), size_}; }
  std::span<const T> flat() const { return {data_.get(), size_}; }
  T* begin() { return data_.get(); }
  T* end() { return data_.get() + size_; }
  const T* begin() const { return data_.get(); }
  const T* end() const { return data_.get() + size_; }

 private:
  template <class... I>
  std::size_t index(I... idx) const {
    const std::int64_t ix[R] = {static_cast<std::int64_t>(idx)...};
    return array_index<R>(ix, allocated_, bounds_, stride_, offset_);
  }

  typename ArrayStorage<T>::Pointer data_;
  std::size_t size_ = 0;
  std::array<Bounds, R> bounds_{};
  std::array<std::int64_t, R> stride_{};
  std::int64_t offset_ = 0;
  bool allocated_ = false;
};

template <class T>
using Array1 = Array<T, 1>;
template <class T>
using Array2 = Array<T, 2>;
template <class T>
using Array3 = Array<T, 3>;

}  // namespace vorax
