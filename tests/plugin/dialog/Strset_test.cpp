/*
 * Checks that SetStrings copies the lines, leading tab included, so a line later replaced in or
 * added to the source list does not reach the set.
 */
#include "plugin/dialog/Strset.h"

#include <gtest/gtest.h>

#include "tests/plugin/platform/support/scripted_driver.h"

namespace vorax_gui {
namespace {

TEST(StrSetTest, AssigningStringsCopiesTheLines) {
  testdesk::TestDesk desk;
  Owned<TStrSet> set = CreateOwned<TStrSet>();
  TStringList source{"first", "\tsecond"};
  set->SetStrings(source);
  source.Put(0, "changed");
  source.Add("third");
  EXPECT_EQ(set->Strings().Lines(), (std::vector<std::string>{"first", "\tsecond"}));
}

}  // namespace
}  // namespace vorax_gui
