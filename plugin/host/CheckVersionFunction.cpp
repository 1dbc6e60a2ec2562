#include "plugin/host/CheckVersionFunction.h"

#include <cassert>

#include "plugin/platform/host_calls.h"

namespace vorax_gui {

bool CheckHostVersion(ANE_HANDLE Host, int Major, int Minor, int SubMinor, char Letter) {
  // A host that does not answer counts as version 0.
  const ane::HostVersion host = ane::get_version(Host).value_or(ane::HostVersion{});
  if (Major < host.major) return true;
  if (Major != host.major) return false;
  // The host counts the minor number in two digits: 4.2 with sub-minor 0 is 20.
  const int required_minor = 10 * Minor + SubMinor;
  if (required_minor < host.minor) return true;
  if (required_minor != host.minor) return false;
  const char upper = (Letter >= 'a' && Letter <= 'z') ? static_cast<char>(Letter - 'a' + 'A') : Letter;
  assert(upper >= 'A' && upper <= 'Z');
  return host.letter >= upper - 'A' + 1;
}

}  // namespace vorax_gui
