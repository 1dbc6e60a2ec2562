// Format: a layout text parsed once, kept with its text.
#include "common/format/format.h"
#include "common/format/layout.h"

namespace vorax {

Format::Format(std::string_view layout) : layout_(detail::parse_layout(layout)) {}

const std::string& Format::text() const { return layout_->text; }

}  // namespace vorax
