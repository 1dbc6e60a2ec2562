/*
 * Checks where the decimal mark comes from, who is told when it changes, and how the current
 * platform and its clock are swapped. A mark set by hand goes before the source, and the source
 * before the built-in default. Listeners live as long as their Subscription objects.
 */
#include "plugin/platform/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plugin/platform/platform.h"

namespace vorax_gui {
namespace {

TEST(SettingsTest, DecimalMarkDefaultsToPointAndBroadcastsOnlyRealChanges) {
  Settings settings;
  std::vector<char> seen;
  Settings::Subscription subscription =
      settings.OnChange([&] { seen.push_back(settings.DecimalSeparator()); });
  EXPECT_EQ(settings.DecimalSeparator(), '.');
  // Setting the mark that is already in force sends no notice.
  settings.SetDecimalSeparator('.');
  EXPECT_TRUE(seen.empty());
  settings.SetDecimalSeparator(',');
  settings.SetDecimalSeparator(',');
  settings.SetDecimalSeparator('.');
  EXPECT_EQ(seen, (std::vector<char>{',', '.'}));
}

TEST(SettingsTest, SourceAnswersUntilAMarkIsInjected) {
  Settings settings;
  std::optional<std::string> answer = ",";
  int notices = 0;
  Settings::Subscription subscription = settings.OnChange([&] { ++notices; });
  // The lambda reads answer by reference, so the test can change the source's reply later.
  settings.SetSource([&](std::string_view name) -> std::optional<std::string> {
    return name == "decimal-separator" ? answer : std::nullopt;
  });
  EXPECT_EQ(settings.DecimalSeparator(), ',');
  EXPECT_EQ(notices, 1);
  answer = ".";
  EXPECT_EQ(settings.DecimalSeparator(), '.');
  settings.CheckForChange();
  EXPECT_EQ(notices, 2);
  settings.SetDecimalSeparator(',');
  // The injected mark hides the source, so this change shows up only after ClearDecimalSeparator,
  // which then sends the fourth notice.
  answer = "x";
  EXPECT_EQ(settings.DecimalSeparator(), ',');
  settings.ClearDecimalSeparator();
  EXPECT_EQ(settings.DecimalSeparator(), 'x');
  EXPECT_EQ(notices, 4);
  EXPECT_EQ(settings.ShortDateFormat(), "yyyy-mm-dd");
}

TEST(SettingsTest, AListenerGoneBeforeTheNoticeIsNotCalled) {
  Settings settings;
  int first = 0, second = 0;
  // Declared before the first listener, whose lambda refers to it.
  Settings::Subscription b;
  Settings::Subscription a = settings.OnChange([&] {
    ++first;
    // Ends the second subscription while the notice is being sent. The second listener must be
    // skipped even in that same round, so its count stays at 0.
    b.Reset();
  });
  b = settings.OnChange([&] { ++second; });
  {
    Settings::Subscription gone = settings.OnChange([&] { ADD_FAILURE() << "called after its end"; });
  }
  settings.SetDecimalSeparator(',');
  settings.SetDecimalSeparator('.');
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

TEST(PlatformTest, ScopesNestAndRestore) {
  Platform& process = Platform::Current();
  Platform outer, inner;
  {
    ScopedPlatform a(outer);
    EXPECT_EQ(&Platform::Current(), &outer);
    {
      ScopedPlatform b(inner);
      EXPECT_EQ(&Platform::Current(), &inner);
    }
    // The inner scope restores the platform it found, not the one of the process.
    EXPECT_EQ(&Platform::Current(), &outer);
  }
  EXPECT_EQ(&Platform::Current(), &process);
}

TEST(PlatformTest, ClockCanBeReplaced) {
  Platform platform;
  ManualClock clock;
  clock.SetNow({2024, 2, 29, 13, 5});
  platform.SetClock(&clock);
  EXPECT_EQ(platform.clock().Now(), (DateTime{2024, 2, 29, 13, 5}));
  clock.Advance(2000);
  // The manual clock's ticks start at zero and move only through Advance.
  EXPECT_EQ(platform.clock().TickMilliseconds(), 2000);
  // Passing null brings back the platform's own clock.
  platform.SetClock(nullptr);
  EXPECT_GE(platform.clock().Now().year, 2020);
}

}  // namespace
}  // namespace vorax_gui
