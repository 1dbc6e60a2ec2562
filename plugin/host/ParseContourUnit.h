// The contours of an information layer as the host exchanges them in text:
// one block per contour with its header lines, a line of parameter values and
// its point lines. Read from the clipboard or a layer, values read and
// replaced by the host's parameter index, written back for import.
#ifndef VORAX_PLUGIN_HOST_PARSECONTOURUNIT_H
#define VORAX_PLUGIN_HOST_PARSECONTOURUNIT_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/platform/ane_abi.h"
#include "plugin/platform/string_list.h"

namespace vorax_gui {

// The lines of a whole contour text.
class TContourStringList : public TStringList {};

class TContour {
 public:
  // From the line holding "## Name:" through the line holding "# X pos".
  TStringList Header;
  // The non-empty lines after the header.
  TStringList Points;
  // Entry i belongs to the layer parameter whose host index is i.
  TStringList Values;

  // An index outside Values raises the list index error.
  std::string GetValue(int Index) const;
  void SetValue(int Index, const std::string& Text);
  // The values joined by tabs.
  std::string GetValuesText() const;
  // Appends every tab-separated piece of Text, empty ones included.
  void SetValuesText(std::string_view Text);
};

class TContourList {
 public:
  TContourList() = default;
  TContourList(const TContourList&) = delete;
  TContourList& operator=(const TContourList&) = delete;
  ~TContourList();

  // No text on the clipboard gives no contour.
  void ReadFromClipboard();
  void ReadFromLayer(ANE_HANDLE Host, ANE_HANDLE LayerHandle);
  // Appends the contours of Text; text before the first "## Name:" line is
  // ignored. A "# Points Count" line closing a header raises the list index
  // error, as its value line is missing.
  void ParseText(std::string_view Text);

  int Count() const { return static_cast<int>(contours_.size()); }
  // 0-based; outside the list raises the list index error.
  TContour& Items(int Index);

  // The lines of the text the host imports: per contour its header with the
  // value line rewritten (point count, tab, values), its points and an empty
  // line.
  std::unique_ptr<TContourStringList> BuildLines();
  // Those lines, each ended by a line feed, and one line feed more.
  std::string GetText();

 private:
  std::vector<std::unique_ptr<TContour>> contours_;
};

}  // namespace vorax_gui

#endif
