/*
 * Pins release_name, which cuts the name out of an ident string and pads or truncates it to ten
 * characters, on the program's own ident and on literal ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "simulator/driver/driver.h"

namespace vorax {
namespace {

TEST(ReleaseName, OfTheProgramIsPaddedTo10) {
  EXPECT_EQ(revision_ident().size(), 100u);
  EXPECT_EQ(revision_ident().substr(0, 16), "$Name: v2_2_16 $");
  EXPECT_EQ(release_name(revision_ident()).view(), "v2_2_16   ");
}

TEST(ReleaseName, Cases) {
  struct Case {
    const char* ident;
    const char* name;
  };
  // The long name is cut after ten characters, and an ident with no name in it gives ten blanks.
  for (const Case& c : {Case{"$Name: v2_2_16 $//$Revision: 1.11 $", "v2_2_16   "},
                        Case{"$Name: release_2_2_16 $//$Revision: 1.11 $", "release_2_"},
                        Case{"$Name:  $//$Revision: 1.11 $", "          "},
                        Case{"$Name: $", "          "},
                        Case{"$Revision: 1.11 $", "          "}}) {
    SCOPED_TRACE(c.ident);
    EXPECT_EQ(release_name(c.ident).view(), c.name);
  }
}

}  // namespace
}  // namespace vorax
