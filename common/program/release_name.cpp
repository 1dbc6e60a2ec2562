// The release name of a revision ident, shared by both programs' run headers.
#include <string_view>

#include "common/program/program.h"

namespace vorax {

namespace {
constexpr std::string_view kNameKey = "$Name: ";
}  // namespace

Text<10> release_name(std::string_view ident) {
  const auto at = ident.find(kNameKey);
  if (at == std::string_view::npos) return Text<10>{};
  std::string_view name = ident.substr(at + kNameKey.size());
  name = name.substr(0, name.find('$'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return Text<10>{name};  // a longer name is cut to 10 characters
}

}  // namespace vorax
