/*
 * Keeps a list of pages in step with the page control's children. A sheet joins or leaves by a
 * change of parent, which ends in ChildInserted or ChildRemoved, and these maintain pages_ and
 * active_. The sheets share one rectangle below the rows of tabs, so whatever may change the
 * number of rows calls Realign. SelectPage is the user's path with its events; SetActivePage is
 * the silent one beneath it.
 */
#include "plugin/platform/comctrls.h"

#include <algorithm>

namespace vorax_gui {

namespace {
constexpr int kBorder = 4;
constexpr int kTabPadding = 12;
}  // namespace

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {}

// Null without a parent or with a parent of another kind, which the other methods take as being
// outside a page control.
TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* page_control) { SetParent(page_control); }

int TTabSheet::PageIndex() const {
  const TPageControl* pages = PageControl();
  return pages ? pages->IndexOfPage(this) : -1;
}

void TTabSheet::SetPageIndex(int index) {
  if (TPageControl* pages = PageControl()) pages->MovePage(this, index);
}

void TTabSheet::TextChanged() {
  if (TPageControl* pages = PageControl()) pages->Realign();
}

void TTabSheet::SetTabVisible(bool visible) {
  if (visible == tab_visible_) return;
  tab_visible_ = visible;
  // One tab more or less can change the number of rows and so the pages' area.
  if (TPageControl* pages = PageControl()) pages->Realign();
  Invalidate();
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
  pages_.clear();
  active_ = nullptr;
}

TTabSheet* TPageControl::Pages(int index) const {
  if (index < 0 || index >= PageCount()) throw EListError::IndexOutOfBounds(index);
  return pages_[static_cast<size_t>(index)];
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
  const auto found = std::find(pages_.begin(), pages_.end(), page);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  const int from = IndexOfPage(page);
  if (from < 0) return;
  // The page was found, so there is at least one and the bounds are in order.
  index = std::clamp(index, 0, PageCount() - 1);
  pages_.erase(pages_.begin() + from);
  // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  pages_.insert(pages_.begin() + index, page);
  Invalidate();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // A foreign sheet is ignored, while null is accepted and leaves no page active.
  if (page && IndexOfPage(page) < 0) return;
  if (page == active_) return;
  active_ = page;
  Invalidate();
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range deactivates the current page instead of throwing.
  SetActivePage(index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr);
}

bool TPageControl::SelectPage(TTabSheet* page) {
  if (!page || IndexOfPage(page) < 0 || page == active_) return false;
  if (!page->TabVisible()) throw EInvalidOperation("The page " + page->Name() + " has no tab to choose");
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  // After a refusal active_ is untouched and OnChange does not fire.
  if (!allow) return false;
  SetActivePage(page);
  Fire(OnChange, this);
  return true;
}

int TPageControl::TabRows() const {
  if (!MultiLine) return 1;
  const int room = std::max(1, Width() - 2 * kBorder);
  int rows = 1, used = 0;
  for (const TTabSheet* page : pages_) {
    if (!page->TabVisible()) continue;
    const int width = TextWidth(Font(), page->Caption()) + kTabPadding;
    // A tab wider than the room still gets a row of its own, as used > 0 prevents an empty row
    // before it. With room 100, widths 60, 50 and 30 need two rows.
    if (used > 0 && used + width > room) {
      ++rows;
      used = 0;
    }
    used += width;
  }
  return rows;
}

TRect TPageControl::AlignRect() const {
  const int top = kBorder + TabRows() * TabHeight;
  // The limits keep the rectangle from turning inside out in a very small control.
  return Rect(kBorder, top, std::max(kBorder, Width() - kBorder), std::max(top, Height() - kBorder));
}

void TPageControl::Realign() {
  const TRect area = AlignRect();
  // The pages take the whole area first; the base class then places children that have an
  // alignment.
  for (TTabSheet* page : pages_) page->SetBounds(area.Left, area.Top, area.Width(), area.Height());
  TWinControl::Realign();
}

void TPageControl::ChildInserted(TControl* control) {
  auto* page = dynamic_cast<TTabSheet*>(control);
  if (!page) return;
  pages_.push_back(page);
  // The first page to arrive becomes active; later ones do not take over.
  if (!active_) active_ = page;
}

void TPageControl::ChildRemoved(TControl* control) {
  // The sheet may be half destroyed: compare addresses only.
  const auto found = std::find_if(pages_.begin(), pages_.end(),
                                  [control](const TTabSheet* page) { return static_cast<const TControl*>(page) == control; });
  if (found == pages_.end()) return;
  // Read before the erase, which makes found invalid.
  const bool was_active = *found == active_;
  pages_.erase(found);
  if (was_active) {
    active_ = nullptr;
    // The successor is the first page with a visible tab, not the nearest neighbour. Without one
    // no page is active, and no event fires.
    for (TTabSheet* candidate : pages_) {
      if (candidate->TabVisible()) {
        active_ = candidate;
        break;
      }
    }
  }
}

}  // namespace vorax_gui
