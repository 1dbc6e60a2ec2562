// The desktop installed by whoever hosts the plug-in, kept here so that the
// plug-in's forms and the host meet in one place.
#include <algorithm>
#include <cstring>

#include "plugin/anecb/vxd_desktop.h"

namespace {

VXD_Desktop g_desktop{};
bool g_installed = false;

}  // namespace

extern "C" {

void VXD_InstallDesktop(const VXD_Desktop* desktop) {
  g_desktop = VXD_Desktop{};
  g_installed = false;
  if (desktop == nullptr || desktop->size <= 0) return;
  const size_t n = std::min(static_cast<size_t>(desktop->size), sizeof(VXD_Desktop));
  std::memcpy(&g_desktop, desktop, n);
  g_desktop.size = sizeof(VXD_Desktop);
  g_installed = true;
}

const VXD_Desktop* VXD_GetDesktop(void) { return g_installed ? &g_desktop : nullptr; }

}  // extern "C"
