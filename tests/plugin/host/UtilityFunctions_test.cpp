/*
 * Checks the reading of numbers under either decimal mark, the yes-or-no text and the lookup of a
 * module that is not loaded. The number tests change the mark on a platform object made for each
 * test.
 */
#include "plugin/host/UtilityFunctions.h"

#include <gtest/gtest.h>

#include <string>

#include "plugin/platform/exceptions.h"
#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

// A platform of its own whose decimal mark the test sets.
class MarkTest : public ::testing::Test {
 protected:
  void use(char mark) { platform_.settings().SetDecimalSeparator(mark); }
  Platform platform_;
  // Declared after platform_, so the scope ends before the platform it was given is destroyed.
  ScopedPlatform scope_{platform_};
};

TEST_F(MarkTest, ReadsEitherDecimalMarkUnderEitherSetting) {
  const struct {
    char mark;
    const char* text;
    double value;
  } cases[] = {
      {'.', "1.5", 1.5},       {'.', "1,5", 1.5},   {',', "1.5", 1.5},
      {',', "1,5", 1.5},       {',', "2.5e-3", 0.0025}, {'.', " -7 ", -7},
      {'.', "3E2", 300},
  };
  for (const auto& c : cases) {
    use(c.mark);
    EXPECT_EQ(LocaleDecimalSeparator(), c.mark);
    EXPECT_EQ(InternationalStrToFloat(c.text), c.value) << c.text << " under " << c.mark;
  }
}

// One mark is exchanged for the setting's own and the rest stay: under a full stop "1,234.5"
// becomes "1.234.5", which is no number. The message quotes the text after the exchange, not as it
// was passed in.
TEST_F(MarkTest, OnlyTheFirstMarkIsExchanged) {
  const struct {
    char mark;
    const char* text;
    const char* message;
  } cases[] = {
      {'.', "1,234.5", "'1.234.5' is not a valid floating point value"},
      {',', "1.234,5", "'1,234,5' is not a valid floating point value"},
      {'.', "abc", "'abc' is not a valid floating point value"},
      {',', "", "'' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    use(c.mark);
    try {
      InternationalStrToFloat(c.text);
      ADD_FAILURE() << c.text << " read as a number";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(UtilityFunctionsTest, YesNoText) {
  EXPECT_EQ(YesNoText(true), "Yes");
  EXPECT_EQ(YesNoText(false), "No");
}

TEST(UtilityFunctionsTest, AModuleThatIsNotLoadedHasNoPathAndNoFolder) {
  // The stale texts show that a failed lookup empties its output instead of leaving it alone.
  std::string path = "stale", folder = "stale";
  EXPECT_FALSE(GetModulePath("no_such_module.so", path));
  EXPECT_EQ(path, "");
  EXPECT_FALSE(GetModuleFolder("no_such_module.so", folder));
  EXPECT_EQ(folder, "");
}

}  // namespace
}  // namespace vorax_gui
