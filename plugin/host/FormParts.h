// What the plug-in's small forms share when they make their controls.
#ifndef VORAX_PLUGIN_HOST_FORMPARTS_H
#define VORAX_PLUGIN_HOST_FORMPARTS_H

#include "plugin/platform/controls.h"

namespace vorax_gui {

// A control owned by owner (which frees it), named, on parent.
template <class T>
T* AddControl(TComponent* owner, TWinControl* parent, const char* name) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

}  // namespace vorax_gui

#endif
