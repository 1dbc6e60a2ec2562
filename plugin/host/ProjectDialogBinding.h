// The project's dialog as the project life cycle and the expression
// functions need it.
#ifndef VORAX_PLUGIN_HOST_PROJECTDIALOGBINDING_H
#define VORAX_PLUGIN_HOST_PROJECTDIALOGBINDING_H

#include "plugin/dialog/VORAXUnit.h"
#include "plugin/host/ProjectDialog.h"

namespace vorax_gui {

// The project's dialog, which answers the expression functions' getters.
class TVORAXProjectForm : public TVORAXForm {
 public:
  explicit TVORAXProjectForm(TComponent* owner);
};

}  // namespace vorax_gui

#endif
