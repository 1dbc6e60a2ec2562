// Picture formats of numbers, which the column grid's number columns show
// their values in. The platform layer writes numbers in its one general
// form only.
#ifndef VORAX_PLUGIN_DIALOG_FORMATMASKS_H
#define VORAX_PLUGIN_DIALOG_FORMATMASKS_H

#include <string>
#include <string_view>

namespace vorax_gui {

// Number pictures: "0" a digit, "#" a digit when there is one, "." the
// decimal mark, "," (anywhere among the integer placeholders) thousands
// grouping, "E+0", "E-0" (or "e") an exponent, quoted text as is, up to
// three sections "positive;negative;zero". The thousands separator is ","
// unless that is the decimal mark, then ".".
std::string FormatFloat(std::string_view mask, double value, char decimal_mark);

}  // namespace vorax_gui

#endif
