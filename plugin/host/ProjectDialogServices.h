// The pieces of a project's dialog that its own units are to give: the state
// text, the defaults, the template filling and the layer structure. Each is
// one entry here, so that the unit that builds it takes its place and tests
// can put in their own.
#ifndef VORAX_PLUGIN_HOST_PROJECTDIALOGSERVICES_H
#define VORAX_PLUGIN_HOST_PROJECTDIALOGSERVICES_H

#include <functional>
#include <string>
#include <string_view>

namespace vorax_gui {

class TVORAXForm;
class TLayerStructure;
class TStringList;

struct ProjectDialogServices {
  // The dialog's whole state as text.
  std::function<std::string(TVORAXForm& Dialog)> WriteValues;
  // Puts back a state text the dialog wrote (Cancel of an edit).
  std::function<void(TVORAXForm& Dialog, std::string_view Text)> ReadValues;
  // Applies a stored project or a defaults file.
  std::function<void(TVORAXForm& Dialog, std::string_view Text)> LoadValues;
  // Replaces the dialog's tokens in Lines and returns the filled text.
  std::function<std::string(TVORAXForm& Dialog, TStringList& Lines)> FillTemplate;
  // A new project's layer structure, made for the dialog's options and kept by it.
  std::function<TLayerStructure&(TVORAXForm& Dialog)> CreateLayerStructure;
  // The structure the dialog keeps; Exception when it keeps none.
  std::function<TLayerStructure&(TVORAXForm& Dialog)> LayerStructure;
};

// The pieces the dialog's units give: its state text, its reading of a
// stored text, the template filling with the project's progress form, and
// the simulator's layer set for the dialog's options, kept by the dialog.
ProjectDialogServices VORAXDialogServices();

}  // namespace vorax_gui

#endif
