// edit_logical: one Lw field, T or F right-justified in blanks.
#include <cstring>

#include "common/format/edit.h"

namespace vorax::detail {

void edit_logical(char* dst, int w, bool v) {
  std::memset(dst, ' ', static_cast<std::size_t>(w - 1));
  dst[w - 1] = v ? 'T' : 'F';
}

}  // namespace vorax::detail
