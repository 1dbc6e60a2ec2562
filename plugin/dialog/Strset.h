// A non-visual component holding lines of text set up with its form: the
// project dialog keeps the grid layer's export template lines in one.
#ifndef VORAX_PLUGIN_DIALOG_STRSET_H
#define VORAX_PLUGIN_DIALOG_STRSET_H

#include <string_view>

#include "plugin/platform/controls.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

class TStrSet : public TComponent {
 public:
  explicit TStrSet(TComponent* owner) : TComponent(owner) {}
  std::string_view ClassName() const override { return "TStrSet"; }

  TStringList& Strings() { return strings_; }
  const TStringList& Strings() const { return strings_; }
  // Copies the lines; the set never refers to the given list afterwards.
  void SetStrings(const TStringList& value) { strings_.Assign(value); }

 private:
  TStringList strings_;
};

}  // namespace vorax_gui

#endif
