// Allocation and release of module arrays in numbered groups. A failure stops
// the program at once with one terminal line naming the stage and group, no
// stop text and no error report: ProgramStop with kAllocationStopStatus.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/array/array.h"
#include "common/io/stop.h"

namespace vorax {

// The exit status of a resource fault, as for a file that cannot be opened.
inline constexpr int kAllocationStopStatus = 3;
inline constexpr std::string_view kAllocationFailed = "Array allocation failed: ";

// Throws ProgramStop with the line " Array allocation failed: " + where, e.g.
// where = "init2, number 4" or "read1, number 12R" or "init1".
[[noreturn]] void stop_allocation_failed(std::string_view where);
// Throws ProgramStop with the line " " + text, e.g. text =
// "Array deallocation failed, number 8.1".
[[noreturn]] void stop_deallocation_failed(std::string_view text);

// Elements of an array of these bounds, or -1 when they cannot be addressed as
// one block of T. An upper bound below its lower bound gives an extent of 0.
template <class T, std::size_t R>
std::int64_t checked_element_count(const std::array<Bounds, R>& bounds) {
  constexpr std::int64_t kMax = PTRDIFF_MAX / static_cast<std::int64_t>(sizeof(T));
  std::int64_t n = 1;
  for (const Bounds& b : bounds) {
    const std::int64_t e = b.extent();
    if (e != 0 && n > kMax / e) return -1;
    n *= e;
  }
  return n;
}

// Runs `allocate`, which allocates one group; std::bad_alloc from it stops the
// program with the group's line. For work storage that is not a module array.
template <class F>
void allocate_or_stop(std::string_view where, F&& allocate) {
  try {
    std::forward<F>(allocate)();
  } catch (const std::bad_alloc&) {
    stop_allocation_failed(where);
  }
}

// One numbered group, allocated array by array in the order of the calls:
//   AllocationGroup g{"init2, number 4"};
//   g(mcb.msbc, nsbc)(mcv.dp, {0, nxyz}, 0.0);
// The first array that cannot be allocated (memory exhausted, or a size beyond
// what can be addressed) stops the program; the arrays after it stay as they were.
class AllocationGroup {
 public:
  explicit AllocationGroup(std::string where) : where_(std::move(where)) {}

  template <class T>
  AllocationGroup& operator()(Array1<T>& a, Bounds b1, const std::type_identity_t<T>& fill = T{}) {
    return allocate(a, std::array<Bounds, 1>{b1}, fill);
  }
  template <class T>
  AllocationGroup& operator()(Array2<T>& a, Bounds b1, Bounds b2, const std::type_identity_t<T>& fill = T{}) {
    return allocate(a, std::array<Bounds, 2>{b1, b2}, fill);
  }
  template <class T>
  AllocationGroup& operator()(Array3<T>& a, Bounds b1, Bounds b2, Bounds b3,
                              const std::type_identity_t<T>& fill = T{}) {
    return allocate(a, std::array<Bounds, 3>{b1, b2, b3}, fill);
  }

  // The same for an array of any rank, its bounds one per dimension.
  template <class T, int R>
  AllocationGroup& allocate(Array<T, R>& a, const std::type_identity_t<std::array<Bounds, R>>& bounds,
                            const T& fill) {
    if (checked_element_count<T>(bounds) < 0) stop_allocation_failed(where_);
    try {
      a.allocate_bounds(bounds, fill);
    } catch (const std::bad_alloc&) {
      stop_allocation_failed(where_);
    }
    return *this;
  }

  const std::string& where() const { return where_; }

 private:
  std::string where_;
};

// One array of a release in order: freed while `ok`; one that is not
// allocated turns `ok` false, and it and those after it are left alone.
template <class A>
void release_next(bool& ok, A& a) {
  if (!ok) return;
  if (!a.allocated()) {
    ok = false;
    return;
  }
  a.deallocate();
}

// Frees the arrays in order and answers true. An array that is not allocated
// is a failed release: it and the arrays after it are left alone, and the
// answer is false.
template <class... A>
bool release(A&... arrays) {
  bool ok = true;
  (release_next(ok, arrays), ...);
  return ok;
}

// The same, but a failed release stops the program with the line " " + text.
template <class... A>
void release_or_stop(std::string_view text, A&... arrays) {
  if (!release(arrays...)) stop_deallocation_failed(text);
}

}  // namespace vorax
