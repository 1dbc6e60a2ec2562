// Scalar types of the data modules: 32-bit counts and node numbers, 64-bit reals.
#pragma once

#include <cstdint>

namespace vorax {
using int4 = std::int32_t;
using real8 = double;
}  // namespace vorax
