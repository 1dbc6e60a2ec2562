/*
 * Checks that an installed desktop table is copied, cut to the size its installer states, and
 * removed by installing null.
 */
#include <cstddef>

#include <gtest/gtest.h>

#include "plugin/anecb/vxd_desktop.h"

namespace {

void beep(void* context) { ++*static_cast<int*>(context); }

TEST(Desktop, InstallingCopiesTheTableAndNullRemovesIt) {
  int beeps = 0;
  VXD_Desktop d{};
  d.size = sizeof d;
  d.context = &beeps;
  d.beep = beep;
  VXD_InstallDesktop(&d);
  // Only the local table loses its function; the installed one must still call beep.
  d.beep = nullptr;
  const VXD_Desktop* installed = VXD_GetDesktop();
  ASSERT_NE(installed, nullptr);
  ASSERT_NE(installed->beep, nullptr);
  installed->beep(installed->context);
  EXPECT_EQ(beeps, 1);
  VXD_InstallDesktop(nullptr);
  EXPECT_EQ(VXD_GetDesktop(), nullptr);
}

TEST(Desktop, SlotsBeyondTheInstallersSizeReadAsNull) {
  int beeps = 0;
  VXD_Desktop d{};
  d.context = &beeps;
  d.beep = beep;
  d.setting = [](void*, const char*) -> const char* { return ","; };
  // The size stops before clipboard_get, so `setting` must read as null although it is filled in,
  // while `beep` remains.
  d.size = offsetof(VXD_Desktop, clipboard_get);
  VXD_InstallDesktop(&d);
  const VXD_Desktop* installed = VXD_GetDesktop();
  ASSERT_NE(installed, nullptr);
  // The installed copy states the full size, not the shortened one it was given.
  EXPECT_EQ(installed->size, static_cast<int32_t>(sizeof(VXD_Desktop)));
  EXPECT_NE(installed->beep, nullptr);
  EXPECT_EQ(installed->setting, nullptr);
  VXD_InstallDesktop(nullptr);
}

}  // namespace
