// Arrays whose size is part of their definition: allocated when the module is
// made, with their initial data, and never reallocated.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <initializer_list>

#include "common/array/array.h"
#include "common/array/types.h"

namespace vorax {

// (1:n); the values fill the leading entries, the rest stay T{}.
template <class T>
Array1<T> fixed_array(int4 n, std::initializer_list<T> values = {}) {
  assert(values.size() <= static_cast<std::size_t>(n));
  Array1<T> a;
  a.allocate(n);
  std::copy(values.begin(), values.end(), a.begin());
  return a;
}

// (1:n1, 1:n2); the values in storage order, first index fastest.
template <class T>
Array2<T> fixed_array(int4 n1, int4 n2, std::initializer_list<T> values = {}) {
  assert(values.size() <= static_cast<std::size_t>(n1) * static_cast<std::size_t>(n2));
  Array2<T> a;
  a.allocate(n1, n2);
  std::copy(values.begin(), values.end(), a.begin());
  return a;
}

}  // namespace vorax
