/*
 * Checks that CheckHostVersion asks the installed host for its version and compares it with a
 * wanted minimum. VersionHost installs itself as the host in its constructor and withdraws in its
 * destructor, so an object must outlive the calls it answers, with no second one beside it.
 */
#include "plugin/host/CheckVersionFunction.h"

#include <gtest/gtest.h>

#include "plugin/anecb/ane_host.h"

namespace vorax_gui {
namespace {

// A host of one version that counts how often it is asked.
class VersionHost {
 public:
  VersionHost(int major, int minor, int letter) : major_(major), minor_(minor), letter_(letter) {
    ANE_HostTable table{};
    table.size = sizeof table;
    // The callback is static and gets its object back through this pointer.
    table.context = this;
    table.get_version = answer;
    ANE_InstallHost(&table);
  }
  ~VersionHost() { ANE_InstallHost(nullptr); }
  int asked = 0;

 private:
  static ANE_BOOL answer(void* context, ANE_HANDLE, int32_t* major, int32_t* minor,
                         int32_t* letter, char*, int32_t) {
    auto* self = static_cast<VersionHost*>(context);
    ++self->asked;
    *major = self->major_;
    *minor = self->minor_;
    *letter = self->letter_;
    return ANE_TRUE;
  }
  int major_, minor_, letter_;
};

TEST(CheckHostVersionTest, ComparesMajorThenTwoDigitMinorThenLetter) {
  // Wanted is 4.2 with sub-minor 0, so the minor to reach is 2 x 10 + 0 = 20: a host minor of 2
  // fails, and 21 passes even with a lower letter. Letters count from a = 1 in either case, so 4
  // meets d but not e.
  const struct {
    int major, minor, letter;  // the host's
    char wanted;               // of 4.2, sub-minor 0
    bool passes;
  } cases[] = {
      {4, 20, 4, 'd', true},  {4, 20, 4, 'e', false}, {4, 20, 4, 'D', true},
      {4, 20, 4, 'E', false}, {4, 20, 7, 'g', true},  {4, 20, 6, 'g', false},
      {4, 21, 1, 'g', true},  {4, 19, 26, 'a', false}, {5, 0, 1, 'z', true},
      {3, 99, 26, 'a', false}, {4, 2, 7, 'a', false},
  };
  for (const auto& c : cases) {
    VersionHost host(c.major, c.minor, c.letter);
    EXPECT_EQ(CheckHostVersion(1, 4, 2, 0, c.wanted), c.passes)
        << "host " << c.major << "." << c.minor << " letter " << c.letter << ", wanted "
        << c.wanted;
  }
}

TEST(CheckHostVersionTest, TheSubMinorNumberIsTheSecondMinorDigit) {
  VersionHost host(4, 21, 1);
  EXPECT_TRUE(CheckHostVersion(1, 4, 2, 1, 'a'));
  EXPECT_FALSE(CheckHostVersion(1, 4, 2, 1, 'b'));
  EXPECT_FALSE(CheckHostVersion(1, 4, 2, 2, 'a'));
}

TEST(CheckHostVersionTest, AsksTheHostAtEveryCall) {
  VersionHost host(4, 20, 7);
  CheckHostVersion(1, 4, 2, 0, 'd');
  CheckHostVersion(1, 4, 2, 0, 'g');
  EXPECT_EQ(host.asked, 2);
}

TEST(CheckHostVersionTest, AHostThatDoesNotAnswerIsTooOld) {
  // No host is installed at this point, so there is no version to compare.
  EXPECT_FALSE(CheckHostVersion(1, 4, 2, 0, 'a'));
}

}  // namespace
}  // namespace vorax_gui
