// The frame of a menu command: nothing escapes to the host.
#ifndef VORAX_PLUGIN_HOST_COMMANDGUARD_H
#define VORAX_PLUGIN_HOST_COMMANDGUARD_H

#include <exception>

#include "plugin/platform/platform.h"

namespace vorax_gui {

// Runs the command's work; an error that escapes it is shown in the error box.
template <class Work>
void GuardCommand(Work work) noexcept {
  try {
    work();
  } catch (const std::exception& e) {
    try {
      Platform::Current().application().HandleException(e);
    } catch (...) {
      // The host gets control back even when no box can be shown.
    }
  } catch (...) {
  }
}

}  // namespace vorax_gui

#endif
