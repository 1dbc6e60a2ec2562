#include <string_view>

#include "simulator/driver/driver.h"

namespace vorax {

namespace {
// Keyword ident of the program's release, padded with blanks to 100 characters.
constexpr std::string_view kRevisionIdent =
    "$Name: v2_2_16 $//$RCSfile: release_name.cpp $//$Revision: 1.11 $//"
    "$Date: 2006/09/28 21:56:35 $     ";
static_assert(kRevisionIdent.size() == 100);
constexpr std::string_view kNameKey = "$Name: ";
}  // namespace

std::string_view revision_ident() { return kRevisionIdent; }

Text<10> release_name(std::string_view ident) {
  const auto at = ident.find(kNameKey);
  if (at == std::string_view::npos) return Text<10>{};
  std::string_view name = ident.substr(at + kNameKey.size());
  name = name.substr(0, name.find('$'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return Text<10>{name};  // a longer name is cut to 10 characters
}

}  // namespace vorax
