// Page controls with their tab sheets.
#ifndef VORAX_PLUGIN_PLATFORM_COMCTRLS_H
#define VORAX_PLUGIN_PLATFORM_COMCTRLS_H

#include <functional>
#include <string_view>
#include <vector>

#include "plugin/platform/controls.h"

namespace vorax_gui {

class TPageControl;

// A page of a page control: its parent is the page control.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner);
  std::string_view ClassName() const override { return "TTabSheet"; }

  TPageControl* PageControl() const;
  void SetPageControl(TPageControl* page_control);
  // Position among the pages; -1 outside a page control.
  int PageIndex() const;
  void SetPageIndex(int index);
  // A sheet without its tab cannot be chosen by the user and its controls
  // count as hidden.
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool visible);
  int ImageIndex = -1;

 protected:
  bool ShowsChildren() const override { return tab_visible_; }
  // A new caption may need another row of tabs.
  void TextChanged() override;

 private:
  bool tab_visible_ = true;
};

using TTabChangingEvent = std::function<void(TObject* sender, bool& allow_change)>;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  std::string_view ClassName() const override { return "TPageControl"; }

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const;
  int IndexOfPage(const TTabSheet* page) const;
  void MovePage(TTabSheet* page, int index);

  TTabSheet* ActivePage() const { return active_; }
  // Silent: no OnChanging or OnChange (those answer the user's choice).
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return IndexOfPage(active_); }
  void SetActivePageIndex(int index);
  // The user chooses a page by its tab: OnChanging may refuse, then OnChange.
  // Returns whether the page changed.
  bool SelectPage(TTabSheet* page);

  bool MultiLine = false;
  int TabHeight = 20;
  // Tab rows the visible tabs need at the current width.
  int TabRows() const;
  TRect AlignRect() const override;
  void Realign() override;

  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  void ChildInserted(TControl* control) override;
  void ChildRemoved(TControl* control) override;

 private:
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

}  // namespace vorax_gui

#endif
