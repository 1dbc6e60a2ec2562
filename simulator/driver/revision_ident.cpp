// The simulator's revision ident, from which its run header takes the release name.
#include <string_view>

#include "simulator/driver/driver.h"

namespace vorax {

namespace {
// Keyword ident of the program's release, padded with blanks to 100 characters.
constexpr std::string_view kRevisionIdent =
    "$Name: v2_2_16 $//$RCSfile: release_name.cpp $//$Revision: 1.11 $//"
    "$Date: 2006/09/28 21:56:35 $     ";
static_assert(kRevisionIdent.size() == 100);
}  // namespace

std::string_view revision_ident() { return kRevisionIdent; }

}  // namespace vorax
